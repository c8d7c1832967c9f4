#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"

namespace engine {
class Animator;
class Entity;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace game {

class GameTabGroup;
class NoticeManager;
class Startup;
class TutorialHooks;
class UI_PortfolioDeck;

// The exit gauge: a one-shot timing game that forces an exit for a company of the portfolio. A
// gauge sweeps up and down between 0 and 100, faster near the top; the first press starts it,
// the second stops it, and where it stops decides the company's fate: a flotation, a sale at
// double value, a sale, half its value lost, or bust. Every win makes the gauge faster and every
// loss slower again.
class ExitGame : public engine::Component {
public:
    static constexpr float topLevel = 100.0f;
    static constexpr float floatLevel = 95.0f;
    static constexpr float doubleLevel = 85.0f;
    static constexpr float acquireLevel = 70.0f;
    static constexpr float halveLevel = 47.0f;
    static constexpr const char* openState = "ExitGameOpen";
    static constexpr const char* closeState = "ExitGameClose";
    // The colour every zone image is lit in.
    static constexpr engine::Colour zoneColour{0.24313726f, 0.8f, 0.09411765f, 1.0f};

    // The sweep speed at a gauge level, with the difficulty factor at 1 (units per second).
    static float ZoneSpeed(float level);

    engine::Handle<Startup> startup;
    float amtPower = 0.0f;
    bool isDirectionUp = true;
    float powerSpeed = 20.0f;
    float winCount = 1.0f;
    bool isActive = false;
    bool isPlayed = false;
    bool gameWon = false;
    // What the last settled play won or lost ("-" until the gauge stops).
    std::string prize = "-";
    // Set on the guided game's own gauge.
    bool isTutorialOverride = false;

    // Designer values: the deck view that opened the gauge, the panel's animation, the gauge,
    // the two buttons, the five zone images and the three labels.
    UI_PortfolioDeck* portfolioDeck = nullptr;
    engine::Animator* anim = nullptr;
    engine::Slider* imagePowerUp = nullptr;
    engine::Entity* openButton = nullptr;
    engine::Entity* closeButton = nullptr;
    engine::Image* iPO = nullptr;
    engine::Image* acquire2 = nullptr;
    engine::Image* acquire = nullptr;
    engine::Image* value = nullptr;
    engine::Image* bust = nullptr;
    engine::Label* companyName = nullptr;
    engine::Label* currentValueT = nullptr;
    engine::Label* prizeText = nullptr;
    engine::Label* textPowerAmount = nullptr;

    // Looked up on creation.
    NoticeManager* noticeManager = nullptr;
    GameTabGroup* gameTabGroup = nullptr;
    TutorialHooks* manTutorial = nullptr;

    bool IsManager() const override { return !isTutorialOverride; }
    void VisitFields(engine::FieldVisitor& v) override;

    void PlayExitGame(Startup& item);
    // Bound to the play button: the first press starts the gauge, the second settles it.
    void StartGauge();
    // Bound to the close button.
    void CloseEnd();
    void ResetGame();
    void ResetCompanyStats();
    void PowerActive();
    void ChangeSpeed();
    void EndGauge();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Routine Closing();
    void Light(engine::Image* zone, const char* prize);
    void Focus(engine::Entity* control);

    bool isClosing_ = false;
};

}  // namespace game
