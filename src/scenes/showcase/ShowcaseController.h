#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"

namespace engine {
class Entity;
class Label;
class Rigidbody;
class Animator;
class AudioSource;
}  // namespace engine

namespace scenes {

class ShowcaseCard;
class ShowcaseLamp;

// The showcase's one manager: what its buttons, slider and text input do, and the fields the
// headless driver prints. The builder hands it the entities it drives.
class ShowcaseController : public engine::Component {
public:
    // Wired by the builder.
    engine::Entity* panel = nullptr;  // the notices panel that slides in and out
    engine::Label* panelButtonLabel = nullptr;
    engine::Label* cashLabel = nullptr;
    engine::Animator* cashAnimator = nullptr;
    engine::Label* stakeLabel = nullptr;
    engine::Label* firmLabel = nullptr;
    engine::Entity* investButton = nullptr;
    engine::Rigidbody* ball = nullptr;
    ShowcaseLamp* lamp = nullptr;
    std::vector<ShowcaseCard*> cards;
    engine::Vec2 deckPlace;  // world units: where dealt cards come from

    // The designer's numbers.
    float roundSize = 500000.0f;  // pounds: the round the stake slider buys a share of
    float startingCash = 250000.0f;
    float kickUp = 6.5f;        // world units per second given to the ball upwards
    float kickSideways = 3.6f;  // at most, towards the goal, drawn from the random source

    // Bound to the controls.
    void Invest();
    void Pass();
    void TogglePanel();
    void Kick();
    void Deal();
    void SetStake(float fraction);
    void SetFirmName(const std::string& name);

    float Cash() const { return cash_; }
    bool IsPanelOpen() const { return isPanelOpen_; }
    int Kicks() const { return kicks_; }
    float Stake() const { return stake_; }

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Routine DealInTurn();
    void PlaySound(const std::string& clip, float volume = 0.5f);
    void ShowCash();
    void ShowStake();

    engine::AudioSource* audio_ = nullptr;
    float cash_ = 0.0f;
    float stake_ = 0.2f;
    std::string firmName_;
    bool isPanelOpen_ = false;
    int investments_ = 0;
    int passes_ = 0;
    int kicks_ = 0;
    int deals_ = 0;
    std::string lastSound_;
};

}  // namespace scenes
