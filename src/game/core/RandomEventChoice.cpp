#include "game/core/RandomEventChoice.h"

#include "game/core/CardLogic.h"

namespace game {

void RandomEventChoice::Positive() {
    Answer(true);
}

void RandomEventChoice::Negative() {
    Answer(false);
}

void RandomEventChoice::Answer(bool isPositive) {
    const int answered = card_.actionIndex;
    card_.actionIndex += 1;
    if (answered == 0) {
        // Turned before the manager writes the outcome on the back, so that the manager knows
        // the card has turned itself.
        card_.SpinCard();
        isPositive ? owner_.Positive() : owner_.Negative();
        card_.StartRoutine(card_.DelayedRelease());
    } else if (answered == 1) {
        // The card leaves the table before the manager settles the event, which ends the turn.
        card_.LeaveTable(CardLogic::bottomExit);
        isPositive ? owner_.Positive() : owner_.Negative();
    }
}

}  // namespace game
