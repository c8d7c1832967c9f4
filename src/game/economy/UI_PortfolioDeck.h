#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/economy/MoneyDisplay.h"

namespace engine {
class Animator;
class Entity;
class Image;
class Label;
class LineChart;
}  // namespace engine

namespace game {

class CompanyTeam;
class ExitGame;
class GameLogic;
class GO_Sector;
class PowerUps;
class Startup;
class TableManagerPortfolio;
class TutorialHooks;

// The card-style panel of one company the firm holds or has held, opened from a row of the
// portfolio tables: its stage, value and growth, what the firm paid and owns, its market, team,
// model, intellectual property, boosts and traits. The held-companies deck offers a follow-on
// round, the boosts and the exit gauge; the exit deck (isExitDeck) shows what the exit returned.
class UI_PortfolioDeck : public engine::Component {
public:
    engine::Handle<Startup> startup;
    CompanyTeam* companyTeam = nullptr;
    GO_Sector* go_sector = nullptr;
    // Set with the scene.
    bool isExitDeck = false;
    bool pitchClosed = true;
    bool isTutorialOverride = false;
    float value = 0.0f;
    float investedValue = 0.0f;
    float equity = 0.0f;  // percent
    std::string currentValueText;
    std::string investedValueText;
    std::vector<float> marketSize;
    std::vector<int> traitIndexes;
    std::vector<int> ipOwned;

    // Designer values: the labels, pictures and the chart of the panel; any may be unassigned.
    engine::Label* companyName = nullptr;
    engine::Label* stageTitle = nullptr;
    engine::Label* valuePropText = nullptr;
    engine::Label* investedText = nullptr;
    engine::Label* currentValue = nullptr;
    engine::Label* productFit = nullptr;
    engine::Label* returnedText = nullptr;
    engine::Label* roiText = nullptr;
    engine::Label* businessTurns = nullptr;
    engine::Label* modelText = nullptr;
    engine::Label* marketSector = nullptr;
    engine::Label* obtainableMarketText = nullptr;
    engine::Label* marketSizeText = nullptr;
    engine::Label* runwayText = nullptr;
    engine::Label* teamLvl = nullptr;
    engine::Label* ceoFirstName = nullptr;
    engine::Label* ceoLvl = nullptr;
    engine::Label* cooFirstName = nullptr;
    engine::Label* cooLvl = nullptr;
    engine::Label* csoFirstName = nullptr;
    engine::Label* csoLvl = nullptr;
    engine::Image* ceoSpriteR = nullptr;
    engine::Image* cooSpriteR = nullptr;
    engine::Image* csoSpriteR = nullptr;
    engine::Image* ceoSpec = nullptr;
    engine::Image* cooSpec = nullptr;
    engine::Image* csoSpec = nullptr;
    engine::Image* ip1 = nullptr;
    engine::Image* ip2 = nullptr;
    engine::Image* accelerator = nullptr;
    engine::Image* exitExpert = nullptr;
    engine::Image* sectorBoost = nullptr;
    engine::LineChart* chart = nullptr;
    std::vector<std::string> specialitySprites;
    std::vector<std::string> ipImages;
    std::vector<engine::Entity*> traits;
    engine::Animator* pitchCanvasAnim = nullptr;
    // The close control (a button with a Focusable); the deck gives it the keyboard focus.
    engine::Entity* closeControl = nullptr;
    // The exit gauge's panel and its game, set with the scene (the held deck only).
    ExitGame* exitGame = nullptr;

    // Looked up: the turn cycle and the boosts on creation, the tables before the first frame.
    GameLogic* gameLogic = nullptr;
    PowerUps* powerUps = nullptr;
    TableManagerPortfolio* tableManager = nullptr;
    TutorialHooks* manTutorial = nullptr;

    // The held deck is the one the state shows under this class's name; the tables show the
    // exit deck with theirs.
    bool IsManager() const override { return !isExitDeck; }
    void VisitFields(engine::FieldVisitor& v) override;

    void OpenPitch(Startup& Startup);
    void ClosePitch();
    void RefreshLabels();
    void AddValues();
    void AddPowerupIcons();
    void AddTraits();
    void AddTeamDetails();
    // Bound to the deck's buttons.
    void InvestMore();
    void OpenExitGame();
    engine::Routine CloseCanvas();

    // The company on show, or null once it has gone.
    Startup* Company() const { return startup.Get(); }
    bool IsShown() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;
    void OnUpdate() override;

private:
    void TakeKeyboardFocus();

    MoneyDisplay valueDisplay_{MoneyVariant::CompanyDeck};
    MoneyDisplay investedDisplay_{MoneyVariant::CompanyDeck};
    MoneyDisplay returnedDisplay_{MoneyVariant::CompanyDeckReturned};
    // Which opening a close belongs to: a deck opened again while it fades keeps showing.
    int openings_ = 0;
};

}  // namespace game
