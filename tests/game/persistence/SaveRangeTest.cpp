/*
 * Starts a game on a hand-written file whose entries are well typed but mostly hold extreme or
 * impossible numbers. It compares the turn counter, the firm and the one held company with what
 * they should fall back to, looks for each refused name among the store's messages, and then takes
 * one turn. The file has to be in the folder before the world is built on it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/stores/SaveStore.h"
#include "engine/stores/StoreTestSupport.h"
#include "game/companies/Startup.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "support/MainGameWorld.h"
#include "support/TempFolder.h"

namespace {

using stores_test::AnyMessageHas;
using testing_support::MainGameWorld;

// A save that is sound JSON of the right kinds can still hold numbers the game cannot step on:
// each is left at its starting value and named in a message, and the game plays on from there.
TEST(SaveRange, NumbersTheGameCannotUseAreNotTakenAndAreNamed) {
    testing_support::TempFolder folder;
    // 2147483647 is the largest 32-bit int, so adding a single turn to it would overflow, and
    // 3.0e38 lies just below the largest float, about 3.4e38. Both parse without error, so only a
    // range check can stop them. The flag is false so that the game resumes and does not start
    // afresh.
    std::ofstream(folder.Path() / "save.json") << R"({
        "isNewGame": {"type": "flag", "value": false},
        "Turns": {"type": "int", "value": 2147483647},
        "FirmCash": {"type": "float", "value": 3.0e38},
        "Exits": {"type": "int", "value": -5},
        "PlayerLevel": {"type": "int", "value": 0},
        "PortfolioCashList": {"type": "floats", "value": [50000.0, 1.0e35]},
        "TeamBoosts": {"type": "int", "value": 2147483647},
        "PortfolioCompanies": {"type": "entities", "value": [{"template": "Company",
            "components": {"Startup": {"companyName": "Overflow Ltd", "turnsActive": 2147483647,
                                       "turnsLeft": 4, "value": 1.0e32, "exit": 0,
                                       "inPortfolio": true}}}]}
    })";
    MainGameWorld world(5, folder.Str());
    world.LoadMainGame();
    world.Frames(2);
    engine::Scene& scene = world.Scene();
    const auto& logic = *scene.Find<game::GameLogic>();
    const auto& firm = *scene.Find<game::Portfolio>();
    EXPECT_EQ(logic.turns, 0);
    EXPECT_FLOAT_EQ(firm.portfolioCash, 0.0f);
    EXPECT_EQ(firm.exits, 0);
    EXPECT_EQ(firm.playerLevel, 1);
    // One unusable number drops the whole list: 50000.0 would be fine alone but goes with 1.0e35.
    EXPECT_TRUE(firm.cashList.empty());
    const auto held = firm.HeldStartups();
    // Inside an entity only the bad numbers are set aside; the company itself and its name still
    // load.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->companyName, "Overflow Ltd");
    EXPECT_LT(held[0]->turnsActive, 1000);
    EXPECT_LE(held[0]->value, game::Startup::valueCeiling);

    const auto& messages = world.Runtime().Saves().Messages();
    // The quotes and the space after them are part of the text sought, so a longer name containing
    // the same letters does not count as a match.
    for (const char* key :
         {"\"Turns\"", "\"FirmCash\"", "\"Exits\"", "\"PlayerLevel\"", "\"PortfolioCashList\"",
          "\"TeamBoosts\"", "\"turnsActive\"", "\"value\""}) {
        EXPECT_TRUE(AnyMessageHas(messages, std::string(key) + " ")) << key;
    }
    EXPECT_TRUE(AnyMessageHas(messages, "beyond what the game can use"));
    // The game steps on: the company ages by a turn without overflowing.
    const int aged = held[0]->turnsActive;
    scene.Find<game::GameLogic>()->ProgressTurn();
    world.Frames(2);
    EXPECT_EQ(logic.turns, 1);
    // The held list is asked for again because the turn may have taken the company out of the
    // portfolio; the age is then not checked. The age before the turn had to be copied, since
    // held[0] points at the live company.
    if (game::Startup* company = scene.Find<game::Portfolio>()->HeldStartups().empty()
                                     ? nullptr
                                     : scene.Find<game::Portfolio>()->HeldStartups()[0]) {
        EXPECT_EQ(company->turnsActive, aged + 1);
    }
}

}  // namespace
