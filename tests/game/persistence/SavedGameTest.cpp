/*
 * Checks the saved game from outside the managers, through the files and the store, so that a
 * renamed key or a changed type shows up. One test plays a long game and holds each entry of both
 * files against the key tables, one resumes from a hand-written file and compares the fields, and
 * one goes from the end screen through the title menu into a new game. The last follows the
 * new-game flag and the count of games played across two scene changes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/stores/SaveStore.h"
#include "engine/widgets/Button.h"
#include "game/companies/PowerUps.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "game/persistence/SavedGame.h"
#include "game/persistence/StoreKeys.h"
#include "game/progression/FirmStats.h"
#include "game/progression/GameOverManager.h"
#include "game/shell/MenuController.h"
#include "support/MainGameWorld.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using testing_support::MainGameWorld;

// The file's name for each kind of value.
const char* FileType(game::StoreKind kind) {
    // The switch has no default, so a compiler that checks enum coverage can point out a kind
    // added without a name here.
    switch (kind) {
        case game::StoreKind::Flag:
            return "flag";
        case game::StoreKind::Int:
            return "int";
        case game::StoreKind::Float:
            return "float";
        case game::StoreKind::String:
            return "string";
        case game::StoreKind::Floats:
            return "floats";
        case game::StoreKind::Record:
            return "record";
        case game::StoreKind::Records:
            return "records";
        case game::StoreKind::Entities:
            return "entities";
    }
    return "";
}

// Parsing throws if the file is missing or broken, so a caller that can do without the file has to
// test for it first.
json ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

// Every key a long game writes, to either store, is in the tables under the kind it is stored
// as; so a key cannot be added anywhere but in the one file, and its entry stays true.
TEST(SavedGameTest, EveryKeyAGameWritesIsRegisteredWithItsKind) {
    // One set serves both tables, so a name must be unique across the two stores and not just
    // within its own; insert reports false for a repeat.
    std::set<std::string> names;
    for (const game::StoreKeyInfo& info : game::kSaveKeys) {
        EXPECT_TRUE(names.insert(std::string(info.name)).second) << info.name;
        EXPECT_FALSE(info.owner.empty()) << info.name;
    }
    for (const game::StoreKeyInfo& info : game::kPreferenceKeys) {
        EXPECT_TRUE(names.insert(std::string(info.name)).second) << info.name;
    }

    testing_support::TempFolder folder;
    {
        // The world lives in an inner block so that it is destroyed, and its stores with it,
        // before the files are read.
        MainGameWorld world(2, folder.Str());
        world.LoadMainGame();
        scenes::BotPlayer& bot = world.JoinBot();
        bot.PlayBoldly();
        bot.stopAtTurns = 100;
        world.PlayOut(bot, 200000);
        // Some keys are written only when a game ends, HighScore and TotalTurns among them, so a
        // run without an ending would make the last checks fail for the wrong reason.
        ASSERT_GT(bot.adverts + bot.sandboxes, 0) << "the game should have ended once";
        // Pausing writes a final checkpoint, so the file reflects the end of the run and not just
        // its last turn.
        world.Runtime().Pause(true);
        world.Frames(1);
    }
    const struct {
        const char* file;
        const game::StoreKeyInfo* table;
        std::size_t size;
    } stores[] = {
        {"save.json", game::kSaveKeys, std::size(game::kSaveKeys)},
        {"preferences.json", game::kPreferenceKeys, std::size(game::kPreferenceKeys)},
    };
    std::set<std::string> written;
    for (const auto& store : stores) {
        const std::filesystem::path path = folder.Path() / store.file;
        // A store that has written nothing may have no file, and there is then nothing to compare.
        if (!std::filesystem::exists(path)) {
            continue;
        }
        const json file = ReadFile(path);
        for (const auto& [key, entry] : file.items()) {
            const game::StoreKeyInfo* info = nullptr;
            for (std::size_t i = 0; i < store.size && info == nullptr; ++i) {
                const game::StoreKeyInfo& row = store.table[i];
                // rfind from position 0 is a test for a prefix. A family row named StartupData
                // accepts StartupData7, while a plain row named Turns accepts only Turns. The
                // first row that matches wins.
                if (row.isFamily ? key.rfind(row.name, 0) == 0 : key == row.name) {
                    info = &row;
                }
            }
            ASSERT_NE(info, nullptr) << store.file << " holds \"" << key << "\", not registered";
            EXPECT_EQ(entry["type"], FileType(info->kind)) << key;
            // Records the row's name and not the key found, so all members of a family count as
            // one entry, which the lookup by "StartupData" at the end relies on.
            written.insert(std::string(info->name));
        }
    }
    // A stored company keeps what the save lists and nothing the dump adds for the player.
    const json save = ReadFile(folder.Path() / "save.json");
    json stored;
    for (const char* list : {"PortfolioCompanies", "ExitedCompanies", "RejectedPitches"}) {
        for (const json& company : save[list]["value"]) {
            // Takes the first real company over the three lists in order. Places in a list can be
            // empty, and is_object passes over those.
            if (stored.is_null() && company.is_object()) {
                stored = company["components"];
            }
        }
    }
    ASSERT_TRUE(stored.is_object()) << "the save should hold a company";
    EXPECT_TRUE(stored["Startup"].contains("companyStageIndex"));
    for (const char* field : {"obtainableMarket", "marketMod", "isLoaded"}) {
        EXPECT_FALSE(stored["Startup"].contains(field)) << field;
    }
    EXPECT_TRUE(stored["CompanyTeam"].contains("ceoLvl"));
    for (const char* field : {"ceoSpecIndex", "cooSpecIndex", "csoSpecIndex"}) {
        EXPECT_FALSE(stored["CompanyTeam"].contains(field)) << field;
    }
    // The game wrote the keys of every manager, the end screen's among them.
    for (const char* key : {"isNewGame", "Turns", "FirmCash", "StartupData", "N_Males", "Sectors",
                            "TeamBoosts", "NoticeIPOCompanies", "HighScore", "TotalTurns"}) {
        EXPECT_TRUE(written.count(key)) << key;
    }
}

// A save in the file format the game has always written resumes with its keys' values, and
// every manager that reads "isNewGame" reads the stored false.
TEST(SavedGameTest, AnExistingSaveStillLoads) {
    testing_support::TempFolder folder;
    // Only some of the keys are given. The false flag makes the game resume, and whatever is
    // absent, such as the company lists, keeps the managers' own values.
    std::ofstream(folder.Path() / "save.json") << R"({
        "isNewGame": {"type": "flag", "value": false},
        "Turns": {"type": "int", "value": 37},
        "FirmCash": {"type": "float", "value": 123456.0},
        "Exits": {"type": "int", "value": 4},
        "PlayerLevel": {"type": "int", "value": 12},
        "RunningCosts": {"type": "float", "value": 20000.0},
        "Investments": {"type": "int", "value": 14},
        "LevelUpTarget": {"type": "int", "value": 16},
        "BestDeal": {"type": "float", "value": 900000.0},
        "PortfolioCashList": {"type": "floats", "value": [50000.0, 123456.0]},
        "PivotBoosts": {"type": "int", "value": 6},
        "TeamBoosts": {"type": "int", "value": 2},
        "GamesPlayed": {"type": "int", "value": 3},
        "TotalTurns": {"type": "int", "value": 210},
        "StatsGameTurns": {"type": "int", "value": 30}
    })";
    MainGameWorld world(4, folder.Str());
    world.LoadMainGame();
    world.Frames(1);
    engine::Scene& scene = world.Scene();
    const auto& logic = *scene.Find<game::GameLogic>();
    const auto& firm = *scene.Find<game::Portfolio>();
    const auto& boosts = *scene.Find<game::PowerUps>();
    const auto& stats = *scene.Find<game::FirmStats>();
    EXPECT_FALSE(logic.isNewGame);
    EXPECT_FALSE(firm.isNewGame);
    EXPECT_EQ(logic.turns, 37);
    // The firm's view of the turn has to agree with the game logic's, although the file stores the
    // number once.
    EXPECT_EQ(firm.Turns(), 37);
    EXPECT_FLOAT_EQ(firm.portfolioCash, 123456.0f);
    EXPECT_EQ(firm.exits, 4);
    EXPECT_EQ(firm.playerLevel, 12);
    // The file has no entry for the stage, so 1 is what the game has by itself once a firm at
    // level 12 is loaded.
    EXPECT_EQ(firm.stage, 1);
    EXPECT_FLOAT_EQ(firm.runningCosts, 20000.0f);
    EXPECT_EQ(firm.investments, 14);
    EXPECT_EQ(firm.levelUpTarget, 16);
    EXPECT_FLOAT_EQ(firm.bestDeal, 900000.0f);
    EXPECT_EQ(firm.cashList, (std::vector<float>{50000.0f, 123456.0f}));
    EXPECT_EQ(boosts.pivotBoosts, 6);
    EXPECT_EQ(boosts.teamBoosts, 2);
    EXPECT_EQ(stats.gamesPlayed, 3);
    EXPECT_EQ(stats.turnsTotal, 210);
    // This counter has its own key, which is why it reads 30 while the game stands at turn 37;
    // neither is worked out from the other on loading.
    EXPECT_EQ(stats.turns, 30);
}

// The end screen's way out is the title menu; a new firm started there gives the saved game
// up, counts the game as played, and the main game starts again from the designed values.
TEST(SavedGameTest, TheEndScreensWayOutLeadsToTheMenusNewGame) {
    MainGameWorld world(3);
    // The store belongs to the runtime and not to a scene, so this reference serves through both
    // scene changes, while the managers are looked up again in each new scene.
    engine::SaveStore& saves = world.Runtime().Saves();
    // Set before the main game loads, so that its statistics start from 5 and the count can be
    // followed to 6.
    saves.SaveInt("GamesPlayed", 5);
    world.LoadMainGame();
    world.Frames(2);
    // A firm that goes broke at the end of a turn, and the end screen's second page.
    world.Scene().Find<game::Portfolio>()->portfolioCash = -1.0f;
    // The cash is made negative first because the loss comes at the end of a turn. The end
    // screen's page is then opened directly, without waiting for a player.
    world.Scene().Find<game::GameLogic>()->ProgressTurn();
    world.Scene().Find<game::GameOverManager>()->OpenGameOverCanvas();
    game::SavedGame::MarkInPlay(saves);

    engine::Entity* button = world.Scene().FindEntity("MenuButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Press());
    // The press only starts the change of scene; the frames let it finish before the scene's name
    // is checked. The 420 frames after the second press do the same.
    world.Frames(90);
    ASSERT_EQ(world.Scene().Name(), "Menu");
    EXPECT_EQ(saves.LoadInt("GamesPlayed", 0), 5) << "leaving for the menu starts no game";

    world.Scene().Find<game::MenuController>()->ChangeTab(game::MenuController::playPanel);
    ASSERT_TRUE(world.Scene().FindEntity("NewGameButton")->GetComponent<engine::Button>()->Press());
    // The fallback is false, so true can only come from a flag that is really stored.
    EXPECT_TRUE(saves.LoadFlag("isNewGame", false));
    // The game is counted at the press itself, before the main scene has loaded: 5 becomes 6 here,
    // and the new scene must read 6 and not add another.
    EXPECT_EQ(saves.LoadInt("GamesPlayed", 0), 6);
    world.Frames(7 * 60);
    ASSERT_EQ(world.Scene().Name(), "MainGame");
    world.Frames(2);
    const auto* firm = world.Scene().Find<game::Portfolio>();
    EXPECT_TRUE(firm->isNewGame);
    // Compared with the firm's own starting value and not a fixed number, so retuning that value
    // does not break the test, while the -1 of the lost firm would.
    EXPECT_FLOAT_EQ(firm->portfolioCash, firm->startingCash);
    EXPECT_EQ(world.Scene().Find<game::FirmStats>()->gamesPlayed, 6);
}

}  // namespace
