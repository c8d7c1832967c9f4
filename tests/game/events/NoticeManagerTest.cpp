/*
 * Plays company exits, dilutions, events and flotations through the notice card and checks what is
 * written, when money moves and what survives a save. Companies mostly enter the manager's queues
 * through a change in their own state, and events through RandomNotice(); CheckNotice() then opens
 * the panel, and NextItem() or a swipe moves on. A sale is settled as its notice is shown, while a
 * flotation first goes through the hoop game and pays on a second notice. After the last notice
 * the manager stays busy for a moment, so tests wait before asking again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EventsFixture.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/stores/SaveStore.h"
#include "game/persistence/StoreKeys.h"

namespace events_tests {
namespace {

using game::Startup;

class NoticeManagerTest : public EventsFixture {
protected:
    void SetUp() override { Build(); }

    std::string LastSound() const {
        const auto& history = notices->audioSource->History();
        return history.empty() ? "" : history.back().clip;
    }
};

// The event is queued last yet shown first; the companies follow in the order they left. Cash
// moves when a notice is shown: nothing for the event or the failure, then 300,000 as the sale
// comes up. The return is gain over cost: (300,000 - 100,000) / 100,000 = 200 %.
TEST_F(NoticeManagerTest, EventsThenCompaniesInQueueOrderEachSettledWhenShown) {
    // A turnsLeft of -1 leads to the teardown checked below; the failure with 0 turns in a later
    // test keeps its company.
    Startup& broke = Failed("Damp Duvet", -1);
    Startup& sold = Sold("Kettle Cloud", 1500000.0f, 300000.0f, 100000.0f);
    // The broke company is torn down once its notice is shown: only a handle may look at it then.
    const engine::Handle<engine::Entity> brokeEntity = broke.GetEntity().GetHandle();
    notices->RandomNotice(EventSource("Market panic").GetEntity());
    const float cashBefore = portfolio->portfolioCash;

    notices->CheckNotice();
    EXPECT_TRUE(notices->isNoticePlaying);
    EXPECT_TRUE(IsPanelShown());
    EXPECT_EQ(Title(), "Market panic");
    EXPECT_EQ(FirstLine(), "Market panic first");
    EXPECT_FALSE(notices->teamImages->IsActiveSelf());

    notices->NextItem();
    EXPECT_EQ(Title(), "Broke!");
    EXPECT_EQ(FirstLine(), "Damp Duvet goes under and is unable to pay its debtors");
    EXPECT_EQ(SecondLine(), "You've lost your entire investment!");
    EXPECT_EQ(LastSound(), "bankruptcy");
    EXPECT_TRUE(notices->teamImages->IsActiveSelf());
    // Compared before a frame runs, while the broke company still exists. Moving the frame call
    // above this line would read a dead object.
    EXPECT_EQ(notices->ceoImage->sprite, broke.companyTeam->ceoSprite);
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cashBefore);
    world.Frames(1);
    EXPECT_TRUE(brokeEntity.IsDestroyed());

    notices->NextItem();
    EXPECT_EQ(Title(), "Buy out!");
    EXPECT_EQ(FirstLine(), "Kettle Cloud has been acquired for £1.5M");
    EXPECT_EQ(SecondLine(), "Return on investment of £300K (ROI: 200%)");
    EXPECT_EQ(LastSound(), "sale");
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cashBefore + 300000.0f);
    ASSERT_FALSE(portfolio->exitedCompanies.empty());
    EXPECT_EQ(portfolio->exitedCompanies.back().Get(), &sold.GetEntity());

    // Nothing left: the panel closes and the manager is free again 0.2 s later.
    notices->NextItem();
    EXPECT_FALSE(IsPanelShown());
    EXPECT_TRUE(notices->isNoticePlaying);
    Seconds(0.25f);
    EXPECT_FALSE(notices->isNoticePlaying);
    // Closing the panel must not pay the sale a second time.
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cashBefore + 300000.0f);
}

// Thousands are written whole, millions and billions with one decimal, and 999,950 rounds up to
// £1.0M. Returns are (stake - cost) / cost, so 500,000,000 on 100,000 is 499,900 %, and 800 on
// 1,000 is -20 %.
TEST_F(NoticeManagerTest, SaleAmountsAndReturnsAsTheNoticesWriteThem) {
    struct Case {
        float value, stake, cost;
        std::string first, second;
        bool isReturnCorrupt = false;
    };
    const std::vector<Case> cases{
        {1500000.0f, 300000.0f, 150000.0f, "Case has been acquired for £1.5M",
         "Return on investment of £300K (ROI: 100%)"},
        {2500000000.0f, 500000000.0f, 100000.0f, "Case has been acquired for £2.5Bn",
         "Return on investment of £500.0M (ROI: 499,900%)"},
        {999950.0f, 800.0f, 1000.0f, "Case has been acquired for £1.0M",
         "Return on investment of £800 (ROI: -20%)"},
        // A stake that cost nothing (a gift of shares) has no finite return.
        {400000.0f, 40000.0f, 0.0f, "Case has been acquired for £400K",
         "Return on investment of £40K (ROI: 0%)"},
        {400000.0f, 40000.0f, 0.0f, "Case has been acquired for £400K",
         "Return on investment of £40K (ROI: 0%)", true},
    };
    for (const Case& c : cases) {
        Startup& sold = Sold("Case", c.value, c.stake, c.cost);
        // The return is overwritten after the sale, so the notice has to cope with an infinite
        // figure when it writes the text, not just avoid producing one.
        if (c.isReturnCorrupt) {
            sold.returnOnInvestment = std::numeric_limits<float>::infinity();
        }
        notices->CheckNotice();
        EXPECT_EQ(FirstLine(), c.first);
        EXPECT_EQ(SecondLine(), c.second);
        notices->NextItem();
        // Outlasts the 0.2 seconds in which the closing manager ignores CheckNotice(); without it
        // the next case would find no notice.
        Seconds(0.25f);
    }
}

// A queued company whose exit is still exitTrading is announced as diluted. The percentage comes
// from equityInRound, 0.15 giving 15 %, and settling the notice neither pays nor takes the company
// out of the holdings.
TEST_F(NoticeManagerTest, DilutionNamesADrawnRivalAndPaysNothing) {
    Startup& diluted = Held("Sock Exchange", 2000000.0f, 200000.0f, 100000.0f);
    diluted.equityInRound = 0.15f;
    notices->otherfirms = {"Hoxton Unicorn", "Soho Synergy", "Thames Runway"};
    notices->AddToExitList(diluted.GetEntity());
    // Adding the same company again must leave one entry, or its dilution would be announced
    // twice.
    notices->AddToExitList(diluted.GetEntity());
    EXPECT_EQ(notices->exitedCompanies.size(), 1u);
    const float cashBefore = portfolio->portfolioCash;

    // The draw indexes otherfirms from zero, so 1 names the second entry.
    world.Random().QueueInt(1);
    notices->CheckNotice();
    EXPECT_EQ(Title(), "Dilution!");
    EXPECT_EQ(FirstLine(), "Sock Exchange has taken investment from Soho Synergy Capstake.");
    EXPECT_EQ(SecondLine(), "Your stake has been diluted by 15%");
    EXPECT_EQ(notices->fxIndex, game::NoticeManager::fxNone);
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cashBefore);
    EXPECT_EQ(diluted.exit, Startup::exitTrading);
    EXPECT_TRUE(portfolio->IsHeld(diluted.GetEntity()));
}

// With turnsLeft at 0 instead of -1, the broke company outlives the frame after its notice and is
// kept among the portfolio's exits.
TEST_F(NoticeManagerTest, FailureWithRunwayLeftIsSettledAsAnExitPayingNothing) {
    Startup& broke = Failed("Gravy Drone", 0);
    const float cashBefore = portfolio->portfolioCash;
    notices->CheckNotice();
    EXPECT_EQ(Title(), "Broke!");
    world.Frames(1);
    EXPECT_FALSE(broke.GetEntity().IsDestroyed());
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cashBefore);
    ASSERT_FALSE(portfolio->exitedCompanies.empty());
    EXPECT_EQ(portfolio->exitedCompanies.back().Get(), &broke.GetEntity());
}

// A refused CheckNotice() loses nothing: the first sale stays queued while the game is over and is
// shown once the flag is cleared. The same holds for the third sale, queued while the panel
// closes.
TEST_F(NoticeManagerTest, NoticesWaitWhileTheGameIsOverOrASequenceIsShowing) {
    Startup& first = Sold("First", 100000.0f, 10000.0f, 5000.0f);
    portfolio->isGameOver = true;
    notices->CheckNotice();
    EXPECT_FALSE(notices->isNoticePlaying);
    EXPECT_FALSE(IsPanelShown());

    portfolio->isGameOver = false;
    notices->CheckNotice();
    EXPECT_EQ(notices->startup.Get(), &first);
    // A sale queued while the card is up joins the sequence instead of starting another.
    Startup& second = Sold("Second", 100000.0f, 10000.0f, 5000.0f);
    notices->CheckNotice();
    EXPECT_EQ(notices->startup.Get(), &first);
    notices->NextItem();
    EXPECT_EQ(notices->startup.Get(), &second);
    notices->NextItem();
    // Asked again while the panel is closing: ignored.
    Sold("Third", 100000.0f, 10000.0f, 5000.0f);
    notices->CheckNotice();
    EXPECT_FALSE(IsPanelShown());
    Seconds(0.25f);
    notices->CheckNotice();
    EXPECT_TRUE(IsPanelShown());
    EXPECT_EQ(notices->startup->companyName, "Third");
}

// A flotation gets two notices with the game between them: the offer at its pre-market value, then
// the outcome. Two baskets double 4,000,000 to 8,000,000, the 10 % stake grows with it to 800,000,
// and the return on the 100,000 paid is 700 %. The second company keeps its value and waits until
// the first has been paid.
TEST_F(NoticeManagerTest, TwoFlotationsArePlayedPricedAndPaidOneAtATime) {
    Startup& first = Floated("Alpha Oats", 4000000.0f, 400000.0f, 100000.0f);
    Startup& second = Floated("Beta Bikes", 6000000.0f, 600000.0f, 100000.0f);
    const float cashBefore = portfolio->portfolioCash;

    notices->CheckNotice();
    EXPECT_EQ(Title(), "Initial Public Offering!");
    EXPECT_EQ(FirstLine(), "Alpha Oats is set to IPO with a pre-market value of £4.0M");
    EXPECT_EQ(SecondLine(), "Negotiate the final price");
    EXPECT_EQ(LastSound(), "ipo/fanfare");
    EXPECT_TRUE(notices->isIPONotice);
    EXPECT_FLOAT_EQ(notices->valueAtExit, 4000000.0f);

    // Swiping the flotation notice closes the panel and starts the game.
    world.Random().QueueInt(0);
    notices->NextItem();
    EXPECT_FALSE(IsPanelShown());
    EXPECT_TRUE(ipo->isPlaying);
    EXPECT_FALSE(notices->isIPONotice);
    Seconds(2.2f);
    // An ASSERT, because scoring on a hoop that is not active would make the prices below
    // meaningless.
    ASSERT_TRUE(pieces.hoopShoot->IsActiveAndEnabled());

    // Two baskets: 2x. The game ends when the player takes the price, and reports after 3 s.
    for (int i = 0; i < 2; ++i) {
        pieces.hoopShoot->HoopScored();
        world.Frames(2);
    }
    pieces.hoopShoot->GameOver();
    Seconds(3.1f);
    EXPECT_FALSE(ipo->isPlaying);
    EXPECT_FLOAT_EQ(first.value, 8000000.0f);
    // The outcome notice comes up by itself after the game reports; the test makes no further
    // CheckNotice() call.
    Seconds(0.25f);
    EXPECT_TRUE(IsPanelShown());
    EXPECT_EQ(Title(), "Initial Public Offering!");
    EXPECT_EQ(FirstLine(), "Alpha Oats floats on the stock market, raising £8.0M");
    EXPECT_EQ(SecondLine(), "Return on investment of £800K (ROI: 700%)");
    // Measured from before the offer notice, so this also shows that the offer itself paid
    // nothing.
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cashBefore + 800000.0f);
    EXPECT_FLOAT_EQ(second.value, 6000000.0f);

    notices->NextItem();
    EXPECT_EQ(FirstLine(), "Beta Bikes is set to IPO with a pre-market value of £6.0M");
    EXPECT_TRUE(notices->isIPONotice);
}

// A company diluted and floated in the same turn step sits in both queues: its company notice
// is the dilution and pays nothing; the flotation is priced, then paid once at its price and
// counted as one exit.
TEST_F(NoticeManagerTest, CompanyDilutedAndFloatedInOneStepIsPaidOnceAtItsPrice) {
    Startup& company = Held("Twice Told", 4000000.0f, 400000.0f, 100000.0f);
    company.growthLastTurn = 100.0f;
    // With this growth and this draw, InvestRoll() dilutes the firm: a fifth of the company goes
    // in the round, from Held()'s equityInRound of 0.2, and the 10 % stake shrinks to 0.10 * 0.8 =
    // 0.08. The sums below rest on that, hence the ASSERT.
    world.Random().QueueInt(3);
    company.InvestRoll();
    ASSERT_FLOAT_EQ(company.equityPurchased, 0.08f);
    company.SendToIPO();
    // Values the stake again at the smaller share: 4,000,000 * 0.08 = 320,000.
    company.investedValue = company.value * company.equityPurchased;
    const float cash = portfolio->portfolioCash;
    const int exits = portfolio->exits;

    // Feeds the draw of a rival that the dilution notice makes.
    world.Random().QueueInt(0);
    notices->CheckNotice();
    EXPECT_EQ(Title(), "Dilution!");
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cash);
    notices->NextItem();
    EXPECT_EQ(Title(), "Initial Public Offering!");
    EXPECT_EQ(SecondLine(), "Negotiate the final price");
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cash);

    world.Random().QueueInt(0);
    notices->NextItem();
    Seconds(2.2f);
    pieces.hoopShoot->GameOver();
    // Covers both the 3 seconds before the game reports and the short wait until the panel
    // returns.
    Seconds(3.4f);
    EXPECT_FLOAT_EQ(company.value, 2000000.0f) << "no basket: half the pre-market value";
    EXPECT_EQ(FirstLine(), "Twice Told floats on the stock market, raising £2.0M");
    // 8 % of the halved price: 2,000,000 * 0.08 = 160,000.
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cash + 160000.0f);
    EXPECT_EQ(portfolio->exits, exits + 1);
    EXPECT_FLOAT_EQ(portfolio->bestDeal, 160000.0f);
    notices->NextItem();
    Seconds(0.5f);
    EXPECT_FALSE(IsPanelShown());
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cash + 160000.0f);
}

// The event notice not yet played when the game closes is shown first when it resumes, with
// its texts and the struck company's faces.
TEST_F(NoticeManagerTest, PendingEventNoticeComesBackWithTheSavedGame) {
    FakeEventSource& source = EventSource("Boost me!");
    // A team event shows faces on the card, whereas the plain event in the first test hides them.
    source.isTeamEvent = true;
    source.noticePortraits = {"portrait/a", "portrait/b", "portrait/c"};
    notices->RandomNotice(source.GetEntity());
    // The flag marks the stored game as one to resume, and the pause then makes the manager write
    // what is still queued.
    world.Scene().Saves().SaveFlag("isNewGame", false);
    world.Runtime().Pause(true);

    testing_support::TestWorld& shared = world;
    FakeEventSource* resumed = nullptr;
    // Building the second scene replaces camera, portfolio and pieces, and notices is set again
    // after the load. navigator, ipo and the two table entities still point into the first scene,
    // so they must not be used from here on.
    shared.Runtime().RegisterScene("Resumed", [this, &resumed](engine::Scene& scene) {
        scene.BeginConstruction();
        camera = &scene.CreateEntity("Camera").AddComponent<engine::Camera>();
        portfolio = &scene.CreateEntity("Portfolio").AddComponent<game::Portfolio>();
        resumed = &scene.CreateEntity("Events").AddComponent<FakeEventSource>();
        game::CompanyTemplate::Register(scene, library);
        pieces = scenes::BuildEventsPieces(scene);
        scene.EndConstruction();
    });
    ASSERT_TRUE(shared.Runtime().LoadScene("Resumed"));
    // LoadScene() only asks for the change; the new scene's pieces exist once the pending load is
    // applied.
    shared.Runtime().ApplyPendingLoad();
    notices = pieces.noticeManager;
    world.Frames(3);

    ASSERT_TRUE(IsPanelShown());
    EXPECT_EQ(Title(), "Boost me!");
    EXPECT_EQ(FirstLine(), "Boost me! first");
    EXPECT_EQ(SecondLine(), "Boost me! second");
    EXPECT_TRUE(notices->teamImages->IsActiveSelf());
    EXPECT_EQ(notices->ceoImage->sprite, "portrait/a");
    // Portraits are placed by position: the first is the CEO's and the third the COO's.
    EXPECT_EQ(notices->cooImage->sprite, "portrait/c");
    // The saved texts are put back into the new scene's own event source.
    EXPECT_EQ(resumed->noticeTitle, "Boost me!");

    // Played, it is gone: the next close saves no notice.
    notices->NextItem();
    world.Runtime().Pause(true);
    // The fallback "?" would give away a missing key, so the entry must have been written over,
    // not merely be absent.
    EXPECT_EQ(world.Scene().Saves().LoadString("NoticeEventTitle", "?"), "");
}

// SwipeCard() drags in five steps and lets go. After 2.0 units the card springs back to startPos
// with its tilt cleared and the same company showing; after 4.5 units to the left it counts as
// swiped and the next notice opens.
TEST_F(NoticeManagerTest, CardIsSwipedAwayOnlyPastTheEdge) {
    Sold("One", 100000.0f, 10000.0f, 5000.0f);
    Sold("Two", 100000.0f, 10000.0f, 5000.0f);
    notices->CheckNotice();
    game::NotificationCard& card = *pieces.noticeCard;
    const engine::Vec2 home = card.startPos;

    SwipeCard(2.0f);
    EXPECT_EQ(notices->startup->companyName, "One");
    world.Frames(10);
    EXPECT_EQ(card.GetEntity().localPosition, home);
    EXPECT_FLOAT_EQ(card.GetEntity().localRotation, 0.0f);

    SwipeCard(-4.5f);
    EXPECT_EQ(notices->startup->companyName, "Two");
    // The trigger may already have moved the animator on, so either sign of the opening counts.
    EXPECT_TRUE(card.anim->WasTriggered(game::NotificationCard::openState) ||
                card.anim->CurrentState() == game::NotificationCard::openState);
}

// A small drag of 0.8 leaves the card straight. Further out the tilt follows the whole distance,
// not just the part past the dead zone: at 2.0 it is -0.5 * 2.0 = -1.0, negative for a drag to the
// right.
TEST_F(NoticeManagerTest, CardIsTiltedAsItIsDragged) {
    Sold("One", 100000.0f, 10000.0f, 5000.0f);
    notices->CheckNotice();
    engine::Entity& card = pieces.noticeCard->GetEntity();
    const engine::Vec2 from = card.Position();
    PointerDown(from);
    PointerMove(from + engine::Vec2{0.8f, 0.0f});
    EXPECT_FLOAT_EQ(card.localRotation, 0.0f);
    PointerMove(from + engine::Vec2{2.0f, 0.0f});
    EXPECT_NEAR(card.localRotation, -0.5f * 2.0f, 1e-3f);
    PointerUp(from + engine::Vec2{2.0f, 0.0f});
}

// One swipe is three keys: Enter or Space, an arrow, then Enter or Space again. Both directions
// move on, and the last swipe empties the queue, so the manager is free after the usual wait.
TEST_F(NoticeManagerTest, CardIsSwipedFromTheKeyboard) {
    Sold("One", 100000.0f, 10000.0f, 5000.0f);
    Sold("Two", 100000.0f, 10000.0f, 5000.0f);
    notices->CheckNotice();
    world.Frames(1);
    // The keys act on the focused entity, so the rest of the test means nothing unless the card
    // has taken focus by now.
    ASSERT_EQ(navigator->FocusedEntity(), &pieces.noticeCard->GetEntity());

    Key(engine::Key::Enter);
    Key(engine::Key::Right);
    Key(engine::Key::Enter);
    EXPECT_EQ(notices->startup->companyName, "Two");
    Key(engine::Key::Space);
    Key(engine::Key::Left);
    Key(engine::Key::Space);
    Seconds(0.25f);
    EXPECT_FALSE(notices->isNoticePlaying);
}

// The firm's companies come back with the portfolio; the queues name them, they do not bring
// copies, and what was due is announced and paid once.
TEST_F(NoticeManagerTest, QueuesComeBackWithTheSavedGame) {
    Startup& sold = Sold("Saved Sale", 1000000.0f, 250000.0f, 50000.0f);
    // The sale is on the portfolio's exit list before the save, so settling its notice after the
    // load must not list it again.
    portfolio->AddToExitList(sold.GetEntity());
    notices->RandomNotice(EventSource("Lost event").GetEntity());
    world.Scene().Saves().SaveFlag("isNewGame", false);
    world.Runtime().Pause(true);

    testing_support::TestWorld& shared = world;
    shared.Runtime().RegisterScene("Resumed", [this](engine::Scene& scene) {
        scene.BeginConstruction();
        camera = &scene.CreateEntity("Camera").AddComponent<engine::Camera>();
        portfolio = &scene.CreateEntity("Portfolio").AddComponent<game::Portfolio>();
        game::CompanyTemplate::Register(scene, library);
        pieces = scenes::BuildEventsPieces(scene);
        scene.EndConstruction();
    });
    ASSERT_TRUE(shared.Runtime().LoadScene("Resumed"));
    shared.Runtime().ApplyPendingLoad();
    notices = pieces.noticeManager;
    // One frame lets the saved cash come back before it is read; the frames after it show the
    // notice and pay 250,000. Reading any later could hide the payment inside the starting figure.
    const float cashAtLoad = [&] {
        world.Frames(1);
        return portfolio->portfolioCash;
    }();
    world.Frames(2);

    EXPECT_TRUE(notices->isLoaded);
    EXPECT_EQ(world.Scene().FindAll<Startup>().size(), 1u);
    EXPECT_TRUE(IsPanelShown());
    EXPECT_EQ(FirstLine(), "Saved Sale has been acquired for £1.0M");
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cashAtLoad + 250000.0f);
    ASSERT_EQ(portfolio->exitedCompanies.size(), 1u);
    EXPECT_EQ(portfolio->exitedCompanies.front().Get(), &notices->startup->GetEntity());
    // The resumed scene has no event source to carry the saved event, so it is dropped and the
    // sale is shown first.
    EXPECT_TRUE(notices->randomEvents.empty());
}

TEST_F(NoticeManagerTest, GuidedGameShowsAndSavesNothing) {
    engine::SaveStore& saves = world.Scene().Saves();
    // Removed first, so that finding the key after the pause could only mean that this game had
    // saved it.
    saves.DeleteKey(game::keys::NoticeExitedCompanies.name);
    // Set before the sale is made, so the whole path from queueing to saving runs in the guided
    // game.
    notices->isTutorialOveride = true;
    Sold("Tutorial Sale", 100000.0f, 10000.0f, 5000.0f);
    notices->CheckNotice();
    EXPECT_FALSE(IsPanelShown());
    world.Runtime().Pause(true);
    EXPECT_FALSE(saves.HasKey(game::keys::NoticeExitedCompanies.name));
}

}  // namespace
}  // namespace events_tests
