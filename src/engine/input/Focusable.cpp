/*
 * Holds the focus and grab state of one entity and runs either a callback or a built-in default
 * for each keyboard action. Grab opens a carry that Drop or Cancel closes, and both ignore calls
 * when nothing is held. State is updated before the callbacks run, so a callback may safely lead
 * back into these methods.
 */
#include "engine/input/Focusable.h"

#include <utility>

#include "engine/core/Entity.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"

namespace engine {

Focusable& Focusable::MakeDraggable(Entity& entity, std::function<void()> grab,
                                    std::function<void(FocusDirection)> move,
                                    std::function<void()> drop, std::function<void()> cancel) {
    // An existing Focusable is reused: its four handlers are replaced, even by empty ones, while
    // its order and other callbacks stay.
    Focusable* focusable = entity.GetComponent<Focusable>();
    if (focusable == nullptr) {
        focusable = &entity.AddComponent<Focusable>();
    }
    focusable->isDraggable = true;
    focusable->onGrab = std::move(grab);
    focusable->onMove = std::move(move);
    focusable->onDrop = std::move(drop);
    focusable->onCancel = std::move(cancel);
    return *focusable;
}

bool Focusable::CanFocus() const {
    if (!isFocusEnabled || !IsActiveAndEnabled()) {
        return false;
    }
    const Entity& e = GetEntity();
    // Each control counts only if the entity has it. A button must also be enabled as a component,
    // not just pressable.
    if (const Button* b = e.GetComponent<Button>(); b && (!b->isPressable || !b->IsEnabled())) {
        return false;
    }
    if (const Slider* s = e.GetComponent<Slider>(); s && !s->isPressable) {
        return false;
    }
    if (const TextInput* t = e.GetComponent<TextInput>(); t && !t->isPressable) {
        return false;
    }
    return true;
}

void Focusable::Press() {
    // A callback replaces the default entirely: the entity's Button is not pressed as well.
    if (onPress) {
        onPress();
        return;
    }
    Entity& e = GetEntity();
    if (Button* b = e.GetComponent<Button>()) {
        b->Press();
    } else if (TextInput* t = e.GetComponent<TextInput>()) {
        t->Focus();
    }
}

void Focusable::Grab() {
    if (isGrabbed_) {
        return;
    }
    isGrabbed_ = true;
    // Saved before onGrab runs, so a callback that moves the entity does not change where Cancel
    // returns it.
    grabbedFrom_ = GetEntity().localPosition;
    if (onGrab) {
        onGrab();
    }
}

void Focusable::Move(FocusDirection direction) {
    if (onMove) {
        onMove(direction);
        return;
    }
    Vec2 step;
    switch (direction) {
        case FocusDirection::Up:
            step = {0.0f, moveStep};
            break;
        case FocusDirection::Down:
            step = {0.0f, -moveStep};
            break;
        case FocusDirection::Left:
            step = {-moveStep, 0.0f};
            break;
        case FocusDirection::Right:
            step = {moveStep, 0.0f};
            break;
    }
    // The step is added to the local position, so it follows the parent's space.
    GetEntity().localPosition += step;
}

void Focusable::Drop() {
    if (!isGrabbed_) {
        return;
    }
    // Cleared before the callback: if onDrop moves the focus, the Cancel inside SetFocus finds
    // nothing held and does not undo the drop.
    isGrabbed_ = false;
    if (onDrop) {
        onDrop();
    }
}

void Focusable::Cancel() {
    if (!isGrabbed_) {
        return;
    }
    isGrabbed_ = false;
    // With an onCancel handler the saved position is not restored here; putting the entity back is
    // then up to the handler.
    if (onCancel) {
        onCancel();
    } else {
        GetEntity().localPosition = grabbedFrom_;
    }
}

void Focusable::SetFocused(bool focused) {
    if (isFocused_ == focused) {
        return;
    }
    isFocused_ = focused;
    if (onFocusChanged) {
        onFocusChanged(focused);
    }
}

}  // namespace engine
