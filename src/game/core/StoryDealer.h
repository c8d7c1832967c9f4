#pragma once

#include "game/core/CardChoiceHandler.h"

namespace game {

// The manager that deals a story card as the turn's hand and settles its answers. The turn
// cycle finds it by this type on its own entity; a scene without one deals new pitches instead.
class StoryDealer : public CardChoiceHandler {
public:
    virtual void DealStory() = 0;
};

}  // namespace game
