#pragma once

namespace game {

// Whoever owns the content of a side card (a story, a random or global event, a gauntlet step)
// and settles its two answers. The card only knows which side was chosen; its kind's handler
// (CardKindHandler, itself one of these) passes the answer on.
class CardChoiceHandler {
public:
    virtual ~CardChoiceHandler() = default;

    virtual void Positive() = 0;
    virtual void Negative() = 0;
};

}  // namespace game
