#pragma once

#include "game/core/CardChoiceHandler.h"

namespace game {

// The rules of one kind of card on the table. The card turns the player's gestures into these
// calls and leaves the rest to its kind's handler, which usually hands the answer on to the
// manager that owns the card's content (that manager's own CardChoiceHandler).
//
// A side card takes one answer: the card ignores every swipe after the first and calls
// Positive or Negative once. A kind that takes a second answer releases the card again.
class CardKindHandler : public CardChoiceHandler {
public:
    // A tap on the card. Most kinds ignore it.
    virtual void Tap() {}
    // The card let go below the table. Only a pitch can be thrown away like this.
    virtual void Reject() {}
};

}  // namespace game
