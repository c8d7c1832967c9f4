#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/fields/StateDump.h"
#include "game/economy/Portfolio.h"
#include "support/MainGameWorld.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using testing_support::MainGameWorld;

// What a resumed game must bring back: the firm's figures and every held company's own fields.
json Holdings(MainGameWorld& world) {
    const json state = json::parse(engine::DumpState(world.Scene()));
    const json& portfolio = state["Portfolio"];
    json companies = json::array();
    for (const json& company : portfolio["portfolioCompanies"]) {
        json startup = company["Startup"];
        // Worked out again every turn and only shown, never saved.
        startup.erase("obtainableMarket");
        startup.erase("marketMod");
        companies.push_back(std::move(startup));
    }
    return {{"cash", portfolio["portfolioCash"]},
            {"turns", portfolio["turns"]},
            {"exits", portfolio["exits"]},
            {"companies", companies}};
}

// The save store keeps the holdings in its own form and builds the file's JSON only when it
// writes; a game left after any turn (the window pauses it when it loses the focus) and started
// again from that file is the game that was left. The store is used again between the turns,
// so each save walks over the holdings kept from the last.
TEST(ResumeTest, AGameResumedAfterAnyTurnIsTheGameThatWasLeft) {
    testing_support::TempFolder live;
    MainGameWorld world(21, live.Str());
    world.LoadMainGame();
    scenes::BotPlayer& bot = world.JoinBot();
    // Less choosy than its default, so that it holds a few companies early on.
    bot.minGrowth = 0.0f;
    bot.minRunway = 0;
    int checked = 0;
    int withHoldings = 0;
    for (int turn : {1, 2, 5, 9, 16, 25}) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        bot.stopAtTurns = turn;
        bot.isFinished = false;
        world.PlayOut(bot, 200000);
        if (!bot.isFinished) {
            break;
        }
        world.Runtime().Pause(true);
        const json before = Holdings(world);
        testing_support::TempFolder copy;
        std::filesystem::copy_file(live.Str() + "/save.json", copy.Str() + "/save.json");
        MainGameWorld resumed(99, copy.Str());
        resumed.LoadMainGame();
        resumed.Frames(1);
        EXPECT_EQ(Holdings(resumed), before);
        withHoldings += before["companies"].empty() ? 0 : 1;
        world.Runtime().Pause(false);
        ++checked;
    }
    EXPECT_GE(checked, 3) << "the bot should play well past the first few turns";
    EXPECT_GE(withHoldings, 2) << "a resume with nothing held shows little";
}

}  // namespace
