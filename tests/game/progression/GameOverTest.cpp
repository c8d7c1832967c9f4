/*
 * Follows a finished game from the firm's report to the score page. GameOver or GameWon fills the
 * first page and keeps the figures, then OpenGameOverCanvas turns to the second page, works out
 * the score and settles the high score. From there an advert or sandbox mode clears the end screen
 * and lets the same game go on. Some tests call the manager directly to pick exact figures, others
 * lose or win through a turn to cover the firm's side as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveStore.h"
#include "engine/widgets/Label.h"
#include "game/economy/EconomyFixture.h"

namespace economy_tests {
namespace {

using game::GameOverManager;

class GameOverTest : public EconomyFixture {
protected:
    bool PageShown(std::size_t i) { return Over().gameOverCanvas[i]->IsActiveSelf(); }
    bool AdvertButtonShown() { return Over().AdButton->IsActiveSelf(); }
    // A loss the way the firm reports it: broke after a turn.
    void LoseATurn() {
        // Any earlier continue has refilled the cash, so it is set below zero again for each loss.
        Firm().portfolioCash = -1.0f;
        Turn();
    }
};

TEST_F(GameOverTest, LossScoresTurnsReturnDiversityAndExits) {
    Build({.withCharacterBank = true});
    // The two figures add up to 2.0, which scores 30 below; dropping the fractions would leave
    // only 1.
    bank->n_FemalesInvested = 1.4f;
    bank->n_NonWhiteInvested = 0.6f;
    Over().GameOver(40, 1234567.0f, 250000.0f, 5, 3);

    EXPECT_TRUE(PageShown(0));
    EXPECT_FALSE(PageShown(1));
    EXPECT_EQ(Over().headlineText1->text, "Lights out in Shoreditch");
    // An unnamed firm still reads " Capstake".
    EXPECT_EQ(Over().mainBodyText->text, "The doors of  Capstake closed for good.");
    EXPECT_TRUE(Saves().LoadFlag("isNewGame", false));
    // Cash is rounded to steps of £10,000 before the return is taken: (1,230,000 - 250,000) /
    // 250,000 = 392%.
    EXPECT_FLOAT_EQ(Over().cashMade, 1230000.0f);
    EXPECT_FLOAT_EQ(Over().cashInvested, 250000.0f);
    EXPECT_FLOAT_EQ(Over().roi, 392.0f);
    // The lifetime statistics get the unrounded figures.
    EXPECT_FLOAT_EQ(Stats().cashMadeTotal, 1234567.0f);

    Over().OpenGameOverCanvas();
    EXPECT_TRUE(PageShown(1));
    EXPECT_EQ(Over().animCanvas1->CurrentState(), "TurnPage");
    EXPECT_EQ(Over().cashMadeText->text, "£1M");
    EXPECT_EQ(Over().cashInvestedText->text, "£250K");
    // Each percent of return is worth 10 points, each of the 40 turns 5 and each of the 3 exits
    // 20. The total is 3920 + 200 + 60 + 30 = 4210.
    EXPECT_EQ(Over().roiScoreText->text, "3920");
    EXPECT_EQ(Over().turnScore, 200);
    EXPECT_EQ(Over().exitScore, 60);
    EXPECT_EQ(Over().diversityScore, 30);
    EXPECT_EQ(Over().totalText->text, "4210");
    EXPECT_EQ(Saves().LoadInt("HighScore", 0), 4210);
}

TEST_F(GameOverTest, ReturnIsClampedBeforeScoring) {
    struct Case {
        float roi;
        int expectedScore;
    };
    Build();
    // The return is held between -1000% and 10000% and then multiplied by 10, so 2,000,000 scores
    // 100,000 and -5000 scores -10,000. NaN fails ordinary range comparisons and needs its own
    // answer, 0.
    for (const Case& c : {Case{2000000.0f, 100000}, Case{-5000.0f, -10000}, Case{392.0f, 3920},
                          Case{-100.0f, -1000}, Case{NAN, 0}}) {
        SCOPED_TRACE(c.roi);
        // Clearing turns, exits and diversity leaves the return as the whole of the total score.
        Over().turns = Over().exits = 0;
        Over().diversity = 0.0f;
        Over().roi = c.roi;
        Over().CalculateScore();
        EXPECT_EQ(Over().roiScore, c.expectedScore);
        EXPECT_EQ(Over().totalScore, c.expectedScore);
    }
}

TEST_F(GameOverTest, NothingInvestedStillGivesAFiniteScore) {
    struct Case {
        float made, invested, expectedRoi;
    };
    // Under £5,000 invested rounds to nothing: the return then comes from the unrounded figures,
    // and is 0 when nothing was invested at all.
    for (const Case& c : {Case{0.0f, 4000.0f, -100.0f}, Case{12000.0f, 4000.0f, 200.0f},
                          Case{0.0f, 0.0f, 0.0f}, Case{5000.0f, 0.0f, 0.0f}}) {
        const float made = GameOverManager::RoundToStep(c.made);
        const float invested = GameOverManager::RoundToStep(c.invested);
        // With £4,000 invested the rounded divisor is 0, so £12,000 made gives (12,000 - 4,000) /
        // 4,000 = 200% from the unrounded figures.
        EXPECT_FLOAT_EQ(GameOverManager::ReturnPercent(made, invested, c.made, c.invested),
                        c.expectedRoi)
            << c.made << " " << c.invested;
    }
    // Halves go to the even step: 5,000 is half a step and goes to 0, 15,000 goes up to two steps,
    // and 25,000 comes down to two.
    EXPECT_FLOAT_EQ(GameOverManager::RoundToStep(5000.0f), 0.0f);
    EXPECT_FLOAT_EQ(GameOverManager::RoundToStep(15000.0f), 20000.0f);
    EXPECT_FLOAT_EQ(GameOverManager::RoundToStep(25000.0f), 20000.0f);

    Build();
    Over().GameOver(3, 0.0f, 4000.0f, 1, 0);
    Over().OpenGameOverCanvas();
    EXPECT_TRUE(std::isfinite(Over().roi));
    // Three turns give 15 points and a return of -100% takes away 1000. The page still shows £0
    // invested, because the label uses the rounded figure.
    EXPECT_EQ(Over().totalScore, 15 - 1000);
    EXPECT_EQ(Over().cashInvestedText->text, "£0");
}

TEST_F(GameOverTest, HighScoreIsReplacedOnlyWhenBeatenAndReadEveryTime) {
    Build();
    Saves().SaveInt("HighScore", 200);
    Over().GameOver(40, 0.0f, 0.0f, 1, 0);
    Over().OpenGameOverCanvas();
    EXPECT_EQ(Over().totalScore, 200);
    EXPECT_EQ(Over().highScoreText->text, "200");

    // Changing the store behind the open page shows that each opening reads it afresh; the
    // unchanged score of 200 must not overwrite 9000.
    Saves().SaveInt("HighScore", 9000);
    Over().OpenGameOverCanvas();
    EXPECT_EQ(Over().highScoreText->text, "9000");
    EXPECT_EQ(Saves().LoadInt("HighScore", 0), 9000);
}

TEST_F(GameOverTest, OneAdvertContinuePerLoadingOfTheScene) {
    Build();
    LoseATurn();
    EXPECT_TRUE(AdvertButtonShown());
    Over().OpenGameOverCanvas();
    Over().WatchAd();
    EXPECT_FALSE(PageShown(0));
    EXPECT_FALSE(PageShown(1));
    EXPECT_FALSE(Firm().isGameOver);
    // The default is true, so a false result means the flag was really written and the game can be
    // resumed.
    EXPECT_FALSE(Saves().LoadFlag("isNewGame", true));
    EXPECT_EQ(world.Scene().Preferences().GetInt("AdPresses", 0), 1);
    // The continue sets the cash to 50,000, up from below zero, so the next turn does not end the
    // game at once.
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 50000.0f);
    EXPECT_EQ(Over().canvasIndex, 0);
    EXPECT_EQ(Over().adIndex, 1);

    // An advert finishing while the game goes on pays nothing.
    Over().WatchAd();
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 50000.0f);
    EXPECT_EQ(world.Scene().Preferences().GetInt("AdPresses", 0), 1);

    LoseATurn();
    EXPECT_TRUE(PageShown(0));
    EXPECT_FALSE(AdvertButtonShown());
    // Hiding the button is not the only guard: a second call in the same scene leaves the game
    // over.
    Over().WatchAd();
    EXPECT_TRUE(Firm().isGameOver);
}

TEST_F(GameOverTest, WinRaisesOnlyItsOwnCounter) {
    Build();
    Saves().SaveInt("ExitGamesWon", 4);
    // The last argument picks the goal that was won, here the exits one, and only that goal's
    // counter goes from 4 to 5. HasKey shows that the other counters were not even written as
    // zero.
    Over().GameWon(300, 0.0f, 0.0f, 30, 200, 1);
    EXPECT_EQ(Over().headlineText1->text, "Two hundred exits:  Capstake does it again");
    EXPECT_EQ(Over().mainBodyText->text, "An exits story.");
    EXPECT_FALSE(AdvertButtonShown());
    EXPECT_EQ(Saves().LoadInt("ExitGamesWon", 0), 5);
    EXPECT_FALSE(Saves().HasKey("CashGamesWon"));
    EXPECT_FALSE(Saves().HasKey("TurnGamesWon"));
    EXPECT_EQ(Over().numGamesWon, 1);
}

TEST_F(GameOverTest, SecondGoalOfTheSameCheckOpensTheScorePage) {
    Build();
    // Both goals are met before a single turn, so the firm reports two wins in one check. The
    // first keeps the headline and is the only one counted in the save, while the second moves the
    // screen on to the score page.
    Firm().bestDeal = 1000000000.0f;
    Firm().exits = 200;
    Turn();
    EXPECT_EQ(Over().numGamesWon, 2);
    EXPECT_EQ(Over().headlineText1->text, "Billion-pound sale puts  Capstake on top of the world");
    EXPECT_TRUE(PageShown(1));
    EXPECT_EQ(Over().canvasIndex, 2);
    EXPECT_EQ(Saves().LoadInt("CashGamesWon", 0), 1);
    EXPECT_FALSE(Saves().HasKey("ExitGamesWon"));
}

TEST_F(GameOverTest, SandboxClearsTheEndScreenWithoutTouchingTheSave) {
    Build();
    LoseATurn();
    Over().OpenGameOverCanvas();
    Over().SandBoxMode();
    EXPECT_FALSE(PageShown(0));
    EXPECT_FALSE(PageShown(1));
    EXPECT_FALSE(Firm().isGameOver);
    EXPECT_TRUE(Firm().isSandbox);
    // The manager's own flag is cleared but the stored one stays true, so the ended game is still
    // not offered for resuming.
    EXPECT_FALSE(Over().isNewGame);
    EXPECT_TRUE(Saves().LoadFlag("isNewGame", false));
    EXPECT_EQ(Over().canvasIndex, 0);
}

}  // namespace
}  // namespace economy_tests
