#pragma once

#include "game/core/CardChoiceHandler.h"

namespace game {

// The manager that deals a random company event or a global market event as the turn's hand
// and settles its card. The turn cycle finds it by this type; a scene without one deals new
// pitches instead.
class RandomEventDealer : public CardChoiceHandler {
public:
    virtual void DealRandomEvent() = 0;
};

}  // namespace game
