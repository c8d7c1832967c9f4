/*
 * Plays one long bot game and, the first time each listed moment comes up, pauses the world, reads
 * its save file and starts a second world from that text. The second world has to stand at the
 * expected turn, pass the invariant checks and play three turns more, after which the first world
 * is unpaused and goes on. The predicates and the test body share the bot, the level and the
 * advert count through reference captures, so the order in which they run within a frame matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Entity.h"
#include "engine/core/MessageQueue.h"
#include "engine/stores/StoreTestSupport.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "game/events/NoticeManager.h"
#include "game/minigames/GolfMiniGame.h"
#include "game/minigames/HoopShoot.h"
#include "game/minigames/IPOManager.h"
#include "game/persistence/GameInvariants.h"
#include "support/MainGameWorld.h"
#include "support/TempFolder.h"

namespace {

using testing_support::MainGameWorld;
using testing_support::TempFolder;

// One situation to catch. isNow is asked after each frame until it first returns true, and isSeen
// then stops further calls, so a predicate may keep memory between calls, as two of them do.
struct Moment {
    const char* name;
    std::function<bool(MainGameWorld&)> isNow;
    bool isSeen = false;
};

// The game closed at this moment (paused, then a new process on the same folder) resumes with
// no message about its file, at the turn it was at (a game lost and not carried on by an advert
// starts a new firm), and consistent in every way.
void ExpectResumesFrom(const std::string& saved, int turns, const std::string& when) {
    // A save flagged as a new game starts over, so a loss at turn 52 with the flag set expects
    // turn 0, not 52. If the flag is absent, the lookup yields null, which does not equal true,
    // and turns stays as given.
    if (nlohmann::json::parse(saved)["isNewGame"]["value"] == true) {
        turns = 0;
    }
    // The second world gets its own folder, so its saves cannot overwrite the file of the game
    // still in progress.
    TempFolder copy;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the world is built on the folder.
    std::ofstream(copy.Path() / "save.json") << saved;
    MainGameWorld world(77, copy.Str());
    world.LoadMainGame();
    world.Frames(3);
    EXPECT_TRUE(world.Runtime().Messages().All().empty()) << when;
    const auto& logic = *world.Scene().Find<game::GameLogic>();
    const auto& firm = *world.Scene().Find<game::Portfolio>();
    EXPECT_EQ(logic.turns, turns) << when;
    EXPECT_TRUE(std::isfinite(firm.portfolioCash)) << when;
    for (const std::string& problem : game::GameInvariants::Check(world.Scene())) {
        ADD_FAILURE() << when << ": " << problem;
    }
    // And it plays on.
    scenes::BotPlayer& bot = world.JoinBot();
    // The limit counts from the expected turn: a game resumed at turn 12 plays to 15, and a
    // restarted one to 3.
    bot.stopAtTurns = turns + 3;
    world.PlayOut(bot, 20000);
    EXPECT_FALSE(bot.isStuck) << when << ": " << bot.lastAction;
    for (const std::string& problem : game::GameInvariants::Check(world.Scene())) {
        ADD_FAILURE() << when << ", three turns on: " << problem;
    }
}

TEST(ResumeAnyMoment, ClosedAtEveryKindOfMomentTheGameResumesConsistent) {
    TempFolder folder;
    MainGameWorld world(11, folder.Str());
    world.LoadMainGame();
    scenes::BotPlayer& bot = world.JoinBot();
    bot.PlayBoldly();
    bot.stopAtTurns = 400;
    engine::Scene& scene = world.Scene();
    const auto& logic = *scene.Find<game::GameLogic>();
    const auto& firm = *scene.Find<game::Portfolio>();
    const auto& notices = *scene.Find<game::NoticeManager>();
    const auto& ipo = *scene.Find<game::IPOManager>();
    const auto* hoops = scene.Find<game::HoopShoot>();
    const auto* golf = scene.Find<game::GolfMiniGame>();
    // Counts the filled places only, because cardsOnDeck can hold empty entries and its size alone
    // would count those too.
    auto tableSize = [&] {
        std::size_t n = 0;
        for (const auto& card : logic.cardsOnDeck) {
            n += card ? 1 : 0;
        }
        return n;
    };
    int level = firm.playerLevel;
    int advertsSeen = 0;
    std::vector<Moment> moments = {
        {"mid-deal",
         [&](MainGameWorld&) {
             // A deal is under way when some but not all places are filled: with four positions,
             // one to three cards would count, while none or four would not.
             return logic.gameState == game::GameLogic::stateNewPitches && tableSize() > 0 &&
                    tableSize() < logic.pitchCardPos.size() && !firm.isGameOver;
         }},
        {"a held card",
         [&](MainGameWorld&) {
             for (const auto& card : logic.cardsOnDeck) {
                 if (card && card->isDragged) {
                     return true;
                 }
             }
             return false;
         }},
        {"the pitch deck open", [&](MainGameWorld&) { return logic.isPitchOpen; }},
        {"mid notice queue",
         [&](MainGameWorld&) {
             return notices.isNoticePlaying &&
                    !(notices.exitedCompanies.empty() && notices.ipoCompanies.empty());
         }},
        {"the IPO screens", [&](MainGameWorld&) { return ipo.isPlaying; }},
        {"the hoop shoot or the golf",
         [&](MainGameWorld&) {
             return (hoops && hoops->gameStarted) || (golf && golf->gameStarted);
         }},
        {"after a loss, before the advert",
         [&](MainGameWorld&) { return firm.isGameOver && bot.adverts == 0; }},
        {"after the advert",
         [&](MainGameWorld&) {
             // The count is noted only while the firm is not over. If adverts goes from 0 to 1
             // while the game is still over, advertsSeen stays 0, and the first frame after the
             // firm is carried on returns true.
             const bool isNew = bot.adverts > advertsSeen && !firm.isGameOver;
             if (!firm.isGameOver) {
                 advertsSeen = bot.adverts;
             }
             return isNew;
         }},
        {"at a level-up",
         [&](MainGameWorld&) {
             // The level is stored on each call whether or not it rose, so a restart that drops it
             // from 5 to 1 still lets the next rise to 2 count.
             const bool isUp = firm.playerLevel > level;
             level = firm.playerLevel;
             return isUp;
         }},
    };
    int unseen = static_cast<int>(moments.size());
    for (long long frame = 0; frame < 400000 && unseen > 0 && !bot.IsDone(); ++frame) {
        world.Frames(1);
        // The bot only glances at a pitch; opening the deck is a tap of the player's.
        if (!moments[2].isSeen && logic.turns > 3 && tableSize() == logic.pitchCardPos.size() &&
            !firm.isGameOver) {
            scene.Find<game::GameLogic>()->OpenPitchCanvas();
        }
        for (Moment& moment : moments) {
            // isSeen is tested first so that a moment already caught is not asked again.
            if (moment.isSeen || !moment.isNow(world)) {
                continue;
            }
            moment.isSeen = true;
            --unseen;
            // Pausing makes the game write its save, so it has to come before the file is read;
            // otherwise the text could date from the last turn and lack this moment.
            world.Runtime().Pause(true);
            const std::string when =
                std::string(moment.name) + " at turn " + std::to_string(logic.turns);
            ExpectResumesFrom(stores_test::ReadFile(folder.Path() / "save.json"), logic.turns,
                              when);
            world.Runtime().Pause(false);
            // Making one side a std::string compares the text and not the two pointers. The test
            // opened the deck itself, so it also closes it before the bot goes on.
            if (moment.name == std::string("the pitch deck open")) {
                scene.Find<game::GameLogic>()->ClosePitchCanvas();
            }
        }
    }
    // The loop can also end on its frame limit or when the bot is done, so a moment that was never
    // reached has to fail here or it would go unnoticed.
    for (const Moment& moment : moments) {
        EXPECT_TRUE(moment.isSeen) << moment.name << " never came in the game";
    }
}

}  // namespace
