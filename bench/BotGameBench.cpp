#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/core/FrameClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/random/SeededRandom.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentLoader.h"
#include "game/economy/Portfolio.h"
#include "scenes/SceneList.h"
#include "scenes/maingame/BotPlayer.h"
#include "scenes/maingame/MainGameScene.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kTurns = 500;
// Far more frames than 500 turns take; a game still running then is a fault.
constexpr long long kMaxFrames = 2000000;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A whole game played by the bot from the content on disk to turn 500, headless at the fixed
// step the driver uses: the firm's losses are carried on through the advert and the sandbox,
// and a win is played on in the sandbox, so that every seed gives a full game.
void BM_BotGame(benchmark::State& state) {
    const auto seed = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game::ContentReport report;
        const game::ContentLibrary library =
            game::ContentLoader::LoadFolder(CAPSTAKE_CONTENT_DIR, report);
        engine::Runtime runtime(std::make_unique<engine::SeededRandom>(seed), "");
        scenes::RegisterScenes(runtime, library);
        runtime.LoadScene(scenes::MainGameScene::kName);
        runtime.ApplyPendingLoad();
        scenes::BotPlayer& bot = scenes::BotPlayer::Join(runtime.CurrentScene());
        bot.stopAtTurns = kTurns;
        bot.playsOnAfterWin = true;
        long long frames = 0;
        while (!bot.IsDone() && frames < kMaxFrames) {
            runtime.Frame(kStep);
            ++frames;
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        engine::Scene& scene = runtime.CurrentScene();
        const double gameSeconds = scene.Clock().Time();
        const auto* portfolio = scene.Find<game::Portfolio>();
        const int turns = portfolio != nullptr ? portfolio->Turns() : 0;
        if (bot.isStuck || turns < kTurns) {
            state.SkipWithError("the bot did not reach turn 500");
        }
        // Turns before the bot first chose the sandbox were the real game.
        const int realTurns = bot.sandboxTurn > 0 ? bot.sandboxTurn : turns;
        state.counters["turns"] = turns;
        state.counters["realTurns"] = realTurns;
        state.counters["firstLoss"] = bot.firstLossTurn;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["gameSeconds"] = gameSeconds;
        state.counters["wallSeconds"] = wall;
        state.counters["speedup"] = gameSeconds / wall;
        state.counters["peakMB"] = PeakMegabytes();
        std::printf(
            "seed %llu: %d turns (%d of real play, first loss %s), %lld frames, %.0f s of game "
            "time in %.2f s of wall time "
            "(%.0f times real time), peak memory %.1f MB; the bot invested %d times, rejected "
            "%d pitches, swiped %d notices, closed %d front pages, threw %d balls and took %d "
            "prices, watched %d adverts and chose the sandbox %d times%s%s\n",
            static_cast<unsigned long long>(seed), turns, realTurns,
            bot.firstLossTurn > 0 ? ("at turn " + std::to_string(bot.firstLossTurn)).c_str()
                                  : "none",
            frames, gameSeconds, wall, gameSeconds / wall, PeakMegabytes(), bot.investments,
            bot.rejections, bot.noticesSwiped, bot.papersClosed, bot.throws, bot.pricesTaken,
            bot.adverts, bot.sandboxes, bot.isStuck ? "; stuck after: " : "",
            bot.isStuck ? bot.lastAction.c_str() : "");
    }
}
BENCHMARK(BM_BotGame)->DenseRange(1, 12)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
