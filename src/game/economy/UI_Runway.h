#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Label;
}  // namespace engine

namespace game {

class Portfolio;

// Beside the cash read-out: what the firm pays every turn and how many turns its cash lasts at
// that rate. When the cash covers fewer than warningTurns turns the pill turns red, its line
// says how close the end is, and a warning sounds once each time the cash falls that low.
class UI_Runway : public engine::Component {
public:
    static constexpr int warningTurns = 3;
    // Longer runways read "99+ turns": the figure matters only when it is short.
    static constexpr int longRunway = 99;
    // No running costs: the cash lasts for ever.
    static constexpr int unlimited = -1;

    // Shown now: the costs, the turns the cash covers (unlimited without costs), the warning.
    float runningCosts = 0.0f;
    int turnsCovered = unlimited;
    bool isWarning = false;

    // Designer values: the pill, its two lines, its pulse and colours, and the warning sound
    // (played through the AudioSource on this entity, if any).
    engine::Image* pill = nullptr;
    engine::Label* costsText = nullptr;
    engine::Label* runwayText = nullptr;
    engine::Animator* pulse = nullptr;
    engine::Colour calmColour{};
    engine::Colour warningColour{};
    std::string warningClip = "warning/runway";

    // Looked up on creation.
    Portfolio* portfolio = nullptr;

    // Whole turns of `costs` the cash pays before it would fall below zero (a cash of exactly
    // 0 is not yet a loss); unlimited when nothing is charged.
    static int TurnsCovered(float cash, float costs);
    static std::string CostsLine(float costs);
    static std::string RunwayLine(int turns);
    // In sandbox play the cash never ends the game: what the line says instead.
    static constexpr const char* sandboxLine = "Sandbox: debts written off";

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    // Reads the firm's cash and costs again; called every frame, it changes the labels only
    // when a figure changes.
    void Refresh();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool isShown_ = false;
    float shownCash_ = 0.0f;
    bool wasSandbox_ = false;
};

}  // namespace game
