#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/fields/StateDump.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "game/minigames/BoardGame.h"
#include "support/MainGameWorld.h"

namespace {

using nlohmann::json;
using testing_support::MainGameWorld;

// The state shows the portfolio's managers under their own names, with the boost panel's fields.
TEST(PortfolioScreensTest, TheStateShowsThePortfoliosManagers) {
    MainGameWorld world(3);
    world.LoadMainGame();
    world.Frames(2);
    const json state = json::parse(engine::DumpState(world.Scene()));
    for (const char* manager :
         {"TableManagerPortfolio", "UI_PortfolioDeck", "ExitGame", "BoardGame", "PowerUps"}) {
        EXPECT_TRUE(state.contains(manager)) << manager;
    }
    EXPECT_FALSE(state["UI_PortfolioDeck"]["isExitDeck"].get<bool>());
    EXPECT_TRUE(state["TableManagerPortfolio"]["exitCardDeck"][0]["UI_PortfolioDeck"]["isExitDeck"]
                    .get<bool>());
    for (const char* field : {"boostIndex", "isPortfolio", "waitTime", "isPanelShown"}) {
        EXPECT_TRUE(state["PowerUps"].contains(field)) << field;
    }
    EXPECT_GE(state["BoardGame"]["cardBank"].get<int>(), 30);
}

// A gauntlet in the middle of a bot's game is played through to its end, and the game goes on.
TEST(PortfolioScreensTest, TheBotPlaysAGauntletThroughAndGoesOn) {
    MainGameWorld world(5);
    world.LoadMainGame();
    scenes::BotPlayer& bot = world.JoinBot();
    auto* portfolio = world.Scene().Find<game::Portfolio>();
    // On until the firm holds a company.
    for (int turns = 2; turns <= 60 && portfolio->HeldStartups().empty(); turns += 2) {
        bot.stopAtTurns = turns;
        bot.isFinished = false;
        world.PlayOut(bot, 200000);
        ASSERT_FALSE(bot.isStuck) << bot.lastAction;
    }
    ASSERT_FALSE(portfolio->HeldStartups().empty());
    const int turnsBefore = portfolio->Turns();
    auto* gauntlet = world.Scene().Find<game::BoardGame>();
    gauntlet->LaunchFromRandom(*portfolio->HeldStartups().front());
    EXPECT_TRUE(gauntlet->isPlayed);
    bot.stopAtTurns = turnsBefore + 6;
    bot.isFinished = false;
    world.PlayOut(bot, 200000);
    EXPECT_FALSE(bot.isStuck) << bot.lastAction;
    EXPECT_FALSE(gauntlet->isPlayed) << bot.lastAction;
    EXPECT_GE(bot.gauntletAnswers, 1);
    EXPECT_GE(portfolio->Turns(), turnsBefore + 6);
}

}  // namespace
