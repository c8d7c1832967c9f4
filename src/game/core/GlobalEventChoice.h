#pragma once

#include "game/core/CardKindHandler.h"

namespace game {

class CardLogic;

// A global market event has one outcome: a tap or a swipe either way launches it. The card
// flies down off the table and the event manager hears a positive answer.
class GlobalEventChoice : public CardKindHandler {
public:
    GlobalEventChoice(CardLogic& card, CardChoiceHandler& owner) : card_(card), owner_(owner) {}

    void Positive() override { Launch(); }
    void Negative() override { Launch(); }
    void Tap() override;

private:
    void Launch();

    CardLogic& card_;
    CardChoiceHandler& owner_;
};

}  // namespace game
