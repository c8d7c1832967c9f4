#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/input/Focusable.h"
#include "engine/input/Key.h"

namespace engine {

class Input;

// The keyboard scheme of a scene (one per scene; create it first, so that it sees the keys
// before the game's own shortcuts):
// - Tab and Shift+Tab cycle through the focusables that can take the focus, in Tab order;
// - the arrow keys move the focus to the nearest focusable in that direction; on a slider they
//   step its value along its axis, on a focused scroll list Up and Down scroll it;
// - Enter or Space presses the focused entity;
// - on a draggable focusable Enter or Space picks it up instead; the arrow keys then move it,
//   Enter or Space drops it there and Escape puts it back;
// - held arrow keys repeat;
// - a pointer press clears the focus ring (and puts back anything held from the keyboard);
// - when the focused entity goes away (a card played off the table), the focus passes to the
//   nearest focusable of the same Tab order, or to the first one that appears (the next hand);
// - while a text input is being edited the keys are the text's, except Tab, which ends the
//   edit and moves on.
class FocusNavigator : public Component {
public:
    // Held arrow keys repeat after repeatDelay, then every repeatInterval (seconds).
    float repeatDelay = 0.4f;
    float repeatInterval = 0.1f;

    Focusable* Focused() const { return focused_.Get(); }
    // The entity the focus ring is drawn around: the focused one, unless it hides its ring.
    Entity* RingEntity() const;
    // The entity that wears the focus ring, or nullptr.
    Entity* FocusedEntity() const;
    bool IsGrabbing() const;

    void SetFocus(Focusable* focusable);
    void ClearFocus();
    void FocusNext(bool backwards);
    void FocusToward(FocusDirection direction);
    // The focusables that can take the focus now, in Tab order.
    std::vector<Focusable*> Candidates() const;

    bool IsManager() const override { return true; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnUpdate() override;
    void OnDeactivate() override;

private:
    void HandleGrabbed(Focusable& held, Input& input);
    bool IsEditingText() const;
    // The arrow pressed this frame, or the held one when its repeat is due; None otherwise.
    Key ArrowThisFrame(const Input& input);
    bool AdjustFocusedControl(FocusDirection direction);
    Vec2 CanvasPoint(const Entity& entity) const;
    void RevealInScrollList(Entity& entity);

    // The focused entity went away: the focus waits for a successor of its Tab order, nearest
    // its place, until the player moves it or clicks.
    void LoseFocus();
    void FocusSuccessor();

    Handle<Focusable> focused_;
    bool wasFocused_ = false;
    int lastOrder_ = 0;
    Vec2 lastPlace_;
    bool hasSuccessorPending_ = false;
    Key heldArrow_ = Key::None;
    double nextRepeat_ = 0.0;
};

}  // namespace engine
