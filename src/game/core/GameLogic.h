#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EntityList.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Entity;
class Label;
}  // namespace engine

namespace game {

class CardLogic;
class ContentLibrary;
class Portfolio;
class RandomEventManager;
class SaveArchive;
class SectorManager;
class SO_StartupData;
class StoryController;
class TutorialHooks;

// Runs the main game: starts play for a new or a saved firm, counts turns, ends a turn when the
// player has acted, clears the table and deals the next hand (a row of new pitches, the rejected
// pile again, a random event or a story). It also shows the panels the card gestures open.
class GameLogic : public engine::Component {
public:
    // Deal states of the current hand (gameState).
    static constexpr int stateNewPitches = 1;
    static constexpr int stateRandomEvent = 2;
    static constexpr int stateRejectedPitches = 3;
    static constexpr int stateStory = 4;
    // DealingPitch(fullRow) deals a card on every slot.
    static constexpr int fullRow = 5;

    // The pitch pool: records not dealt yet. A broke company's record comes back.
    std::vector<const SO_StartupData*> pitches;
    // Every pitch record, set with the scene; a new game's pool is a copy of it.
    std::vector<const SO_StartupData*> savedPitchReferences;
    // Companies turned down: children of this entity, stepped every turn, dealt again later.
    std::vector<engine::Handle<engine::Entity>> rejectedPitches;
    // The table: every dealt card not yet removed, in deal order.
    std::vector<engine::Handle<CardLogic>> cardsOnDeck;
    // The pitch slots (world places), set with the scene; at least three.
    std::vector<engine::Entity*> pitchCardPos;
    // Where new cards appear before they travel to their slot.
    engine::Entity* dealPos = nullptr;
    float dealTime = 0.5f;  // seconds between two cards of a row
    int rejectIndex = 0;
    // Turns played: the turn cycle keeps the count and its save key; the firm reads it.
    int turns = 0;
    int storyTurns = 3;
    int randomsInARow = 0;
    int gameState = stateNewPitches;
    bool isPitchOpen = false;
    bool isPlaying = false;
    bool isGameOver = false;
    bool isNewGame = true;
    bool isLoaded = false;
    // Must be set before the entity is created: it is read on creation.
    bool isTutorialOverride = false;

    // Template names: the pitch card (carries CardLogic) and the company (Startup, CompanyTeam).
    std::string companyCard = "PitchCard";
    std::string objToSpawn = "Company";

    engine::Entity* pitchCanvas = nullptr;
    engine::Entity* investmentCanvas = nullptr;
    engine::Entity* binCanvas = nullptr;
    // On the bin, which rejection of the turn letting go would be ("1 of 2 rejections").
    engine::Label* binCountText = nullptr;
    engine::Entity* tutorialCanvas = nullptr;

    // Clip names of the sound library; each card sound picks one at random.
    std::vector<std::string> cardDealClip;
    // When not empty, opening the pitch deck plays a shuffle.
    std::string canvasOpenClip;

    Portfolio* portfolio = nullptr;
    SectorManager* sectorManager = nullptr;
    RandomEventManager* randomEventManager = nullptr;
    StoryController* storyController = nullptr;
    TutorialHooks* manTutorial = nullptr;
    // Designer value: resolves the saved pitch pool back to records.
    const ContentLibrary* contentLibrary = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void StartGame();
    engine::Routine DealCards();
    void ProgressTurn();
    void ChangeGameState(int gameStatus);
    // An event or a story hand that finds nothing to deal (an empty pool) is a row of new
    // pitches instead; no turn passes.
    void DealPitchesInstead();

    void RejectPitchNoInvest();
    void RejectPitch(engine::Entity& pitchRef);
    void BrokePitch(const SO_StartupData* brokePitchRef);
    void RemoveCardOnDeck(CardLogic& cl);

    void OpenPitchCanvas();
    void ClosePitchCanvas();
    void OpenInvestmentCanvas();
    void CloseInvestmentCanvas();
    void OpenBinCanvas();
    void CloseBinCanvas();
    void CloseCanvases();
    void OpenTutorial();
    void CloseTutorial();

    void GameOver();
    void RestartFromAd();
    void BlockCards();
    void UnblockCards();

    engine::Routine DealingPitch(int pos);
    void DealPitch(int pos);
    engine::Routine DealingRejectedPitches();
    void DealRejectedPitch(int i);
    void ProgressRejectedPitches();
    engine::Routine ClearDeck();

    void CardFX();
    void PlayDealSFX();

    void SaveAllLists();
    void LoadAllLists();
    // The records of the companies in play (on the table, in the pile, held, or waiting for
    // their notice); a company that has left through an exit no longer counts.
    std::set<const SO_StartupData*> RecordsInPlay() const;
    // What the pool and the pile would be with the hand on the table given back: a fresh pitch's
    // record to the pool, a company offered again to the pile.
    void HandBack(std::vector<const SO_StartupData*>& pool, engine::EntityList& pile) const;
    // The turn count, the pitch pool and the rejected pile, under their save keys.
    void Persist(SaveArchive& a);

protected:
    void OnCreate() override;
    void OnActivate() override;
    // Writes its share of the save (pausing and quitting write a checkpoint too).
    void OnCheckpoint() override;

private:
    // The card at position i of the table, or null.
    CardLogic* CardAt(std::size_t i) const;
    void PlayRandomCardClip();
    float SfxVolume() const;
    bool HasTableCards() const;

    // Takes the records of companies in play out of the pool.
    void DropRecordsInPlay();

    engine::AudioSource* audio_ = nullptr;
    // The companies of this hand dealt again from the rejected pile.
    engine::EntityList reofferedPitches_;
};

}  // namespace game
