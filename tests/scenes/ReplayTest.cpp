#include <gtest/gtest.h>

#include <fstream>

#include "scenes/maingame/ReplayFile.h"
#include "support/MainGameWorld.h"
#include "support/TempFolder.h"

namespace {

using scenes::BotPlayer;
using scenes::BotStrategy;
using scenes::ReplayFile;
using testing_support::MainGameWorld;

constexpr long long kMaxFrames = 400000;

// Plays a seed with a strategy to its loss or the turn limit and keeps it as a replay.
ReplayFile Record(std::uint64_t seed, BotStrategy strategy, int turns) {
    MainGameWorld world(seed);
    world.LoadMainGame();
    BotPlayer& bot = world.JoinBot();
    bot.UseStrategy(strategy, seed);
    bot.stopAtTurns = turns;
    bot.stopsAtLoss = true;
    world.PlayOut(bot, kMaxFrames);
    EXPECT_FALSE(bot.isStuck) << bot.lastAction;
    ReplayFile replay;
    replay.seed = seed;
    replay.stopAtTurns = turns;
    replay.strategy = BotPlayer::StrategyName(strategy);
    replay.choices = bot.choices;
    replay.final = ReplayFile::StateOf(world.Scene());
    return replay;
}

struct Replayed {
    ReplayFile::FinalState state;
    std::vector<BotPlayer::Choice> choices;
    bool isDiverged = false;
    std::string lastAction;
};

Replayed PlayBack(const ReplayFile& replay) {
    MainGameWorld world(replay.seed);
    world.LoadMainGame();
    BotPlayer& bot = world.JoinBot();
    bot.stopAtTurns = replay.stopAtTurns;
    bot.stopsAtLoss = replay.stopsAtLoss;
    bot.Replay(replay.choices);
    world.PlayOut(bot, kMaxFrames);
    return {ReplayFile::StateOf(world.Scene()), bot.choices, bot.isDiverged, bot.lastAction};
}

// Written to a file, read back and played on a fresh game, the choices of a recorded game end
// in the state the game ended in: the random strategy answers events both ways and buys odd
// shares, the follow-on strategy tops up, boosts and throws at flotations.
TEST(Replay, RecordedGamesReplayToTheSameFinalState) {
    const struct {
        std::uint64_t seed;
        BotStrategy strategy;
        int turns;
    } cases[] = {{3, BotStrategy::Random, 60}, {2, BotStrategy::FollowOnsAndBoosts, 120}};
    testing_support::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(BotPlayer::StrategyName(c.strategy));
        const ReplayFile recorded = Record(c.seed, c.strategy, c.turns);
        ASSERT_GT(recorded.choices.size(), 10u);
        const std::string path = folder.Str() + "/game.replay";
        std::string error;
        ASSERT_TRUE(recorded.Write(path, error)) << error;
        ReplayFile read;
        ASSERT_TRUE(ReplayFile::Read(path, read, error)) << error;
        ASSERT_EQ(read.choices.size(), recorded.choices.size());
        EXPECT_EQ(read.final, recorded.final);

        const Replayed replayed = PlayBack(read);
        EXPECT_FALSE(replayed.isDiverged) << replayed.lastAction;
        EXPECT_EQ(replayed.state, recorded.final) << "replayed: " << replayed.state.Describe()
                                                  << "\nrecorded: " << recorded.final.Describe();
        EXPECT_EQ(replayed.choices.size(), recorded.choices.size());
    }
}

// A record whose choice names a pitch the table does not hold stops the replay and says where.
TEST(Replay, AChoiceTheTableCannotTakeStopsTheReplay) {
    ReplayFile replay = Record(3, BotStrategy::Random, 20);
    ASSERT_FALSE(replay.choices.empty());
    for (BotPlayer::Choice& c : replay.choices) {
        if (c.kind == BotPlayer::Choice::Kind::Reject ||
            c.kind == BotPlayer::Choice::Kind::Invest) {
            c.company = "No Such Company Ltd";
            break;
        }
    }
    const Replayed replayed = PlayBack(replay);
    EXPECT_TRUE(replayed.isDiverged);
    EXPECT_NE(replayed.lastAction.find("No Such Company Ltd"), std::string::npos)
        << replayed.lastAction;
}

// A damaged or foreign file is refused with its line; nothing of it is taken.
TEST(Replay, DamagedFilesAreRefusedWithTheLine) {
    testing_support::TempFolder folder;
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "empty"},
        {"a shopping list\n", "not a replay"},
        {"capstake-replay 1\nseed 4\nchoice 1 invest 0x1p-2 0 0 Acme\n", "final state"},
        {"capstake-replay 1\nchoice 1 dance 0 0 0 Acme\n", "line 2"},
        {"capstake-replay 1\nstep 9\n", "line 2"},
        {"capstake-replay 1\nwhatever 1\n", "unknown entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = folder.Str() + "/bad.replay";
        std::ofstream(path) << c.text;
        ReplayFile replay;
        replay.seed = 77;
        std::string error;
        EXPECT_FALSE(ReplayFile::Read(path, replay, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(replay.seed, 77u);
    }
    std::string error;
    ReplayFile replay;
    EXPECT_FALSE(ReplayFile::Read(folder.Str() + "/missing.replay", replay, error));
}

}  // namespace
