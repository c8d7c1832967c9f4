#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "CoreFixture.h"
#include "support/StoryEventRecords.h"

#include "engine/fields/StateDump.h"
#include "engine/stores/SaveStore.h"
#include "game/core/TutorialHooks.h"

namespace core_tests {
namespace {

using game::GameLogic;

class GameLogicTest : public CoreFixture {
protected:
    // Starts a new game whose first story count-down is `storyTurns` and whose first roll is
    // `firstRoll`, and lets the first hand come to rest.
    void StartGame(const SceneOptions& options, int storyTurns = 8, int firstRoll = 0) {
        world.Random().QueueInts({storyTurns, firstRoll});
        Build(options);
        Seconds(kDealSeconds);
    }

    // Ends the turn as an investment would, with the given draws queued for the next hand.
    void NextHand(const std::vector<int>& draws) {
        FreezeCompanies();
        world.Random().QueueInts(draws);
        Logic().ProgressTurn();
        Seconds(kDealSeconds);
    }

    // Ends the turn the way the hand on the table ends it: a side card by its answers (a story
    // takes two, dealt one after the other), a row of pitches as an investment would. One card
    // sound keeps the draws about the game's choices.
    void EndTurn(const std::vector<int>& draws) {
        Logic().cardDealClip = {"card/deal"};
        std::vector<game::CardLogic*> table = Table();
        if (table.size() != 1 || !table.front()->IsSideCard()) {
            NextHand(draws);
            return;
        }
        FreezeCompanies();
        world.Random().QueueInts(draws);
        const bool isStory = table.front()->kind == game::CardKind::Story;
        table.front()->Positive();
        if (isStory) {
            world.Frames(1);
            ASSERT_EQ(Table().size(), 1u);
            Table().front()->Positive();
        }
        Seconds(kDealSeconds);
    }

    game::Startup& MakeCompanyInPile() {
        engine::Entity& e =
            world.Scene().Instantiate(game::CompanyTemplate::templateName, pieces.gameLogicEntity);
        Logic().RejectPitch(e);
        world.Frames(1);
        return *e.GetComponent<game::Startup>();
    }

    std::vector<std::string> TableRecordIds() {
        std::vector<std::string> ids;
        for (game::CardLogic* card : Table()) {
            ids.push_back(CompanyOf(*card)->companyData->Id());
        }
        return ids;
    }
};

TEST_F(GameLogicTest, HandChoiceReachesEventsStoriesAndTheRejectedPile) {
    library.AddGlobalEvent(testing_support::GlobalEvent("boom", {"Fintech"}, true));
    library.AddRandomEvent(testing_support::CompanyEvent("ev", 0, 0, 0, 0));
    library.AddStory(0, testing_support::Story("st"));
    // Enough records that the rows never run dry while the pile keeps earlier companies in play.
    StartGame({.pitchCount = 40}, 8, 0);
    ASSERT_EQ(Table().size(), 4u);
    EXPECT_EQ(Logic().gameState, GameLogic::stateNewPitches);
    EXPECT_EQ(Logic().storyTurns, 8);

    struct Hand {
        std::vector<int> draws;
        int state;
        std::size_t cards;
        game::CardKind kind;
        int randomsInARow;
    };
    using game::CardKind;
    // Hand 1 was the row above. The rejected pile holds the four cards of the last row of
    // pitches once the table has been cleared. An event hand draws its roll, then the kind of
    // event (9: a market event, as the portfolio is empty) and the event; a story draws the next
    // count-down and the story.
    const std::vector<Hand> hands = {
        {{9, 9, 0}, GameLogic::stateRandomEvent, 1, CardKind::GlobalEvent, 1},  // 2: turn 1 rolls
        {{},
         GameLogic::stateRejectedPitches,
         4,
         CardKind::Pitch,
         1},  // 3: turn 2, four in the pile
        {{8, 9, 0}, GameLogic::stateRandomEvent, 1, CardKind::GlobalEvent, 2},  // 4: turn 3 rolls
        {{},
         GameLogic::stateRejectedPitches,
         4,
         CardKind::Pitch,
         2},                                                       // 5: the pile keeps the count
        {{9}, GameLogic::stateNewPitches, 4, CardKind::Pitch, 0},  // 6: a third event is refused
        {{}, GameLogic::stateRejectedPitches, 4, CardKind::Pitch, 0},  // 7
        {{3}, GameLogic::stateNewPitches, 4, CardKind::Pitch, 0},      // 8
        {{4, 0}, GameLogic::stateStory, 1, CardKind::Story, 0},    // 9: eight hands after the first
        {{0}, GameLogic::stateNewPitches, 4, CardKind::Pitch, 0},  // 10
    };
    int handNumber = 2;
    for (const Hand& h : hands) {
        EndTurn(h.draws);
        EXPECT_EQ(Logic().gameState, h.state) << "hand " << handNumber;
        ASSERT_EQ(Table().size(), h.cards) << "hand " << handNumber;
        EXPECT_EQ(Table().front()->kind, h.kind) << "hand " << handNumber;
        EXPECT_EQ(Logic().randomsInARow, h.randomsInARow) << "hand " << handNumber;
        ++handNumber;
    }
    EXPECT_EQ(world.Random().Mismatches(), 0);
    // Every hand was a turn: the story's two cards and each event's one ended one turn each.
    EXPECT_EQ(Logic().turns, 9);
    // The story drew the next count-down: 4, less the hand that followed it.
    EXPECT_EQ(Logic().storyTurns, 3);
}

TEST_F(GameLogicTest, EmptyEventAndStoryPoolsDealPitchesWithoutATurnPassing) {
    StartGame({}, 8, 9);
    EXPECT_EQ(Logic().gameState, GameLogic::stateNewPitches);
    EXPECT_EQ(Table().size(), 4u);
    EXPECT_EQ(Logic().randomsInARow, 0);
    EXPECT_EQ(Logic().turns, 0);
    Logic().storyTurns = 1;
    EndTurn({5});
    EXPECT_EQ(Logic().gameState, GameLogic::stateNewPitches);
    EXPECT_EQ(Table().size(), 4u);
    EXPECT_EQ(Logic().storyTurns, 5);
    EXPECT_EQ(Logic().turns, 1);
    EXPECT_FALSE(storyEvents.storyController->isPlaying);
    EXPECT_FALSE(storyEvents.randomEventManager->isPlaying);
}

TEST_F(GameLogicTest, TwoRejectionsEndTheTurnBeforeTheSecondCompanyJoinsThePile) {
    StartGame({});
    FreezeCompanies();
    std::vector<game::CardLogic*> cards = Table();
    game::Startup* first = CompanyOf(*cards[0]);
    DragCard(*cards[0], {0.0f, -2.6f});
    EXPECT_EQ(Logic().rejectIndex, 1);
    EXPECT_EQ(Logic().turns, 0);
    ASSERT_EQ(Logic().rejectedPitches.size(), 1u);
    EXPECT_EQ(Logic().rejectedPitches[0].Get(), &first->GetEntity());
    EXPECT_EQ(first->GetEntity().Parent(), pieces.gameLogicEntity);

    // Two more in the pile make three; with the second rejection the next turn is even, and a
    // pile of four would be offered again.
    MakeCompanyInPile();
    MakeCompanyInPile();
    FreezeCompanies();
    Logic().turns = 1;
    world.Random().QueueInt(0);
    DragCard(*cards[1], {0.0f, -2.6f});
    EXPECT_EQ(Logic().turns, 2);
    EXPECT_EQ(Logic().rejectIndex, 0);
    EXPECT_EQ(Logic().gameState, GameLogic::stateNewPitches);
    Seconds(kDealSeconds);
    EXPECT_EQ(Logic().gameState, GameLogic::stateNewPitches);
    EXPECT_EQ(world.Random().Mismatches(), 0);
    // The pile now holds the three, the second rejection and the two cards the clearing took.
    EXPECT_EQ(Logic().rejectedPitches.size(), 6u);
}

TEST_F(GameLogicTest, ARejectionThenAnInvestmentAdvancesOnceAndStepsTheRejectedCompany) {
    StartGame({});
    std::vector<game::CardLogic*> cards = Table();
    game::Startup* rejected = CompanyOf(*cards[0]);
    rejected->turnsLeft = 10;
    rejected->incubatorTurns = 1000;
    const int activeBefore = rejected->turnsActive;
    DragCard(*cards[0], {0.0f, -2.6f});
    SetTerms(*cards[1], 0.2f, 1000.0f);
    DragCard(*cards[1], {0.0f, 3.0f});
    EXPECT_EQ(Logic().turns, 1);
    EXPECT_EQ(Logic().rejectIndex, 0);
    EXPECT_EQ(rejected->turnsActive, activeBefore + 1);
    EXPECT_TRUE(CompanyOf(*cards[1])->inPortfolio);
}

TEST_F(GameLogicTest, RejectedPileTurnStopsAtTheFirstDestroyedCompany) {
    StartGame({});
    FreezeCompanies();
    game::Startup& a = MakeCompanyInPile();
    game::Startup& b = MakeCompanyInPile();
    game::Startup& c = MakeCompanyInPile();
    for (game::Startup* s : {&a, &b, &c}) {
        s->exit = game::Startup::exitTrading;
        s->turnsLeft = 10;
        s->incubatorTurns = 1000;
    }
    const int aBefore = a.turnsActive;
    const int cBefore = c.turnsActive;
    world.Scene().Destroy(b.GetEntity());
    Logic().ProgressRejectedPitches();
    EXPECT_EQ(a.turnsActive, aBefore + 1);
    EXPECT_EQ(c.turnsActive, cBefore);
    ASSERT_EQ(Logic().rejectedPitches.size(), 2u);
    EXPECT_EQ(Logic().rejectedPitches[1].Get(), &c.GetEntity());
}

TEST_F(GameLogicTest, ACompanyGoingBrokeOnItsStepLeavesThePileAndTheOthersAreStillStepped) {
    StartGame({});
    FreezeCompanies();
    game::Startup& a = MakeCompanyInPile();
    game::Startup& b = MakeCompanyInPile();
    game::Startup& c = MakeCompanyInPile();
    for (game::Startup* s : {&a, &b, &c}) {
        s->exit = game::Startup::exitTrading;
        s->turnsLeft = 10;
        s->incubatorTurns = 1000;
    }
    // Out of runway and unable to raise: the step takes it below zero and it goes broke.
    a.turnsLeft = 0;
    a.growthLastTurn = 0.0f;
    a.diversityRating = 0;
    const int bBefore = b.turnsActive;
    const int cBefore = c.turnsActive;
    Logic().ProgressRejectedPitches();
    EXPECT_EQ(a.exit, game::Startup::exitBroke);
    EXPECT_EQ(b.turnsActive, bBefore + 1);
    EXPECT_EQ(c.turnsActive, cBefore + 1);
    ASSERT_EQ(Logic().rejectedPitches.size(), 2u);
    EXPECT_EQ(Logic().rejectedPitches[0].Get(), &b.GetEntity());
}

TEST_F(GameLogicTest, ARejectedCompanyDealtAgainGetsATurnOfRunwayWhenNearlyOut) {
    StartGame({});
    FreezeCompanies();
    for (auto [before, after] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
        game::Startup& s = MakeCompanyInPile();
        s.turnsLeft = before;
        // The newest company is last in the pile; the draw picks it.
        world.Random().QueueInt(static_cast<int>(Logic().rejectedPitches.size()) - 1);
        Logic().DealRejectedPitch(0);
        EXPECT_EQ(s.turnsLeft, after) << before;
        EXPECT_EQ(s.GetEntity().Parent()->GetComponent<game::CardLogic>(), Table().back());
    }
}

// A dry pool is refilled from the full list less the records of companies in play, so a record
// is never on the table, in the pile or in the holdings twice.
TEST_F(GameLogicTest, DealtRecordsAreAllDifferentAndADryPoolIsRefilledWithRecordsNotInPlay) {
    StartGame({.pitchCount = 6});
    std::vector<std::string> first = TableRecordIds();
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 4u);
    EXPECT_EQ(Logic().pitches.size(), 2u);
    // The first row goes to the pile; two from the pool, and the refill holds nothing more:
    // every other record belongs to a company in the pile or on the table.
    NextHand({0});
    EXPECT_EQ(Table().size(), 2u);
    EXPECT_TRUE(Logic().pitches.empty());
    // Two companies of the pile leave the game and give their records back, once each.
    for (int i = 0; i < 2; ++i) {
        Logic().rejectedPitches[0]->GetComponent<game::Startup>()->GoBroke();
    }
    world.Frames(1);
    ASSERT_EQ(Logic().pitches.size(), 2u);
    std::set<std::string> inPlay;
    for (game::Startup* s : world.Scene().FindAll<game::Startup>()) {
        if (!s->GetEntity().IsDestroyed()) {
            EXPECT_TRUE(inPlay.insert(s->companyData->Id()).second) << s->companyData->Id();
        }
    }
    for (const game::SO_StartupData* p : Logic().pitches) {
        EXPECT_EQ(inPlay.count(p->Id()), 0u) << p->Id();
    }
    const game::SO_StartupData* record = Logic().pitches[0];
    Logic().BrokePitch(record);
    Logic().BrokePitch(nullptr);
    EXPECT_EQ(Logic().pitches.size(), 2u) << "a record given back twice is kept once";
}

TEST_F(GameLogicTest, GameOverDuringTheAdvanceClearsTheTableAndTheAdvertDealsAgain) {
    StartGame({});
    FreezeCompanies();
    Logic().GameOver();
    for (game::CardLogic* card : Table()) {
        EXPECT_TRUE(card->isGameOver);
    }
    Logic().ProgressTurn();
    Seconds(kDealSeconds);
    EXPECT_TRUE(Table().empty());
    EXPECT_EQ(Logic().rejectedPitches.size(), 4u);

    world.Random().QueueInt(0);
    Logic().RestartFromAd();
    Seconds(kDealSeconds);
    EXPECT_FALSE(Logic().isGameOver);
    EXPECT_EQ(Table().size(), 4u);
    Logic().BlockCards();
    EXPECT_TRUE(Table()[2]->isGameOver);
    Logic().UnblockCards();
    EXPECT_FALSE(Table()[2]->isGameOver);
}

TEST_F(GameLogicTest, ActivatingAgainDealsOnlyOnAnEmptyTable) {
    StartGame({});
    pieces.gameLogicEntity->SetActive(false);
    pieces.gameLogicEntity->SetActive(true);
    Seconds(kDealSeconds);
    EXPECT_EQ(Table().size(), 4u);
    EXPECT_EQ(Logic().pitches.size(), 8u);

    for (game::CardLogic* card : Table()) {
        world.Scene().Destroy(card->GetEntity());
    }
    world.Frames(1);
    pieces.gameLogicEntity->SetActive(false);
    world.Random().QueueInt(0);
    pieces.gameLogicEntity->SetActive(true);
    Seconds(kDealSeconds);
    EXPECT_EQ(Table().size(), 4u);
    // The pool was not refilled: play had started.
    EXPECT_EQ(Logic().pitches.size(), 4u);
}

TEST_F(GameLogicTest, SavedPoolPileAndTurnsComeBackOnResume) {
    StartGame({});
    FreezeCompanies();
    std::vector<game::CardLogic*> cards = Table();
    const std::string firstName = CompanyOf(*cards[0])->companyName;
    DragCard(*cards[0], {0.0f, -2.6f});
    DragCard(*cards[1], {0.0f, -2.6f});
    ASSERT_EQ(Logic().turns, 1);
    EXPECT_FALSE(world.Scene().Saves().LoadFlag("isNewGame", true));
    Seconds(kDealSeconds);
    // The fresh hand on the table goes back into the saved pool, to be dealt afresh on resume.
    std::vector<const game::SO_StartupData*> pool = Logic().pitches;
    for (game::CardLogic* card : Table()) {
        pool.push_back(CompanyOf(*card)->companyData);
    }
    const std::size_t pileSize = Logic().rejectedPitches.size();
    world.Runtime().Pause(true);
    EXPECT_TRUE(world.Scene().Saves().HasKey("Pitches"));
    EXPECT_EQ(world.Scene().Saves().LoadInt("Turns", -1), 1);

    world.Scene().Unload();
    pieces = {};
    // The resumed companies draw their new round terms in their first frame, before the deal.
    world.Random().QueueInt(8);
    Build({});
    EXPECT_FALSE(Logic().isNewGame);
    EXPECT_EQ(Logic().turns, 1);
    EXPECT_EQ(Logic().pitches, pool);
    ASSERT_EQ(Logic().rejectedPitches.size(), pileSize);
    bool isFirstBack = false;
    for (const auto& h : Logic().rejectedPitches) {
        EXPECT_EQ(h->Parent(), pieces.gameLogicEntity);
        game::Startup* s = h->GetComponent<game::Startup>();
        EXPECT_TRUE(s->isLoaded);
        isFirstBack = isFirstBack || s->companyName == firstName;
    }
    EXPECT_TRUE(isFirstBack);
    Seconds(kDealSeconds);
    EXPECT_EQ(Table().size(), 4u);
}

TEST_F(GameLogicTest, StateDumpShowsTheTableAndEachCardsCompany) {
    StartGame({});
    const nlohmann::json state = nlohmann::json::parse(engine::DumpState(world.Scene()));
    const nlohmann::json& logic = state.at("GameLogic");
    EXPECT_EQ(logic.at("turns"), 0);
    EXPECT_EQ(logic.at("gameState"), GameLogic::stateNewPitches);
    EXPECT_EQ(logic.at("pitches").size(), 8u);
    ASSERT_EQ(logic.at("cardsOnDeck").size(), 4u);
    const nlohmann::json& card = logic.at("cardsOnDeck").at(0);
    EXPECT_EQ(card.at("CardLogic").at("kind"), "pitch");
    EXPECT_TRUE(card.contains("position"));
    const nlohmann::json& company = card.at("CardLogic").at("company").at(0);
    EXPECT_EQ(company.at("Startup").at("companyName"), CompanyOf(*Table()[0])->companyName);
    EXPECT_TRUE(company.at("CompanyTeam").contains("ceoFirstName"));
}

class RecordingTutorial : public game::TutorialHooks {
public:
    int step = 0;
    std::vector<int> turnsTaken;
    int deckOpenings = 0;
    int TutorialIndex() const override { return step; }
    void TurnTaken(int Choice) override { turnsTaken.push_back(Choice); }
    void OpenPitchDeck() override { ++deckOpenings; }
};

TEST_F(GameLogicTest, GuidedGameReportsTurnsDealsNothingAndSavesNothing) {
    Build({.isTutorial = true});
    RecordingTutorial tutorial;
    Logic().manTutorial = &tutorial;
    Seconds(1.0f);
    EXPECT_TRUE(Table().empty());
    EXPECT_FALSE(Logic().isPlaying);

    Logic().StartRoutine(Logic().DealingPitch(0));
    Logic().StartRoutine(Logic().DealingPitch(2));
    world.Frames(1);
    ASSERT_EQ(Table().size(), 2u);
    EXPECT_EQ(Table()[1]->startPos.x, Logic().pitchCardPos[2]->Position().x);

    Logic().ProgressTurn();
    Seconds(kDealSeconds);
    Logic().RejectPitchNoInvest();
    tutorial.step = 13;
    Logic().RejectPitchNoInvest();
    EXPECT_EQ(tutorial.turnsTaken, (std::vector<int>{1, 0}));
    EXPECT_TRUE(Table().empty());

    tutorial.step = 8;
    Logic().OpenPitchCanvas();
    EXPECT_TRUE(Logic().isPitchOpen);
    EXPECT_EQ(tutorial.deckOpenings, 1);
    EXPECT_FALSE(Logic().pitchCanvas->IsActiveSelf());

    world.Runtime().Pause(true);
    EXPECT_FALSE(world.Scene().Saves().HasKey("Pitches"));
    EXPECT_FALSE(world.Scene().Saves().HasKey("isNewGame"));
}

}  // namespace
}  // namespace core_tests
