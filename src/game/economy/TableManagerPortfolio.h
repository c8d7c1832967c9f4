#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {
class Animator;
class Button;
class Entity;
class Label;
class Slider;
}  // namespace engine

namespace game {

class BoardGame;
class Portfolio;
class Startup;
class TutorialHooks;
class UI_PortfolioDeck;

// The portfolio screen: the table of held companies and the table of those that have left,
// each row opening the company's deck view, and the follow-on panel that tops up a company
// running out of runway. The panel's slider offers a ladder of extra stakes, each buying a turn
// of runway at the company's price per percent; the firm pays from its cash, and a top-up that
// leaves it owning half the company or more hands the company to the gauntlet.
class TableManagerPortfolio : public engine::Component {
public:
    // A top-up to this share or beyond puts the firm in charge of the company.
    static constexpr float controllingShare = 0.5f;
    static constexpr const char* closeState = "ReinvestPanelClose";
    static constexpr const char* refusalText = "Insufficient funds!";

    // Looked up on creation.
    Portfolio* portfolio = nullptr;
    BoardGame* boardGame = nullptr;
    // Set with the tutorial scene only.
    TutorialHooks* manTutorial = nullptr;

    // Designer values: the two row factories (each root carries its row component), the two
    // list containers, the two deck views, and the follow-on panel with its widgets.
    engine::Template portfolioRowTemplate;
    engine::Template exitRowTemplate;
    engine::Entity* activeContent = nullptr;
    engine::Entity* exitContent = nullptr;
    engine::Entity* portfolioDeck = nullptr;
    engine::Entity* exitCardDeck = nullptr;
    engine::Entity* investPanel = nullptr;
    engine::Animator* reinvestAnim = nullptr;
    engine::Slider* investSlider = nullptr;
    engine::Button* investButton = nullptr;
    engine::Label* titleText = nullptr;
    engine::Label* growthText = nullptr;
    engine::Label* investText = nullptr;
    engine::Label* roundsUpText = nullptr;
    // What the lists say while they have no row; may be unassigned.
    engine::Entity* activeEmptyNote = nullptr;
    engine::Entity* exitEmptyNote = nullptr;

    // The follow-on panel's state: the company, its runway steps, the ladder of stakes (empty
    // while closed), the price of one percent and of the selected option.
    engine::Handle<Startup> iStartup;
    int maxRunway = 0;
    std::vector<float> points;
    float valuePerPoint = 0.0f;
    float cost = 0.0f;
    std::string totalInvestmentCost;

    void VisitFields(engine::FieldVisitor& v) override;
    bool IsManager() const override { return true; }

    void RefreshList();
    void OpenInvestPanel(Startup& startup);
    void ValueChangeCheck();
    // Bound to the panel's invest button and to its close control.
    void ReInvest();
    void ClosePanel();
    void OpenPortfolioDeck(Startup& item);
    void OpenExitDeck(Startup& item);

    // The option the slider is on (halves to even), and the stake it offers (0 outside the
    // ladder).
    int SelectedOption() const;
    float SelectedStake() const;
    bool IsPanelOpen() const;
    // Whether the panel is taking a purchase now (open, not closing or refusing).
    bool IsTakingOrders() const { return isTakingOrders_; }
    // The deck views' components.
    UI_PortfolioDeck* HeldDeck() const;
    UI_PortfolioDeck* ExitDeck() const;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnUpdate() override;

private:
    void SetPoints();
    void ShowOption();
    void EndPanel();
    engine::Routine ClosingPanel(int opening);
    engine::Routine Refusing(int opening);
    void FocusSlider();

    bool isTakingOrders_ = false;
    // Which opening of the panel a delayed close belongs to: a close started for one company
    // never takes away the panel opened since for another.
    int openings_ = 0;
};

}  // namespace game
