#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/random/SeededRandom.h"
#include "engine/stores/SaveStore.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentLoader.h"
#include "game/economy/Portfolio.h"
#include "scenes/SceneList.h"
#include "scenes/maingame/BotPlayer.h"
#include "scenes/maingame/MainGameScene.h"

namespace {

namespace fs = std::filesystem;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kTurns = 500;
constexpr long long kMaxFrames = 2000000;

const game::ContentLibrary& Library() {
    static game::ContentReport report;
    static const game::ContentLibrary library =
        game::ContentLoader::LoadFolder(CAPSTAKE_CONTENT_DIR, report);
    return library;
}

// A data folder under the system's temporary folder, removed at exit.
struct Folder {
    fs::path path = fs::temp_directory_path() /
                    ("capstake-save-bench-" + std::to_string(static_cast<long>(::getpid())));
    Folder() { fs::create_directories(path); }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The biggest save of a 500-turn game the bot plays (seed 10 invests the most of the bench's
// seeds), kept as the file was after the turn it was written, while the game was in play:
// the game writes its save after every frame that changed it, so this is the most a save
// costs in that game.
const fs::path& BiggestSave() {
    static Folder folder;
    static const fs::path biggest = [] {
        const fs::path live = folder.path / "live";
        const fs::path kept = folder.path / "biggest";
        fs::create_directories(live);
        fs::create_directories(kept);
        engine::Runtime runtime(std::make_unique<engine::SeededRandom>(10), live.string());
        scenes::RegisterScenes(runtime, Library());
        runtime.LoadScene(scenes::MainGameScene::kName);
        runtime.ApplyPendingLoad();
        scenes::BotPlayer& bot = scenes::BotPlayer::Join(runtime.CurrentScene());
        bot.stopAtTurns = kTurns;
        bot.playsOnAfterWin = true;
        const auto* portfolio = runtime.CurrentScene().Find<game::Portfolio>();
        int lastTurn = -1;
        std::uintmax_t biggestSize = 0;
        for (long long frames = 0; !bot.IsDone() && frames < kMaxFrames; ++frames) {
            runtime.Frame(kStep);
            if (portfolio->Turns() == lastTurn) {
                continue;
            }
            lastTurn = portfolio->Turns();
            std::error_code ec;
            const std::uintmax_t size = fs::file_size(live / "save.json", ec);
            // A game that has ended saves a new game's start; only a game in play counts.
            const bool isInPlay = !runtime.Saves().LoadFlag("isNewGame", true);
            if (!ec && isInPlay && size > biggestSize) {
                biggestSize = size;
                fs::copy_file(live / "save.json", kept / "save.json",
                              fs::copy_options::overwrite_existing);
            }
        }
        std::printf("the biggest save of the game: %.0f kB\n",
                    static_cast<double>(biggestSize) / 1024.0);
        return kept;
    }();
    return biggest;
}

// The game resumed from that save, ready to save again.
struct ResumedGame {
    explicit ResumedGame(const fs::path& folder)
        : runtime(std::make_unique<engine::SeededRandom>(1), folder.string()) {
        scenes::RegisterScenes(runtime, Library());
        runtime.LoadScene(scenes::MainGameScene::kName);
        runtime.ApplyPendingLoad();
        runtime.Frame(kStep);
    }
    engine::Runtime runtime;
};

// Everything the game saves when the player leaves it (every manager's save on pause) and the
// atomic write of the file: the JSON built from the store's values, written, flushed to the
// disk and renamed over the last one.
void BM_SaveBiggestGame(benchmark::State& state) {
    const fs::path folder = BiggestSave().parent_path() / "save";
    fs::create_directories(folder);
    fs::copy_file(BiggestSave() / "save.json", folder / "save.json",
                  fs::copy_options::overwrite_existing);
    ResumedGame game(folder);
    for (auto _ : state) {
        game.runtime.Pause(true);
        state.PauseTiming();
        game.runtime.Pause(false);
        // The next save finds something changed, as after a turn.
        game.runtime.Saves().SaveInt("BenchIteration", static_cast<int>(state.iterations()));
        state.ResumeTiming();
    }
    state.counters["fileKB"] = static_cast<double>(fs::file_size(folder / "save.json")) / 1024.0;
}
BENCHMARK(BM_SaveBiggestGame)->Unit(benchmark::kMillisecond);

// The save store opening that file: read, parsed and checked.
void BM_OpenBiggestSave(benchmark::State& state) {
    const std::string path = (BiggestSave() / "save.json").string();
    for (auto _ : state) {
        engine::SaveStore store(path);
        benchmark::DoNotOptimize(store.HasKey("Turns"));
    }
}
BENCHMARK(BM_OpenBiggestSave)->Unit(benchmark::kMillisecond);

// The whole load of a resumed game: the store opened and the main game built from it, every
// held, exited and rejected company made again from its template with its fields.
void BM_LoadBiggestGame(benchmark::State& state) {
    for (auto _ : state) {
        ResumedGame game(BiggestSave());
        benchmark::DoNotOptimize(game.runtime.CurrentScene().Find<game::Portfolio>());
    }
}
BENCHMARK(BM_LoadBiggestGame)->Unit(benchmark::kMillisecond);

// The same scene built for a new game, with nothing to load, to tell the loading apart.
void BM_NewGame(benchmark::State& state) {
    static Folder empty;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(empty.path / "save.json");
        state.ResumeTiming();
        ResumedGame game(empty.path);
        benchmark::DoNotOptimize(game.runtime.CurrentScene().Find<game::Portfolio>());
    }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
