#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Button;
class Entity;
class Label;
}  // namespace engine

namespace game {

class SaveArchive;
class Startup;
class TableManagerPortfolio;
class UI_InvestmentNotice;
class UI_PortfolioDeck;

// The firm's stock of boosts, won at level-ups and spent on portfolio companies: product pivots,
// exit mentors, incubator places, management training and market experts. The boost panel,
// opened from a company's deck view, picks a kind and applies it to the company on show; a
// banner announces every boost applied.
class PowerUps : public engine::Component {
public:
    static constexpr int kindCount = 5;
    static constexpr int pivotKind = 0;
    static constexpr int exitKind = 1;
    static constexpr int incubatorKind = 2;
    static constexpr int teamKind = 3;
    static constexpr int marketKind = 4;
    static constexpr const char* openState = "PowerupMenuOpen";
    static constexpr const char* closeState = "PowerupMenuClose";
    static constexpr const char* bannerState = "BannerPowerupOpen";
    // Seconds a panel opened without a company stays up, and the wait set after it closes.
    static constexpr float openWait = 3.0f;
    static constexpr float closedWait = 4.0f;

    // One kind of boost as the panel names it and the banner announces it.
    struct Kind {
        const char* name;
        const char* bannerTitle;
        const char* bannerBody;
        const char* bannerEffect;
    };
    static const Kind& KindAt(int index);

    int pivotBoosts = 1;
    int exitBoosts = 1;
    int valueBoosts = 1;
    int teamBoosts = 1;
    int marketBoosts = 1;
    int boostIndex = 0;
    engine::Handle<Startup> startup;
    bool isPortfolio = false;
    float waitTime = openWait;
    bool isNewGame = false;
    // Must be set before the entity is created: it is read on creation.
    bool isTutorialOverride = false;

    // Designer values, each may be unassigned: the counter labels, the panel with its boost
    // area, buttons, animation and the selected kind's name, and the banner.
    engine::Label* pivotCount = nullptr;
    engine::Label* exitCount = nullptr;
    engine::Label* valueCount = nullptr;
    engine::Label* teamCount = nullptr;
    engine::Label* marketCount = nullptr;
    engine::Entity* powerupPanel = nullptr;
    engine::Entity* boostPanel = nullptr;
    engine::Entity* acceptButton = nullptr;
    engine::Entity* rejectButton = nullptr;
    engine::Animator* anim = nullptr;
    engine::Label* boostText = nullptr;
    // Why the selected kind can or cannot be spent on the company ("2 left", "None left").
    engine::Label* statusText = nullptr;
    engine::Entity* bannerObject = nullptr;
    engine::Animator* bannerAnim = nullptr;
    engine::Label* bannerTitle = nullptr;
    engine::Label* bannerBody = nullptr;
    engine::Label* bannerEffect = nullptr;
    // The two deck views the panel acts for, set with the scene; portDeck is the one in use.
    UI_PortfolioDeck* activeDeck = nullptr;
    UI_PortfolioDeck* exitDeck = nullptr;
    UI_PortfolioDeck* portDeck = nullptr;
    // Looked up when the panel first opens.
    TableManagerPortfolio* tableMan = nullptr;
    // What the table's banner says when the W key grants a boost of each kind.
    std::string grantedMessage = "Boosts granted: one more of each kind";
    // Looked up on creation; a scene without the table's banner grants them silently.
    UI_InvestmentNotice* banner = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    // Bound to the boost buttons of the deck views: the held deck (true) or the exit deck.
    void OpenBoosts(bool isActive);
    // Bound to the five kind buttons.
    void ChangeBoost(int index);
    // Bound to the accept button: applies the selected kind to the company on show.
    void PickBoost();
    // The deck view closing its company, and the panel's own close control.
    void CloseBoosts();
    void OpenPanel();
    // Adds a level-up gift to the counters, in the gift's order (exit, incubator, pivot, team,
    // market).
    void LevelUpBoosts(int exit, int value, int pivot, int team, int market);
    void Refresh();
    void SaveBoosts();
    void LoadBoosts();
    // The five counters, under their save keys.
    void Persist(SaveArchive& a);

    // The counter of a kind (null outside 0 to 4), and its count (0 outside).
    int* CounterOf(int index);
    int CountOf(int index) const;
    // Whether a kind would change the company now: a counter to spend, and for the three
    // one-off kinds a company that does not have it yet.
    bool CanApply(int index) const;
    bool IsPanelShown() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    // Writes its share of the save (pausing and quitting write a checkpoint too).
    void OnCheckpoint() override;

private:
    void Apply(int index, Startup& company);
    void ShowChoice();
    void ClosePanel();
    engine::Routine PutPanelAway(int opening);
    int openings_ = 0;
};

}  // namespace game
