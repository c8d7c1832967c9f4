/*
 * Follows one company through its set-up, its turns, the fundraising, the exit roll, investments
 * and a save and reload. A company is instantiated from the registered template and set up in its
 * first frame, so draws for the set-up are queued before that frame, in the order the company asks
 * for them. ProgressTime() then takes the growth factor, the added turns and the equity of a new
 * round, and last the turns gained if it raises money. Its exit roll comes a tenth of a second
 * later, so tests of it have to run frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/stores/SaveStore.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/CompanyTemplate.h"
#include "game/content/ContentLibrary.h"
#include "game/companies/ReturnOnInvestment.h"
#include "game/companies/Startup.h"
#include "game/economy/Portfolio.h"
#include "support/TestWorld.h"

namespace {

using game::Startup;
using testing_support::TestWorld;

// A company made through the template, set up with whatever draws are queued (or seeded ones),
// then shaped by the test. No character bank and no sectors: the team and the market check make
// no draws, so the queues below hold only the company's own.
class StartupTest : public ::testing::Test {
protected:
    StartupTest() { game::CompanyTemplate::Register(world.Scene(), library); }

    // The level has to be set between Instantiate and the first frame, because the set-up reads it
    // in that frame to choose its ranges. Numbers already in the queues are used up by this call.
    Startup& Make(int level = 1) {
        engine::Entity& e = world.Scene().Instantiate(game::CompanyTemplate::templateName);
        Startup& s = *e.GetComponent<Startup>();
        s.playerLevel = level;
        world.Frames(1);
        return s;
    }

    // A trading company at a known state whose exit roll would not run.
    Startup& Trading() {
        // Make() runs a whole set-up and takes whatever is queued, so a test queues its own draws
        // after calling Trading(). The fields below then replace what the set-up drew at random.
        Startup& s = Make();
        s.value = 1000000.0f;
        s.turnsLeft = 10;
        s.turnsActive = 20;
        // 100 against 20 active turns keeps the company in its incubator, so a turn makes no exit
        // roll and the queues need no number for one.
        s.incubatorTurns = 100;
        // A fit of 5 with no rating, market bonus or expert flags gives a growth ceiling of 0.
        // Tests that want growth turn flags on: the three of isAccelerated, isMarketExpert and
        // isBeginnersLuck raise it to 2.25.
        s.productFit = 5;
        s.diversityRating = 0;
        s.marketMod = 0.0f;
        s.isAccelerated = s.isExitExpert = s.isMarketExpert = s.isBeginnersLuck = false;
        s.isZombie = false;
        // No stake and no cost: the company counts as never bought until a test says otherwise.
        s.equityPurchased = 0.0f;
        s.investmentCost = 0.0f;
        return s;
    }

    std::string LastDraw() {
        const auto& log = world.Random().Log();
        // The check for an empty log is needed because back() on an empty container is undefined.
        return log.empty() ? "" : log.back();
    }

    // Declared before world so that it is destroyed after the scene whose template was registered
    // with it.
    game::ContentLibrary library;
    TestWorld world;
};

TEST_F(StartupTest, LevelOneSeedCompanyStartsFromItsTable) {
    struct Case {
        int turnsActive, incubatorExtra;
        float valueDraw;
        float expectedValue;
        int expectedIncubator;
    };
    // The value is the starting 300,000 times the float: x 1.2 = 360,000 and x 0.8 = 240,000. The
    // incubator ends the extra turns after the present age: 4 + 5 = 9 and 0 + 3 = 3.
    for (const Case& c : {Case{4, 5, 1.2f, 360000.0f, 9}, Case{0, 3, 0.8f, 240000.0f, 3}}) {
        world.Random().QueueInts({c.turnsActive, c.incubatorExtra});
        // The second float is the equity offered in the first round.
        world.Random().QueueFloats({c.valueDraw, 0.3f});
        // productFit, traits (a, one trait, no zombie draw), board, two IP slots, model.
        world.Random().QueueInts({9, 0, 10, 0, 0, 0, 0, 9});
        Startup& s = Make(1);
        EXPECT_EQ(world.Random().Mismatches(), 0);
        // An empty queue shows that the set-up skipped none of the listed draws. It would not
        // reveal an additional draw at the end, since that would come from the seeded source.
        EXPECT_EQ(world.Random().Pending(), 0u);
        EXPECT_FLOAT_EQ(s.startingValue, 300000.0f);
        EXPECT_FLOAT_EQ(s.value, c.expectedValue);
        // costPercent is the price of one percent of the company: 3,600 for a value of 360,000.
        EXPECT_FLOAT_EQ(s.costPercent, c.expectedValue / 100.0f);
        EXPECT_EQ(s.turnsLeft, 2);
        EXPECT_EQ(s.incubatorTurns, c.expectedIncubator);
        EXPECT_EQ(s.companyStageIndex, 0);
        EXPECT_EQ(s.companyStage, "Seed");
        EXPECT_EQ(s.traits, std::vector<int>{10});
        EXPECT_EQ(s.ipOwned, (std::vector<int>{0, 0}));
        EXPECT_EQ(s.businessModel, "Open Source");
        EXPECT_FALSE(s.isZombie);
        EXPECT_FLOAT_EQ(s.equityPurchased, 0.0f);
    }
}

TEST_F(StartupTest, RoundSizeIsRoundedHalvesToEven) {
    // 0.25 x 300,000 = 75,000: halfway between 70,000 and 80,000, so 80,000 (8 is even); and
    // 0.25 x 260,000 = 65,000 goes down to 60,000.
    for (auto [valueDraw, expected] :
         {std::pair{1.0f, 80000.0f}, std::pair{260.0f / 300.0f, 60000.0f}}) {
        // Age and incubator only; the whole numbers that follow are left to the seeded source,
        // since the round size needs just the value and the equity.
        world.Random().QueueInts({0, 3});
        world.Random().QueueFloats({valueDraw, 0.25f});
        Startup& s = Make(1);
        EXPECT_FLOAT_EQ(s.totalInvestmentCost, expected) << s.value;
    }
}

TEST_F(StartupTest, PlayerLevelSetsAgeAndStageRanges) {
    struct Case {
        int level;
        std::vector<std::string> draws;  // the first draws of the set-up, in order
    };
    // The levels come in pairs around a limit: 10 and 11, 30 and 31. Up to level 10 the incubator
    // draw follows the age directly, because the company can only be a Seed one. From level 11 a
    // stage draw comes between them, with two stages open at 11 and three at 30.
    const std::vector<Case> cases = {
        {10, {"int[0,5)=4", "int[3,6)=5"}},
        {11, {"int[5,10)=9", "int[0,2)=1", "int[3,6)=5", "int[2,5)=4"}},
        {30, {"int[10,30)=29", "int[0,3)=2", "int[3,6)=5", "int[2,7)=6"}},
        {31, {"int[30,50)=49", "int[0,3)=2", "int[3,6)=5", "int[2,7)=6"}},
    };
    for (const Case& c : cases) {
        // A new world for each case makes log[0] the first draw of this company, not of an earlier
        // one.
        TestWorld fresh;
        game::CompanyTemplate::Register(fresh.Scene(), library);
        // Every draw at the top of its range: a wrong range shows in the log.
        fresh.Random().QueueInts({1000, 1000, 1000, 1000});
        engine::Entity& e = fresh.Scene().Instantiate(game::CompanyTemplate::templateName);
        e.GetComponent<Startup>()->playerLevel = c.level;
        fresh.Frames(1);
        const auto& log = fresh.Random().Log();
        ASSERT_GE(log.size(), c.draws.size());
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            EXPECT_EQ(log[i], c.draws[i]) << "level " << c.level << " draw " << i;
        }
        const Startup& s = *e.GetComponent<Startup>();
        EXPECT_EQ(s.companyStage, s.companyStages[static_cast<std::size_t>(s.companyStageIndex)]);
        // A Seed company starts from 300,000 whatever the level, so the formula holds for later
        // stages only: level 11 gives 11 x 2,000,000 + 200,000 = 22,200,000.
        if (s.companyStageIndex > 0) {
            EXPECT_FLOAT_EQ(s.startingValue, c.level * 2000000.0f + 200000.0f);
        }
    }
}

TEST_F(StartupTest, TraitsBoardAndIpFollowTheirDraws) {
    world.Random().QueueInts({0, 3});
    world.Random().QueueFloats({1.0f, 0.2f});
    // productFit; traits a=5 (two traits) and the extra 0..1 trait = 1 (zombie); board a=9
    // (three draws: 0, 2, 2); IP 5 -> 2 and 9 -> 1; model 3.
    world.Random().QueueInts({4, 5, 2, 10, 7, 1, 9, 0, 2, 2, 5, 9, 3});
    Startup& s = Make(1);
    EXPECT_EQ(world.Random().Mismatches(), 0);
    EXPECT_EQ(s.traits, (std::vector<int>{2, 10, 1}));
    EXPECT_TRUE(s.isZombie);
    EXPECT_TRUE(s.isAccelerated);
    EXPECT_FALSE(s.isExitExpert);
    EXPECT_TRUE(s.isMarketExpert);
    EXPECT_EQ(s.ipOwned, (std::vector<int>{2, 1}));
    EXPECT_EQ(s.businessModel, "Razor Blade");
}

TEST_F(StartupTest, ZeroGrowthCeilingShrinksUntilLiftedIntoTheFloorBand) {
    Startup& s = Trading();
    // Ceiling 0: the draw runs from 0 to 0.8.
    world.Random().QueueFloat(0.5f);
    // These two belong to the new round that follows each valuation: 3 turns of runway and 10%
    // equity.
    world.Random().QueueInts({3});
    world.Random().QueueFloat(0.1f);
    s.ProgressTime();
    // The growth factor is third from the end of the log, because the round's two draws come after
    // it.
    EXPECT_EQ(world.Random().Log()[world.Random().Log().size() - 3],
              "float[0.000000,0.800000]=0.500000");
    EXPECT_FLOAT_EQ(s.modMax, 0.0f);
    // 1,000,000 x 0.5 = 500,000, which is reported as a growth of -50 percent.
    EXPECT_FLOAT_EQ(s.value, 500000.0f);
    EXPECT_FLOAT_EQ(s.growthLastTurn, -50.0f);

    s.value = 20000.0f;
    world.Random().QueueFloat(0.0f);
    // 20,000 x 0 = 0 is below the floor, so a whole number is drawn to replace the value. That
    // draw comes before the round's, hence 12345 ahead of 3; a value above the floor would not ask
    // for it.
    world.Random().QueueInts({12345, 3});
    world.Random().QueueFloat(0.1f);
    s.ProgressTime();
    EXPECT_EQ(world.Random().Mismatches(), 0);
    // Lifted to 12,345, then the new round rounds it to 10,000: never zero while trading.
    EXPECT_FLOAT_EQ(s.value, 10000.0f);
}

TEST_F(StartupTest, ValuationOfAnEverGrowingCompanyStaysFinite) {
    Startup& s = Trading();
    s.isAccelerated = s.isMarketExpert = s.isBeginnersLuck = true;  // ceiling 2.25
    s.equityPurchased = 0.5f;
    // A cost above zero makes the return a real division, so the finite check below covers the
    // largest value the company can reach.
    s.investmentCost = 1000.0f;
    // 0.9 x 2.25 is about twice the ceiling, so the product has to be cut back to valueCeiling.
    // The later IPOChangeValue call checks the same limit on another path.
    s.value = 0.9f * Startup::valueCeiling;
    world.Random().QueueFloat(2.25f);
    world.Random().QueueInts({3});
    world.Random().QueueFloat(0.1f);
    s.ProgressTime();
    EXPECT_FLOAT_EQ(s.value, Startup::valueCeiling);
    EXPECT_TRUE(std::isfinite(s.investedValue));
    EXPECT_TRUE(std::isfinite(s.returnOnInvestment));
    s.IPOChangeValue(1.0e30f);
    EXPECT_FLOAT_EQ(s.value, Startup::valueCeiling);
}

TEST_F(StartupTest, RunwayDecidesFailingAndFundraising) {
    // What one turn does, by the runway left after it: with 4 the company is valued and nothing
    // else; with 3 it is also failing; with 2 or 1 it tries to raise money as well; with 0 it only
    // tries to raise money.
    struct Case {
        int turnsLeftBefore;
        bool valued, failing, rolls;
    };
    for (const Case& c :
         {Case{5, true, false, false}, Case{4, true, true, false}, Case{3, true, true, true},
          Case{2, true, true, true}, Case{1, false, false, true}}) {
        Startup& s = Trading();
        s.turnsLeft = c.turnsLeftBefore;
        s.isFailing = false;
        // -1 serves as a marker in both fields: if it is gone after the turn, the valuation or the
        // fundraising roll has run.
        s.modMax = -1.0f;
        s.investable = -1.0f;
        // Numbers are queued only for a turn that values the company. Otherwise they would stay
        // pending and be taken by the set-up of the next case.
        if (c.valued) {
            // A ceiling of 0: the value falls, so the fundraising roll raises nothing.
            world.Random().QueueFloat(0.8f);
            world.Random().QueueInts({3});
            world.Random().QueueFloat(0.1f);
        }
        s.ProgressTime();
        const int left = c.turnsLeftBefore - 1;
        EXPECT_EQ(s.turnsLeft, left);
        EXPECT_EQ(s.modMax != -1.0f, c.valued) << "left " << left;
        EXPECT_EQ(s.isFailing, c.failing) << "left " << left;
        EXPECT_EQ(s.investable != -1.0f, c.rolls) << "left " << left;
        // Reaching 0 turns does not end the company yet; that is decided in the turn that starts
        // with 0.
        EXPECT_EQ(s.exit, 0);
        EXPECT_EQ(world.Random().Pending(), 0u);
    }
    EXPECT_EQ(world.Random().Mismatches(), 0);
}

TEST_F(StartupTest, RunOutCompanyGoesBrokeUnlessItRaisesMoney) {
    Startup& survivor = Trading();
    survivor.turnsLeft = 0;
    // With no turns left there is no valuation, so the growth set here is what the fundraising
    // roll judges. 60 just succeeds and 59 just fails.
    survivor.growthLastTurn = 60.0f;
    world.Random().QueueInts({4});
    survivor.ProgressTime();
    // The turn takes the runway from 0 to -1, and the 4 turns raised bring it to 3.
    EXPECT_EQ(survivor.turnsLeft, 3);
    EXPECT_EQ(survivor.exit, 0);

    Startup& sinking = Trading();
    // The handle is taken while the company exists. Destruction marks the entity at once but frees
    // it later, so the fields of sinking can still be read as long as no frame has run.
    const auto entity = sinking.GetEntity().GetHandle();
    sinking.turnsLeft = 0;
    sinking.growthLastTurn = 59.0f;
    sinking.ProgressTime();
    EXPECT_EQ(sinking.exit, Startup::exitBroke);
    EXPECT_EQ(sinking.companyStage, "Broke");
    EXPECT_FLOAT_EQ(sinking.value, 0.0f);
    // Never bought: the return is 0, not a division by zero.
    EXPECT_FLOAT_EQ(sinking.returnOnInvestment, 0.0f);
    EXPECT_TRUE(entity->IsDestroyed());
}

TEST_F(StartupTest, ExitRollDecidesATenthOfASecondAfterTheTurn) {
    Startup& s = Trading();
    s.incubatorTurns = 0;
    s.companyStageIndex = 1;
    world.Random().QueueFloat(0.8f);
    world.Random().QueueInts({3});
    world.Random().QueueFloat(0.1f);
    world.Random().QueueInt(90);
    const auto entity = s.GetEntity().GetHandle();
    s.ProgressTime();
    // One number is left: the 90 waits for the delayed exit roll, while the turn's own draws are
    // used up.
    EXPECT_EQ(world.Random().Pending(), 1u);
    world.Frames(5);  // 0.083 s
    EXPECT_EQ(world.Random().Pending(), 1u);
    EXPECT_EQ(s.exit, 0);
    // Seven frames are about 0.117 s, just past the delay; five were still short of it.
    world.Frames(2);
    EXPECT_EQ(world.Random().Pending(), 0u);
    EXPECT_EQ(LastDraw(), "int[0,100)=90");
    // Outside the portfolio a sale takes the company out of the game.
    EXPECT_TRUE(!entity || entity->IsDestroyed());
}

TEST_F(StartupTest, ExitRollRangeAndOutcomes) {
    struct Case {
        bool zombie, mentor;
        int rating, stage, roll;
        std::string draw;
        int exit;
    };
    // Without modifiers the roll runs from 0 to 99: 85 and above is a sale, 98 and above a
    // flotation. The other limits fit 3 per rating point, 10 for the mentor and -25 for a zombie:
    // 100 + 9 - 25 = 84, 100 + 3 + 10 - 25 = 88 and 100 + 6 + 10 = 116. A queued number beyond the
    // range is brought down to its top, so 200 becomes 83.
    const std::vector<Case> cases = {
        {false, false, 0, 1, 84, "int[0,100)=84", 0},
        {false, false, 0, 1, 85, "int[0,100)=85", Startup::exitAcquired},
        {false, false, 0, 1, 97, "int[0,100)=97", Startup::exitAcquired},
        {false, false, 0, 1, 98, "int[0,100)=98", Startup::exitFloated},
        {false, false, 0, 0, 98, "int[0,100)=98", 0},  // a Seed company never floats
        {false, false, 0, 0, 90, "int[0,100)=90", Startup::exitAcquired},
        {true, false, 3, 1, 200, "int[0,84)=83", 0},  // a zombie's best roll misses
        {true, true, 1, 1, 87, "int[0,88)=87", Startup::exitAcquired},
        {false, true, 2, 1, 115, "int[0,116)=115", Startup::exitFloated},
    };
    for (const Case& c : cases) {
        Startup& s = Trading();
        s.incubatorTurns = 0;
        s.isZombie = c.zombie;
        s.isExitExpert = c.mentor;
        s.diversityRating = c.rating;
        s.companyStageIndex = c.stage;
        s.inPortfolio = true;  // no notice manager here: the company stays to be read
        s.StartRoutine(s.ExitRoll());
        // May be queued after the routine has started, because the roll waits a tenth of a second.
        // Before Trading() it would be lost to the set-up.
        world.Random().QueueInt(c.roll);
        world.Frames(7);
        EXPECT_EQ(LastDraw(), c.draw);
        EXPECT_EQ(s.exit, c.exit) << c.draw;
    }
}

TEST_F(StartupTest, NoExitRollBeforeTheIncubatorOrWhilePrevented) {
    for (bool prevented : {false, true}) {
        Startup& s = Trading();
        // Each pass leaves one obstacle. 21 incubator turns against 20 active ones is a single
        // turn too early; with 0 the incubator is over and only isPreventExit holds the roll back.
        s.incubatorTurns = prevented ? 0 : s.turnsActive + 1;
        s.isPreventExit = prevented;
        // Counted after Trading(), whose set-up draws too. Ten frames are well past the delay, so
        // an unchanged log means that no roll was made.
        const std::size_t draws = world.Random().Log().size();
        s.StartRoutine(s.ExitRoll());
        world.Frames(10);
        EXPECT_EQ(world.Random().Log().size(), draws);
    }
}

TEST_F(StartupTest, DilutionUsesTheRoundDrawnInTheSameStep) {
    Startup& s = Trading();
    s.turnsLeft = 2;
    s.equityPurchased = 0.5f;
    s.isAccelerated = s.isMarketExpert = s.isBeginnersLuck = true;  // ceiling 2.25
    // In order: the growth factor, the new round's turns, its equity, and the turns gained by
    // raising money.
    world.Random().QueueFloat(2.0f);
    world.Random().QueueInts({3});
    world.Random().QueueFloat(0.2f);
    world.Random().QueueInts({4});
    s.ProgressTime();
    EXPECT_EQ(world.Random().Mismatches(), 0);
    EXPECT_FLOAT_EQ(s.growthLastTurn, 100.0f);
    EXPECT_FLOAT_EQ(s.equityInRound, 0.2f);
    // The stake shrinks by the share just drawn: 0.5 x (1 - 0.2) = 0.4. Using the equity of the
    // round before would give another figure.
    EXPECT_FLOAT_EQ(s.equityPurchased, 0.4f);
    EXPECT_EQ(s.turnsLeft, 5);
    // The turn first cuts the runway to 1, which marks the company as failing, and then adds 4.
    // The mark stays although 5 turns are left.
    EXPECT_TRUE(s.isFailing);
}

TEST_F(StartupTest, ReturnHelperNeverDividesByZero) {
    // The return is the gain over the cost: (150 - 100) / 100 = 0.5, and a total loss is -1. A
    // cost of 0 gives 0 whatever the value.
    EXPECT_FLOAT_EQ(game::ReturnOnInvestment(150.0f, 100.0f), 0.5f);
    EXPECT_FLOAT_EQ(game::ReturnOnInvestment(0.0f, 100.0f), -1.0f);
    EXPECT_FLOAT_EQ(game::ReturnOnInvestment(150.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(game::ReturnOnInvestment(0.0f, 0.0f), 0.0f);

    Startup& s = Trading();
    s.IPOChangeValue(3.0f);
    s.IPOCompany(500000.0f);
    EXPECT_TRUE(std::isfinite(s.returnOnInvestment));
    EXPECT_FLOAT_EQ(s.returnOnInvestment, 0.0f);
}

TEST_F(StartupTest, StageFollowsValuationUntilTheCompanyExits) {
    Startup& s = Trading();
    // Values just below and exactly on the limits: 2,000,000 and 20,000,000 already belong to the
    // higher stage.
    for (auto [value, stage] :
         {std::pair{1990000.0f, 0}, std::pair{2000000.0f, 1}, std::pair{19990000.0f, 1},
          std::pair{20000000.0f, 2}, std::pair{50000000.0f, 3}}) {
        s.value = value;
        s.EvaluateStage();
        EXPECT_EQ(s.companyStageIndex, stage) << value;
    }
    // A sold company keeps its label, although a value of 10 would otherwise make it a Seed one.
    // No frame runs afterwards, so s can still be read.
    s.SendToAcquire();
    s.value = 10.0f;
    s.EvaluateStage();
    EXPECT_EQ(s.companyStage, "Acquired");
}

class StartupWithPortfolioTest : public StartupTest {
protected:
    StartupWithPortfolioTest() {
        portfolio = &world.Scene().CreateEntity("Portfolio").AddComponent<game::Portfolio>();
        // Gives the portfolio its first frame before any company exists, so a test sets
        // portfolioCash on one that has already started.
        world.Frames(1);
    }
    game::Portfolio* portfolio = nullptr;
};

TEST_F(StartupWithPortfolioTest, InvestAddsTwoTurnsAndTheRoundsMoneyBeforeTheNewRound) {
    Startup& s = Trading();
    s.turnsLeft = 2;
    s.value = 300000.0f;
    s.totalInvestmentCost = 75000.0f;
    portfolio->portfolioCash = 50000.0f;
    // The new round replaces the old round's size, so the 75,000 has to go into the value first:
    // 300,000 + 75,000 = 375,000. The 4 and 0.15 queued here become the new round's runway and
    // equity.
    world.Random().QueueInts({4});
    world.Random().QueueFloat(0.15f);
    s.Invest(0.1f, 30000.0f);
    EXPECT_EQ(world.Random().Mismatches(), 0);
    EXPECT_TRUE(s.inPortfolio);
    EXPECT_EQ(s.turnsLeft, 4);
    // 375,000 rounded by the new round to 380,000 (37.5 -> 38).
    EXPECT_FLOAT_EQ(s.value, 380000.0f);
    EXPECT_FLOAT_EQ(s.costPercent, 3800.0f);
    EXPECT_FLOAT_EQ(s.equityInRound, 0.15f);
    EXPECT_EQ(s.addRunway, 4);
    EXPECT_FLOAT_EQ(s.equityPurchased, 0.1f);
    EXPECT_FLOAT_EQ(s.investmentCost, 30000.0f);
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, 20000.0f);
    EXPECT_EQ(s.GetEntity().Parent(), &portfolio->GetEntity());
    EXPECT_TRUE(portfolio->IsHeld(s.GetEntity()));

    // A second investment in the same company, or one the firm cannot afford, changes nothing.
    s.Invest(0.1f, 1000.0f);
    // 20,001 is one more than the cash left after the first purchase, so the refusal is tested
    // right at the limit.
    Startup& dear = Trading();
    dear.Invest(0.2f, 20001.0f);
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, 20000.0f);
    EXPECT_FALSE(dear.inPortfolio);
    EXPECT_FLOAT_EQ(s.investmentCost, 30000.0f);
}

TEST_F(StartupWithPortfolioTest, FollowOnClearsFailingAndSettlesThroughThePortfolio) {
    Startup& s = Trading();
    portfolio->portfolioCash = 1000000.0f;
    world.Random().QueueInts({3});
    world.Random().QueueFloat(0.1f);
    s.Invest(0.2f, 100000.0f);
    s.isFailing = true;
    // A follow-on adds to both sides of the stake: equity 0.2 + 0.05 = 0.25 and cost 100,000 +
    // 50,000 = 150,000. The cash falls by the same sums, to 850,000.
    s.ReInvest(0.05f, 50000.0f, 3);
    EXPECT_FALSE(s.isFailing);
    EXPECT_FLOAT_EQ(s.equityPurchased, 0.25f);
    EXPECT_FLOAT_EQ(s.investmentCost, 150000.0f);
    EXPECT_FLOAT_EQ(s.investedValue, s.value * 0.25f);
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, 850000.0f);

    // For a held company this only settles the stake: it leaves the holdings with a return of -1,
    // but its entity stays until BrokeCompany() is called.
    s.GoBroke();
    EXPECT_FALSE(portfolio->IsHeld(s.GetEntity()));
    EXPECT_FLOAT_EQ(s.returnOnInvestment, -1.0f);
    EXPECT_FALSE(s.GetEntity().IsDestroyed());
    const auto entity = s.GetEntity().GetHandle();
    s.BrokeCompany();
    // The arrow asks the entity, which is marked but still there; the dot below asks the handle,
    // after a frame has removed the entity.
    EXPECT_TRUE(entity->IsDestroyed());
    world.Frames(1);
    EXPECT_TRUE(entity.IsDestroyed());
}

TEST(StartupSave, RecordKeyAndEntityStateSurviveARestart) {
    game::ContentLibrary library;
    library.AddStartup(game::SO_StartupData("p-7", "Spoon & Co", "Food", "Cutlery by post."));
    const game::SO_StartupData* record = library.FindStartup("p-7");
    TestWorld world;
    game::CompanyTemplate::Register(world.Scene(), library);

    engine::Entity& original = world.Scene().Instantiate(game::CompanyTemplate::templateName);
    // The record has to be set before the first frame, since the set-up takes the company's name
    // and sector from it.
    original.GetComponent<Startup>()->SetStartupInfo(record);
    world.Frames(1);
    const Startup& before = *original.GetComponent<Startup>();
    EXPECT_EQ(before.companyName, "Spoon & Co");
    EXPECT_EQ(before.sector, "Food");
    // The record is stored under a key that ends in the company's name, so two companies with one
    // name would share an entry.
    const auto stored = world.Scene().Saves().LoadRecord("StartupDataSpoon & Co");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->id, "p-7");

    world.Scene().Saves().SaveEntities("RejectedPitches", {&original});
    auto loaded = world.Scene().Saves().LoadEntities("RejectedPitches", world.Scene(), nullptr);
    ASSERT_TRUE(loaded && loaded->size() == 1 && (*loaded)[0]);
    Startup& after = *(*loaded)[0]->GetComponent<Startup>();
    // Must be set before the frame: it makes the set-up keep the restored fields instead of
    // drawing new ones.
    after.isLoaded = true;
    const std::size_t draws = world.Random().Log().size();
    world.Frames(1);
    // Compares addresses: the restored company points to the library's own record, not to a copy.
    EXPECT_EQ(after.companyData, record);
    EXPECT_EQ(after.value, before.value);
    EXPECT_EQ(after.traits, before.traits);
    EXPECT_EQ(after.turnsLeft, before.turnsLeft);
    EXPECT_EQ(after.companyStage, before.companyStage);
    EXPECT_EQ(after.GetEntity().GetComponent<game::CompanyTeam>()->diversityRating,
              original.GetComponent<game::CompanyTeam>()->diversityRating);
    // Only the round terms are drawn again (no market here).
    EXPECT_EQ(world.Random().Log().size() - draws, 2u);
}

}  // namespace
