#include "game/core/GlobalEventChoice.h"

#include "game/core/CardLogic.h"

namespace game {

// Through the card, so that a tap counts as the card's one answer.
void GlobalEventChoice::Tap() {
    card_.Positive();
}

void GlobalEventChoice::Launch() {
    card_.LeaveTable(CardLogic::bottomExit);
    owner_.Positive();
}

}  // namespace game
