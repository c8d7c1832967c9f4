/*
 * Tries out how the main game's table answers the player: the runway line, the failing badge,
 * hints and help, price warnings, the bin and the keyboard focus. The fixture loads the game and
 * closes the opening newspaper; a test then sets up a case by writing to the firm's books or by
 * sending driver commands, and Run hands back the state as JSON once its commands are done. Two
 * plain tests call the wording and counting functions directly, without a world. Card pointers and
 * positions are read from the running scene, so they hold only until the hand changes.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessDriver.h"
#include "engine/core/Entity.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/core/UICompanyCard.h"
#include "game/economy/Portfolio.h"
#include "game/economy/UI_FailingNote.h"
#include "game/economy/UI_Runway.h"
#include "support/MainGameWorld.h"

namespace {

using nlohmann::json;
using testing_support::MainGameWorld;

// The main game's table through the driver, with the firm's books at hand to set up a case.
class TableFeelTest : public ::testing::Test {
protected:
    // The waits let the newspaper arrive before it is pressed and go away before a test touches
    // the table. The seed is fixed at 3, so the random source starts the same way for each test.
    TableFeelTest() : world_(3), driver_(world_.Runtime(), MainGameWorld::kStep, out_, err_) {
        Run({"scene MainGame", "seconds 2.5", "press NewspaperClose", "seconds 1"});
    }

    // Carries out the commands in order, then returns the state after the last of them. A refused
    // command fails the test but the rest still run.
    json Run(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            EXPECT_TRUE(driver_.Execute(line, ++lineNumber_)) << line << ": " << err_.str();
        }
        // Whatever the commands printed is thrown away first, so that the stream holds nothing but
        // the state dump when it is parsed.
        out_.str("");
        driver_.Execute("state", ++lineNumber_);
        return json::parse(out_.str());
    }

    // Looked up again on each call, so the result belongs to the scene that is current at that
    // moment.
    game::Portfolio& Firm() { return *world_.Scene().Find<game::Portfolio>(); }
    game::GameLogic& Logic() { return *world_.Scene().Find<game::GameLogic>(); }
    std::vector<game::CardLogic*> Cards() {
        std::vector<game::CardLogic*> cards;
        for (const auto& handle : Logic().cardsOnDeck) {
            // A handle that gives null is skipped, so index 0 is the first card still there, not
            // always the first place of the row. The pointers are plain ones: fetch them again
            // after a new hand is dealt.
            if (game::CardLogic* card = handle.Get()) {
                cards.push_back(card);
            }
        }
        return cards;
    }
    // Writes the card's present position, raised by rise, as the two numbers that the driver's
    // pointer commands take.
    static std::string Point(const game::CardLogic& card, float rise = 0.0f) {
        const engine::Vec2 p = card.GetEntity().Position();
        return std::to_string(p.x) + " " + std::to_string(p.y + rise);
    }
    // Presses a card and walks it `rise` world units up (or down), without letting go.
    std::vector<std::string> Hold(const game::CardLogic& card, float rise) {
        // The whole list is built before any of it runs, so each point is measured from where the
        // card lies now and not from where the drag has brought it. A rise of 3.0 gives moves to
        // 0.3, 0.6 and so on up to 3.0, with three frames after each.
        std::vector<std::string> lines{"down " + Point(card), "frames 2"};
        for (int step = 1; step <= 10; ++step) {
            lines.push_back("move " + Point(card, rise * static_cast<float>(step) / 10.0f));
            lines.push_back("frames 3");
        }
        return lines;
    }

    // The driver is built from the runtime and both streams, so it has to stay below them.
    MainGameWorld world_;
    std::ostringstream out_;
    std::ostringstream err_;
    app::HeadlessDriver driver_;
    int lineNumber_ = 0;
};

TEST_F(TableFeelTest, TheRunwayShowsTheCostsAndWarnsUnderThreeTurns) {
    // 50000 / 500 covers 100 turns, one more than the longest runway that is spelled out, so the
    // line reads 99+.
    Firm().runningCosts = 500.0f;
    Firm().portfolioCash = 50000.0f;
    // The books were changed behind the game's back; the frames give the runway time to read them
    // again.
    json state = Run({"frames 2"});
    EXPECT_EQ(state["UI_Runway"]["turnsCovered"], 99 + 1);
    EXPECT_FALSE(state["UI_Runway"]["isWarning"].get<bool>());
    EXPECT_EQ(state["labels"]["RunwayCosts"], "Costs £500 / turn");
    EXPECT_EQ(state["labels"]["RunwayTurns"], "Cash lasts 99+ turns");

    // 1400 / 500 is 2.8, and only whole turns count, so the cash lasts 2, which is under three and
    // sets off the warning.
    Firm().portfolioCash = 1400.0f;
    state = Run({"frames 2"});
    EXPECT_EQ(state["UI_Runway"]["turnsCovered"], 2);
    EXPECT_TRUE(state["UI_Runway"]["isWarning"].get<bool>());
    EXPECT_EQ(state["labels"]["RunwayTurns"], "Cash lasts 2 turns!");

    // In sandbox play the cash ends nothing, and the line does not say it will.
    Firm().isSandbox = true;
    state = Run({"frames 2"});
    EXPECT_FALSE(state["UI_Runway"]["isWarning"].get<bool>());
    EXPECT_EQ(state["labels"]["RunwayTurns"], "Sandbox: debts written off");
}

TEST(Runway, TurnsCoveredAndTheirLines) {
    using game::UI_Runway;
    struct Case {
        float cash;
        float costs;
        int turns;
        const char* line;
    };
    // The edges of the rule: no costs gives the unlimited value instead of a division by zero,
    // 19999 against 20000 covers no turn at all, exactly 20000 covers one, and 3 turns is the
    // first line without an exclamation mark. The last row would be two million turns but is held
    // at one above longRunway.
    const Case cases[] = {
        {50000.0f, 0.0f, UI_Runway::unlimited, "Nothing to pay yet"},
        {50000.0f, 20000.0f, 2, "Cash lasts 2 turns!"},
        {60000.0f, 20000.0f, 3, "Cash lasts 3 turns"},
        {19999.0f, 20000.0f, 0, "Broke next turn!"},
        {20000.0f, 20000.0f, 1, "Cash lasts 1 turn!"},
        {0.0f, 500.0f, 0, "Broke next turn!"},
        {1.0e9f, 500.0f, UI_Runway::longRunway + 1, "Cash lasts 99+ turns"},
    };
    for (const Case& c : cases) {
        const int turns = UI_Runway::TurnsCovered(c.cash, c.costs);
        EXPECT_EQ(turns, c.turns) << c.cash << " / " << c.costs;
        EXPECT_EQ(UI_Runway::RunwayLine(turns), c.line) << c.cash << " / " << c.costs;
    }
}

TEST_F(TableFeelTest, TheFailingBadgeExplainsItselfWhenTappedOrFocused) {
    // The flag is switched on by hand while no company is in trouble, which is why the note has
    // nobody to name.
    Firm().failFlag->SetActive(true);
    json state = Run({"press FailFlag", "frames 1"});
    EXPECT_TRUE(state["UI_FailingNote"]["isOpen"].get<bool>());
    EXPECT_EQ(state["labels"]["FailingNoteText"],
              "None of your companies is short of cash right now.");
    state = Run({"press FailFlag", "frames 1"});
    EXPECT_FALSE(state["UI_FailingNote"]["isOpen"].get<bool>());
    // A label of a closed note is left out of the state, so a missing key means the text is not on
    // show.
    EXPECT_FALSE(state["labels"].contains("FailingNoteText"));

    // The flag goes, and its note with it.
    Run({"press FailFlag", "frames 1"});
    Firm().failFlag->SetActive(false);
    state = Run({"frames 2"});
    EXPECT_FALSE(state["UI_FailingNote"]["isOpen"].get<bool>());
}

TEST_F(TableFeelTest, BoostsGrantedFromTheKeyboardAreAnnounced) {
    // The count before the key is kept so that the test depends only on the growth by one and not
    // on how many boosts a game starts with.
    const json before = Run({"frames 1"});
    json state = Run({"key W", "frames 2"});
    EXPECT_EQ(state["PowerUps"]["exitBoosts"].get<int>(),
              before["PowerUps"]["exitBoosts"].get<int>() + 1);
    EXPECT_EQ(state["labels"]["NoticeText"], "Boosts granted: one more of each kind");
}

// The deck's icons have names, on hover and on keyboard focus, and the help speaks of the tab
// it is opened from.
TEST_F(TableFeelTest, DeckIconsAreNamedAndTheHelpFollowsTheTab) {
    const std::vector<game::CardLogic*> cards = Cards();
    ASSERT_FALSE(cards.empty());
    // The CEO's specialism icon, right of the deck's first officer; a CEO starts in business.
    json state = Run({"tap " + Point(*cards[0]), "seconds 0.8", "uimove 1750 790", "frames 2"});
    // The tap on the first card must have opened its deck, as the icon and the chart pointed at
    // here belong to it.
    ASSERT_TRUE(state["GameLogic"]["isPitchDeckShown"].get<bool>());
    ASSERT_TRUE(state["labels"].contains("IconHintText"));
    const std::string name = state["labels"]["IconHintText"];
    // Any of the four specialisms will do; what matters is that the hint shows a name.
    EXPECT_TRUE(name == "Business" || name == "Technology" || name == "Operations" ||
                name == "Marketing")
        << name;
    // Off the icon and onto the chart: the hint goes and the chart's own labels appear.
    state = Run({"uimove 1060 1000", "frames 2"});
    EXPECT_FALSE(state["labels"].contains("IconHintText"));
    EXPECT_TRUE(state["labels"].contains("ChartHigh"));
    EXPECT_TRUE(state["labels"].contains("ChartSpan"));
    Run({"key Escape", "seconds 0.8"});

    for (const auto& [tab, title] :
         std::vector<std::pair<std::string, std::string>>{{"TabDashboard", "Your dashboard"},
                                                          {"TabPortfolio", "Your firm"},
                                                          {"TabTable", "How to play a hand"}}) {
        state = Run({"press " + tab, "seconds 0.5", "press HelpButton", "seconds 0.5"});
        const json& labels = state["labels"];
        // The title is searched for among the values of all labels, so it does not matter under
        // which name the state lists it.
        bool isFound = false;
        for (auto it = labels.begin(); it != labels.end(); ++it) {
            isFound = isFound || it.value() == title;
        }
        EXPECT_TRUE(isFound) << tab;
        Run({"key Escape", "seconds 0.5"});
        Run({"press Close", "seconds 0.5"});
    }
}

TEST(FailingNote, NamesEveryHoldingShortOfCash) {
    using game::UI_FailingNote;
    // Each pair is a company's name and the turns it has left. A single company takes the singular
    // wording, and one turn is written without an s.
    EXPECT_EQ(UI_FailingNote::Explanation({{"Carbonly", 1}}),
              "This company is running out of cash: Carbonly (1 turn left). It goes broke unless "
              "it raises money in time; top up from the Firm tab to save your stake.");
    // With several, commas part the names and "and" comes before the last. Zero turns reads "out
    // of cash" instead of a number.
    EXPECT_EQ(UI_FailingNote::Explanation({{"Carbonly", 0}, {"Wagwise", 2}, {"Popupper", 3}}),
              "These companies are running out of cash: Carbonly (out of cash), Wagwise (2 turns "
              "left) and Popupper (3 turns left). Each goes broke unless it raises money in time; "
              "top up from the Firm tab to save your stake.");
}

TEST_F(TableFeelTest, APriceAboveTheCashTurnsRedBeforeTheCardIsLetGo) {
    const std::vector<game::CardLogic*> cards = Cards();
    ASSERT_EQ(cards.size(), 4u);
    // The card is still held up after this, so the price is on show while nothing has been paid.
    json state = Run(Hold(*cards[0], 3.0f));
    EXPECT_FALSE(state["UI_InvestmentSlider"]["isOverCash"].get<bool>());
    EXPECT_EQ(state["labels"]["CashLine"], "Your cash: £50K");

    // The cash drops to £1K in mid-drag. The small move starts from where the card is held now and
    // needs no new press, since the first was never let go.
    Firm().portfolioCash = 1000.0f;
    state = Run({"move " + Point(*cards[0], 0.1f), "frames 3"});
    EXPECT_TRUE(state["UI_InvestmentSlider"]["isOverCash"].get<bool>());
    EXPECT_EQ(state["labels"]["CashLine"], "more than your cash (£1K)");
    Run({"key Escape", "frames 2"});
}

TEST_F(TableFeelTest, APitchWhoseSmallestStakeIsAboveTheCashIsMarkedOutOfReach) {
    json state = Run({"frames 2"});
    EXPECT_FALSE(state["labels"].contains("OutOfReachText"));
    // One pound is less than the smallest stake of every pitch in the hand, so all of them must be
    // marked.
    Firm().portfolioCash = 1.0f;
    state = Run({"frames 2"});
    // Labels with the same name are numbered in the state, the first without a number, so #4 shows
    // that four cards carry the mark.
    ASSERT_TRUE(state["labels"].contains("OutOfReachText#4"));
    EXPECT_EQ(state["labels"]["OutOfReachText"], "Out of reach");
    for (game::CardLogic* card : Cards()) {
        EXPECT_TRUE(card->GetEntity().GetComponent<game::UICompanyCard>()->isOutOfReach);
    }
}

// The bin counts the turn's rejections, and pitches offered again wear their own face.
TEST_F(TableFeelTest, TheBinCountsRejectionsAndRejectedPitchesComeBackInTheirOwnFace) {
    // Each pass rejects two cards, which ends the turn, until a row of rejected pitches is dealt.
    // Eight turns is the limit, and the check after the loop fails if no such row came.
    bool isReofferedRowSeen = false;
    for (int turn = 0; turn < 8 && !isReofferedRowSeen; ++turn) {
        // Fetched anew each turn, because the cards of the hand before have left the table.
        const std::vector<game::CardLogic*> cards = Cards();
        ASSERT_GE(cards.size(), 2u) << "turn " << turn;
        if (Logic().gameState == game::GameLogic::stateRejectedPitches) {
            for (game::CardLogic* card : cards) {
                EXPECT_TRUE(card->GetEntity().GetComponent<game::UICompanyCard>()->isReoffered);
            }
            isReofferedRowSeen = true;
            break;
        }
        for (game::CardLogic* card : cards) {
            EXPECT_FALSE(card->GetEntity().GetComponent<game::UICompanyCard>()->isReoffered);
        }
        // The card is carried 2.5 units down and is still held there, so the count already
        // includes it before it is let go.
        json state = Run(Hold(*cards[0], -2.5f));
        EXPECT_EQ(state["labels"]["RejectCount"], "1 of 2 rejections");
        // The position is read again here, so the card is released where it is held and not back
        // at its place in the row.
        Run({"up " + Point(*cards[0]), "seconds 0.6"});
        state = Run(Hold(*cards[1], -2.5f));
        EXPECT_EQ(state["labels"]["RejectCount"], "2 of 2 rejections: ends the turn");
        // The second rejection ends the turn; the longer wait covers the deal of the next hand.
        Run({"up " + Point(*cards[1]), "seconds 3"});
        // Notices of the firm's companies are swiped away as they come.
        Run({"drag 1 0.3 7 0.3 0.3", "seconds 1.5"});
    }
    EXPECT_TRUE(isReofferedRowSeen);
}

// With the keyboard, the focus stays on the table: a card played off it hands the focus to the
// next card, and the next hand takes it when the last card has gone.
TEST_F(TableFeelTest, TheKeyboardFocusGoesToTheNextCardWhenACardLeaves) {
    auto* navigator = world_.Scene().Find<engine::FocusNavigator>();
    ASSERT_NE(navigator, nullptr);
    const std::vector<game::CardLogic*> cards = Cards();
    ASSERT_EQ(cards.size(), 4u);
    // The focus is put on the first card directly, so the key presses that follow start from a
    // known place.
    navigator->SetFocus(cards[0]->GetEntity().GetComponent<engine::Focusable>());
    // Enter picks the focused card up, four Downs carry it to the bin and the second Enter lets it
    // go. No card is named, so the same keys reject whichever card has the focus.
    const std::vector<std::string> rejectFromKeys{"key Enter", "key Down",   "key Down",
                                                  "key Down",  "key Down",   "frames 5",
                                                  "key Enter", "seconds 0.6"};
    json state = Run(rejectFromKeys);
    EXPECT_EQ(state["GameLogic"]["rejectIndex"], 1);
    ASSERT_NE(navigator->FocusedEntity(), nullptr);
    // The first card has gone, and the focus must have moved to its neighbour without a Tab.
    EXPECT_EQ(navigator->FocusedEntity(), &cards[1]->GetEntity());

    // The second rejection ends the turn; the next hand's first card takes the focus.
    state = Run(rejectFromKeys);
    // It was the focus handed on above that let the same keys reject the second card and so end
    // the turn.
    EXPECT_EQ(state["GameLogic"]["turns"], 1);
    state = Run({"seconds 3"});
    const std::vector<game::CardLogic*> next = Cards();
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(state["FocusNavigator"]["focused"], "PitchCard");
    // The state gives just the name of the focused entity; comparing addresses shows that it is
    // the first card of the new hand.
    EXPECT_EQ(navigator->FocusedEntity(), &next.front()->GetEntity());

    // A click takes the ring away for good.
    Run({"uitap 1060 60", "frames 2"});
    EXPECT_EQ(navigator->FocusedEntity(), nullptr);
}

}  // namespace
