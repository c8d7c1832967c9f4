#pragma once

namespace game {

// What the guided first game listens to: the turn cycle, the pitch deck and the portfolio's
// screens report the player's turns, the first opening of a pitch or a holding, the follow-on
// panel and the exit gauge, and read the step the lesson is on.
class TutorialHooks {
public:
    virtual ~TutorialHooks() = default;

    virtual int TutorialIndex() const = 0;
    // 1 when the turn ended by an investment or an event, 0 after rejections or a closed deck.
    virtual void TurnTaken(int Choice) = 0;
    virtual void OpenPitchDeck() = 0;
    // The portfolio's moments; a lesson that does not teach them leaves them be.
    // The follow-on panel opened while the lesson waits for it.
    virtual void Pass() {}
    // A company of the portfolio opened on its deck view.
    virtual void OpenPortDeck() {}
    // The lesson's own exit gauge was played and closed; won tells how it stopped.
    virtual void ExitGamePlayed(bool won) { (void)won; }
};

}  // namespace game
