#pragma once

#include "game/core/CardKindHandler.h"

namespace game {

class CardLogic;

// A card answered once, left or right, such as a story or a gauntlet card: the card flies down
// off the table and the manager that dealt it hears the answer.
class OneAnswerChoice : public CardKindHandler {
public:
    OneAnswerChoice(CardLogic& card, CardChoiceHandler& owner) : card_(card), owner_(owner) {}

    void Positive() override;
    void Negative() override;

private:
    CardLogic& card_;
    CardChoiceHandler& owner_;
};

}  // namespace game
