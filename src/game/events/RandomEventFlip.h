#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

class GameLogic;

// Turns a company event's card over to its outcome. The card's own first answer spins it
// (CardLogic::SpinCard); the guided game moves an event on without a swipe, and then this turns
// the card, so the outcome is face up whoever answered. A card is turned once: an event card
// shows its outcome on the back until it leaves the table.
class RandomEventFlip : public engine::Component {
public:
    static constexpr const char* flipTrigger = "FlipRandomCard";

    // The animation controller of the event card in play; isRun once it has been turned.
    engine::Animator* anim = nullptr;
    bool isRun = false;

    void VisitFields(engine::FieldVisitor& v) override;

    // A new event card is on the table: takes the controller of the first dealt card it finds.
    void Arm();
    // The event shows its outcome: turns the card unless it has turned already.
    void OnStateEnter();

protected:
    void OnCreate() override;

private:
    GameLogic* gameLogic_ = nullptr;
};

}  // namespace game
