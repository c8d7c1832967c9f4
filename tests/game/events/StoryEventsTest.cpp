/*
 * Drives random events, market events and told stories through the running turn cycle, from the
 * deal through the answers to the notice and the end of the turn. A test fills the library, calls
 * Start to build the game and clear the table, adds held companies where it needs them, then
 * queues random draws just ahead of the call that uses them. Answers go in as swipes or keys,
 * while Apply strikes an effect directly, without a card or a roll. Frames run between the steps
 * so that cards can arrive, turn over and leave before the next input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/Key.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/companies/CompanyTeam.h"
#include "game/core/CoreFixture.h"
#include "game/events/RandomEventFlip.h"
#include "game/events/UI_GlobalEvent.h"
#include "game/events/UI_RandomEvent.h"
#include "game/events/UI_StoryCard.h"
#include "support/StoryEventRecords.h"

namespace core_tests {
namespace {

using game::CardKind;
using game::RandomEventManager;
using game::Startup;
using game::StoryController;

// The turn cycle with the real event manager and story teller, one company held by the firm
// and the table cleared, so that a test deals the hand it wants with the draws it queues.
class StoryEventsTest : public CoreFixture {
protected:
    // Call it once the library has its records and before Held. The swiped cards are the opening
    // deal, and they must be gone for a later deal to be checked as exactly one card on the table.
    void Start() {
        Build({.withNotices = true});
        Seconds(kDealSeconds);
        FreezeCompanies();
        for (game::CardLogic* card : Table()) {
            card->Negative();
        }
        // Gives the refused cards time to leave; one still lying there would be counted with the
        // next deal.
        Seconds(0.5f);
        // One card sound draws nothing, so the queued draws are all the game's choices; and no
        // hand follows a turn by itself: each test deals its own.
        Logic().cardDealClip = {"card/deal"};
        Logic().isGameOver = true;
    }

    RandomEventManager& Events() { return *storyEvents.randomEventManager; }
    StoryController& Stories() { return *storyEvents.storyController; }

    // Adds a trading company with five turns of runway and a product fit of 5. The sum invested is
    // the stake at the given value: 400000 at 0.1 gives 40000, and 1000000 at 0.2 gives 200000.
    // Nothing is removed from the portfolio here, so a test that calls this in a loop has to
    // retire the previous company itself.
    Startup& Held(const std::string& name, float value, float equity) {
        engine::Entity& e =
            world.Scene().Instantiate(game::CompanyTemplate::templateName, &portfolio->GetEntity());
        // The new entity gets its first frame before the fields are written, so nothing it sets up
        // in that frame can replace the test's values.
        world.Frames(1);
        Startup& s = *e.GetComponent<Startup>();
        s.companyName = name;
        s.value = value;
        s.equityPurchased = equity;
        s.investedValue = value * equity;
        s.investmentCost = 10000.0f;
        s.turnsLeft = 5;
        s.productFit = 5;
        s.inPortfolio = true;
        s.exit = Startup::exitTrading;
        portfolio->portfolioCompanies.push_back(e.GetHandle());
        return s;
    }

    // Deals a company event striking the only held company.
    game::CardLogic& DealCompanyEvent() {
        // The draws are taken in this order by the one call below. The middle 0 is a position
        // among the held companies, so Held must have run first.
        world.Random().QueueInts({0, 0, 0});  // kind: company; the company; the event
        Events().DealRandomEvent();
        world.Frames(1);
        EXPECT_EQ(Table().size(), 1u);
        return *Table().front();
    }

    // The outcome of an event whose four outcomes all apply `code`, struck on `company`.
    void Apply(int code, Startup& company) {
        // Each code gets a record of its own, so code 6 is stored and found again as effect6. With
        // the same code in all four outcomes, the side and the roll set below cannot change which
        // effect is struck.
        library.AddRandomEvent(
            testing_support::CompanyEvent("effect" + std::to_string(code), code, code, code, code));
        const game::SO_RandomEvent* record =
            library.FindRandomEvent("effect" + std::to_string(code));
        // A deal and its answers would normally fill these fields. AfterEffect works from them, so
        // they have to be in place before it is called.
        Events().randomEvent = record;
        Events().affectedCompany = company.GetHandle<Startup>();
        Events().affectedThing = company.companyName;
        Events().sideChosen = 1;
        Events().isSuccess = true;
        Events().AfterEffect();
    }

    // Reads the label as it stands now. The same two labels serve both steps of an event, so the
    // text changes after the first answer.
    std::string Choice(bool isLeft) {
        return (isLeft ? Events().leftText : Events().rightText)->text;
    }
};

// Strikes one effect per row on a fresh company and compares the company, the notice text and the
// notice list with that row.
TEST_F(StoryEventsTest, EachEffectChangesTheCompanyAndWritesItsNotice) {
    library.AddRandomEvent(testing_support::CompanyEvent("pool", 0, 0, 0, 0));
    Start();
    struct Case {
        int code;
        float value;
        int turnsLeft;
        int exit;
        std::string title;
        std::string first;
        std::string second;
        bool isNoticed;
    };
    // Every row starts from a value of 400000, 5 turns and a product fit of 5. Code 2 therefore
    // ends at 800000 with 7 turns, code 5 at the same value with its runway unchanged, code 6 at
    // 200000 and code 9 with 4 turns. Code 1 empties value and runway but leaves the company
    // trading, because going broke is decided later, when the game state changes.
    const std::vector<Case> cases = {
        {0, 400000.0f, 5, Startup::exitTrading, "Nothing...",
         "You took a decision... And nothing bad happened!", "You got away with that one.", true},
        {1, 0.0f, 0, Startup::exitTrading, "Collapse!", "Acme has completely collapsed!", "", true},
        {2, 800000.0f, 7, Startup::exitTrading, "Boost me!", "Acme has doubled in value!", "",
         true},
        // Without a gauntlet in the scene the company is left as it was, and nothing is told.
        {3, 400000.0f, 5, Startup::exitTrading, "", "", "", false},
        {4, 400000.0f, 5, Startup::exitTrading, "", "", "", false},
        {5, 800000.0f, 5, Startup::exitAcquired, "Boosted Exit!",
         "Wow! Acme has doubled in value and has been acquired.", "", true},
        {6, 200000.0f, 5, Startup::exitTrading, "Half Full or Half Empty?",
         "Acme has halved in value.", "... ", true},
        {7, 400000.0f, 5, Startup::exitTrading, "All Change Please!",
         "The entire team at Acme has been sacked and replaced.", "", true},
        {8, 400000.0f, 5, Startup::exitTrading, "Product recall!",
         "Acme has recalled and remade their product", "Product fit is now 3 / 10", true},
        {9, 400000.0f, 4, Startup::exitTrading, "Runway approaching", "Acme has lost cash runway.",
         "", true},
        {12, 400000.0f, 5, Startup::exitTrading, "", "", "", false},
    };
    for (const Case& c : cases) {
        Startup& company = Held("Acme", 400000.0f, 0.1f);
        // Wipes what the previous row wrote. Without this, the title "Boost me!" from code 2 would
        // still be standing when code 3 expects an empty one.
        Events().noticeTitle = Events().description1 = Events().description2 = "";
        notices->randomEvents.clear();
        // Queued for this effect alone, as a draw nobody takes would wait in the queue and could
        // answer a later one. The 3 comes back in the notice as "Product fit is now 3 / 10".
        if (c.code == RandomEventManager::effectProductFit) {
            world.Random().QueueInt(3);  // the new fit
        }
        Apply(c.code, company);
        EXPECT_EQ(Events().effect, c.code);
        EXPECT_FLOAT_EQ(company.value, c.value) << c.code;
        EXPECT_EQ(company.turnsLeft, c.turnsLeft) << c.code;
        EXPECT_EQ(company.exit, c.exit) << c.code;
        EXPECT_EQ(Events().noticeTitle, c.title) << c.code;
        EXPECT_EQ(Events().description1, c.first) << c.code;
        EXPECT_EQ(Events().description2, c.second) << c.code;
        EXPECT_EQ(notices->randomEvents.size(), c.isNoticed ? 1u : 0u) << c.code;
        // The team flag and the portraits are not reset between rows, so they mean something only
        // where this row wrote a notice.
        if (c.isNoticed) {
            EXPECT_TRUE(Events().isTeamEvent) << c.code;
            const auto* team = company.GetEntity().GetComponent<game::CompanyTeam>();
            EXPECT_EQ(Events().noticePortraits,
                      (std::vector<std::string>{team->ceoSprite, team->csoSprite, team->cooSprite}))
                << c.code;
        }
        // The company stays in the portfolio list, so it is marked broke to keep it from trading
        // beside the next row's Acme.
        company.exit = Startup::exitBroke;
    }
}

// The record holds four different effect codes, so an outcome taken from the wrong side or the
// wrong roll would show up as a doubling, a lost turn or a collapse instead of the halving.
TEST_F(StoryEventsTest, TwoStepsEachWithItsOwnRollAndOneAnswerPerStep) {
    // Left and fail shows leftFail and offers lfc1, lfc2; a right second answer that succeeds
    // applies rightEffectSuccess (a halving).
    library.AddRandomEvent(testing_support::CompanyEvent("ev", 2, 9, 6, 1));
    Start();
    Startup& company = Held("Acme", 400000.0f, 0.1f);
    game::CardLogic& card = DealCompanyEvent();
    EXPECT_EQ(card.kind, CardKind::RandomEvent);
    EXPECT_STREQ(Events().DealtKind(), "event");
    EXPECT_EQ(Events().affectedThing, "Acme");
    EXPECT_EQ(Choice(true), "ev.leftChoice");
    EXPECT_EQ(Choice(false), "ev.rightChoice");
    auto* face = card.GetEntity().GetComponent<game::UI_RandomEvent>();
    EXPECT_EQ(face->companyName->text, "Acme");
    EXPECT_EQ(face->mainText->text, "ev.cardText");
    Seconds(1.0f);

    world.Random().QueueInt(1);  // the first roll fails
    card.Negative();
    // The index counts answered steps: 0 while the first choice is open, 1 while the second is.
    // Side 0 is left and side 1 is right.
    EXPECT_EQ(Events().actionIndex, 1);
    EXPECT_EQ(Events().sideChosen, 0);
    EXPECT_FALSE(Events().isSuccess);
    EXPECT_EQ(face->backText->text, "ev.leftFail");
    EXPECT_EQ(Choice(true), "ev.lfc1");
    EXPECT_EQ(Choice(false), "ev.lfc2");
    EXPECT_TRUE(card.anim->WasTriggered(game::RandomEventFlip::flipTrigger));
    // A second swipe before the card is released is not an answer.
    card.Positive();
    EXPECT_EQ(Events().actionIndex, 1);
    EXPECT_EQ(Logic().turns, 0);

    // Long enough for the card to be released after its flip, so that the next swipe counts as the
    // second answer.
    Seconds(0.6f);
    world.Random().QueueInt(2);  // the second roll succeeds
    card.Positive();
    EXPECT_EQ(Events().effect, RandomEventManager::effectHalfValue);
    // The second answer closes the event: the index returns to 0 and one turn is counted, where
    // the first answer had counted none.
    EXPECT_EQ(Events().actionIndex, 0);
    EXPECT_FALSE(Events().isPlaying);
    EXPECT_EQ(Logic().turns, 1);
    EXPECT_EQ(Events().description1, "Acme has halved in value.");
    // The card left the table before the turn ended; nothing is answered twice.
    card.Negative();
    EXPECT_EQ(Logic().turns, 1);
    (void)company;
}

// Plays both steps from the keyboard, right and then left, and expects the same sides and the same
// single turn as swiping gives.
TEST_F(StoryEventsTest, LeftAndRightKeysAnswerEveryStep) {
    library.AddRandomEvent(testing_support::CompanyEvent("ev", 0, 0, 0, 0));
    Start();
    Held("Acme", 400000.0f, 0.1f);
    game::CardLogic& card = DealCompanyEvent();
    Seconds(1.0f);
    ASSERT_EQ(navigator->FocusedEntity(), &card.GetEntity()) << "the hand in play takes focus";
    world.Random().QueueInt(2);
    Key(engine::Key::Right);
    world.Frames(2);
    EXPECT_EQ(Events().actionIndex, 1);
    EXPECT_EQ(Events().sideChosen, 1);
    Seconds(0.8f);
    world.Random().QueueInt(2);
    Key(engine::Key::Left);
    world.Frames(2);
    EXPECT_EQ(Events().sideChosen, 0);
    EXPECT_EQ(Logic().turns, 1);
}

// A collapsed company has no value and no runway, and the state change decides its fate. Growth of
// 70 last turn lets it raise money and trade on, while growth of 0 leaves it broke.
TEST_F(StoryEventsTest, CollapseGoesBrokeInTheSameTurnUnlessItRaisesMoney) {
    library.AddRandomEvent(testing_support::CompanyEvent("pool", 0, 0, 0, 0));
    Start();
    for (const bool raises : {false, true}) {
        Startup& company = Held(raises ? "Lucky" : "Doomed", 400000.0f, 0.1f);
        company.growthLastTurn = raises ? 70.0f : 0.0f;
        Apply(RandomEventManager::effectBreak, company);
        // Queued on both passes with the same value, so a draw left over from the company that
        // goes broke would not alter the next pass.
        world.Random().QueueInt(4);  // the fundraising roll's new runway
        Logic().ChangeGameState(game::GameLogic::stateNewPitches);
        if (raises) {
            EXPECT_EQ(company.exit, Startup::exitTrading);
            // The runway drawn was 4, and it stands one turn lower once the state change is over.
            EXPECT_EQ(company.turnsLeft, 3);
        } else {
            EXPECT_EQ(company.exit, Startup::exitBroke);
        }
        company.exit = Startup::exitAcquired;
        Seconds(0.5f);
    }
}

// The stake is 0.2 of 1000000, which is 200000. Paying on the doubled value would give 400000, so
// the final cash tells the two apart.
TEST_F(StoryEventsTest, BoostedExitIsPaidTheStakeFromBeforeTheDoubling) {
    library.AddRandomEvent(testing_support::CompanyEvent("pool", 0, 0, 0, 0));
    Start();
    Startup& company = Held("Acme", 1000000.0f, 0.2f);
    const float cash = portfolio->portfolioCash;
    Apply(RandomEventManager::effectBoostedExit, company);
    EXPECT_FLOAT_EQ(company.value, 2000000.0f);
    // The event's notice, then the sale's, which settles it.
    notices->CheckNotice();
    EXPECT_EQ(notices->randomManager, &Events());
    notices->NextItem();
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cash + 200000.0f);
}

TEST_F(StoryEventsTest, MarketEventsMoveNoSectorTheyDoNotKnowAndAreStillAnnounced) {
    library.AddRandomEvent(testing_support::CompanyEvent("pool", 0, 0, 0, 0));
    library.AddGlobalEvent(
        testing_support::GlobalEvent("three", {"Fintech", "Nowhere", "Space"}, true));
    library.AddGlobalEvent(testing_support::GlobalEvent("one", {"Unknown"}, false));
    Start();
    struct Case {
        int index;
        std::string first;
    };
    // The draw picks the event by the order it was added: 0 is "three" and 1 is "one". Several
    // sectors are listed with a comma after each name, the last included, while a single sector
    // gets a sentence of its own.
    for (const Case& c : {Case{0, "The following sectors: Fintech, Nowhere, Space, are booming."},
                          Case{1, "Unknown has crashed!"}}) {
        // The portfolio is empty, so every event is a market event.
        world.Random().QueueInts({3, c.index});
        Events().DealRandomEvent();
        world.Frames(1);
        ASSERT_EQ(Table().size(), 1u);
        EXPECT_EQ(Table().front()->kind, CardKind::GlobalEvent);
        EXPECT_STREQ(Events().DealtKind(), "global");
        EXPECT_FALSE(Events().canvas->IsActiveSelf()) << "a market event has no choices";
        Seconds(1.0f);
        // One swipe is the whole answer to a market event, so the two passes add up to the two
        // turns checked at the end.
        Table().front()->Negative();
        EXPECT_EQ(Events().description1, c.first);
        EXPECT_EQ(Events().noticeTitle, c.index == 0 ? "three title" : "one title");
        EXPECT_FALSE(Events().isTeamEvent);
        EXPECT_EQ(notices->randomEvents.size(), 1u);
        notices->randomEvents.clear();
        Seconds(0.5f);
    }
    EXPECT_EQ(Logic().turns, 2);
}

TEST_F(StoryEventsTest, StoryPoolFollowsTheFirmsStageAndKeepsItsStory) {
    library.AddStory(0, testing_support::Story("seed-story", "pennock"));
    library.AddStory(1, testing_support::Story("growth-story"));
    Start();
    // Stage 1 has one story in its pool, so the draw of 0 can only mean growth-story.
    portfolio->stage = 1;
    world.Random().QueueInt(0);
    Stories().DealStory();
    world.Frames(1);
    ASSERT_EQ(Table().size(), 1u);
    game::CardLogic& first = *Table().front();
    EXPECT_EQ(first.kind, CardKind::Story);
    ASSERT_NE(Stories().story, nullptr);
    EXPECT_EQ(Stories().story->Id(), "growth-story");
    auto* face = first.GetEntity().GetComponent<game::UI_StoryCard>();
    EXPECT_EQ(face->mainText->text, "growth-story.cardText");
    EXPECT_EQ(face->character->sprite, "picture/coffee") << "a one-off teller shows the picture";
    EXPECT_EQ(Stories().leftText->text, "growth-story.leftChoice");

    // The stage changes before the story ends; the story is kept.
    portfolio->stage = 0;
    Seconds(1.0f);
    first.Positive();
    world.Frames(1);
    ASSERT_EQ(Table().size(), 1u);
    // Fetched from the table again, because a story's second step is read from the card now lying
    // there, not from the one already answered.
    game::CardLogic& second = *Table().front();
    EXPECT_EQ(Stories().story->Id(), "growth-story");
    EXPECT_EQ(second.GetEntity().GetComponent<game::UI_StoryCard>()->mainText->text,
              "growth-story.rightSuccess");
    EXPECT_EQ(Stories().leftText->text, "growth-story.rc1");
    EXPECT_EQ(Stories().rightText->text, "growth-story.rc2");
    EXPECT_EQ(Logic().turns, 0);
    Seconds(1.0f);
    second.Negative();
    EXPECT_EQ(Logic().turns, 1);
    EXPECT_FALSE(Stories().isPlaying);
    Seconds(0.5f);

    // At stage 0 the recurring landlord tells his story with his own portrait.
    Stories().characterPortraits["pennock"] = "portrait/male/old/white/1";
    // The same draw of 0 now lands on seed-story, since the stage picks the pool before the draw
    // picks within it.
    world.Random().QueueInt(0);
    Stories().DealStory();
    world.Frames(1);
    EXPECT_EQ(Stories().story->Id(), "seed-story");
    EXPECT_EQ(Table().front()->GetEntity().GetComponent<game::UI_StoryCard>()->character->sprite,
              "portrait/male/old/white/1");
}

}  // namespace
}  // namespace core_tests
