/*
 * Plays games to their end and checks that the lifetime totals in the save count each game once. A
 * turn with negative cash makes the firm report its figures, and the statistics add them to the
 * stored totals. A later end of the same game replaces what the earlier one added, even after the
 * scene has been rebuilt from the stores.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveStore.h"
#include "engine/widgets/Label.h"
#include "game/economy/EconomyFixture.h"
#include "game/progression/UI_FirmStatsCanvas.h"

namespace economy_tests {
namespace {

using game::UI_FirmStatsCanvas;

class FirmStatsTest : public EconomyFixture {
protected:
    // The end of a game as the firm reports it: broke after a turn, with these figures.
    void EndGame(float cashMade, int exits = 0) {
        Firm().cashMade = cashMade;
        Firm().exits = exits;
        // Negative cash makes the next turn end the game, so the figures to be reported must be in
        // place before Turn runs.
        Firm().portfolioCash = -1.0f;
        Turn();
    }
    void Resume() {
        world.Scene().Unload();
        Build();
    }
    // The default of -1 tells a missing key from a stored total of zero.
    float LifetimeMade() { return Saves().LoadFloat("TotalCashMade", -1.0f); }
};

TEST_F(FirmStatsTest, GameEndedAgainAfterAnAdvertCountsItsLatestFiguresOnce) {
    Saves().SaveFloat("TotalCashMade", 1000000.0f);
    Saves().SaveInt("TotalTurns", 100);
    Build();
    EndGame(300000.0f, 2);
    EXPECT_FLOAT_EQ(LifetimeMade(), 1300000.0f);
    Over().WatchAd();
    // The earlier 300,000 comes off before the new figure goes on: 1,300,000 - 300,000 + 500,000 =
    // 1,500,000. Exits likewise end at 3, not 2 + 3.
    EndGame(500000.0f, 3);
    EXPECT_FLOAT_EQ(LifetimeMade(), 1500000.0f);
    EXPECT_EQ(Saves().LoadInt("TotalExits", -1), 3);
    EXPECT_EQ(Saves().LoadInt("TotalTurns", -1), 102);

    Over().SandBoxMode();
    // Sandbox play is still the same game: 1,500,000 - 500,000 + 900,000 = 1,900,000.
    EndGame(900000.0f, 3);
    EXPECT_FLOAT_EQ(LifetimeMade(), 1900000.0f);
    EXPECT_EQ(Stats().gameOverIndex, 3);
}

TEST_F(FirmStatsTest, ResumedGameReplacesWhatItAddedBeforeAndANewGameStartsAfresh) {
    Build();
    EndGame(300000.0f);
    Over().WatchAd();
    Firm().SaveAll();

    Resume();
    // The count of ends restarts with the scene, so the 300,000 to take off at the next end has to
    // come from the save.
    EXPECT_EQ(Stats().gameOverIndex, 0);
    EndGame(500000.0f);
    EXPECT_FLOAT_EQ(LifetimeMade(), 500000.0f);

    // The title menu starts a new game; a later resume of it must not subtract the old one.
    Saves().SaveFlag("isNewGame", true);
    Resume();
    // Had the new game not forgotten the old 500,000, this resume would lead to a total of 100,000
    // instead of 600,000.
    Saves().SaveFlag("isNewGame", false);
    Resume();
    EndGame(100000.0f);
    EXPECT_FLOAT_EQ(LifetimeMade(), 600000.0f);
}

TEST_F(FirmStatsTest, HighestLevelOnlyRises) {
    Saves().SaveInt("HighestLevel", 12);
    Saves().SaveInt("GamesPlayed", 4);
    Build();
    // The last argument is the level: 8 leaves the stored 12 alone, 15 replaces it.
    Stats().GameOver(0.0f, 0.0f, 0, 10, 8);
    EXPECT_EQ(Saves().LoadInt("HighestLevel", 0), 12);
    Stats().GameOver(0.0f, 0.0f, 0, 10, 15);
    EXPECT_EQ(Saves().LoadInt("HighestLevel", 0), 15);
    EXPECT_EQ(Saves().LoadInt("GamesPlayed", 0), 4);
}

TEST_F(FirmStatsTest, PanelReadsTheTotalsBackEachTimeItOpens) {
    Build();
    UI_FirmStatsCanvas& panel = *pieces.statsPanel;
    panel.OpenPlayerStats();
    EXPECT_TRUE(panel.playerStatCanvas->IsActiveSelf());
    EXPECT_TRUE(panel.anim->WasTriggered("OpenCanvas"));
    EXPECT_EQ(panel.returnOnInvestmentText->text, "0%");
    EXPECT_EQ(panel.companyTitleLarge->text, " Capstake");

    world.Scene().Preferences().SetString("FirmName", "Lovelace");
    Saves().SaveInt("GamesPlayed", 1234);
    Saves().SaveFloat("TotalCashMade", 1500000.0f);
    Saves().SaveFloat("TotalCashInvested", 500000.0f);
    Saves().SaveInt("TurnGamesWon", 2);
    Saves().SaveInt("HighestLevel", 1500);
    panel.OpenPlayerStats();
    EXPECT_EQ(panel.companyTitleSmall->text, "Lovelace Capstake");
    EXPECT_EQ(panel.gamesPlayedText->text, "1,234");
    EXPECT_EQ(panel.highestLevelText->text, "1500");
    EXPECT_EQ(panel.cashMadeText->text, "£2M");
    EXPECT_EQ(panel.cashInvestedText->text, "£500K");
    // (1,500,000 - 500,000) / 500,000 is 200%; working from the rounded £2M on the panel would
    // give 300%.
    EXPECT_EQ(panel.returnOnInvestmentText->text, "200%");
    EXPECT_EQ(panel.lifestyleWinsText->text, "2");

    panel.ClosePlayerStats();
    EXPECT_FALSE(panel.playerStatCanvas->IsActiveSelf());
    EXPECT_TRUE(panel.anim->WasTriggered("CloseCanvas"));

    // A zero on either side reads 0%, so nothing is divided by zero and a firm that made nothing
    // does not show -100%.
    EXPECT_EQ(UI_FirmStatsCanvas::ReturnText(300000.0f, 0.0f), "0%");
    EXPECT_EQ(UI_FirmStatsCanvas::ReturnText(0.0f, 300000.0f), "0%");
    EXPECT_EQ(UI_FirmStatsCanvas::ReturnText(250000.0f, 1000000.0f), "-75%");
}

}  // namespace
}  // namespace economy_tests
