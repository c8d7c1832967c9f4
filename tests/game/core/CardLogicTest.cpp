#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/fields/StateDump.h"
#include "engine/input/Key.h"
#include "engine/widgets/Label.h"
#include "game/core/CardKindHandler.h"
#include "game/core/UI_InvestmentNotice.h"
#include "game/core/UI_InvestmentSlider.h"
#include "game/core/UI_PitchDeck.h"
#include "scenes/maingame/CoreBuilder.h"

#include "CoreFixture.h"

namespace core_tests {
namespace {

using engine::Vec2;
using scenes::CoreLayout;

class CardLogicTest : public CoreFixture {
protected:
    void SetUp() override {
        world.Random().QueueInts({8, 0});
        // Enough records that the rows never run dry while earlier companies are still in play.
        Build({.withStories = true, .withEvents = true, .withNotices = true, .pitchCount = 24});
        Seconds(kDealSeconds);
        FreezeCompanies();
        cards = Table();
        ASSERT_EQ(cards.size(), 4u);
        for (game::CardLogic* card : cards) {
            SetTerms(*card, 0.2f, 1000.0f);
        }
    }

    bool IsShown(engine::Entity* panel) { return panel != nullptr && panel->IsActiveSelf(); }

    // A side card of the given kind resting at `place`, answered through the fake managers.
    game::CardLogic& DealSideCard(const std::string& kind, Vec2 place) {
        engine::Entity& e = world.Scene().Instantiate("PitchCard", Logic().dealPos);
        game::CardLogic& card = *e.GetComponent<game::CardLogic>();
        if (kind == "story") {
            card.AddStory(nullptr, place, *stories);
        } else if (kind == "random") {
            card.AddEnviro(nullptr, place, *events);
        } else {
            card.AddGlobal(nullptr, place, *events);
        }
        Logic().cardsOnDeck.push_back(card.GetHandle<game::CardLogic>());
        Seconds(1.0f);
        return card;
    }

    std::vector<game::CardLogic*> cards;
};

TEST_F(CardLogicTest, HoldThresholdsDecideBetweenTapAndDrag) {
    game::CardLogic& card = *cards[0];
    PointerDown(card.startPos);
    PointerHold(card.startPos, 2);
    EXPECT_FALSE(card.isDragged) << "three frames are 0.05 s";
    PointerHold(card.startPos + Vec2{0.1f, 0.1f});
    EXPECT_TRUE(card.isDragged);
    PointerHold(card.startPos + Vec2{0.2f, 0.1f}, 5);
    PointerUp(card.startPos + Vec2{0.2f, 0.1f});
    // Nine frames held, dragged a little: still a tap.
    EXPECT_TRUE(Logic().isPitchOpen);
    EXPECT_TRUE(IsShown(Logic().pitchCanvas));
    EXPECT_EQ(pieces.pitchDeck->pitch.Get(), &card.GetEntity());
    EXPECT_FALSE(pieces.pitchDeck->pitchClosed);

    // While the deck is open a hold does not drag, and a release over a card is a tap again.
    game::CardLogic& other = *cards[1];
    PointerDown(other.startPos);
    EXPECT_TRUE(pieces.pitchDeck->isClosing);
    PointerHold(other.startPos, 12);
    EXPECT_FALSE(other.isDragged);
    PointerUp(other.startPos);
    EXPECT_FALSE(other.isDropped);
    // The tap came while the deck was closing: it does not reopen it.
    Seconds(0.5f);
    EXPECT_FALSE(Logic().isPitchOpen);
    EXPECT_FALSE(IsShown(Logic().pitchCanvas));
    EXPECT_TRUE(pieces.pitchDeck->pitchClosed);

    // Ten frames is a drop, not a tap.
    PointerDown(other.startPos);
    PointerHold(other.startPos, 9);
    PointerUp(other.startPos);
    EXPECT_FALSE(Logic().isPitchOpen);
    EXPECT_EQ(Logic().turns, 0);
}

TEST_F(CardLogicTest, HeightOfTheHeldCardChoosesTheShareBought) {
    struct Case {
        float height;    // above the slot, where the card is let go
        float fraction;  // of the round bought
        // The second investment reaches level 2 and draws the next target.
        std::vector<int> levelDraws;
    };
    // The track runs from 2 to 4.2 above the slot: at its foot a card buys the minimum.
    const Case table[] = {{2.02f, 0.01f, {}}, {3.1f, 0.5f, {2}}, {5.0f, 1.0f, {}}};
    for (const Case& c : table) {
        game::CardLogic& card = *Table()[0];
        engine::Handle<game::CardLogic> handle = card.GetHandle<game::CardLogic>();
        game::Startup& company = *CompanyOf(card);
        const float cash = portfolio->portfolioCash;
        const int turns = Logic().turns;
        // The company draws its next round as it joins the portfolio; the investment ends the
        // turn, and the roll of the next hand deals pitches again.
        world.Random().QueueInts(c.levelDraws);
        world.Random().QueueInt(3);
        world.Random().QueueFloat(0.2f);
        world.Random().QueueInt(0);
        DragCard(card, {0.0f, c.height});
        EXPECT_NEAR(card.equityBought, 0.2f * c.fraction, 1e-4f) << c.height;
        EXPECT_TRUE(company.inPortfolio) << c.height;
        EXPECT_NEAR(company.investmentCost, 0.2f * c.fraction * 100.0f * 1000.0f, 0.05f);
        // The running costs are charged from the second turn on.
        const float costs = turns >= 1 ? portfolio->runningCosts : 0.0f;
        EXPECT_NEAR(portfolio->portfolioCash, cash - company.investmentCost - costs, 0.05f);
        EXPECT_EQ(Logic().turns, turns + 1);
        EXPECT_EQ(card.startPos, game::CardLogic::topExit);
        Seconds(kDealSeconds);
        EXPECT_TRUE(handle.IsDestroyed());
        EXPECT_FALSE(IsShown(Logic().investmentCanvas));
        ASSERT_EQ(Table().size(), 4u);
        FreezeCompanies();
        for (game::CardLogic* next : Table()) {
            SetTerms(*next, 0.2f, 1000.0f);
        }
    }
    EXPECT_EQ(world.Random().Mismatches(), 0);
}

TEST_F(CardLogicTest, LettingGoOutsideTheZonesChoosesNothing) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // offsets from the slot, each held for 15 frames
    };
    const Case table[] = {
        {"just under the invest line", {{0.0f, 0.99f}}},
        {"at the bin's edge", {{0.0f, -2.0f}}},
        {"lowered out of the slider zone", {{0.0f, 3.0f}, {0.0f, 1.8f}}},
    };
    game::CardLogic& card = *cards[0];
    for (const Case& c : table) {
        const Vec2 home = card.startPos;
        DragCardThrough(card, c.path, 15);
        Seconds(1.0f);
        EXPECT_EQ(card.GetEntity().Position(), home) << c.name;
        EXPECT_FALSE(CompanyOf(card)->inPortfolio) << c.name;
        EXPECT_EQ(Logic().rejectIndex, 0) << c.name;
        EXPECT_EQ(Logic().turns, 0) << c.name;
        EXPECT_FALSE(card.isDropped) << c.name;
        EXPECT_FALSE(IsShown(Logic().investmentCanvas)) << c.name;
        EXPECT_FALSE(IsShown(Logic().binCanvas)) << c.name;
    }
}

TEST_F(CardLogicTest, ZonesOpenTheSliderAndTheBinWhileHeld) {
    game::CardLogic& card = *cards[2];
    const Vec2 home = card.startPos;
    PointerDown(home);
    PointerMoveHeld(home, home + Vec2{0.0f, 2.5f});
    PointerHold(home + Vec2{0.0f, 2.5f}, 10);
    EXPECT_TRUE(IsShown(Logic().investmentCanvas));
    EXPECT_TRUE(card.isSliderOn);
    EXPECT_EQ(card.ui_InvestmentSlider, pieces.investmentSlider);
    EXPECT_NEAR(pieces.investmentSlider->percentDistAlong, 0.5f / 2.2f, 1e-3f);
    PointerMoveHeld(home + Vec2{0.0f, 2.5f}, home + Vec2{0.0f, -2.5f});
    PointerHold(home + Vec2{0.0f, -2.5f}, 5);
    EXPECT_FALSE(IsShown(Logic().investmentCanvas));
    EXPECT_TRUE(IsShown(Logic().binCanvas));
    PointerUp(home + Vec2{0.0f, -2.5f});
    EXPECT_EQ(Logic().rejectIndex, 1);
    EXPECT_FALSE(IsShown(Logic().binCanvas));
    EXPECT_EQ(card.startPos, game::CardLogic::bottomExit);
    EXPECT_EQ(Logic().rejectedPitches.back().Get(), card.startupObject.Get());
}

TEST_F(CardLogicTest, ARefusedInvestmentLeavesTheCardOnTheTable) {
    game::CardLogic& card = *cards[1];
    SetTerms(card, 0.2f, 100000.0f);  // the whole round would cost two million
    DragCard(card, {0.0f, 4.0f});
    EXPECT_FALSE(CompanyOf(card)->inPortfolio);
    EXPECT_EQ(Logic().turns, 0);
    EXPECT_FALSE(card.isSliderOn);
    EXPECT_FALSE(IsShown(Logic().investmentCanvas));
    EXPECT_EQ(pieces.investmentNotice->noticeText->text, "Insufficient funds to invest!");
    Seconds(1.0f);
    EXPECT_EQ(card.GetEntity().Position(), card.startPos);
    EXPECT_EQ(Table().size(), 4u);

    // Cheaper terms, the same card: the slider opens again and the investment goes through.
    SetTerms(card, 0.2f, 1000.0f);
    DragCard(card, {0.0f, 4.0f});
    EXPECT_TRUE(CompanyOf(card)->inPortfolio);
}

TEST_F(CardLogicTest, LockedCardsAndNoticesStopGestures) {
    game::CardLogic& locked = *cards[0];
    locked.isTutorialOverride = true;
    DragCard(locked, {0.0f, 3.0f});
    EXPECT_FALSE(locked.isDragged);
    EXPECT_FALSE(CompanyOf(locked)->inPortfolio);
    // A tap shows the table's panel but not the deck's content; a touch takes it away.
    PointerDown(locked.startPos);
    PointerUp(locked.startPos);
    EXPECT_TRUE(Logic().isPitchOpen);
    EXPECT_TRUE(pieces.pitchDeck->pitchClosed);
    PointerDown({0.0f, 4.0f});
    PointerUp({0.0f, 4.0f});
    EXPECT_FALSE(Logic().isPitchOpen);
    locked.Negative();
    EXPECT_EQ(Logic().rejectedPitches.size(), 0u);

    notices->isNoticePlaying = true;
    game::CardLogic& card = *cards[1];
    DragCard(card, {0.0f, 3.0f});
    PointerDown(card.startPos);
    PointerUp(card.startPos);
    EXPECT_FALSE(CompanyOf(card)->inPortfolio);
    EXPECT_FALSE(Logic().isPitchOpen);
    EXPECT_EQ(card.heldTime, 0.0f);
}

TEST_F(CardLogicTest, KeyboardPlaysEveryPitchGesture) {
    // Enter twice: the card is pressed, and the deck opens with the focus on its close button.
    game::CardLogic& card = *cards[0];
    Focus(card);
    Key(engine::Key::Enter);
    Key(engine::Key::Enter);
    EXPECT_TRUE(Logic().isPitchOpen);
    EXPECT_EQ(pieces.pitchDeck->pitch.Get(), &card.GetEntity());
    EXPECT_EQ(navigator->FocusedEntity(), pieces.pitchDeck->closeControl);
    Key(engine::Key::Escape);
    Seconds(0.5f);
    EXPECT_FALSE(Logic().isPitchOpen);
    EXPECT_EQ(navigator->FocusedEntity(), &card.GetEntity());

    // Down three times goes past the bin's edge, and letting go there rejects.
    game::CardLogic& second = *cards[1];
    Focus(second);
    Key(engine::Key::Enter);
    for (int i = 0; i < 3; ++i) {
        Key(engine::Key::Down);
    }
    Seconds(0.3f);
    EXPECT_TRUE(IsShown(Logic().binCanvas));
    Key(engine::Key::Enter);
    EXPECT_EQ(Logic().rejectIndex, 1);

    // Escape puts a held card back and closes what it had opened.
    game::CardLogic& third = *cards[2];
    Focus(third);
    Key(engine::Key::Enter);
    for (int i = 0; i < 3; ++i) {
        Key(engine::Key::Up);
    }
    Seconds(0.3f);
    EXPECT_TRUE(IsShown(Logic().investmentCanvas));
    Key(engine::Key::Escape);
    Seconds(1.0f);
    EXPECT_FALSE(IsShown(Logic().investmentCanvas));
    EXPECT_EQ(third.GetEntity().Position(), third.startPos);
    EXPECT_FALSE(CompanyOf(third)->inPortfolio);

    // Up, up lifts a card into the slider zone; each further Up adds a fifth of a unit, and
    // letting go there invests at once, however quick the keys.
    game::CardLogic& fourth = *cards[3];
    Focus(fourth);
    Key(engine::Key::Enter);
    for (int i = 0; i < 4; ++i) {
        Key(engine::Key::Up);
    }
    EXPECT_TRUE(fourth.isDragged);
    Key(engine::Key::Enter);
    EXPECT_NEAR(pieces.investmentSlider->percentDistAlong, 0.4f / 2.2f, 1e-3f);
    EXPECT_TRUE(CompanyOf(fourth)->inPortfolio);
    EXPECT_NEAR(fourth.equityBought, 0.2f * 0.4f / 2.2f, 1e-4f);
    EXPECT_EQ(Logic().turns, 1);
}

TEST_F(CardLogicTest, ACardActivatedAgainIsDealtOnceMore) {
    game::CardLogic& card = *cards[3];
    engine::AudioSource& audio = *pieces.gameLogicEntity->GetComponent<engine::AudioSource>();
    const std::size_t sounds = audio.History().size();
    card.GetEntity().SetActive(false);
    card.GetEntity().SetActive(true);
    EXPECT_EQ(card.GetEntity().Position(), card.dealPos);
    EXPECT_EQ(audio.History().size(), sounds + 1);
    EXPECT_EQ(audio.History().back().clip.rfind("card/deal", 0), 0u);
    Seconds(1.5f);
    EXPECT_EQ(card.GetEntity().Position(), card.startPos);
}

TEST_F(CardLogicTest, SideCardsAnswerLeftAndRight) {
    const Vec2 place{CoreLayout::tableCentreX, 2.5f};
    game::CardLogic& story = DealSideCard("story", place);
    EXPECT_TRUE(story.isLoaded);
    PointerDown(place);
    PointerMoveHeld(place, place + Vec2{1.8f, 0.0f});
    PointerHold(place + Vec2{1.8f, 0.0f}, 10);
    EXPECT_NEAR(story.GetEntity().localRotation, -0.5f * (place.x + 1.8f), 1e-3f);
    PointerUp(place + Vec2{1.8f, 0.0f});
    world.Frames(5);
    EXPECT_EQ(stories->positives, 1);
    EXPECT_EQ(stories->negatives, 0);

    // A random event takes one answer, flips, and only after 0.5 s takes the second.
    game::CardLogic& event = DealSideCard("random", place);
    Focus(event);
    Key(engine::Key::Enter);
    Key(engine::Key::Left);
    Key(engine::Key::Enter);
    EXPECT_EQ(events->negatives, 1);
    EXPECT_TRUE(event.anim->WasTriggered("FlipRandomCard"));
    Key(engine::Key::Enter);
    Key(engine::Key::Left);
    Key(engine::Key::Enter);
    EXPECT_EQ(events->negatives, 1) << "answered again within 0.5 s";
    Seconds(1.0f);
    Key(engine::Key::Enter);
    Key(engine::Key::Right);
    Key(engine::Key::Enter);
    EXPECT_EQ(events->positives, 1);
    EXPECT_EQ(event.actionIndex, 2);
    EXPECT_EQ(event.startPos, game::CardLogic::bottomExit);

    // A global event launches once, on a tap.
    game::CardLogic& global = DealSideCard("global", place);
    PointerDown(place);
    PointerUp(place);
    world.Frames(10);
    EXPECT_EQ(events->positives, 2);
    EXPECT_EQ(global.selectedCode, 1);
}

// What the card hands on: the handler of a kind still to be written, counting its calls.
struct Calls {
    int positives = 0;
    int negatives = 0;
    int taps = 0;
};

class CountingHandler : public game::CardKindHandler {
public:
    explicit CountingHandler(Calls& calls) : calls_(calls) {}
    void Positive() override { ++calls_.positives; }
    void Negative() override { ++calls_.negatives; }
    void Tap() override { ++calls_.taps; }

private:
    Calls& calls_;
};

TEST_F(CardLogicTest, ANewKindOfCardNeedsOnlyItsHandler) {
    const Vec2 place{CoreLayout::tableCentreX, 2.5f};
    auto deal = [&](Calls& calls) -> game::CardLogic& {
        engine::Entity& e = world.Scene().Instantiate("PitchCard", Logic().dealPos);
        game::CardLogic& card = *e.GetComponent<game::CardLogic>();
        card.Fill(game::CardKind::Story, place, std::make_unique<CountingHandler>(calls));
        Logic().cardsOnDeck.push_back(card.GetHandle<game::CardLogic>());
        Seconds(1.0f);
        return card;
    };
    // The handler does not send the card away: it travels back home and is judged again on
    // the way, and swiped again, and still the first answer is the only one.
    Calls right;
    game::CardLogic& first = deal(right);
    DragCard(first, {1.8f, 0.0f}, 10);
    Seconds(1.0f);
    EXPECT_EQ(first.GetEntity().Position(), place);
    DragCard(first, {-1.8f, 0.0f}, 10);
    DragCard(first, {1.8f, 0.0f}, 10);
    Seconds(1.0f);
    EXPECT_EQ(right.positives, 1);
    EXPECT_EQ(right.negatives, 0);
    // Filled once: the card stays what it was dealt as.
    first.AddGlobal(nullptr, place + Vec2{0.0f, 1.0f}, *events);
    EXPECT_EQ(first.kind, game::CardKind::Story);
    EXPECT_EQ(first.startPos, place);

    Calls left;
    game::CardLogic& second = deal(left);
    PointerDown(place);
    PointerUp(place);
    DragCard(second, {-1.8f, 0.0f}, 10);
    DragCard(second, {1.8f, 0.0f}, 10);
    Seconds(1.0f);
    EXPECT_EQ(left.taps, 1);
    EXPECT_EQ(left.negatives, 1);
    EXPECT_EQ(left.positives, 0);
    // Neither the pitch gestures nor the pitch deck know the new card.
    EXPECT_EQ(Logic().turns, 0);
    EXPECT_FALSE(Logic().isPitchOpen);

    // A script reads each card's kind by name and by its flag.
    const nlohmann::json state = nlohmann::json::parse(engine::DumpState(world.Scene()));
    const nlohmann::json& table = state["GameLogic"]["cardsOnDeck"];
    ASSERT_EQ(table.size(), 6u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const nlohmann::json& card = table[i]["CardLogic"];
        const bool isPitch = i < 4;
        EXPECT_EQ(card["kind"], isPitch ? "pitch" : "story") << i;
        EXPECT_EQ(card["startupCard"], isPitch) << i;
        EXPECT_EQ(card["storyCard"], !isPitch) << i;
        for (const char* flag : {"randomCard", "isGlobalEvent", "isGauntletCard"}) {
            EXPECT_EQ(card[flag], false) << i << " " << flag;
        }
    }
}

}  // namespace
}  // namespace core_tests
