/*
 * Plays one main game with a bot and gathers its figures. Play builds a fresh runtime from the
 * seed, loads the scene and steps it by a fixed time until the bot is done or a frame cap is
 * reached. It then reads the end state from the scene's components and the bot's counters,
 * OutcomeOf turns that state into a word, and a replay is written if a folder is set.
 */
#include "app/sim/LabGame.h"

#include <chrono>
#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/random/SeededRandom.h"
#include "game/economy/Portfolio.h"
#include "game/progression/GameOverManager.h"
#include "game/progression/LossChain.h"
#include "game/progression/RunCode.h"
#include "game/progression/RunLog.h"
#include "scenes/SceneList.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/maingame/ReplayFile.h"

namespace app {

namespace {

// A turn takes a few seconds of game time; a game still going after this many per turn is stuck.
constexpr float kMaxSecondsPerTurn = 120.0f;

// A finished game is judged first, so a win on the last turn is not called unfinished. With a
// limit of 500, a game that is not over is stuck at turn 480 and unfinished at turn 500, unless
// the bot itself says it is stuck.
std::string OutcomeOf(const game::Portfolio& portfolio, const game::GameOverManager& over,
                      const scenes::BotPlayer& bot, int turnLimit) {
    if (portfolio.isGameOver && over.gameWon) {
        return over.winType == game::Portfolio::winCash    ? "won-cash"
               : over.winType == game::Portfolio::winExits ? "won-exits"
                                                           : "won-turns";
    }
    if (portfolio.isGameOver) {
        return "lost";
    }
    if (bot.isStuck || portfolio.Turns() < turnLimit) {
        return "stuck";
    }
    return "unfinished";
}

}  // namespace

LabResult LabGame::Play(const game::ContentLibrary& library, std::uint64_t seed,
                        scenes::BotStrategy strategy, const LabGameSettings& settings) {
    const auto start = std::chrono::steady_clock::now();
    LabResult result;
    result.seed = seed;
    result.strategy = strategy;
    result.runCode =
        game::RunCode{seed, settings.contentFingerprint, CommandLine::VersionNumber()}.Text();

    engine::Runtime runtime(std::make_unique<engine::SeededRandom>(seed), "");
    scenes::RegisterScenes(runtime, library);
    runtime.LoadScene(scenes::MainGameScene::kName);
    // LoadScene leaves the load pending; it has to be applied before the bot can join the main
    // game as the current scene.
    runtime.ApplyPendingLoad();
    scenes::BotPlayer& bot = scenes::BotPlayer::Join(runtime.CurrentScene());
    // The bot gets the same seed as the runtime's random source, so seed and strategy together
    // pick the game.
    bot.UseStrategy(strategy, seed);
    bot.stopAtTurns = settings.turns;
    bot.stopsAtLoss = true;
    // The cap covers the game as a whole, not each turn: 120 s times 500 turns at 1/60 s a step is
    // about 3.6 million frames.
    const auto maxFrames =
        static_cast<long long>(kMaxSecondsPerTurn * settings.turns / settings.step);
    for (long long frame = 0; frame < maxFrames && !bot.IsDone(); ++frame) {
        runtime.Frame(settings.step);
    }

    engine::Scene& scene = runtime.CurrentScene();
    const auto* portfolio = scene.Find<game::Portfolio>();
    auto* over = scene.Find<game::GameOverManager>();
    const auto* log = scene.Find<game::RunLog>();
    // Here the result keeps only its seed, strategy and run code; the other figures stay at their
    // defaults.
    if (portfolio == nullptr || over == nullptr || log == nullptr) {
        result.outcome = "stuck";
        result.stuckAfter = "the main game has no firm, end screen or record";
        return result;
    }
    // A game that is not over keeps the score 0.
    if (portfolio->isGameOver) {
        over->CalculateScore();
        result.score = over->totalScore;
    }
    result.outcome = OutcomeOf(*portfolio, *over, bot, settings.turns);
    if (result.outcome == "stuck") {
        result.stuckAfter = bot.lastAction;
    }
    result.turns = portfolio->Turns();
    result.exits = log->Count(game::RunLog::MarkKind::Exit);
    result.flotations = log->Count(game::RunLog::MarkKind::Flotation);
    result.failures = log->Count(game::RunLog::MarkKind::Failure);
    result.investments = portfolio->investments;
    result.followOns = bot.followOns;
    result.boosts = bot.boostsUsed;
    result.miniGames = bot.pricesTaken;
    result.dunks = bot.dunks;
    // Two prices with multipliers 1.5 and 2.0 give 1.75; a game without any gives 0 rather than a
    // division by zero.
    result.meanMultiplier =
        bot.pricesTaken > 0 ? bot.multiplierSum / static_cast<float>(bot.pricesTaken) : 0.0f;
    result.runningCostsPaid = log->runningCostsPaid;
    result.chain = game::LossChain::Explain(*log);
    result.level = portfolio->playerLevel;
    result.cash = portfolio->portfolioCash;
    result.holdingsValue = portfolio->portfolioValue;
    result.cashByTurn.reserve(log->rows.size());
    for (const game::RunLog::TurnRow& row : log->rows) {
        result.cashByTurn.push_back(row.cash);
    }
    if (!settings.replayFolder.empty()) {
        scenes::ReplayFile replay;
        replay.runCode = result.runCode;
        replay.seed = seed;
        replay.step = settings.step;
        replay.stopAtTurns = settings.turns;
        replay.stopsAtLoss = true;
        replay.strategy = scenes::BotPlayer::StrategyName(strategy);
        replay.choices = bot.choices;
        // Has to be taken before Play returns, because the runtime that holds the scene is local
        // to it.
        replay.final = scenes::ReplayFile::StateOf(scene);
        // The name holds strategy and seed, so strategies played on the same seed write separate
        // files, even from different threads.
        const std::string path =
            settings.replayFolder + "/" + replay.strategy + "-" + std::to_string(seed) + ".replay";
        std::string error;
        result.replay = replay.Write(path, error) ? path : error;
    }
    // Taken last, so the time includes loading the scene and writing the replay.
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace app
