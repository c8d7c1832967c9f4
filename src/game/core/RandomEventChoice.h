#pragma once

#include "game/core/CardKindHandler.h"

namespace game {

class CardLogic;

// A random company event takes two answers. The first flips the card to the result the event
// manager chose for it, and the card goes back to its place; half a second later it can be
// swiped again, and the second answer dismisses the result: the card flies down off the table.
// The manager hears both.
class RandomEventChoice : public CardKindHandler {
public:
    RandomEventChoice(CardLogic& card, CardChoiceHandler& owner) : card_(card), owner_(owner) {}

    void Positive() override;
    void Negative() override;

private:
    void Answer(bool isPositive);

    CardLogic& card_;
    CardChoiceHandler& owner_;
};

}  // namespace game
