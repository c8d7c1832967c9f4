/*
 * Tests the games and boosts a player uses on a held company: spendable boosts, the exit gauge and
 * the card gauntlet. A test takes a company from a numbered slot, opens its deck or launches its
 * game, sets meters or counters directly where chance would otherwise decide, and then checks the
 * company's exit, value and stake together with the texts on screen. Several outcomes are settled
 * only after a delay, so the place where a test writes a value, before or after the answer and
 * before the wait, decides what is being tested. Slots used up within a test need a new turn
 * before they are held again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/stores/SaveStore.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/PowerUps.h"
#include "game/content/SO_BoardGame.h"
#include "game/economy/PortfolioWorld.h"
#include "game/economy/TableManagerPortfolio.h"
#include "game/economy/UI_PortfolioDeck.h"
#include "game/events/NoticeManager.h"
#include "game/minigames/BoardGame.h"
#include "game/minigames/ExitGame.h"
#include "game/minigames/GauntletLauncher.h"

namespace economy_tests {
namespace {

using game::BoardGame;
using game::ExitGame;
using game::PowerUps;
using game::Startup;

// A null label reads as empty text, so a missing widget fails a comparison with its caption
// instead of crashing the test.
std::string Text(const engine::Label* label) {
    return label != nullptr ? label->text : std::string();
}

class PortfolioGamesTest : public PortfolioWorld {
protected:
    PowerUps& Boosts() { return Get<PowerUps>(); }
    ExitGame& Gauge() { return Get<ExitGame>(); }
    BoardGame& Gauntlet() { return Get<BoardGame>(); }
    // Dereferences the held deck, so a deck must have been opened first, as the helpers below do.
    game::UI_PortfolioDeck& Deck() { return *Get<game::TableManagerPortfolio>().HeldDeck(); }

    // The deck comes first because it sets which company the boosts act on.
    void OpenBoostsFor(Startup& company) {
        Get<game::TableManagerPortfolio>().OpenPortfolioDeck(company);
        Boosts().OpenBoosts(true);
    }

    // Plays the gauge and stops it at `level`.
    void StopGaugeAt(Startup& company, float level) {
        // StartGauge is one button with two meanings: the first press starts the sweep, the second
        // stops it and settles the company. The level is written between the presses with no frame
        // run, so the sweep cannot move it before it is judged.
        Get<game::TableManagerPortfolio>().OpenPortfolioDeck(company);
        Deck().OpenExitGame();
        Gauge().StartGauge();
        Gauge().amtPower = level;
        Gauge().StartGauge();
    }

    // A game on `company` set up and its first card dealt.
    void RunGauntlet(Startup& company) {
        Gauntlet().LaunchFromRandom(company);
        // The first card is dealt after a wait, and an answer is only expected once it is there.
        Seconds(1.1f);
        ASSERT_TRUE(Gauntlet().IsAwaitingAnswer());
    }
};

TEST_F(PortfolioGamesTest, EachBoostChangesItsOneThingAndSpendsOneCounter) {
    struct Case {
        int kind;
        // A pointer to member, so one loop can read the counter that belongs to the boost it is
        // testing.
        int PowerUps::*counter;
    };
    const Case cases[] = {
        {PowerUps::pivotKind, &PowerUps::pivotBoosts},
        {PowerUps::exitKind, &PowerUps::exitBoosts},
        {PowerUps::incubatorKind, &PowerUps::valueBoosts},
        {PowerUps::teamKind, &PowerUps::teamBoosts},
        {PowerUps::marketKind, &PowerUps::marketBoosts},
    };
    Startup& company = Hold(0);
    company.productFit = 1;
    // Cleared because a company that already has a boost cannot take it again, which would leave
    // its counter unspent.
    company.isExitExpert = company.isAccelerated = company.isMarketExpert = false;
    auto* team = company.GetEntity().GetComponent<game::CompanyTeam>();
    ASSERT_NE(team, nullptr);
    team->ceoLvl = team->cooLvl = team->csoLvl = 10;
    // Makes sure that there is at least one of each boost to spend.
    Boosts().LevelUpBoosts(1, 1, 1, 1, 1);
    OpenBoostsFor(company);
    EXPECT_TRUE(Boosts().isPortfolio);
    EXPECT_EQ(Text(Boosts().boostText), "Pivot Product");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const int before = Boosts().*c.counter;
        Boosts().ChangeBoost(c.kind);
        EXPECT_EQ(Text(Boosts().boostText), PowerUps::KindAt(c.kind).name);
        Boosts().PickBoost();
        EXPECT_EQ(Boosts().*c.counter, before - 1);
        EXPECT_EQ(Text(Boosts().bannerTitle), PowerUps::KindAt(c.kind).bannerTitle);
        EXPECT_EQ(Text(Boosts().bannerEffect), PowerUps::KindAt(c.kind).bannerEffect);
        EXPECT_EQ(Boosts().bannerAnim->CurrentState(), PowerUps::bannerState);
        // Leaves the banner state again, so the check for the next boost cannot pass on the state
        // left by this one.
        Boosts().bannerAnim->Play("Idle");
    }
    // Product fit and team levels are checked as ranges: fit goes from 1 to between 7 and 9, and
    // the CEO's level from 10 to between 30 and 49.
    EXPECT_GE(company.productFit, 7);
    EXPECT_LE(company.productFit, 9);
    EXPECT_TRUE(company.isExitExpert);
    EXPECT_TRUE(company.isAccelerated);
    EXPECT_TRUE(company.isMarketExpert);
    EXPECT_GE(team->ceoLvl, 30);
    EXPECT_LE(team->ceoLvl, 49);
    EXPECT_EQ(Text(Boosts().bannerBody), "I want this product in every house and in every hand.");
    // The deck shows the boost icons the company now has.
    EXPECT_TRUE(Deck().accelerator->GetEntity().IsActiveSelf());
    EXPECT_TRUE(Deck().sectorBoost->GetEntity().IsActiveSelf());
}

TEST_F(PortfolioGamesTest, ABoostThatCannotApplySpendsNothingAndNoCounterGoesBelowZero) {
    Startup& company = Hold(0);
    company.isExitExpert = true;
    Boosts().exitBoosts = 2;
    Boosts().pivotBoosts = 0;
    OpenBoostsFor(company);
    Boosts().ChangeBoost(PowerUps::exitKind);
    EXPECT_EQ(Text(Boosts().statusText), "This company already has one");
    Boosts().PickBoost();
    EXPECT_EQ(Boosts().exitBoosts, 2);
    // A refused boost must not play the banner either, or the player would be told of an effect
    // that never happened.
    EXPECT_NE(Boosts().bannerAnim->CurrentState(), PowerUps::bannerState);
    const int fit = company.productFit;
    Boosts().ChangeBoost(PowerUps::pivotKind);
    EXPECT_EQ(Text(Boosts().statusText), "None left: level up to win more");
    // Pressed twice at zero: the counter must stay at 0 and not reach -1 or -2, and product fit
    // must not change.
    Boosts().PickBoost();
    Boosts().PickBoost();
    EXPECT_EQ(Boosts().pivotBoosts, 0);
    EXPECT_EQ(company.productFit, fit);
    // A damaged save's negative counter loads as none.
    Scene().Saves().SaveInt("TeamBoosts", -3);
    // The stored game is marked as one in progress before the boosts are loaded from it.
    Scene().Saves().SaveFlag("isNewGame", false);
    Boosts().LoadBoosts();
    EXPECT_EQ(Boosts().teamBoosts, 0);
    // Closing the deck closes the panel.
    Deck().ClosePitch();
    // The flag drops at once, while the panel is given half a second to close.
    EXPECT_FALSE(Boosts().isPortfolio);
    Seconds(0.5f);
    EXPECT_FALSE(Boosts().powerupPanel->IsActiveSelf());
}

TEST_F(PortfolioGamesTest, WhereTheGaugeStopsDecidesTheCompanysFate) {
    struct Case {
        float level;
        const char* prize;
        int exit;
        float valueFactor;
        bool isWin;
    };
    // Levels are judged in bands, highest first. The pair 47.0 and 46.9 marks the lowest edge: at
    // 47.0 the 2,500,000 company is halved to 1,250,000 and goes on trading, and just below it is
    // broke and worth 0.
    const Case cases[] = {
        {100.0f, "IPO!", Startup::exitFloated, 1.0f, true},
        {95.0f, "IPO!", Startup::exitFloated, 1.0f, true},
        {85.0f, "Acquired & value x2!", Startup::exitAcquired, 2.0f, true},
        {70.0f, "Company acquired!", Startup::exitAcquired, 1.0f, true},
        {47.0f, "Value halved!", Startup::exitTrading, 0.5f, false},
        {46.9f, "Bust!", Startup::exitBroke, 0.0f, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.level);
        // There are six cases and four slots, so the last two cases use slots 0 and 1 again.
        Startup& company = Hold(i % 4, 0.2f, 2500000.0f);
        // Read before the gauge runs, so it can be compared after the sale: a doubled value must
        // not double the stake.
        const float stake = company.investedValue;
        StopGaugeAt(company, c.level);
        EXPECT_EQ(Gauge().prize, c.prize);
        EXPECT_EQ(Text(Gauge().prizeText), c.prize);
        EXPECT_EQ(company.exit, c.exit);
        EXPECT_FLOAT_EQ(company.value, 2500000.0f * c.valueFactor);
        EXPECT_EQ(Gauge().gameWon, c.isWin);
        if (c.exit == Startup::exitAcquired) {
            // The sale settles on the stake as it stood.
            EXPECT_FLOAT_EQ(company.investedValue, stake);
        }
        // A third press changes nothing.
        Gauge().StartGauge();
        EXPECT_FALSE(Gauge().isActive);
        Gauge().CloseEnd();
        Seconds(1.3f);
        EXPECT_FALSE(Gauge().GetEntity().IsActiveSelf());
        if (i % 4 == 3) {
            // New pitches for the next companies.
            Get<game::GameLogic>().ProgressTurn();
            Seconds(3.0f);
            // Nothing in this loop answers a notice raised by the new turn, so its flag is cleared
            // by hand before the next company is played.
            Get<game::NoticeManager>().isNoticePlaying = false;
        }
    }
}

TEST_F(PortfolioGamesTest, TheGaugeSpeedsUpAfterWinsAndSlowsAfterLosses) {
    EXPECT_FLOAT_EQ(ExitGame::ZoneSpeed(95.0f), 600.0f);
    EXPECT_FLOAT_EQ(ExitGame::ZoneSpeed(85.0f), 500.0f);
    EXPECT_FLOAT_EQ(ExitGame::ZoneSpeed(75.0f), 300.0f);
    // 30.0 and 29.9 pin the edge between the two slowest bands.
    EXPECT_FLOAT_EQ(ExitGame::ZoneSpeed(30.0f), 200.0f);
    EXPECT_FLOAT_EQ(ExitGame::ZoneSpeed(29.9f), 100.0f);
    const float levels[] = {75.0f, 75.0f, 75.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        StopGaugeAt(Hold(i, 0.2f), levels[i]);
        Gauge().CloseEnd();
        Seconds(1.3f);
    }
    // The count starts at 1 and three wins bring it to 4.
    EXPECT_FLOAT_EQ(Gauge().winCount, 4.0f);
    Gauge().amtPower = 96.0f;
    Gauge().ChangeSpeed();
    // 96 lies in the band with a base speed of 600; with a win count of 4 the gauge runs 200
    // faster.
    EXPECT_FLOAT_EQ(Gauge().powerSpeed, 800.0f);
    // Stopping at 50 is a loss and takes one off the count, 4 to 3.
    StopGaugeAt(Hold(3, 0.2f), 50.0f);
    EXPECT_FLOAT_EQ(Gauge().winCount, 3.0f);
    Gauge().CloseEnd();
    Seconds(1.3f);
    // At 1 a loss leaves it there.
    Gauge().winCount = 1.0f;
    // Slots 0 to 3 have been used by now, so a new turn has to refill them before slot 0 is held
    // again.
    Get<game::GameLogic>().ProgressTurn();
    Seconds(3.0f);
    Get<game::NoticeManager>().isNoticePlaying = false;
    StopGaugeAt(Hold(0, 0.2f), 10.0f);
    EXPECT_FLOAT_EQ(Gauge().winCount, 1.0f);
    // The sweep turns at the top.
    Gauge().isActive = true;
    Gauge().isDirectionUp = true;
    Gauge().amtPower = 99.0f;
    // A single step is taken by hand. Starting at 99, it must end on exactly 100, not beyond, and
    // turn the sweep downwards.
    Gauge().PowerActive();
    EXPECT_FLOAT_EQ(Gauge().amtPower, 100.0f);
    EXPECT_FALSE(Gauge().isDirectionUp);
    Gauge().isActive = false;
}

TEST_F(PortfolioGamesTest, TheGauntletMovesTheMetersTheRightWayAndBustsAtZero) {
    Startup& company = Hold(0, 0.6f, 1000000.0f);
    auto* launcher = Scene().Find<game::GauntletLauncher>();
    ASSERT_NE(launcher, nullptr);
    launcher->LaunchFromRandom(company);
    EXPECT_EQ(Text(Gauntlet().loadingBodyText),
              "Uh oh... The company is collapsing! Can you keep it afloat? You're in charge "
              "now, just do your best and try not to break anything...");
    Seconds(1.1f);
    ASSERT_TRUE(Gauntlet().IsAwaitingAnswer());
    // The length of the game grows with the firm's stage: three cards more than the stage number.
    EXPECT_EQ(Gauntlet().maxGauntletIndex, Firm().stage + 3);
    for (float meter :
         {Gauntlet().morale, Gauntlet().finances, Gauntlet().rating, Gauntlet().penetration}) {
        EXPECT_GE(meter, 0.4f);
        EXPECT_LE(meter, 0.6f);
    }
    const game::SO_BoardGame& card = *Gauntlet().soBoard;
    EXPECT_EQ(Text(Gauntlet().leftText), card.LeftChoice());
    EXPECT_EQ(Text(Gauntlet().rightText), card.RightChoice());
    // Read before the answer, because a card's effects are added to the meters as they stand.
    const float morale = Gauntlet().morale;
    const float finances = Gauntlet().finances;
    // A right swipe takes the changes named Left and the factor named Right.
    Gauntlet().ChooseRight();
    EXPECT_FLOAT_EQ(Gauntlet().morale, morale + card.MoraleEffectLeft());
    EXPECT_FLOAT_EQ(Gauntlet().finances, finances + card.FinancesEffectLeft());
    // Unlike the meters, the value is multiplied by the card's factor.
    EXPECT_FLOAT_EQ(Gauntlet().value, 1000000.0f * card.RightEffectValue());
    EXPECT_EQ(Gauntlet().gauntletIndex, 1);
    EXPECT_EQ(Text(Gauntlet().gIndexText), "1");

    // Morale and rating both at zero: the texts follow morale first.
    Seconds(0.6f);
    Gauntlet().morale = 0.0f;
    Gauntlet().rating = 0.0f;
    Gauntlet().ChooseLeft();
    // Zeroed again because the answer adds the card's own changes, which could lift morale off
    // zero before the delayed check for a bust.
    Gauntlet().morale = 0.0f;
    Seconds(0.6f);
    EXPECT_FALSE(Gauntlet().isPlayed);
    EXPECT_EQ(Gauntlet().titleText, "RIOT!");
    EXPECT_EQ(company.exit, Startup::exitBroke);
    EXPECT_EQ(Text(Gauntlet().loadingTitleText), "RIOT!");
    Seconds(2.1f);
    EXPECT_FALSE(Gauntlet().boardGameUI->IsActiveSelf());
    EXPECT_TRUE(Gauntlet().uiTabs->IsActiveSelf());
    EXPECT_TRUE(Gauntlet().mainGameDealPos->IsActiveSelf());
}

TEST_F(PortfolioGamesTest, SurvivingTheGauntletSellsOrFloatsTheCompany) {
    struct Case {
        float rating;
        float penetration;
        int exit;
        const char* title;
    };
    // To float, both rating and penetration must be high enough: 0.9 and 0.9 will do, but 0.89 for
    // penetration means a sale, even with a rating of 0.95.
    const Case cases[] = {
        {0.9f, 0.9f, Startup::exitFloated, "Float the company!"},
        {0.95f, 0.89f, Startup::exitAcquired, "Sell up"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.title);
        Startup& company = Hold(i, 0.6f, 1000000.0f);
        const float stake = company.investedValue;
        RunGauntlet(company);
        // The last card: every meter above zero once it is answered.
        Gauntlet().gauntletIndex = Gauntlet().maxGauntletIndex - 1;
        Gauntlet().ChooseRight();
        // Written after the answer, so the card's changes cannot alter them, and before the 0.6
        // seconds in which the result is settled.
        Gauntlet().morale = Gauntlet().finances = 5.0f;
        Gauntlet().value = 2000000.0f;
        Gauntlet().rating = c.rating;
        Gauntlet().penetration = c.penetration;
        Seconds(0.6f);
        EXPECT_TRUE(Gauntlet().gameWon);
        EXPECT_EQ(company.exit, c.exit);
        EXPECT_EQ(Gauntlet().titleText, c.title);
        if (c.exit == Startup::exitFloated) {
            EXPECT_FLOAT_EQ(company.value, 2000000.0f);
        } else {
            // A sale pays the average of the four meters times the value: (5 + 5 + 0.95 + 0.89) /
            // 4 = 2.96, and 2.96 x 2,000,000 = 5,920,000. A flotation keeps the 2,000,000 as it
            // is.
            const float averaged = (5.0f + 5.0f + c.rating + c.penetration) * 0.25f * 2000000.0f;
            EXPECT_FLOAT_EQ(company.value, averaged);
            EXPECT_FLOAT_EQ(company.investedValue, stake);
        }
        Gauntlet().CloseLoadingScreen();
        Seconds(2.5f);
        Get<game::NoticeManager>().isNoticePlaying = false;
    }
}

TEST_F(PortfolioGamesTest, ASmallBankIsDealtAgainOnlyOnceEveryCardHasBeenAnswered) {
    Startup& company = Hold(0, 0.6f);
    const std::vector<const game::SO_BoardGame*> full = Gauntlet().cardBank;
    // Replaced before the launch, so that the deck is built from these two cards only.
    Gauntlet().cardBank = {full[0], full[1]};
    RunGauntlet(company);
    // Set after the launch, which works out its own limit. Three answers stay below 5, so the game
    // cannot end during the loop.
    Gauntlet().maxGauntletIndex = 5;
    std::vector<const game::SO_BoardGame*> dealt{Gauntlet().soBoard};
    for (int i = 0; i < 3; ++i) {
        // High meters keep a card's effects from emptying one and ending the game early.
        Gauntlet().morale = Gauntlet().finances = Gauntlet().rating = Gauntlet().penetration = 5.0f;
        Gauntlet().ChooseLeft();
        // An emptied deck is refilled and waits once more before it deals.
        Seconds(1.1f);
        ASSERT_TRUE(Gauntlet().IsAwaitingAnswer());
        dealt.push_back(Gauntlet().soBoard);
    }
    // The deals form two decks, 0 with 1 and 2 with 3, and a card may not repeat within a deck.
    // Deals 1 and 2 are not compared, since a refilled deck may open with the card just answered.
    EXPECT_NE(dealt[0], dealt[1]);
    EXPECT_NE(dealt[2], dealt[3]);

    // With no cards at all there is no game to start.
    Gauntlet().cardBank.clear();
    Startup& other = Hold(1, 0.6f);
    // The first game is still running, so its flag is cleared by hand; otherwise the check below
    // could not tell a refused launch from the old game.
    Gauntlet().isPlayed = false;
    Gauntlet().LaunchFromRandom(other);
    EXPECT_FALSE(Gauntlet().isPlayed);
}

}  // namespace
}  // namespace economy_tests
