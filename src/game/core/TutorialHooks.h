#pragma once

namespace game {

// What the guided first game listens to: the turn cycle and the pitch deck report the player's
// turns and the first opening of a pitch, and read the step the lesson is on.
class TutorialHooks {
public:
    virtual ~TutorialHooks() = default;

    virtual int TutorialIndex() const = 0;
    // 1 when the turn ended by an investment or an event, 0 after rejections or a closed deck.
    virtual void TurnTaken(int Choice) = 0;
    virtual void OpenPitchDeck() = 0;
};

}  // namespace game
