/*
 * Holds a second, hand-written description of the saved game and checks it against two things: the
 * key registry, row by row, and the file of a game the bot plays. That file is read twice, soon
 * after the first turn and again once a game has ended, and the moment given in a row decides what
 * each reading must show. Adding, removing or changing a key in the registry therefore means
 * changing the table here as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/GameLogic.h"
#include "game/persistence/StoreKeys.h"
#include "support/MainGameWorld.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using testing_support::MainGameWorld;

// When a key reaches the file.
enum class Moment {
    Checkpoint,  // with every checkpoint: once a turn, and on pause and quit
    Set,         // when it is set (a company set up, a record beaten, a game started)
    GameEnd,     // when a game is lost or won
    Never,       // nothing in the game writes it (yet)
    TitleMenu,   // by the title menu, which a game played in the main scene never shows
};

// One line of the description. The key, kind and fallback must equal the registry's text exactly,
// the writer only has to occur within the registry's owner text, and the moment selects the checks
// on the played file. The fallback is a word to compare, so even "0" is text and not a number.
struct Row {
    const char* key;
    const char* kind;  // as the file names it
    const char* writer;
    const char* fallback;
    Moment moment;
};

// The saved game, key by key: what each holds, who writes it, what a reader gets without it,
// and when it is written.
const Row kTable[] = {
    {"SaveFormat", "int", "SaveFormat", "0", Moment::Set},
    {"isNewGame", "flag", "SavedGame", "true", Moment::Set},
    {"Turns", "int", "GameLogic", "current", Moment::Checkpoint},
    {"Pitches", "records", "GameLogic", "current", Moment::Checkpoint},
    {"RejectedPitches", "entities", "GameLogic", "current", Moment::Checkpoint},
    {"FirmCash", "float", "Portfolio", "current", Moment::Checkpoint},
    {"Exits", "int", "Portfolio", "current", Moment::Checkpoint},
    {"PlayerLevel", "int", "Portfolio", "current", Moment::Checkpoint},
    {"RunningCosts", "float", "Portfolio", "current", Moment::Checkpoint},
    {"PortfolioCompanies", "entities", "Portfolio", "current", Moment::Checkpoint},
    {"ExitedCompanies", "entities", "Portfolio", "current", Moment::Checkpoint},
    {"PortfolioCashList", "floats", "Portfolio", "current", Moment::Checkpoint},
    {"PortfolioTotalAssetList", "floats", "Portfolio", "current", Moment::Checkpoint},
    {"CashMade", "float", "Portfolio", "current", Moment::Checkpoint},
    {"CashInvested", "float", "Portfolio", "current", Moment::Checkpoint},
    {"Investments", "int", "Portfolio", "current", Moment::Checkpoint},
    {"LevelUpTarget", "int", "Portfolio", "current", Moment::Checkpoint},
    {"BestDeal", "float", "Portfolio", "current", Moment::Checkpoint},
    {"BestEverDeal", "float", "Portfolio", "0", Moment::Set},
    {"StartupData", "record", "Startup", "current", Moment::Set},
    {"N_Males", "float", "CharacterBank", "current", Moment::Checkpoint},
    {"N_Females", "float", "CharacterBank", "current", Moment::Checkpoint},
    {"N_White", "float", "CharacterBank", "current", Moment::Checkpoint},
    {"N_NonWhite", "float", "CharacterBank", "current", Moment::Checkpoint},
    {"N_Young", "float", "CharacterBank", "current", Moment::Checkpoint},
    {"N_Old", "float", "CharacterBank", "current", Moment::Checkpoint},
    {"GenDiv", "float", "CharacterBank", "current", Moment::Checkpoint},
    {"AgeDiv", "float", "CharacterBank", "current", Moment::Checkpoint},
    {"EthDiv", "float", "CharacterBank", "current", Moment::Checkpoint},
    {"Sectors", "entities", "SectorManager", "never read", Moment::Checkpoint},
    {"Theories", "entities", "SectorManager", "never read", Moment::Checkpoint},
    {"TeamBoosts", "int", "PowerUps", "current", Moment::Checkpoint},
    {"ExitBoosts", "int", "PowerUps", "current", Moment::Checkpoint},
    {"ValueBoosts", "int", "PowerUps", "current", Moment::Checkpoint},
    {"PivotBoosts", "int", "PowerUps", "current", Moment::Checkpoint},
    {"MarketBoosts", "int", "PowerUps", "current", Moment::Checkpoint},
    {"NoticeExitedCompanies", "entities", "NoticeManager", "current", Moment::Checkpoint},
    {"NoticeIPOCompanies", "entities", "NoticeManager", "current", Moment::Checkpoint},
    {"NoticeRandomEvents", "entities", "NoticeManager", "current", Moment::Checkpoint},
    {"NoticeEventTitle", "string", "NoticeManager", "current", Moment::Checkpoint},
    {"NoticeEventFirstLine", "string", "NoticeManager", "current", Moment::Checkpoint},
    {"NoticeEventSecondLine", "string", "NoticeManager", "current", Moment::Checkpoint},
    {"NoticeEventCeo", "string", "NoticeManager", "current", Moment::Checkpoint},
    {"NoticeEventCso", "string", "NoticeManager", "current", Moment::Checkpoint},
    {"NoticeEventCoo", "string", "NoticeManager", "current", Moment::Checkpoint},
    {"HighScore", "int", "GameOverManager", "0", Moment::GameEnd},
    {"CashGamesWon", "int", "GameOverManager", "0", Moment::Never},
    {"ExitGamesWon", "int", "GameOverManager", "0", Moment::Never},
    {"TurnGamesWon", "int", "GameOverManager", "0", Moment::Never},
    {"GamesPlayed", "int", "FirmStats", "current", Moment::GameEnd},
    {"TotalCashMade", "float", "FirmStats", "current", Moment::GameEnd},
    {"TotalCashInvested", "float", "FirmStats", "current", Moment::GameEnd},
    {"TotalExits", "int", "FirmStats", "current", Moment::GameEnd},
    {"TotalTurns", "int", "FirmStats", "current", Moment::GameEnd},
    {"HighestLevel", "int", "FirmStats", "current", Moment::GameEnd},
    {"GamesWon", "int", "nobody", "current", Moment::Never},
    {"CardIndex", "int", "MenuCardBack", "0", Moment::TitleMenu},
    {"StatsGameCashMade", "float", "FirmStats", "current", Moment::Set},
    {"StatsGameCashInvested", "float", "FirmStats", "current", Moment::Set},
    {"StatsGameExits", "int", "FirmStats", "current", Moment::Set},
    {"StatsGameTurns", "int", "FirmStats", "current", Moment::Set},
};

// The names are picked by the enumerator's number, so their order has to follow the declaration of
// StoreKind. A kind inserted in the middle would shift each name after it, and one added at the
// end would read past the array.
const char* FileKind(game::StoreKind kind) {
    static const char* const kNames[] = {"flag",   "int",    "float",   "string",
                                         "floats", "record", "records", "entities"};
    return kNames[static_cast<int>(kind)];
}

// Finds a row's entry in a file, or returns a null json when there is none, which the checks on
// the moments test for.
json Entry(const json& file, const Row& row) {
    if (std::string(row.key) != "StartupData") {
        return file.contains(row.key) ? file[row.key] : json();
    }
    // Companies are stored under names that begin with this key, such as StartupData7, so an exact
    // lookup would not find them. The first one stands for the whole family.
    for (const auto& [key, entry] : file.items()) {
        if (key.rfind(row.key, 0) == 0) {
            return entry;
        }
    }
    return json();
}

// The table and the key registry agree, and a played game's file holds what the table says at
// the moments it says: the turn's keys from the first checkpoint on, the end of a game's keys
// only once a game has ended, each as the kind the table names.
TEST(SavedStateTable, ThePlayedFileHoldsEveryKeyAsTheTableSays) {
    // Equal sizes close the gap left by the loop below, which only goes from the table to the
    // registry: a key added to the registry alone would pass that loop but makes the counts
    // differ.
    ASSERT_EQ(std::size(kTable), std::size(game::kSaveKeys));
    for (const Row& row : kTable) {
        const game::StoreKeyInfo* info = nullptr;
        for (const game::StoreKeyInfo& candidate : game::kSaveKeys) {
            // The registry's name is a string view, so this compares the text and not two
            // pointers.
            if (candidate.name == row.key) {
                info = &candidate;
            }
        }
        ASSERT_NE(info, nullptr) << row.key;
        EXPECT_STREQ(FileKind(info->kind), row.kind) << row.key;
        EXPECT_EQ(info->fallback, row.fallback) << row.key;
        // Searches within the owner text and does not ask for equality, so the registry may say
        // more than the bare name of the writer.
        EXPECT_NE(info->owner.find(std::string(row.writer) == "nobody" ? "nobody" : row.writer),
                  std::string_view::npos)
            << row.key;
    }

    testing_support::TempFolder folder;
    MainGameWorld world(2, folder.Str());
    world.LoadMainGame();
    scenes::BotPlayer& bot = world.JoinBot();
    bot.PlayBoldly();
    bot.stopAtTurns = 100;
    const game::GameLogic& logic = *world.Scene().Find<game::GameLogic>();
    // Goes frame by frame so that the first reading is taken close to the first turn, well before
    // a game can end; the keys of a game's end have to be absent from it.
    while (logic.turns < 1) {
        world.Frames(1);
    }
    // Leaves time for the first turn's checkpoint to reach the file before it is read.
    world.Frames(30);
    // Opens and parses the file afresh at each call, so firstTurn is a snapshot that does not
    // change as the game plays on.
    const auto read = [&] {
        std::ifstream in(folder.Path() / "save.json");
        return json::parse(in);
    };
    const json firstTurn = read();
    world.PlayOut(bot, 200000);
    // Without an ending, the rows written at a game's end would be missing from the second
    // reading, so the run is given up here with a clear reason.
    ASSERT_GT(bot.adverts + bot.sandboxes, 0) << "the game should have ended once";
    // The world is still alive when the file is read, so this pause is what brings the last
    // checkpoint into it.
    world.Runtime().Pause(true);
    const json played = read();

    for (const Row& row : kTable) {
        const json early = Entry(firstTurn, row);
        const json late = Entry(played, row);
        // A break goes on to the checks below the switch, while continue leaves the row there.
        // Turns must be in both readings, HighScore only in the second, StartupData in the second
        // with the first left open, and GamesWon must be absent from the second.
        switch (row.moment) {
            case Moment::Checkpoint:
                EXPECT_FALSE(early.is_null()) << row.key << " after the first turn";
                break;
            case Moment::GameEnd:
                // This holds because the folder starts empty; totals left by an earlier game would
                // already be in the first reading.
                EXPECT_TRUE(early.is_null()) << row.key << " before the game ended";
                break;
            case Moment::Set:
                // Such a key may or may not have been set by the first turn, so only the later
                // reading is checked.
                break;
            case Moment::Never:
                EXPECT_TRUE(late.is_null()) << row.key;
                continue;
            case Moment::TitleMenu:
                continue;
        }
        // Has to stop the test and not just note the failure, because the next line looks inside
        // the entry and a null one has no type.
        ASSERT_FALSE(late.is_null()) << row.key;
        EXPECT_EQ(late["type"], row.kind) << row.key;
    }
    // The loop compares kinds only; this is the one place where a stored value itself is checked.
    EXPECT_EQ(played["SaveFormat"]["value"], 1);
}

}  // namespace
