/*
 * Turns pointer events into presses: enter, exit and down only set flags, and a release over a
 * held button calls Press, which runs the listeners.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Entity.h"

namespace engine {

void Button::AddListener(std::function<void()> onClick) {
    listeners_.push_back(std::move(onClick));
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

bool Button::Press() {
    if (!isPressable || !IsActiveAndEnabled()) {
        return false;
    }
    // A listener may remove listeners or destroy this button; run from a copy.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        listener();
    }
    return true;
}

void Button::OnPointerEnter() {
    isHovered_ = true;
}

void Button::OnPointerExit() {
    isHovered_ = false;
}

void Button::OnPointerDown() {
    isHeld_ = true;
}

void Button::OnPointerUp() {
    const bool wasHeld = isHeld_;
    // Cleared before Press, whose listeners may destroy this button.
    isHeld_ = false;
    if (wasHeld && isHovered_) {
        Press();
    }
}

void Button::OnDeactivate() {
    // Forgets a half-finished press, so a later release cannot fire it.
    isHovered_ = false;
    isHeld_ = false;
}

}  // namespace engine
