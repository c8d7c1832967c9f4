/*
 * Drives the portfolio's tables, funding panel and deck views in a running main game and checks
 * the texts, sums and state they produce. A test gives itself companies with known terms through
 * Hold(), calls the table manager directly and reads the labels back through Text(). The sums
 * follow from Hold()'s terms: 1 % of a company costs a hundredth of its value, and the stake held
 * was bought for 1,000. Steps that play out over time, such as a closing panel, need Seconds()
 * before their result can be read, so the order of calls and waits matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/economy/PortfolioWorld.h"
#include "game/economy/TableManagerPortfolio.h"
#include "game/economy/TableRowActivePortfolio.h"
#include "game/economy/TableRowExit.h"
#include "game/economy/UI_PortfolioDeck.h"
#include "game/minigames/BoardGame.h"

namespace economy_tests {
namespace {

using game::TableManagerPortfolio;

class TableManagerPortfolioTest : public PortfolioWorld {
protected:
    TableManagerPortfolio& Tables() { return Get<TableManagerPortfolio>(); }
    // A null label reads as an empty text, so a missing widget fails its comparison instead of
    // crashing the run.
    std::string Text(engine::Label* label) { return label != nullptr ? label->text : ""; }
    // Rows come back in child order, which the tests index by. Children already marked destroyed
    // may still be listed under the content after a refresh, so they are skipped.
    std::vector<game::TableRowActivePortfolio*> HeldRows() {
        std::vector<game::TableRowActivePortfolio*> rows;
        for (const auto& child : Tables().activeContent->Children()) {
            if (!child->IsDestroyed()) {
                rows.push_back(child->GetComponent<game::TableRowActivePortfolio>());
            }
        }
        return rows;
    }
};

// Step i offers i shares of 0.2 / addRunway, so four turns give steps of 5 % and three give steps
// of about 6.67 %. The slider's value is that index, which is why its maximum is one less than
// addRunway, and it is also the number of turns gained. With costPercent at 1,000, step 2 of the
// first case is 10 % for £10K; step 1 of the second is written as £7K and 7 %.
TEST_F(TableManagerPortfolioTest, TheLadderOffersAShareOfTheRoundPerTurnOfRunway) {
    struct Case {
        int addRunway;
        std::vector<float> points;
        int openOption;
        const char* investText;
        const char* turnsText;
    };
    // costPercent 1,000 and 20 % of the company on offer.
    const Case cases[] = {
        {4, {0.0f, 0.05f, 0.1f, 0.15f}, 2, "Invest £10K for +10% equity.", "+2 turns"},
        {3, {0.0f, 0.2f / 3.0f, 0.4f / 3.0f}, 1, "Invest £7K for +7% equity.", "+1 turns"},
    };
    game::Startup& company = Hold(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addRunway);
        company.addRunway = c.addRunway;
        // The same company serves both cases, so opening the panel again has to rebuild the ladder
        // from the changed terms.
        Tables().OpenInvestPanel(company);
        ASSERT_EQ(Tables().points.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(Tables().points[i], c.points[i], 1e-6f);
        }
        EXPECT_EQ(Tables().SelectedOption(), c.openOption);
        EXPECT_FLOAT_EQ(Tables().investSlider->maxValue, static_cast<float>(c.addRunway - 1));
        EXPECT_EQ(Text(Tables().investText), c.investText);
        EXPECT_EQ(Text(Tables().roundsUpText), c.turnsText);
        EXPECT_EQ(Text(Tables().titleText), company.companyName + " is raising funds!");
        EXPECT_TRUE(Tables().investButton->isPressable);
    }
    // The first step buys nothing and cannot be bought.
    Tables().investSlider->SetValue(0.0f);
    EXPECT_FALSE(Tables().investButton->isPressable);
    EXPECT_EQ(Text(Tables().roundsUpText), "+0 turns");
    const float cash = Firm().portfolioCash;
    // Called directly although the button is off: the empty step must cost nothing here too.
    Tables().ReInvest();
    EXPECT_FLOAT_EQ(Firm().portfolioCash, cash);
}

TEST_F(TableManagerPortfolioTest, ATopUpIsPaidFromCashAndSavesAFailingCompany) {
    game::Startup& company = Hold(0, 0.1f);
    Tables().OpenInvestPanel(company);
    const float cash = Firm().portfolioCash;
    Tables().investSlider->SetValue(3.0f);
    EXPECT_EQ(Text(Tables().investText), "Invest £15K for +15% equity.");
    Tables().ReInvest();
    EXPECT_FLOAT_EQ(Firm().portfolioCash, cash - 15000.0f);
    EXPECT_NEAR(company.equityPurchased, 0.25f, 1e-6f);
    EXPECT_EQ(company.turnsLeft, 5);
    EXPECT_FALSE(company.isFailing);
    EXPECT_FLOAT_EQ(company.investmentCost, 16000.0f);
    EXPECT_FALSE(Tables().IsTakingOrders());
    // A second press while the panel closes buys nothing more.
    Tables().ReInvest();
    EXPECT_FLOAT_EQ(Firm().portfolioCash, cash - 15000.0f);
    // Orders stop at once, but the panel is given this long to close and drop its ladder.
    Seconds(1.1f);
    EXPECT_FALSE(Tables().IsPanelOpen());
    EXPECT_TRUE(Tables().points.empty());
    // A 25 % stake is short of control, so the gauntlet does not start.
    EXPECT_FALSE(Get<game::BoardGame>().isPlayed);
}

// At a value of 10,000,000 one percent costs 100,000, so the opening step of 10 % asks for
// 1,000,000, far above the 50,000 a new firm starts with.
TEST_F(TableManagerPortfolioTest, TooLittleCashIsRefusedAndTheNextPanelIsItsOwnCompanys) {
    game::Startup& dear = Hold(0, 0.1f, 10000000.0f);
    game::Startup& cheap = Hold(1, 0.1f);
    cheap.addRunway = 3;
    Tables().OpenInvestPanel(dear);
    const float cash = Firm().portfolioCash;
    Tables().ReInvest();
    EXPECT_EQ(Text(Tables().investText), "Insufficient funds!");
    EXPECT_FLOAT_EQ(Firm().portfolioCash, cash);
    EXPECT_NEAR(dear.equityPurchased, 0.1f, 1e-6f);
    EXPECT_TRUE(Tables().IsPanelOpen());
    Seconds(1.6f);
    EXPECT_FALSE(Tables().IsPanelOpen());

    Tables().OpenInvestPanel(dear);
    Tables().ReInvest();
    // Opened again for another company before the refusal is over: its own ladder only, and
    // the refusal's wait does not take it away.
    Seconds(0.5f);
    Tables().OpenInvestPanel(cheap);
    EXPECT_EQ(Tables().points.size(), 3u);
    // Two seconds have now passed since the second refusal, longer than the 1.6 by which the first
    // one had closed its panel, so a wait left running would have shown.
    Seconds(1.5f);
    EXPECT_TRUE(Tables().IsPanelOpen());
    Tables().ReInvest();
    EXPECT_NEAR(cheap.equityPurchased, 0.1f + 0.2f / 3.0f, 1e-6f);
}

// Step 2 adds 10 % to the 45 % held, and the resulting 55 % passes half. ReInvest() starts the
// gauntlet itself: no frames run before the checks.
TEST_F(TableManagerPortfolioTest, ATopUpToHalfTheCompanyHandsItToTheGauntlet) {
    game::Startup& company = Hold(0, 0.45f);
    Tables().OpenInvestPanel(company);
    Tables().investSlider->SetValue(2.0f);
    Tables().ReInvest();
    EXPECT_NEAR(company.equityPurchased, 0.55f, 1e-6f);
    auto& gauntlet = Get<game::BoardGame>();
    EXPECT_TRUE(gauntlet.isPlayed);
    EXPECT_EQ(gauntlet.startup.Get(), &company);
    EXPECT_EQ(Text(gauntlet.loadingTitleText), company.companyName + " is under new management!");
    EXPECT_EQ(Text(gauntlet.loadingBodyText),
              "Uh oh! You bought a controlling share of the business! You own 55%...That means "
              "you're in charge now... Don't worry, just keep everyone happy and your company "
              "afloat, I'm sure you'll be fine...");
}

// The first stake is 0.8 % of 125,000, so its cost and its present worth are both 1,000. The
// second tells them apart: it is worth 24,000 while its row still shows the £1K paid. Growth
// compares value with startingValue, so 80,000 against 100,000 is -20 %. Hold() marks both
// companies as failing, so it is the runway of 3 against 2 that hides the second button, not that
// flag.
TEST_F(TableManagerPortfolioTest, HeldRowsShowStakeGrowthAndTheTopUpWhileRunwayIsShort) {
    game::Startup& small = Hold(0, 0.008f, 125000.0f, 100000.0f, 2);
    Hold(1, 0.3f, 80000.0f, 100000.0f, 3);
    Tables().RefreshList();
    Seconds(0.1f);
    const auto rows = HeldRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->companyName), small.companyName);
    EXPECT_EQ(Text(rows[0]->investedValue), "£1K (0.80%)");
    EXPECT_EQ(Text(rows[0]->currentValue), "£125K (+25%)");
    EXPECT_EQ(rows[0]->currentValue->colour, rows[0]->gainColour);
    EXPECT_EQ(Text(rows[0]->turnsLeft), "2");
    EXPECT_TRUE(rows[0]->investButton->IsActiveSelf());
    EXPECT_EQ(Text(rows[1]->investedValue), "£1K (30%)");
    EXPECT_EQ(Text(rows[1]->currentValue), "£80K (-20%)");
    EXPECT_EQ(rows[1]->currentValue->colour, rows[1]->lossColour);
    EXPECT_FALSE(rows[1]->investButton->IsActiveSelf());
}

// The return is investedValue against the 1,000 paid: 3,400 gives +240 % and 500 gives -50 %,
// while a broke company is written off in full.
TEST_F(TableManagerPortfolioTest, ExitRowsTellHowEachCompanyLeftAndWhatItReturned) {
    game::Startup& sold = Hold(0, 0.008f);
    game::Startup& floated = Hold(1, 0.3f);
    game::Startup& broke = Hold(2, 0.3f);
    sold.value = 400000.0f;
    sold.investedValue = 3400.0f;
    sold.SendToAcquire();
    floated.investedValue = 500.0f;
    floated.SendToIPO();
    floated.returnOnInvestment = -0.5f;
    broke.GoBroke();
    for (game::Startup* s : {&sold, &floated, &broke}) {
        // The order of these calls is the order of the rows checked below.
        Firm().AddToExitList(s->GetEntity());
    }
    Tables().RefreshList();
    std::vector<game::TableRowExit*> rows;
    for (const auto& child : Tables().exitContent->Children()) {
        if (!child->IsDestroyed()) {
            rows.push_back(child->GetComponent<game::TableRowExit>());
        }
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Text(rows[0]->exitType), "'Acquired'");
    EXPECT_EQ(Text(rows[0]->investedValue), "£1K (0.8%)");
    EXPECT_EQ(Text(rows[0]->valueAtExit), "£3K (+240%)");
    EXPECT_EQ(rows[0]->valueAtExit->colour, game::TableRowExit::gainColour);
    EXPECT_EQ(Text(rows[1]->exitType), "'Public'");
    EXPECT_EQ(Text(rows[1]->investedValue), "£1K (30%)");
    EXPECT_EQ(Text(rows[1]->valueAtExit), "£500 (-50%)");
    EXPECT_EQ(rows[1]->valueAtExit->colour, game::TableRowExit::lossColour);
    EXPECT_EQ(Text(rows[2]->exitType), "'Broke'");
    EXPECT_EQ(Text(rows[2]->valueAtExit), "£0 (-100%)");

    // The exit deck shows the return; the held deck the stake.
    Tables().OpenExitDeck(sold);
    game::UI_PortfolioDeck* deck = Tables().ExitDeck();
    EXPECT_EQ(Text(deck->returnedText), "£3K");
    EXPECT_EQ(Text(deck->roiText), "+240%");
    EXPECT_EQ(Text(deck->investedText), "£1K");
}

// The deck writes 1,250,000 in whole millions, as £1M. Growth is again measured from
// startingValue: 1,250,000 against 1,000,000 is +25 %, and 800,000 is -20 %.
TEST_F(TableManagerPortfolioTest, TheDeckViewShowsValueGrowthAndStakeAndOpensOnce) {
    game::Startup& up = Hold(0, 0.15f, 1250000.0f, 1000000.0f);
    game::Startup& down = Hold(1, 0.15f, 800000.0f, 1000000.0f);
    game::UI_PortfolioDeck* deck = Tables().HeldDeck();
    Tables().OpenPortfolioDeck(up);
    EXPECT_EQ(Text(deck->currentValue), "£1M (+25%)");
    EXPECT_EQ(Text(deck->investedText), "£1K (15%)");
    EXPECT_EQ(Text(deck->stageTitle), "'" + up.companyStage + "'");
    EXPECT_EQ(Text(deck->runwayText), "Runway: 2");
    // A second company waits until the deck is closed.
    Tables().OpenPortfolioDeck(down);
    EXPECT_EQ(deck->Company(), &up);
    deck->ClosePitch();
    // Gives the deck time to close and go inactive before the next company is offered to it.
    Seconds(0.5f);
    EXPECT_FALSE(deck->GetEntity().IsActiveSelf());
    Tables().OpenPortfolioDeck(down);
    EXPECT_EQ(Text(deck->currentValue), "£800K (-20%)");
}

}  // namespace
}  // namespace economy_tests
