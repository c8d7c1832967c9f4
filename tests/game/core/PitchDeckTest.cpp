/*
 * Checks what the player reads about a pitch: the deck opened by tapping a card, the slider that
 * prices a card held above its slot, the investment banner, the card's face and the growth
 * picture. Each test starts from a dealt table with frozen companies, then writes its own figures
 * into a company, its team or its sector. Some tests go on through pointer events and simulated
 * seconds, others call the widget's refresh method directly and read the labels. Several expect
 * text or sprites left by an earlier call, so the order of calls and of table rows matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/Slider.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/GO_Sector.h"
#include "game/core/ROISlider.h"
#include "game/core/UICompanyCard.h"
#include "game/core/UI_InvestmentNotice.h"
#include "game/core/UI_InvestmentSlider.h"
#include "game/core/UI_PitchDeck.h"
#include "scenes/maingame/CoreBuilder.h"

#include "CoreFixture.h"

namespace core_tests {
namespace {

using engine::Vec2;
using scenes::CoreLayout;

// Gives each test a dealt table, with card and company naming the pair in the first slot, so a
// figure written to company is one that this card and its deck will show.
class PitchDeckTest : public CoreFixture {
protected:
    void SetUp() override {
        // The numbers are queued before Build so that they are already waiting when the scene is
        // built and the cards are dealt.
        world.Random().QueueInts({8, 0});
        Build();
        Seconds(kDealSeconds);
        // Freezing comes after the deal has had its time and before any test writes figures, so
        // that the companies' own turns do not replace them.
        FreezeCompanies();
        card = Table()[0];
        company = CompanyOf(*card);
    }

    game::UI_PitchDeck& Deck() { return *pieces.pitchDeck; }
    game::UI_InvestmentSlider& Slider() { return *pieces.investmentSlider; }

    // Presses and releases at the card's own slot with no movement between, which opens the deck
    // rather than dragging the card up the slider's track.
    void Tap(game::CardLogic& c) {
        PointerDown(c.startPos);
        PointerUp(c.startPos);
    }

    // A card held at `height` above its slot, as the slider reads it.
    Vec2 Held(float height) const { return card->startPos + Vec2{0.0f, height}; }

    game::CardLogic* card = nullptr;
    game::Startup* company = nullptr;
};

TEST_F(PitchDeckTest, DeckShowsTheCompanyOnTheTappedCard) {
    engine::Entity& sectorEntity = world.Scene().CreateEntity("Fintech");
    game::GO_Sector& sector = sectorEntity.AddComponent<game::GO_Sector>();
    // The sector gets one frame to start before its figures are set, so that its own start-up
    // cannot overwrite them.
    world.Frames(1);
    sector.marketSize = 1234.4f;
    sector.turnValue = {1.0f, 2.0f, 3.0f};
    company->go_Sector = &sector;
    company->value = 2000000.0f;
    company->totalInvestmentCost = 450000.0f;
    company->equityInRound = 0.2f;
    company->obtainableMarket = 61.5f;
    company->turnsActive = 7;
    company->turnsLeft = 3;
    company->productFit = 6;
    company->businessModel = "Freemium";
    company->isAccelerated = true;
    company->isExitExpert = false;
    company->isMarketExpert = true;
    // The repeated 4 is deliberate: traits are indices into the deck's icons, so naming one twice
    // must simply leave icons 1 and 4 on and the rest off.
    company->traits = {4, 1, 4};
    // Position picks the icon and value picks the picture: 0 in first place hides ip1, and 2 in
    // second place shows ip2 with picture 2.
    company->ipOwned = {0, 2};
    game::CompanyTeam& team = *company->GetEntity().GetComponent<game::CompanyTeam>();
    team.ceoFirstName = "Priya";
    team.ceoLvl = 12;
    team.ceoSpecIndex = 3;
    team.ceoSprite = "portrait/female/young/nonwhite/1";
    team.cooLvl = 30;
    team.csoLvl = 40;

    Tap(*card);
    ASSERT_FALSE(Deck().pitchClosed);
    EXPECT_EQ(Deck().companyName->text, company->companyName);
    // Market figures are already in billions, so they are rounded but not scaled: 1234.4 becomes
    // 1,234 and 61.5 becomes 62.
    EXPECT_EQ(Deck().marketSizeText->text, "£1,234B");
    EXPECT_EQ(Deck().obtainableMarketText->text, "£62Bn");
    EXPECT_EQ(Deck().marketSector->text, "Fintech");
    EXPECT_EQ(Deck().businessTurns->text, "7 turns");
    EXPECT_EQ(Deck().preMoneyValue->text, "£2.0M");
    EXPECT_EQ(Deck().roundValueText->text, "£450K");
    EXPECT_EQ(Deck().equityOffered->text, "20%");
    EXPECT_EQ(Deck().productFit->text, "6");
    EXPECT_EQ(Deck().burn->text, "3");
    EXPECT_EQ(Deck().businessModel->text, "Freemium");
    EXPECT_EQ(Deck().ceoFirstName->text, "Priya");
    EXPECT_EQ(Deck().ceoLvl->text, "Lvl 12");
    EXPECT_EQ(Deck().ceoSpriteR->sprite, "portrait/female/young/nonwhite/1");
    EXPECT_EQ(Deck().ceoSpec->sprite, "icon/specialism/3");
    // The team's level is the sum of its three members: 12 + 30 + 40 = 82.
    EXPECT_EQ(Deck().teamLvl->text, "Lvl 82");
    // The deck keeps equity as a percentage while the company keeps a fraction, so 0.2 is read
    // back as 20.
    EXPECT_FLOAT_EQ(Deck().equity, 20.0f);
    EXPECT_EQ(Deck().marketSize, sector.turnValue);
    ASSERT_EQ(Deck().marketChart->series.size(), 1u);
    EXPECT_EQ(Deck().marketChart->series[0].values, sector.turnValue);

    EXPECT_TRUE(Deck().accelerator->GetEntity().IsActiveSelf());
    EXPECT_FALSE(Deck().exitExpert->GetEntity().IsActiveSelf());
    EXPECT_TRUE(Deck().sectorBoost->GetEntity().IsActiveSelf());
    for (int i = 0; i < static_cast<int>(Deck().traits.size()); ++i) {
        EXPECT_EQ(Deck().traits[i]->IsActiveSelf(), i == 1 || i == 4) << i;
    }
    EXPECT_FALSE(Deck().ip1->GetEntity().IsActiveSelf());
    EXPECT_TRUE(Deck().ip2->GetEntity().IsActiveSelf());
    EXPECT_EQ(Deck().ip2->sprite, "icon/ip/2");

    // A value of a billion or more leaves the value empty.
    company->value = 1500000000.0f;
    // The deck is still open, so the refresh alone must pick up the new value; no second tap is
    // needed.
    Deck().RefreshLabels();
    EXPECT_EQ(Deck().preMoneyValue->text, "");
}

// The first kind drives ip1 and every later one drives ip2, in turn. Kind 0 hides the icon but
// leaves its sprite, and kind 5 shows the icon without changing the sprite. So {2, 3, 0} gives ip2
// picture 3 and then hides it, while a single kind leaves ip2 as it was.
TEST_F(PitchDeckTest, IntellectualPropertyIconsFollowTheKinds) {
    struct Case {
        std::vector<int> ipOwned;
        bool ip1Shown;
        std::string ip1Sprite;
        bool ip2Shown;
        std::string ip2Sprite;
    };
    const std::string before = "icon/ip/9";
    const Case table[] = {
        {{1}, true, "icon/ip/1", true, before},
        {{3, 0}, true, "icon/ip/3", false, before},
        {{5, 1}, true, before, true, "icon/ip/1"},
        {{2, 3, 0}, true, "icon/ip/2", false, "icon/ip/3"},
    };
    Tap(*card);
    for (const Case& c : table) {
        // Only the sprites are put back between rows. Visibility carries over, so the first row
        // finds ip2 still shown, and the third row must turn it on again after the second hid it.
        Deck().ip1->sprite = before;
        Deck().ip2->sprite = before;
        company->ipOwned = c.ipOwned;
        Deck().RefreshLabels();
        EXPECT_EQ(Deck().ip1->GetEntity().IsActiveSelf(), c.ip1Shown);
        EXPECT_EQ(Deck().ip1->sprite, c.ip1Sprite);
        EXPECT_EQ(Deck().ip2->GetEntity().IsActiveSelf(), c.ip2Shown);
        EXPECT_EQ(Deck().ip2->sprite, c.ip2Sprite);
    }
}

TEST_F(PitchDeckTest, AnyTouchClosesTheDeckAfterItsAnimation) {
    Tap(*card);
    ASSERT_TRUE(Logic().isPitchOpen);
    // The press alone starts the closing; the release comes later and has no part in it.
    PointerDown({0.0f, 4.0f});
    EXPECT_TRUE(Deck().isClosing);
    EXPECT_TRUE(Deck().pitchCanvasAnim->WasTriggered("CloseCanvas"));
    // Opening again while it closes is ignored.
    Deck().OpenPitch(Table()[1]->GetEntity());
    EXPECT_EQ(Deck().pitch.Get(), &card->GetEntity());
    PointerUp({0.0f, 4.0f});
    // The pitch still counts as open 0.3 seconds into the closing and is over by 0.5, so code that
    // waits on isPitchOpen stays held back until the animation has played.
    Seconds(0.3f);
    EXPECT_TRUE(Logic().isPitchOpen);
    Seconds(0.2f);
    EXPECT_FALSE(Logic().isPitchOpen);
    EXPECT_FALSE(Logic().pitchCanvas->IsActiveSelf());
    EXPECT_FALSE(Deck().isClosing);

    // The block stops touches from closing the deck but not a tap from opening it, so the second
    // card's deck opens and then survives a touch.
    Deck().blockTouchClose = true;
    Tap(*Table()[1]);
    PointerDown({0.0f, 4.0f});
    PointerUp({0.0f, 4.0f});
    EXPECT_FALSE(Deck().isClosing);
    EXPECT_TRUE(Logic().isPitchOpen);
}

// The track runs from 2.0 to 4.2 above the slot, so a card at 3.1 is (3.1 - 2.0) / 2.2 = 0.5 of
// the way. Above the top the result stays at 1; at or below the bottom it stays at 0.01, so the
// offer never drops to nothing.
TEST_F(PitchDeckTest, SliderProjectsTheCardOntoItsTrack) {
    struct Case {
        float height;
        float t;
    };
    const Case table[] = {{2.0f, 0.01f}, {1.0f, 0.01f}, {3.1f, 0.5f}, {4.2f, 1.0f}, {9.0f, 1.0f}};
    for (const Case& c : table) {
        Slider().SetSliderValues(0.2f, 20000.0f, Held(c.height), "Widgetly");
        EXPECT_NEAR(Slider().percentDistAlong, c.t, 1e-4f) << c.height;
        EXPECT_NEAR(Slider().investmentSlider->Value(), c.t, 1e-4f) << c.height;
        // The share bought is the position times the equity on offer: halfway along a 20% round is
        // 0.1.
        EXPECT_NEAR(Slider().ReturnPercentage(), c.t * 0.2f, 1e-5f) << c.height;
    }
    EXPECT_EQ(Slider().UI_titleText->text, "Invest in Widgetly");
    EXPECT_EQ(Slider().ui_totalEquity->text, "20%");
    EXPECT_EQ(Slider().ui_minEquity->text, "0%");
    // Sideways does not count: the track is upright.
    Slider().SetSliderValues(0.2f, 20000.0f, Held(3.1f) + Vec2{5.0f, 0.0f}, "Widgetly");
    EXPECT_NEAR(Slider().percentDistAlong, 0.5f, 1e-4f);

    // With both ends of the track at one point there is no length to divide by, and the answer is
    // 0 instead of a NaN.
    EXPECT_FLOAT_EQ(game::UI_InvestmentSlider::GetPercentageAlong({1, 1}, {1, 1}, {5, 5}), 0.0f);
}

// The cost is the price of one percent times the percent bought: 20,000 x 20 = 400,000 at the top,
// and half that at 3.1. At 2.0 the position is 0.01, so 30 x 30 x 0.01 = 9 pounds buys 0.3%. The
// price moves to millions at 500,000, not at a million.
TEST_F(PitchDeckTest, SliderPriceLine) {
    struct Case {
        float equity;
        float costPercent;
        float height;
        float cost;
        std::string text;
    };
    const Case table[] = {
        {0.2f, 20000.0f, 5.0f, 400000.0f, "£400K for 20.0% ownership"},
        {0.2f, 20000.0f, 3.1f, 200000.0f, "£200K for 10.0% ownership"},
        {1.0f, 4999.99f, 5.0f, 499999.0f, "£500K for 100.0% ownership"},
        {1.0f, 5000.0f, 5.0f, 500000.0f, "£0.5M for 100.0% ownership"},
        {0.3f, 30.0f, 2.0f, 9.0f, "£9.00 for 0.3% ownership"},
        {1.0f, 6.0e9f, 5.0f, 6.0e11f, "£600.0B for 100.0% ownership"},
    };
    for (const Case& c : table) {
        Slider().SetSliderValues(c.equity, c.costPercent, Held(c.height), "Widgetly");
        EXPECT_NEAR(Slider().cost, c.cost, c.cost * 1e-4f) << c.text;
        EXPECT_EQ(Slider().ui_cost->text, c.text);
    }
    // From a trillion on the line keeps what it said.
    Slider().SetSliderValues(1.0f, 2.0e10f, Held(5.0f), "Widgetly");
    // This is the text of the table's last row, so a row added after it would change what is
    // expected here.
    EXPECT_EQ(Slider().ui_cost->text, "£600.0B for 100.0% ownership");
}

TEST_F(PitchDeckTest, BannerNamesTheFirmAndTheAmount) {
    game::UI_InvestmentNotice& banner = *pieces.investmentNotice;
    banner.LaunchNotice("Widgetly", 40000.0f);
    // The leading space is where the firm's name goes; no FirmName is stored yet, so that part is
    // empty.
    EXPECT_EQ(banner.noticeText->text, " Capstake invests £40K in Widgetly");
    EXPECT_EQ(banner.anim->CurrentState(), game::UI_InvestmentNotice::noticeState);
    world.Scene().Preferences().SetString("FirmName", "Magpie");
    const std::pair<float, const char*> amounts[] = {
        {999.0f, "£999"}, {1500.0f, "£2K"},  {2500000.0f, "£2M"},
        {3.0e9f, "£3Bn"}, {2.0e12f, "£3Bn"},  // past the last band: the previous amount
    };
    // The rows share one banner and must run in this order: the last amount has no band of its own
    // and repeats the £3Bn built just before it.
    for (auto [amount, text] : amounts) {
        banner.LaunchNotice("Widgetly", amount);
        EXPECT_EQ(banner.noticeText->text,
                  std::string("Magpie Capstake invests ") + text + " in Widgetly");
    }
    banner.InsufficientFunds();
    EXPECT_EQ(banner.noticeText->text, "Insufficient funds to invest!");
    Seconds(3.0f);
    EXPECT_EQ(banner.anim->CurrentState(), game::UI_InvestmentNotice::hiddenState);
}

TEST_F(PitchDeckTest, CardFaceShowsTheCompany) {
    game::UICompanyCard& face = *card->GetEntity().GetComponent<game::UICompanyCard>();
    EXPECT_EQ(face.companyName->text, company->companyName);
    company->companySummary = "Pay-as-you-go umbrellas for the Tube";
    company->totalInvestmentCost = 75000.0f;
    company->equityInRound = 0.25f;
    company->companyStage = "Seed";
    game::CompanyTeam& team = *company->GetEntity().GetComponent<game::CompanyTeam>();
    team.csoFirstName = "Tomasz";
    team.csoSprite = "portrait/male/young/white/2";
    // The face was filled when the card was dealt, so the new figures reach its labels through
    // this call. The cost is written out in full here, not shortened to thousands.
    face.FillLabels();
    EXPECT_EQ(face.companySummary->text, "'Pay-as-you-go umbrellas for the Tube'");
    EXPECT_EQ(face.investmentCost->text, "£75,000 / 25%");
    EXPECT_EQ(face.companyStage->text, "'Seed'");
    EXPECT_EQ(face.marketSector->text, "Fintech");
    // The label named for the CTO is fed from the team's CSO fields.
    EXPECT_EQ(face.ctoFirstName->text, "Tomasz");
    EXPECT_EQ(face.ctoSpriteR->sprite, "portrait/male/young/white/2");
    EXPECT_FLOAT_EQ(face.cost, 75000.0f);
}

// The upper limits belong to the lower picture: exactly 300 is still 1 and exactly 1000 is still
// 2. Zero, losses and NaN all give picture 0.
TEST_F(PitchDeckTest, GrowthPictureFollowsTheReturnOnStartingCash) {
    const std::pair<float, int> table[] = {
        {-5.0f, 0},  {0.0f, 0},    {0.1f, 1},    {300.0f, 1},
        {300.1f, 2}, {1000.0f, 2}, {1000.1f, 3}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (auto [r, index] : table) {
        EXPECT_EQ(game::ROISlider::SuccessIndexFor(r), index) << r;
    }
    // 50,000 grown to 300,000 is a return of 500 %.
    portfolio->totalAssets = 300000.0f;
    engine::Entity& screen = world.Scene().CreateEntity("Screen");
    game::ROISlider& growth = scenes::BuildGrowthPicture(world.Scene(), screen, {{}, {200, 200}});
    Seconds(0.6f);
    EXPECT_EQ(growth.successIndex, 2);
    EXPECT_EQ(growth.image->sprite, "growth/2");
}

}  // namespace
}  // namespace core_tests
