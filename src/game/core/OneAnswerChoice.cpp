#include "game/core/OneAnswerChoice.h"

#include "game/core/CardLogic.h"

namespace game {

// The card leaves the table before the manager hears the answer, which may end the turn.
void OneAnswerChoice::Positive() {
    card_.LeaveTable(CardLogic::bottomExit);
    owner_.Positive();
}

void OneAnswerChoice::Negative() {
    card_.LeaveTable(CardLogic::bottomExit);
    owner_.Negative();
}

}  // namespace game
