#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Entity;
class Image;
class Label;
class LineChart;
}  // namespace engine

namespace game {

class CompanyTeam;
class GameLogic;
class GO_Sector;
class Startup;
class TutorialHooks;

// The pitch deck: the panel a tap on a pitch card opens, showing everything about the company
// on offer. Any touch closes it.
class UI_PitchDeck : public engine::Component {
public:
    engine::Handle<engine::Entity> pitch;
    Startup* startup = nullptr;
    CompanyTeam* companyTeam = nullptr;
    GO_Sector* go_sector = nullptr;
    float value = 0.0f;
    float cost = 0.0f;
    float equity = 0.0f;  // percent
    bool pitchClosed = true;
    bool isClosing = false;
    bool isTutorialOverride = false;
    bool blockTouchClose = false;
    bool isMouseOver = false;
    engine::Animator* pitchCanvasAnim = nullptr;

    engine::Label* companyName = nullptr;
    engine::Label* marketSizeText = nullptr;
    engine::Label* obtainableMarketText = nullptr;
    engine::Label* marketSector = nullptr;
    engine::Label* businessTurns = nullptr;
    engine::Label* preMoneyValue = nullptr;
    engine::Label* roundValueText = nullptr;
    engine::Label* equityOffered = nullptr;
    engine::Label* productFit = nullptr;
    engine::Label* companySummary = nullptr;
    engine::Label* burn = nullptr;
    engine::Label* businessModel = nullptr;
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

    // Sprite names, set with the scene: specialism icons by specialism index, and the icons of
    // the intellectual-property kinds 1, 2 and 3.
    std::vector<std::string> specialitySprites;
    std::vector<std::string> ipImages;
    // One badge per trait number, set with the scene.
    std::vector<engine::Entity*> traits;
    std::vector<int> traitIndexes;
    std::vector<int> ipOwned;
    std::vector<float> marketSize;
    // The deck's own chart of the sector's value history.
    engine::LineChart* marketChart = nullptr;

    // The close control (a button with a Focusable); a deck opened from the keyboard gives it
    // the focus.
    engine::Entity* closeControl = nullptr;

    GameLogic* gameLogic = nullptr;
    // Set by the guided game for its own deck.
    TutorialHooks* manTutorial = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void OpenPitch(engine::Entity& pitchRef);
    void ClosePitch();
    void RefreshLabels();
    void AddPowerupIcons();
    void AddTraits();
    engine::Routine CloseCanvas();

    void OnPointerEnter() override { isMouseOver = true; }
    void OnPointerExit() override { isMouseOver = false; }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    // A deck opened from the keyboard takes the focus for its close control and gives it back
    // to the card when it closes.
    void TakeKeyboardFocus();
    void ReturnKeyboardFocus();

    engine::Handle<engine::Entity> focusReturn_;
};

}  // namespace game
