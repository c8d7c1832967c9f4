/*
 * Reads a replay file, starts a fresh runtime on the file's seed and hands the recorded choices to
 * a bot in the main game scene. Frames then run until the bot is done or a frame limit is reached,
 * and the scene's state is compared with the recorded one. Warnings about a differing run code go
 * to err and don't affect the result; the JSON answer goes to out.
 */
#include "app/ReplayRunner.h"

#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Runtime.h"
#include "engine/random/SeededRandom.h"
#include "game/progression/RunCode.h"
#include "scenes/SceneList.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/maingame/ReplayFile.h"

namespace app {

namespace {

// A turn takes a few seconds of game time; a replay still going after this many is stuck.
constexpr float kMaxSecondsPerTurn = 120.0f;

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        // Where char is signed, UTF-8 bytes from 0x80 up are negative, so the test against zero
        // keeps them from being taken for control characters, which become spaces.
        out += c >= 0 && c < 0x20 ? ' ' : c;
    }
    return out + "\"";
}

}  // namespace

void ReplayRunner::WarnIfOther(const game::RunCode& code, std::uint32_t contentFingerprint,
                               std::ostream& err) {
    if (code.content != contentFingerprint) {
        err << "capstake: the run code " << code.Text()
            << " was made with other content; the game will not play the same.\n";
    }
    if (code.version != CommandLine::VersionNumber()) {
        err << "capstake: the run code " << code.Text() << " was made with version " << code.version
            << " of the game, this is " << CommandLine::VersionNumber()
            << "; the game may not play the same.\n";
    }
}

int ReplayRunner::Run(const std::string& path, const game::ContentLibrary& content,
                      std::uint32_t contentFingerprint, std::ostream& out, std::ostream& err) {
    scenes::ReplayFile replay;
    std::string error;
    if (!scenes::ReplayFile::Read(path, replay, error)) {
        err << "capstake: " << error << "\n";
        return 2;
    }
    game::RunCode code;
    // The code serves only for the warnings, since the seed comes from the file itself; an empty
    // or unparsable one skips them and the replay still runs.
    if (!replay.runCode.empty() && game::RunCode::Parse(replay.runCode, code, error)) {
        WarnIfOther(code, contentFingerprint, err);
    }
    engine::Runtime runtime(std::make_unique<engine::SeededRandom>(replay.seed), "");
    scenes::RegisterScenes(runtime, content);
    runtime.LoadScene(scenes::MainGameScene::kName);
    runtime.ApplyPendingLoad();
    scenes::BotPlayer& bot = scenes::BotPlayer::Join(runtime.CurrentScene());
    bot.stopAtTurns = replay.stopAtTurns;
    bot.stopsAtLoss = replay.stopsAtLoss;
    bot.Replay(replay.choices);
    // The limit grows with the turns: 10 turns at a step of 0.25 seconds allow 120 * 10 / 0.25 =
    // 4800 frames.
    const auto maxFrames =
        static_cast<long long>(kMaxSecondsPerTurn * replay.stopAtTurns / replay.step);
    for (long long frame = 0; frame < maxFrames && !bot.IsDone(); ++frame) {
        runtime.Frame(replay.step);
    }
    const scenes::ReplayFile::FinalState reached =
        scenes::ReplayFile::StateOf(runtime.CurrentScene());
    // Both are needed: a game that left the record fails even if it happens to end in the recorded
    // state.
    const bool isSame = reached == replay.final && !bot.isDiverged;
    out << "{\"replay\":" << Quoted(path) << ",\"code\":" << Quoted(replay.runCode)
        << ",\"choices\":" << replay.choices.size() << ",\"reached\":" << Quoted(reached.Describe())
        << ",\"recorded\":" << Quoted(replay.final.Describe())
        << ",\"same\":" << (isSame ? "true" : "false")
        << (bot.isDiverged ? ",\"left\":" + Quoted(bot.lastAction) : std::string()) << "}\n";
    out.flush();
    return isSame ? 0 : 1;
}

}  // namespace app
