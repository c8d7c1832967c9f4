#pragma once

#include "game/core/CardKindHandler.h"

namespace game {

class CardLogic;

// A pitch card's choices. Up is the investment: the share the slider reads from the card's
// height, bought if the firm can pay, which ends the turn. Down is the rejection, which counts
// toward the turn's two. The negative choice is the discard of the turn-end clearing, which
// does not count. A tap opens the pitch deck.
class PitchChoice : public CardKindHandler {
public:
    explicit PitchChoice(CardLogic& card) : card_(card) {}

    void Positive() override;
    void Negative() override;
    void Reject() override;
    void Tap() override;

private:
    CardLogic& card_;
};

}  // namespace game
