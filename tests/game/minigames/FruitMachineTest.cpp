/*
 * Checks the fruit machine from its rules up to its two appearances in the game. The prize table,
 * the rounding of spins and the reading of the strip are tested as plain functions, without a
 * scene. The menu's arcade machine and the casino cutscene are then loaded as real scenes and
 * played coin by coin, with enough frames run after each press for the reels to stop. The arcade
 * test accepts any symbol, while the cutscene must give its fixed results in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/minigames/CutsceneManager.h"
#include "game/minigames/FruitMControl.h"
#include "game/minigames/FruitMRow.h"
#include "game/persistence/StoreKeys.h"
#include "game/shell/MenuController.h"
#include "support/MainGameWorld.h"

namespace {

using game::FruitMControl;
using game::FruitMRow;

// Order matters because three of a kind also contains a pair: three Lemons pay 100000, not the 70
// of two. The two Cherries show that a pair counts even with another symbol between them.
TEST(FruitMachineTest, PrizesFollowTheFirstRuleThatHolds) {
    const struct {
        std::vector<std::string> slots;
        int prize;
    } cases[] = {
        {{"Lemon", "Lemon", "Lemon"}, 100000},
        {{"Lemon", "Lemon", "Bar"}, 70},
        {{"Diamond", "Diamond", "Diamond"}, 10},
        {{"Cherry", "Seven", "Cherry"}, 60},
        {{"Crown", "Melon", "Bar"}, 0},
        // Before the first spin no reel has read a symbol.
        {{"", "", ""}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FruitMControl::PrizeFor(c.slots), c.prize) << c.slots[0] << c.slots[2];
    }
}

// Spin lengths are rounded up to a multiple of three, so 60 stays and both 61 and 62 become 63.
// Diamond sits at both ends of the strip, at -10.68 and -0.18, and a position between symbols such
// as -4.0 reads as empty.
TEST(FruitMachineTest, SpinsRunWholeSymbolsAndReadTheStrip) {
    EXPECT_EQ(FruitMRow::WholeSymbols(60), 60);
    EXPECT_EQ(FruitMRow::WholeSymbols(61), 63);
    EXPECT_EQ(FruitMRow::WholeSymbols(62), 63);
    EXPECT_EQ(FruitMRow::CheckPos(-10.68f), "Diamond");
    EXPECT_EQ(FruitMRow::CheckPos(-0.18f), "Diamond");
    EXPECT_EQ(FruitMRow::CheckPos(-1.70f), "Lemon");
    EXPECT_EQ(FruitMRow::CheckPos(-4.68f), "Seven");
    EXPECT_EQ(FruitMRow::CheckPos(-4.0f), "");
}

// The arcade machine of the title menu, played to its last coin.
TEST(FruitMachineTest, FiveCoinsThenOutOfCash) {
    testing_support::MainGameWorld world(2);
    world.Runtime().LoadScene("Menu");
    world.Runtime().ApplyPendingLoad();
    world.Frames(2);
    world.Scene().Find<game::MenuController>()->ChangeTab(5);
    world.Frames(2);
    auto* machine = world.Scene().Find<FruitMControl>();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->coinText->text, "£5");
    EXPECT_EQ(machine->prizeText->text, "You Won: £0");
    for (int coin = 0; coin < 5; ++coin) {
        machine->StartGame();
        EXPECT_TRUE(machine->isPlaying);
        // Pressed again in mid-spin on purpose. On the first pass the coins go from 5 to 4 and
        // must stay there.
        machine->StartGame();
        EXPECT_EQ(machine->playCoins, 4 - coin) << "a press during a spin takes no coin";
        // Eight seconds at 60 frames each, by which time the reels must have stopped.
        world.Frames(8 * 60);
        EXPECT_FALSE(machine->isPlaying);
        for (const FruitMRow* row : machine->rows) {
            EXPECT_NE(row->stoppedSlot, "") << "every spin stops on a symbol";
        }
    }
    EXPECT_EQ(machine->coinText->text, "£0");
    machine->StartGame();
    world.Frames(2);
    EXPECT_EQ(machine->prizeText->text, "Out of cash");
}

// The casino story's machine is fixed: two coins lose, the third wins, a fourth does nothing.
TEST(FruitMachineTest, TheCasinoStoryLosesTwiceThenWins) {
    testing_support::MainGameWorld world(2);
    // Stored before the scene loads, and read back at the end in the title on screen 8.
    world.Runtime().Preferences().SetString(game::keys::FirmName.name, "Peckham Punt");
    world.Runtime().LoadScene("CutsceneCasino");
    world.Runtime().ApplyPendingLoad();
    world.Frames(2);
    auto* story = world.Scene().Find<game::CutsceneManager>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->coinText->text, "£5");
    EXPECT_FALSE(story->nextButton->IsActiveSelf());
    story->IncreaseIndex();
    story->IncreaseIndex();
    // The change of screen takes some frames, so the wait comes before the active scene is
    // checked.
    world.Frames(40);
    ASSERT_TRUE(story->scenes[2]->IsActiveSelf());

    story->InsertCoin();
    EXPECT_FALSE(story->insertButton->IsActiveSelf());
    world.Frames(3 * 60 + 2);
    EXPECT_EQ(story->winLossText->text, "You Lost!");
    EXPECT_TRUE(story->insertButton->IsActiveSelf());
    story->InsertCoin();
    world.Frames(150 + 2);
    EXPECT_EQ(story->winLossText->text, "You Lost!");
    EXPECT_TRUE(story->nextButton->IsActiveSelf());

    // Three steps on from screen 2 lead to screen 5, which shows scene object 2 again instead of
    // one of its own.
    for (int i = 0; i < 3; ++i) {
        story->IncreaseIndex();
    }
    world.Frames(40);
    ASSERT_EQ(story->sceneIndex, 5);
    EXPECT_TRUE(story->scenes[2]->IsActiveSelf()) << "the machine comes back on screen 5";
    EXPECT_TRUE(story->insertButton->IsActiveSelf());
    EXPECT_EQ(story->buttonText->text, "I'm Rich!");
    story->InsertCoin();
    world.Frames(3 * 60 + 2);
    EXPECT_EQ(story->winLossText->text, "You Won £50,000!!");
    for (const FruitMRow* reel : story->reels) {
        EXPECT_EQ(reel->stoppedSlot, "Seven");
    }
    EXPECT_FALSE(story->insertButton->IsActiveSelf());
    EXPECT_TRUE(story->nextButton->IsActiveSelf());
    // Calls the handler directly, since the button is hidden by now, to show that the win is
    // cleared and not paid again.
    story->InsertCoin();
    world.Frames(4 * 60);
    EXPECT_EQ(story->winLossText->text, "") << "a further coin has no outcome";

    for (int i = 0; i < 3; ++i) {
        story->IncreaseIndex();
    }
    world.Frames(40);
    EXPECT_EQ(story->sceneIndex, 8);
    EXPECT_EQ(story->titleText->text, "Peckham Punt Capstake: From slots to celebrity");
}

}  // namespace
