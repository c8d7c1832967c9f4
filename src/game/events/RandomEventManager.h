#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/CardChoiceHandler.h"
#include "game/events/EventNoticeSource.h"

namespace engine {
class Entity;
class Label;
}  // namespace engine

namespace game {

class CardLogic;
class GameLogic;
class GauntletLauncher;
class NoticeManager;
class Portfolio;
class RandomEventFlip;
class SectorManager;
class SO_GlobalEvent;
class SO_RandomEvent;
class Startup;
class TutorialHooks;
class UI_GlobalEvent;
class UI_RandomEvent;

// Deals the hands that are events: a company event that strikes one company of the portfolio,
// answered in two steps with a roll for each, or a global market event in which whole sectors
// boom or crash. It applies the outcome before the turn ends and writes the notice that
// announces it at the start of the next turn. It lives on the turn cycle's entity.
class RandomEventManager : public engine::Component,
                           public CardChoiceHandler,
                           public EventNoticeSource {
public:
    // Effect codes of a company event's outcome; 4 and any code outside the table do nothing.
    static constexpr int effectNothing = 0;
    static constexpr int effectBreak = 1;
    static constexpr int effectBoost = 2;
    static constexpr int effectGauntlet = 3;
    static constexpr int effectBoostedExit = 5;
    static constexpr int effectHalfValue = 6;
    static constexpr int effectChangeTeam = 7;
    static constexpr int effectProductFit = 8;
    static constexpr int effectLoseRunway = 9;
    // Outcome rolls (success).
    static constexpr int rollFailure = 1;
    static constexpr int rollSuccess = 2;
    // Steps of the guided game that script the events.
    static constexpr int tutorialCompanyStep = 19;
    static constexpr int tutorialGlobalStep = 20;

    // The pools, set with the scene from the content.
    std::vector<const SO_RandomEvent*> randomEvents;
    std::vector<const SO_GlobalEvent*> globalEvents;

    // The event in play.
    const SO_RandomEvent* randomEvent = nullptr;
    std::vector<std::string> affectedSectors;
    engine::Handle<Startup> affectedCompany;
    std::string affectedThing;
    engine::Handle<CardLogic> cardLogic;
    engine::Handle<UI_RandomEvent> ui_randomEvent;
    engine::Handle<UI_GlobalEvent> ui_globalEvent;

    // Designer values: the choice labels beside the table and their markers, the panel that
    // holds them, the two card templates, and where cards are made and come to rest.
    engine::Entity* leftSelect = nullptr;
    engine::Entity* rightSelect = nullptr;
    engine::Label* leftText = nullptr;
    engine::Label* rightText = nullptr;
    engine::Entity* canvas = nullptr;
    std::string cardTemplate = "RandomEventCard";
    std::string globalTemplate = "GlobalEventCard";
    engine::Entity* dealPos = nullptr;
    engine::Entity* randomPos = nullptr;
    // Turns a card over to its outcome when the event moves on without the card's own swipe.
    RandomEventFlip* randomEventFlip = nullptr;

    int actionIndex = 0;
    int cardIndex = 0;
    bool isPlaying = false;
    bool isSelected = false;
    int sideChosen = 0;
    int success = rollFailure;
    bool isSuccess = false;
    bool isCompany = false;
    int effect = effectNothing;
    // Must be set before the entity is created: it is read on creation.
    bool isTutorialOverride = false;

    // Looked up on creation.
    GameLogic* gameLogic = nullptr;
    NoticeManager* noticeManager = nullptr;
    SectorManager* sectorManager = nullptr;
    Portfolio* portfolio = nullptr;
    GauntletLauncher* boardGame = nullptr;
    TutorialHooks* manTutorial = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    // Deals a new event at step 0, or moves the one in play on (steps 1 and 2).
    void DealRandomEvent();
    // The right and the left answer; a global event takes either as its one answer.
    void Positive() override;
    void Negative() override;

    void AfterEffect();
    void GlobalEventLaunched();
    void NothingHappens();
    void BreakCompany();
    void BoostCompany();
    void GauntletGame();
    void BoostedExit();
    void HalfValue();
    void ChangeTeam();
    void ProductFitRoll();
    void LoseRunway();

    void UpdateChoices();
    void MakeCard();
    void MakeGlobalEvent();
    void PlayCardSFX();

    // What the dealt card is, as the state dump names it: "event", "global", or "" between
    // events.
    const char* DealtKind() const;

protected:
    void OnCreate() override;

private:
    void Choose(int side);
    // Picks the kind of the new event and the company it strikes; false when nothing can be
    // dealt.
    bool ChooseEvent();
    // The companies of the portfolio that are still trading.
    std::vector<Startup*> TradingCompanies() const;
    void ShowChoices(bool show);
    // Writes the notice for the company struck and queues it.
    void CompanyNotice(const std::string& title, const std::string& first,
                       const std::string& second);
    void HandBack();
};

}  // namespace game
