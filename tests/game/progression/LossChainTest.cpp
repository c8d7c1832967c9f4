/*
 * Feeds hand-made run logs to LossChain::Explain and checks the sentence it tells about the loss.
 * The rows supply cash, costs and level turn by turn, and the marks supply the named events. Each
 * clause must rest on one of them, so the tests look for missing phrases as well as present ones.
 */
#include <gtest/gtest.h>

#include "game/progression/LossChain.h"
#include "game/progression/RunLog.h"

namespace {

using game::LossChain;
using game::RunLog;
using Kind = game::RunLog::MarkKind;

RunLog::TurnRow Row(int turn, float cash, float costs, int level) {
    RunLog::TurnRow row;
    row.turn = turn;
    row.cash = cash;
    row.runningCosts = costs;
    row.level = level;
    return row;
}

// The chain names what the record holds, in the order it mattered, and nothing it does not.
TEST(LossChain, TellsWhatTheRecordShows) {
    RunLog log;
    for (int t = 1; t <= 41; ++t) {
        // Costs go from 5,000 to 20,000 on turn 30, together with the level. Cash is still 31,000
        // on turn 41, so the closing words cannot rest on a negative row.
        log.rows.push_back(
            Row(t, 400000.0f - 9000.0f * t, t < 30 ? 5000.0f : 20000.0f, t < 30 ? 8 : 10));
    }
    // Turns 36 to 39 count as four, both ends included. The sale on turn 12 is the last one, so
    // the chain measures the dry spell from there.
    log.marks = {{5, Kind::Investment, "Acme", 30000.0f}, {12, Kind::Exit, "Acme", 90000.0f},
                 {36, Kind::Failure, "Blip", 0.0f},       {37, Kind::Failure, "Crux", 0.0f},
                 {39, Kind::Failure, "Dent", 0.0f},       {41, Kind::Loss, "", 0.0f}};
    const std::string chain = LossChain::Explain(log);
    EXPECT_NE(chain.find("Running costs rose to"), std::string::npos) << chain;
    EXPECT_NE(chain.find("at level 10 on turn 30"), std::string::npos) << chain;
    EXPECT_NE(chain.find("three holdings failed within four turns"), std::string::npos) << chain;
    EXPECT_NE(chain.find("nothing had been sold since Acme on turn 12"), std::string::npos)
        << chain;
    EXPECT_NE(chain.find("cash fell below zero on turn 41."), std::string::npos) << chain;

    // A firm that never paid running costs, lost nothing and sold nothing: only what happened.
    RunLog bare;
    bare.rows = {Row(1, 100.0f, 0.0f, 1), Row(2, -5.0f, 0.0f, 1)};
    bare.marks = {{2, Kind::Investment, "Zed", 90.0f}, {2, Kind::Loss, "", 0.0f}};
    const std::string short_chain = LossChain::Explain(bare);
    EXPECT_EQ(short_chain.find("Running costs"), std::string::npos) << short_chain;
    EXPECT_EQ(short_chain.find("rose"), std::string::npos) << short_chain;
    EXPECT_EQ(short_chain.find("failed"), std::string::npos) << short_chain;
    // The capital letter matters: with no costs to tell of, this clause opens the sentence.
    EXPECT_NE(short_chain.find("No holding had been sold; "), std::string::npos) << short_chain;
    EXPECT_NE(short_chain.find("went into Zed on turn 2"), std::string::npos) << short_chain;

    // Costs that never rose are told as paid, and failures in one turn as on that turn.
    RunLog flat;
    // Going from 0 to 500 is the first payment and not a rise, so the chain says the costs were
    // paid from turn 2.
    flat.rows = {Row(1, 900.0f, 0.0f, 1), Row(2, 400.0f, 500.0f, 1), Row(3, -100.0f, 500.0f, 1)};
    flat.marks = {
        {3, Kind::Failure, "A", 0.0f}, {3, Kind::Failure, "B", 0.0f}, {3, Kind::Loss, "", 0.0f}};
    const std::string flat_chain = LossChain::Explain(flat);
    EXPECT_EQ(flat_chain.find("rose"), std::string::npos) << flat_chain;
    EXPECT_NE(flat_chain.find("a turn were paid from turn 2 while two holdings failed on turn 3"),
              std::string::npos)
        << flat_chain;

    // A log with no loss in it has nothing to explain, and an empty one must not be read as a
    // defeat.
    EXPECT_EQ(LossChain::Explain(RunLog{}), "The game is still going.");
}

}  // namespace
