/*
 * Runs the table turn by turn: picks what the next hand holds, deals it, and keeps the pool of
 * undealt records and the pile of rejected companies. ProgressTurn ends a turn: it ages the
 * companies, starts ClearDeck for the old cards and, outside the tutorial, starts DealCards.
 * DealCards chooses between a story, the rejected row and new pitches or an event, pauses while
 * the table clears, asks for a checkpoint and then deals. Clearing and dealing run as overlapping
 * routines, so their opening waits set the order. Persist is the one path for saving, loading and
 * showing the lists.
 */
#include "game/core/GameLogic.h"

#include <algorithm>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityList.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "engine/stores/SaveStore.h"
#include "engine/widgets/Label.h"
#include "game/companies/SectorManager.h"
#include "game/companies/Startup.h"
#include "game/content/ContentLibrary.h"
#include "game/content/SO_StartupData.h"
#include "game/core/CardLogic.h"
#include "game/core/TutorialHooks.h"
#include "game/core/UICompanyCard.h"
#include "game/economy/Portfolio.h"
#include "game/events/RandomEventManager.h"
#include "game/events/StoryController.h"
#include "game/persistence/SaveArchive.h"
#include "game/persistence/SavedGame.h"
#include "game/persistence/StoreAccess.h"

namespace game {

namespace {

// A story comes with every 4th to 9th hand; the first one later, with the 9th to 15th.
constexpr int kFirstStoryMin = 8;
constexpr int kFirstStoryEnd = 15;
constexpr int kStoryMin = 4;
constexpr int kStoryEnd = 10;
// The rejected pile is offered again on even turns once it holds this many companies.
constexpr int kRejectedRowMin = 4;
// The end of the range is left out, so the roll is 0 to 9; with kPitchRollBelow at 7, rolls 0 to 6
// deal pitches and 7 to 9 an event.
constexpr int kRandomRollEnd = 10;
constexpr int kPitchRollBelow = 7;
constexpr int kRandomsBeforePitches = 2;
constexpr int kRejectionsPerTurn = 2;
// The tutorial steps are compared with TutorialHooks::TutorialIndex(), so a step added or moved
// there must be matched here.
constexpr int kTutorialDeckStep = 8;
constexpr int kTutorialPitchScreenStep = 12;
constexpr int kTutorialRejectStep = 13;
constexpr int kShuffleCards = 3;

// A scene may lack any of these panels; a null one is skipped.
void SetShown(engine::Entity* panel, bool shown) {
    if (panel != nullptr) {
        panel->SetActive(shown);
    }
}

}  // namespace

void GameLogic::VisitFields(engine::FieldVisitor& v) {
    // The pool is written as record ids, with an empty id for a null record. These values are
    // output only: on reading, the pool is left to Persist.
    if (!v.IsReading()) {
        std::vector<std::string> pool;
        for (const SO_StartupData* p : pitches) {
            pool.push_back(p ? p->Id() : std::string());
        }
        v.Field("pitches", pool);
        int savedPitchCount = static_cast<int>(savedPitchReferences.size());
        v.Field("savedPitchReferences", savedPitchCount);
    }
    v.Field("dealTime", dealTime);
    v.Field("rejectIndex", rejectIndex);
    // Going through Persist shows the saved fields by the same code that saves and loads them, so
    // a field added there appears here too.
    SaveArchive shown = SaveArchive::Showing(v);
    Persist(shown);
    v.Field("storyTurns", storyTurns);
    v.Field("randomsInARow", randomsInARow);
    v.Field("gameState", gameState);
    v.Field("isPitchOpen", isPitchOpen);
    v.Field("isPlaying", isPlaying);
    v.Field("isGameOver", isGameOver);
    v.Field("isNewGame", isNewGame);
    v.Field("isLoaded", isLoaded);
    v.Field("isTutorialOverride", isTutorialOverride);
    if (v.IsReading()) {
        return;
    }
    if (v.IsDump()) {
        // This asks whether the panel is really visible, which also depends on its parents, so it
        // can differ from isPitchOpen.
        bool isPitchDeckShown = pitchCanvas != nullptr && pitchCanvas->IsActiveInHierarchy();
        v.Field("isPitchDeckShown", isPitchDeckShown);
    }
    std::vector<engine::Entity*> table;
    for (const auto& h : cardsOnDeck) {
        // A card that is gone is shown as null rather than skipped, so positions match
        // cardsOnDeck.
        table.push_back(h ? &h->GetEntity() : nullptr);
    }
    v.Entities("cardsOnDeck", table);
}

void GameLogic::OnCreate() {
    portfolio = Require<Portfolio>();
    sectorManager = Require<SectorManager>();
    randomEventManager = Require<RandomEventManager>();
    storyController = Require<StoryController>();
    if (isTutorialOverride) {
        manTutorial = Require<TutorialHooks>();
    }
    // Only a starting value: for a resumed game, LoadAllLists replaces it with the saved count
    // when the object is activated.
    turns = 0;
    // The tutorial keeps the isNewGame it was set up with and does not consult the player's saves.
    // The answer is needed before OnActivate, which uses it to choose between the full list and
    // the saved one.
    if (!isTutorialOverride) {
        isNewGame = SavedGame::IsNewGame(GetScene().Saves(), true);
    }
    audio_ = GetEntity().GetComponent<engine::AudioSource>();
    if (audio_ != nullptr) {
        audio_->SetVolume(SfxVolume());
    }
}

void GameLogic::OnActivate() {
    if (isTutorialOverride) {
        return;
    }
    // Refilling the pool once play has started would deal records that are already in play.
    if (!isPlaying) {
        if (isNewGame) {
            pitches = savedPitchReferences;
        } else {
            LoadAllLists();
        }
    }
    if (!isPlaying) {
        StartGame();
    } else if (!HasTableCards()) {
        // Activated again in mid-game, the object deals only if no live card is left; otherwise
        // the hand on the table stands.
        StartRoutine(DealCards());
    }
}

void GameLogic::OnCheckpoint() {
    SaveAllLists();
}

void GameLogic::StartGame() {
    StartRoutine(DealCards());
    // Set after the first deal has been started, so that hand's countdown does not use up a turn
    // of it: a draw of 8 brings the story with the 9th hand.
    storyTurns = GetScene().Random().Range(kFirstStoryMin, kFirstStoryEnd);
    isPlaying = true;
    // From here on SaveAllLists may write; before this the lists could still be empty and would
    // replace a good save.
    isLoaded = true;
}

// Chooses the kind of hand first, then waits, saves and deals. A due story comes before everything
// else; the rejected row comes next, and whatever is left goes to the roll between pitches and an
// event.
engine::Routine GameLogic::DealCards() {
    if (isGameOver) {
        co_return;
    }
    // Dead entries never come back to the table, so they do not count toward a rejected row.
    engine::DropDead(rejectedPitches);
    // These marks belong to the hand being replaced. HandBack reads them to tell a company from
    // the pile from a freshly dealt one.
    reofferedPitches_.clear();
    DropRecordsInPlay();
    storyTurns -= 1;
    if (storyTurns <= 0) {
        storyTurns = GetScene().Random().Range(kStoryMin, kStoryEnd);
        // With 4 live companies in the pile, turn 6 offers the rejected row and turn 7 goes to the
        // roll for new pitches or an event; with 3 in the pile, both turns go to the roll.
        gameState = stateStory;
    } else if (static_cast<int>(rejectedPitches.size()) < kRejectedRowMin || turns % 2 != 0) {
        gameState = stateNewPitches;
    } else {
        gameState = stateRejectedPitches;
    }

    // Gives ClearDeck, which starts one frame after ProgressTurn, time to turn the old cards down.
    // If a card is still there, one more frame is granted; this is not a wait until the table is
    // empty.
    co_await engine::WaitSeconds(0.2f);
    if (HasTableCards()) {
        co_await engine::NextFrame();
    }
    // The turn has settled: its exit rolls are decided and the table is cleared, so the game is
    // written now, as one checkpoint, before the next hand is dealt.
    if (!isTutorialOverride) {
        GetScene().Saves().RequestCheckpoint();
    }

    switch (gameState) {
        case stateRejectedPitches:
            StartRoutine(DealingRejectedPitches());
            break;
        case stateStory:
            if (storyController != nullptr) {
                storyController->DealStory();
            } else {
                DealPitchesInstead();
            }
            break;
        default: {
            const int r = GetScene().Random().Range(0, kRandomRollEnd);
            // After two events the next hand that reaches this roll is pitches, whatever the roll.
            // A story or a rejected row in between does not reset the count: event, story, event
            // still forces pitches next. Without an event manager it is pitches as well.
            if (r < kPitchRollBelow || randomsInARow >= kRandomsBeforePitches ||
                randomEventManager == nullptr) {
                gameState = stateNewPitches;
                StartRoutine(DealingPitch(fullRow));
                randomsInARow = 0;
            } else {
                randomsInARow += 1;
                gameState = stateRandomEvent;
                randomEventManager->DealRandomEvent();
            }
            break;
        }
    }
}

// The order matters: turns is raised before DealCards tests whether it is even, and the pile is
// aged before ClearDeck, which waits a frame, turns down the cards left on the table.
void GameLogic::ProgressTurn() {
    if (isNewGame && !isTutorialOverride) {
        isNewGame = false;
        SavedGame::MarkInPlay(GetScene().Saves());
    }
    turns += 1;
    if (portfolio != nullptr) {
        portfolio->ProgressTurn();
    }
    ProgressRejectedPitches();
    if (sectorManager != nullptr) {
        sectorManager->ProgressTurn();
    }
    StartRoutine(ClearDeck());
    // Kept because the count is reset before the tutorial hears of the turn. Two rejections report
    // 0, and a turn that ended with fewer reports 1. The tutorial returns without dealing a hand
    // from here.
    const int rejectedThisTurn = rejectIndex;
    rejectIndex = 0;
    if (isTutorialOverride) {
        if (manTutorial != nullptr) {
            manTutorial->TurnTaken(rejectedThisTurn < kRejectionsPerTurn ? 1 : 0);
        }
        return;
    }
    StartRoutine(DealCards());
}

// The given state is not a way to choose the next hand: outside the tutorial, the DealCards
// started by ProgressTurn picks its own.
void GameLogic::ChangeGameState(int gameStatus) {
    gameState = gameStatus;
    ProgressTurn();
}

// The fallback for a hand that was to be something else. It resets the event count just as a
// rolled row of pitches does.
void GameLogic::DealPitchesInstead() {
    gameState = stateNewPitches;
    randomsInARow = 0;
    StartRoutine(DealingPitch(fullRow));
}

// Counts a rejection without touching the pile; RejectPitch is what stores the company. The first
// one leaves the turn open, the second ends it through ProgressTurn, which sets the count back to
// 0. In the tutorial's reject step a single rejection is enough to report.
void GameLogic::RejectPitchNoInvest() {
    rejectIndex += 1;
    if (rejectIndex >= kRejectionsPerTurn) {
        ProgressTurn();
    } else if (isTutorialOverride && manTutorial != nullptr &&
               manTutorial->TutorialIndex() == kTutorialRejectStep) {
        manTutorial->TurnTaken(0);
    }
    CloseBinCanvas();
}

void GameLogic::RejectPitch(engine::Entity& pitchRef) {
    if (pitchRef.GetComponent<Startup>() != nullptr) {
        // A company may be in the pile only once, or it could be dealt onto two cards and would
        // age twice a turn.
        if (!engine::Contains(rejectedPitches, pitchRef)) {
            rejectedPitches.push_back(pitchRef.GetHandle());
        }
    }
    CloseBinCanvas();
}

// Puts a record back into the pool, at most once. If a live company that has not exited still
// carries it, the next DropRecordsInPlay takes it out again.
void GameLogic::BrokePitch(const SO_StartupData* brokePitchRef) {
    if (brokePitchRef != nullptr &&
        std::find(pitches.begin(), pitches.end(), brokePitchRef) == pitches.end()) {
        pitches.push_back(brokePitchRef);
    }
}

// Collects the records carried by live companies, wherever they are: on a card, in the pile or in
// the portfolio. Companies listed as exited do not count, so their records may be dealt again.
std::set<const SO_StartupData*> GameLogic::RecordsInPlay() const {
    std::set<const SO_StartupData*> inPlay;
    const std::vector<engine::Entity*> exited =
        portfolio != nullptr ? engine::LiveEntities(portfolio->exitedCompanies)
                             : std::vector<engine::Entity*>();
    for (const Startup* startup : GetScene().FindAll<Startup>()) {
        const engine::Entity& company = startup->GetEntity();
        if (startup->companyData == nullptr || company.IsDestroyed() ||
            std::find(exited.begin(), exited.end(), &company) != exited.end()) {
            continue;
        }
        inPlay.insert(startup->companyData);
    }
    return inPlay;
}

// Also strikes null records, which lets DealPitch draw any index from a non-empty pool.
void GameLogic::DropRecordsInPlay() {
    const std::set<const SO_StartupData*> inPlay = RecordsInPlay();
    pitches.erase(std::remove_if(pitches.begin(), pitches.end(),
                                 [&inPlay](const SO_StartupData* p) {
                                     return p == nullptr || inPlay.count(p) > 0;
                                 }),
                  pitches.end());
}

void GameLogic::RemoveCardOnDeck(CardLogic& cl) {
    cardsOnDeck.erase(std::remove_if(cardsOnDeck.begin(), cardsOnDeck.end(),
                                     [&cl](const auto& h) { return h.Get() == &cl; }),
                      cardsOnDeck.end());
}

void GameLogic::OpenPitchCanvas() {
    if (isTutorialOverride) {
        // Without the tutorial object the step is -1, which matches neither branch, so manTutorial
        // is not null where it is used below.
        const int step = manTutorial != nullptr ? manTutorial->TutorialIndex() : -1;
        if (step == kTutorialDeckStep) {
            isPitchOpen = true;
            manTutorial->OpenPitchDeck();
        } else if (step >= kTutorialPitchScreenStep && !isPitchOpen && pitchCanvas != nullptr) {
            pitchCanvas->SetActive(true);
            isPitchOpen = true;
        }
    } else if (!isPitchOpen && pitchCanvas != nullptr) {
        // Without a panel nothing could close the deck again, and the cards would stay frozen.
        pitchCanvas->SetActive(true);
        isPitchOpen = true;
    }
    if (!canvasOpenClip.empty()) {
        if (audio_ != nullptr) {
            audio_->SetVolume(SfxVolume());
        }
        for (int i = 0; i < kShuffleCards; ++i) {
            PlayRandomCardClip();
        }
    }
}

void GameLogic::ClosePitchCanvas() {
    SetShown(pitchCanvas, false);
    isPitchOpen = false;
}

void GameLogic::OpenInvestmentCanvas() {
    SetShown(investmentCanvas, true);
}

void GameLogic::CloseInvestmentCanvas() {
    SetShown(investmentCanvas, false);
}

void GameLogic::OpenBinCanvas() {
    if (binCountText != nullptr) {
        // Names the rejection about to be made, not those already made: with rejectIndex 0 the
        // text is "1 of 2 rejections", with 1 it is "2 of 2 rejections: ends the turn". The cap
        // keeps it from reading "3 of 2".
        const int next = std::min(rejectIndex + 1, kRejectionsPerTurn);
        binCountText->text = std::to_string(next) + " of " + std::to_string(kRejectionsPerTurn) +
                             " rejections" + (next == kRejectionsPerTurn ? ": ends the turn" : "");
    }
    SetShown(binCanvas, true);
}

void GameLogic::CloseBinCanvas() {
    SetShown(binCanvas, false);
}

void GameLogic::CloseCanvases() {
    CloseBinCanvas();
    CloseInvestmentCanvas();
}

void GameLogic::OpenTutorial() {
    SetShown(tutorialCanvas, true);
}

void GameLogic::CloseTutorial() {
    SetShown(tutorialCanvas, false);
}

// Two separate flags are set: the one on the cards now on the table, and the game's own, which
// makes DealCards return at once.
void GameLogic::GameOver() {
    BlockCards();
    isGameOver = true;
}

void GameLogic::RestartFromAd() {
    isGameOver = false;
    if (!HasTableCards()) {
        StartRoutine(DealCards());
    }
}

void GameLogic::BlockCards() {
    for (const auto& h : cardsOnDeck) {
        if (h) {
            h->isGameOver = true;
        }
    }
}

void GameLogic::UnblockCards() {
    for (const auto& h : cardsOnDeck) {
        if (h) {
            h->isGameOver = false;
        }
    }
}

// Deals one slot, or with fullRow all of them, dealTime seconds apart.
engine::Routine GameLogic::DealingPitch(int pos) {
    if (pos != fullRow) {
        DealPitch(pos);
        CardFX();
        co_return;
    }
    for (std::size_t i = 0; i < pitchCardPos.size(); ++i) {
        DealPitch(static_cast<int>(i));
        CardFX();
        // CardAt counts in cardsOnDeck, not in slots, so the two agree only when the row starts on
        // an empty list and no slot before this one was left without a card.
        if (CardLogic* card = CardAt(i)) {
            card->UnlockMovement();
        }
        co_await engine::WaitSeconds(dealTime);
    }
}

void GameLogic::DealPitch(int pos) {
    if (pos < 0 || pos >= static_cast<int>(pitchCardPos.size())) {
        return;
    }
    engine::Entity* slot = pitchCardPos[static_cast<std::size_t>(pos)];
    if (slot == nullptr) {
        return;
    }
    // A long game can deal every record; the table keeps filling from the full list, less the
    // records of companies still in play, which must never be dealt twice.
    if (pitches.empty()) {
        // With 2 records left for 3 slots, the third slot refills here. The two companies just
        // dealt are already in the scene, so DropRecordsInPlay keeps their records out.
        pitches = savedPitchReferences;
        DropRecordsInPlay();
    }
    if (pitches.empty()) {
        return;
    }
    engine::Scene& scene = GetScene();
    const std::size_t k = scene.Random().Index(pitches.size());
    engine::Entity& card = scene.Instantiate(companyCard, dealPos);
    engine::Entity& company = scene.Instantiate(objToSpawn, slot);
    if (Startup* startup = company.GetComponent<Startup>()) {
        // The company gets its record before AddPitch hands it to the card, since the card copies
        // its pitch terms from the company.
        startup->SetStartupInfo(pitches[k]);
    }
    CardLogic* cardLogic = card.GetComponent<CardLogic>();
    if (cardLogic != nullptr) {
        cardLogic->AddPitch(company, slot->Position());
    }
    company.SetParent(&card);
    // Taking the record out keeps it from being drawn again in this row; DropRecordsInPlay
    // otherwise runs only at the start of a hand or on a refill.
    pitches.erase(pitches.begin() + static_cast<std::ptrdiff_t>(k));
    if (cardLogic != nullptr) {
        cardsOnDeck.push_back(cardLogic->GetHandle<CardLogic>());
    }
}

engine::Routine GameLogic::DealingRejectedPitches() {
    for (std::size_t i = 0; i < pitchCardPos.size(); ++i) {
        DealRejectedPitch(static_cast<int>(i));
        if (CardLogic* card = CardAt(i)) {
            card->UnlockMovement();
        }
        CardFX();
        co_await engine::WaitSeconds(dealTime);
    }
}

// Deals a company from the pile again. Unlike DealPitch it creates only the card; the company is
// the same object as before, with the state it has gathered.
void GameLogic::DealRejectedPitch(int i) {
    if (i < 0 || i >= static_cast<int>(pitchCardPos.size())) {
        return;
    }
    engine::Entity* slot = pitchCardPos[static_cast<std::size_t>(i)];
    if (slot == nullptr) {
        return;
    }
    // Repeated for each card because companies can go during the waits between slots, and the
    // handle drawn below is dereferenced without a check.
    engine::DropDead(rejectedPitches);
    if (rejectedPitches.empty()) {
        return;
    }
    engine::Scene& scene = GetScene();
    const std::size_t k = scene.Random().Index(rejectedPitches.size());
    engine::Entity& card = scene.Instantiate(companyCard, dealPos);
    engine::Entity& company = *rejectedPitches[k].Get();
    company.SetParent(&card);
    CardLogic* cardLogic = card.GetComponent<CardLogic>();
    if (cardLogic != nullptr) {
        cardLogic->AddPitch(company, slot->Position());
    }
    rejectedPitches.erase(rejectedPitches.begin() + static_cast<std::ptrdiff_t>(k));
    // Tells HandBack to return this company to the pile, not its record to the pool, if the game
    // is saved while the card is on the table.
    reofferedPitches_.push_back(company.GetHandle());
    if (cardLogic != nullptr) {
        cardsOnDeck.push_back(cardLogic->GetHandle<CardLogic>());
    }
    if (UICompanyCard* face = card.GetComponent<UICompanyCard>()) {
        face->MarkReoffered();
    }
    if (Startup* startup = company.GetComponent<Startup>(); startup && startup->turnsLeft <= 1) {
        // A company with 1 turn left goes up to 2; one with 2 or more keeps its count.
        startup->turnsLeft += 1;
    }
}

void GameLogic::ProgressRejectedPitches() {
    // Walks a copy, so the loop stays valid if ageing a company changes the pile.
    const std::vector<engine::Handle<engine::Entity>> walk = rejectedPitches;
    for (const auto& h : walk) {
        if (!engine::IsLive(h)) {
            auto dead = std::find_if(rejectedPitches.begin(), rejectedPitches.end(),
                                     [](const auto& e) { return !engine::IsLive(e); });
            if (dead != rejectedPitches.end()) {
                rejectedPitches.erase(dead);
            }
            break;
        }
        if (Startup* startup = h->GetComponent<Startup>()) {
            startup->ProgressTime();
        }
    }
}

engine::Routine GameLogic::ClearDeck() {
    co_await engine::NextFrame();
    if (isTutorialOverride) {
        // Runs from the back, so erasing an entry does not shift those still to be visited.
        for (std::size_t i = cardsOnDeck.size(); i-- > 0;) {
            if (!cardsOnDeck[i]) {
                cardsOnDeck.erase(cardsOnDeck.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    // Negative can lead to a card being taken off cardsOnDeck, which would upset a loop over the
    // list itself. The copy also leaves out cards dealt while this routine waits.
    const std::vector<engine::Handle<CardLogic>> table = cardsOnDeck;
    for (const auto& h : table) {
        if (!h) {
            co_await engine::NextFrame();
            continue;
        }
        h->Negative();
    }
    CloseCanvases();
}

void GameLogic::CardFX() {
    if (cardDealClip.empty()) {
        return;
    }
    PlayDealSFX();
}

void GameLogic::PlayDealSFX() {
    if (audio_ != nullptr) {
        audio_->SetVolume(SfxVolume());
    }
    PlayRandomCardClip();
}

void GameLogic::SaveAllLists() {
    if (!isLoaded || isTutorialOverride) {
        return;
    }
    SaveArchive saving = SaveArchive::Saving(GetScene().Saves());
    Persist(saving);
}

void GameLogic::LoadAllLists() {
    // Emptied first, so nothing from before the load is mixed with what the save holds. An empty
    // pool after loading falls back to the full list, and DealCards then drops the records still
    // in play.
    pitches.clear();
    rejectedPitches.clear();
    SaveArchive loading = SaveArchive::Loading(GetScene());
    Persist(loading);
    if (pitches.empty()) {
        pitches = savedPitchReferences;
    }
    Startup::AdoptRestored(rejectedPitches, GetEntity());
}

// Fills pool and pile as if the hand had not been dealt, leaving the real lists alone. With 40
// records in the pool and 3 fresh pitches on the table, 43 are saved. Companies already bought or
// already in the pile are skipped, so none is stored twice.
void GameLogic::HandBack(std::vector<const SO_StartupData*>& pool, engine::EntityList& pile) const {
    pool = pitches;
    pile = rejectedPitches;
    for (const auto& card : cardsOnDeck) {
        engine::Entity* company = card ? card->startupObject.Get() : nullptr;
        const Startup* startup = company != nullptr ? company->GetComponent<Startup>() : nullptr;
        if (startup == nullptr || startup->inPortfolio || engine::Contains(pile, *company)) {
            continue;
        }
        if (engine::Contains(reofferedPitches_, *company)) {
            pile.push_back(company->GetHandle());
        } else if (startup->companyData != nullptr &&
                   std::find(pool.begin(), pool.end(), startup->companyData) == pool.end()) {
            pool.push_back(startup->companyData);
        }
    }
}

// Serves saving, loading and showing, so a field's key and order are written once. Only saving
// uses the handed-back copies; the other two work on the real lists.
void GameLogic::Persist(SaveArchive& a) {
    a.Field(keys::Turns, "turns", turns);
    std::vector<engine::RecordRef> pool;
    engine::EntityList pile;
    if (a.IsSaving()) {
        // The hand on the table is given back to where it was dealt from: a game resumed from
        // this save deals a fresh hand, and no company is lost on a card or kept in two places.
        std::vector<const SO_StartupData*> records;
        HandBack(records, pile);
        for (const SO_StartupData* p : records) {
            if (p != nullptr) {
                pool.push_back(p->StoredRef());
            }
        }
    }
    if (a.Records(keys::Pitches, pool)) {
        pitches.clear();
        for (const engine::RecordRef& ref : pool) {
            const SO_StartupData* record = nullptr;
            // Records are stored by id and found again, first in this scene's own list, then in
            // the content library.
            for (const SO_StartupData* p : savedPitchReferences) {
                if (p != nullptr && p->Id() == ref.id) {
                    record = p;
                    break;
                }
            }
            if (record == nullptr && contentLibrary != nullptr) {
                record = contentLibrary->FindStartup(ref.id);
            }
            // A record the game no longer has cannot be dealt; it is left out of the pool.
            if (record != nullptr) {
                pitches.push_back(record);
            }
        }
    }
    // While loading, the archive is given the member itself, not a copy, so the restored pile
    // lands in rejectedPitches, where LoadAllLists expects it.
    a.Entities(keys::RejectedPitches, "rejectedPitches", a.IsSaving() ? pile : rejectedPitches,
               GetEntity());
}

// Null both past the end of the list and for a card that is gone, so callers need one check.
CardLogic* GameLogic::CardAt(std::size_t i) const {
    return i < cardsOnDeck.size() ? cardsOnDeck[i].Get() : nullptr;
}

void GameLogic::PlayRandomCardClip() {
    if (audio_ == nullptr || cardDealClip.empty()) {
        return;
    }
    // One clip needs no draw, which keeps scripted draws in tests about the game's choices.
    std::size_t pick = 0;
    if (cardDealClip.size() > 1) {
        pick = GetScene().Random().Index(cardDealClip.size());
    }
    audio_->PlayOneShot(cardDealClip[pick], 1.0f);
}

// Read from the preferences on each use rather than stored, so a changed setting is heard with the
// next card sound.
float GameLogic::SfxVolume() const {
    return StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume);
}

// Tests for live cards, not for an empty list, because cardsOnDeck can still hold handles of cards
// that are gone.
bool GameLogic::HasTableCards() const {
    return std::any_of(cardsOnDeck.begin(), cardsOnDeck.end(),
                       [](const auto& h) { return static_cast<bool>(h); });
}

}  // namespace game
