/*
 * Follows the firm's ledger through its life: investing, levelling up, paying running costs,
 * selling companies, winning, losing, and being saved and loaded. Each test builds the economy
 * scene with its own options, then calls the Portfolio directly or plays turns with Turn(), which
 * raises the turn count before the firm's own turn runs. Results are read from the firm and from
 * the pieces it drives, namely the level-up panel and newspaper, the end screen and the save
 * store. Front pages arrive about two seconds after their cause, so those tests let simulated time
 * pass before looking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/stores/SaveStore.h"
#include "engine/widgets/Label.h"
#include "game/economy/EconomyFixture.h"

namespace economy_tests {
namespace {

using game::Portfolio;

// The fixture does not build the scene by itself; a test must call Build before it uses Firm() or
// the other accessors, which follow pointers that Build fills in.
class PortfolioTest : public EconomyFixture {};

// Costs of 500 are skipped on the first turn and charged from the second, so cash goes 50,000,
// 50,000, 49,500.
TEST_F(PortfolioTest, NewFirmPaysNoRunningCostsOnItsFirstTurn) {
    Build({.runningCosts = 500.0f});
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 50000.0f);
    Turn();
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 50000.0f);
    Turn();
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 49500.0f);
    // One entry for the launch, one per turn.
    EXPECT_EQ(Firm().cashList, (std::vector<float>{50000.0f, 50000.0f, 49500.0f}));
    EXPECT_EQ(Firm().totalAssetList.size(), 3u);
    EXPECT_EQ(Firm().turnsText->text, "2");
    // The label rounds to whole thousands, and 49.5 goes to the even 50, so it still reads £50K
    // after the charge.
    EXPECT_EQ(Firm().cashText->text, "£50K");
    EXPECT_EQ(Firm().cashAnim->CurrentState(), "UpdateStat");
}

// Each row starts one level below the one it tests. Levels 10, 20, 30 and 40 raise the stage and
// set its costs; 15 changes neither. Beyond 40 the stage stays at 4 and each level adds 100,000,
// as from 1,000,000 to 1,100,000 at level 41.
TEST_F(PortfolioTest, LevelTableSetsStageAndRunningCosts) {
    struct Case {
        int levelBefore;
        float costsBefore;
        int expectedLevel;
        int expectedStage;
        const char* expectedStageName;
        float expectedCosts;
        bool isStageUp;
    };
    const Case cases[] = {
        {9, 500.0f, 10, 1, "Series A", 20000.0f, true},
        {19, 20000.0f, 20, 2, "Series B", 50000.0f, true},
        {29, 50000.0f, 30, 3, "Series C", 100000.0f, true},
        {39, 100000.0f, 40, 4, "Too Big To Fail!", 1000000.0f, true},
        {40, 1000000.0f, 41, 4, "Too Big To Fail!", 1100000.0f, false},
        {44, 1400000.0f, 45, 4, "Too Big To Fail!", 1500000.0f, false},
        {14, 20000.0f, 15, 1, "Series A", 20000.0f, false},
    };
    Build();
    Seconds(2.1f);  // the launch front page
    // The launch page sets the same flag that a stage-up does, so it is cleared before the first
    // row to keep the two apart.
    LevelUp().paperActive = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedLevel);
        Firm().playerLevel = c.levelBefore;
        // Stage, name and costs are set to match the starting level, so that a change seen
        // afterwards comes from this one level-up.
        Firm().stage = Portfolio::StageForLevel(c.levelBefore);
        Firm().playerStage = Firm().playerStages[static_cast<std::size_t>(Firm().stage)];
        Firm().runningCosts = c.costsBefore;
        // Reaching the target is enough to level up; investments need not exceed it. The new
        // target is 30 plus the last queued number, 3.
        Firm().investments = 30;
        Firm().levelUpTarget = 30;
        LevelUp().anim->ClearHistory();
        world.Random().QueueInts({1, 2, 3});  // gift of one incubator place; target + 3
        Firm().CheckPlayerLevel();
        EXPECT_EQ(Firm().playerLevel, c.expectedLevel);
        EXPECT_EQ(Firm().stage, c.expectedStage);
        EXPECT_EQ(Firm().playerStage, c.expectedStageName);
        EXPECT_FLOAT_EQ(Firm().runningCosts, c.expectedCosts);
        EXPECT_EQ(Firm().levelUpTarget, 33);
        EXPECT_EQ(LevelUp().anim->CurrentState(), game::UI_LevelUp::panelState);
        // A stage-up brings a front page two seconds later.
        Seconds(2.1f);
        EXPECT_EQ(LevelUp().paperActive, c.isStageUp);
        // The page is put away by hand so that a row without a stage-up does not find the previous
        // row's page still showing.
        LevelUp().paperActive = false;
        LevelUp().newsPaper->SetActive(false);
    }
    EXPECT_EQ(world.Random().Mismatches(), 0);
}

// The first investment replaces whatever the running costs were, here 12,345, with level one's 500
// and sets the target to 2. The second meets that target, so the firm reaches level 2 and the
// target grows by the last queued number, from 2 to 4.
TEST_F(PortfolioTest, FirstInvestmentsSetLevelOneCostsAndReachLevelTwo) {
    Build({.runningCosts = 12345.0f});
    game::Startup& first = Company("First");
    Firm().AddToPortfolio(first.GetEntity(), 10000.0f);
    EXPECT_FLOAT_EQ(Firm().runningCosts, 500.0f);
    EXPECT_EQ(Firm().levelUpTarget, 2);
    EXPECT_EQ(Firm().playerLevel, 1);
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 40000.0f);
    EXPECT_FLOAT_EQ(Firm().cashInvested, 10000.0f);

    world.Random().QueueInts({1, 1, 2});
    Firm().AddToPortfolio(Company("Second").GetEntity(), 5000.0f);
    EXPECT_EQ(Firm().playerLevel, 2);
    EXPECT_EQ(Firm().levelUpTarget, 4);
    EXPECT_EQ(LevelUp().levelText->text, "Level 2 - Seed");
    EXPECT_EQ(LevelUp().costText->text, "Costs - £500 / turn");
    // Buying more of a company already held counts an investment but lists it once.
    Firm().AddToPortfolio(first.GetEntity(), 1000.0f);
    EXPECT_EQ(Firm().portfolioCompanies.size(), 2u);
    EXPECT_EQ(Firm().investments, 3);
}

// The luck is given by the count of investments, so the tenth company still gets it and the
// eleventh does not. Starting cash is far above the 1,100 spent, which keeps money out of the
// question.
TEST_F(PortfolioTest, OnlyTheFirstTenInvestmentsGetBeginnersLuck) {
    Build({.startingCash = 1000000.0f});
    std::vector<game::Startup*> companies;
    for (int i = 0; i < 11; ++i) {
        companies.push_back(&Company("Co" + std::to_string(i)));
        Firm().AddToPortfolio(companies.back()->GetEntity(), 100.0f);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(companies[static_cast<std::size_t>(i)]->isBeginnersLuck) << i;
    }
    EXPECT_FALSE(companies[10]->isBeginnersLuck);
}

// From 1,000 with costs of 500, the free first turn leaves 1,000, then 500, then 0, and the firm
// plays on. The fourth turn would take it to -500: that loses, and the cash is put back to 0 in
// the ledger, the label and the history.
TEST_F(PortfolioTest, CashBelowZeroAfterTheChargeLosesButZeroDoesNot) {
    Build({.startingCash = 1000.0f, .runningCosts = 500.0f});
    Turn();
    Turn();
    Turn();
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 0.0f);
    EXPECT_FALSE(Firm().isGameOver);
    EXPECT_EQ(Over().canvasIndex, 0);

    Turn();
    EXPECT_TRUE(Firm().isGameOver);
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 0.0f);
    EXPECT_EQ(Firm().cashText->text, "£0");
    EXPECT_FALSE(Over().gameWon);
    EXPECT_EQ(Over().turns, 4);
    EXPECT_EQ(Firm().cashList.back(), 0.0f);
}

TEST_F(PortfolioTest, SmallExitsNeverMakeTheRecordDealPage) {
    Build();
    Seconds(2.1f);  // the launch front page
    // The launch page is closed and given time to go, so that a page seen later can only come from
    // an exit.
    LevelUp().ClosePaper();
    Seconds(0.6f);
    ASSERT_FALSE(LevelUp().paperActive);

    // A small sale still adds to cashMade, but leaves the best deal, its save key and the
    // newspaper untouched.
    Firm().StartupExit(1000.0f, "Tiny");
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(Firm().bestDeal, 0.0f);
    EXPECT_FALSE(LevelUp().paperActive);
    EXPECT_FALSE(Saves().HasKey("BestDeal"));
    EXPECT_FLOAT_EQ(Firm().cashMade, 1000.0f);

    // An earlier record of 5,000 is stored so that the large exit has something to beat.
    Saves().SaveFloat("BestEverDeal", 5000.0f);
    Firm().StartupExit(2400000.0f, "Widgetly");
    EXPECT_FLOAT_EQ(Saves().LoadFloat("BestDeal", 0.0f), 2400000.0f);
    EXPECT_FLOAT_EQ(Saves().LoadFloat("BestEverDeal", 0.0f), 2400000.0f);
    Seconds(2.1f);
    EXPECT_TRUE(LevelUp().paperActive);
    EXPECT_NE(LevelUp().newspaperBody->text.find("lead Widgetly to an exit"), std::string::npos);

    // A smaller best deal of a later game leaves the best ever alone.
    Saves().SaveFloat("BestEverDeal", 9e9f);
    // 3,000,000 beats this game's 2,400,000 but not the stored 9e9, so the lasting record must
    // stay as it is.
    Firm().StartupExit(3000000.0f, "Gadgetly");
    EXPECT_FLOAT_EQ(Saves().LoadFloat("BestEverDeal", 0.0f), 9e9f);
}

// Meeting a goal does nothing until the next turn is played. The cash win comes on the turn after
// the billion-pound sale, not at the sale.
TEST_F(PortfolioTest, EachGoalWinsOnceAtTheNextTurnAdvance) {
    Build();
    Firm().StartupExit(1000000000.0f, "Rocket");
    EXPECT_FALSE(Firm().isGameOver);
    Turn();
    EXPECT_TRUE(Firm().isCashWin);
    EXPECT_EQ(Over().numGamesWon, 1);
    EXPECT_EQ(Over().winType, Portfolio::winCash);
    // The end of the game is undone so that another turn can be played with the cash goal still
    // met; the count of wins must stay at one.
    Firm().isGameOver = false;
    Turn();
    EXPECT_EQ(Over().numGamesWon, 1);

    Firm().exits = 200;
    // Turn() raises the count to 500 first, so this single turn meets both the exit and the turn
    // goals. Both are counted, and winType is left naming the turns win.
    turnCycle->turns = 499;
    Turn();
    EXPECT_TRUE(Firm().isExitWin);
    EXPECT_TRUE(Firm().isTurnsWin);
    EXPECT_EQ(Over().numGamesWon, 3);
    EXPECT_EQ(Over().winType, Portfolio::winTurns);
}

TEST_F(PortfolioTest, AdvertRewardFollowsTheStage) {
    const float rewards[] = {50000.0f, 200000.0f, 600000.0f, 5000000.0f, 0.0f};
    for (int stage = 0; stage < 5; ++stage) {
        EXPECT_FLOAT_EQ(Portfolio::AdvertReward(stage), rewards[stage]) << stage;
    }
    // A stage outside the table pays nothing, just like stage 4.
    EXPECT_FLOAT_EQ(Portfolio::AdvertReward(7), 0.0f);

    Build({.startingCash = 0.0f});
    Firm().AdWatchReward();
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 50000.0f);
    // At the last stage the reward is zero, so the cash stays at the 50,000 from the first advert.
    Firm().stage = 4;
    Firm().AdWatchReward();
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 50000.0f);
}

TEST_F(PortfolioTest, ReadoutsUseTheLedgerBands) {
    Build();
    Firm().portfolioValue = 2500000.0f;
    Firm().portfolioCash = 2500000000.0f;
    Firm().UiValueUpdate();
    EXPECT_EQ(Firm().portfolioValueText->text, "£2.5M");
    EXPECT_EQ(Firm().cashText->text, "£2.5Bn");
    // Both amounts are now past their label's last band, a billion for value and a trillion for
    // cash, so the labels keep their old text while totalAssets still takes the new sum.
    Firm().portfolioValue = 1000000000.0f;
    Firm().portfolioCash = 1e12f;
    Firm().UiValueUpdate();
    EXPECT_EQ(Firm().portfolioValueText->text, "£2.5M");
    EXPECT_EQ(Firm().cashText->text, "£2.5Bn");
    EXPECT_FLOAT_EQ(Firm().totalAssets, 1e12f + 1e9f);
}

TEST_F(PortfolioTest, TurnMovesSettledCompaniesToTheExitListAndCountsTheirValue) {
    Build();
    game::Startup& sold =
        Company("Sold", game::Startup::exitAcquired, game::Startup::stageAcquired, 30000.0f);
    game::Startup& held = Company("Held", game::Startup::exitFloated, 3, 20000.0f);
    held.isFailing = true;
    // The list is set directly rather than through AddToPortfolio, so no cash is spent and no
    // investment is counted. The first company is at the acquired stage and leaves on the turn;
    // the floated one at stage 3 stays.
    Firm().portfolioCompanies = {sold.GetEntity().GetHandle(), held.GetEntity().GetHandle()};

    Turn();
    EXPECT_EQ(Firm().exits, 1);
    ASSERT_EQ(Firm().exitedCompanies.size(), 1u);
    EXPECT_EQ(Firm().exitedCompanies[0].Get(), &sold.GetEntity());
    ASSERT_EQ(Firm().portfolioCompanies.size(), 1u);
    // The company leaving in this turn still counts toward this turn's value.
    EXPECT_FLOAT_EQ(Firm().portfolioValue, 50000.0f);
    EXPECT_TRUE(Firm().failFlag->IsActiveSelf());

    // Clearing the company's flag is not enough for the readout; ReInvest is the call that looks
    // again and takes the warning down.
    held.isFailing = false;
    Firm().ReInvest(1000.0f);
    EXPECT_FALSE(Firm().failFlag->IsActiveSelf());
    EXPECT_FLOAT_EQ(Firm().cashInvested, 1000.0f);

    // Taking a broke company off the exit list; another exit of a listed one still counts.
    Firm().AddToExitList(sold.GetEntity());
    EXPECT_EQ(Firm().exits, 2);
    EXPECT_EQ(Firm().exitedCompanies.size(), 1u);
    Firm().RemoveExitList(sold.GetEntity());
    EXPECT_TRUE(Firm().exitedCompanies.empty());
}

// The test sets the level but not the stage, so stage 2 and its name must follow from level 23
// when the firm is loaded.
TEST_F(PortfolioTest, SavedFirmComesBackWithItsStage) {
    Build();
    Firm().portfolioCash = 123456.0f;
    Firm().playerLevel = 23;
    Firm().runningCosts = 50000.0f;
    Firm().levelUpTarget = 48;
    Firm().investments = 46;
    Firm().exits = 7;
    Firm().bestDeal = 777777.0f;
    Firm().SaveAll();
    // The save is marked as an existing game, so the second Build loads the firm instead of
    // starting a new one.
    Saves().SaveFlag("isNewGame", false);

    // Unloading ends the first scene's objects; Firm() is usable again only once Build has put the
    // new pieces in place.
    world.Scene().Unload();
    Build();
    EXPECT_FALSE(Firm().isNewGame);
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 123456.0f);
    EXPECT_EQ(Firm().playerLevel, 23);
    EXPECT_EQ(Firm().stage, 2);
    EXPECT_EQ(Firm().playerStage, "Series B");
    EXPECT_FLOAT_EQ(Firm().runningCosts, 50000.0f);
    EXPECT_EQ(Firm().levelUpTarget, 48);
    EXPECT_EQ(Firm().investments, 46);
    EXPECT_EQ(Firm().exits, 7);
    EXPECT_FLOAT_EQ(Firm().bestDeal, 777777.0f);
    // The cash history is not part of what comes back: it starts over with one launch entry of the
    // starting 50,000, not the loaded 123,456.
    EXPECT_EQ(Firm().cashList, (std::vector<float>{50000.0f}));
}

// Two investments would bring an ordinary firm to level 2, but here the level stays at 1.
TEST_F(PortfolioTest, GuidedGameNeitherLevelsNorSaves) {
    Build({.isTutorial = true, .startingCash = 20000.0f});
    Firm().AddToPortfolio(Company("Lesson").GetEntity(), 1000.0f);
    Firm().AddToPortfolio(Company("Lesson2").GetEntity(), 1000.0f);
    EXPECT_EQ(Firm().playerLevel, 1);
    Turn();
    Firm().StartupExit(50000.0f, "Lesson");
    // Pausing and quitting are tried as well as a turn and an exit, and after all four none of the
    // firm's or the boosts' keys may be in the store.
    world.Runtime().Pause(true);
    world.Runtime().Quit();
    for (const char* key :
         {"FirmCash", "Turns", "PortfolioCompanies", "BestDeal", "PivotBoosts", "ExitBoosts"}) {
        EXPECT_FALSE(Saves().HasKey(key)) << key;
    }
    EXPECT_EQ(Boosts().pivotBoosts, 1);
}

}  // namespace
}  // namespace economy_tests
