/*
 * Keeps a number within its limits and reports changes to listeners. A press starts a drag, and
 * each update until release maps the pointer's place on the widget to a value. This goes through
 * SetValue, so a drag obeys the same limits and rounding as a call from code.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {

float Slider::Constrain(float value) const {
    if (!std::isfinite(value)) {
        value = minValue;
    }
    // The bounds are put in order because std::clamp needs low <= high, and minValue may exceed
    // maxValue.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::nearbyint(value) : value;
}

void Slider::SetValue(float value) {
    const float v = Constrain(value);
    if (v == value_) {
        return;
    }
    value_ = v;
    // A copy, since a listener may add another and reallocate the list.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        listener(value_);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
}

float Slider::NormalisedValue() const {
    const float range = maxValue - minValue;
    return range == 0.0f ? 0.0f : (value_ - minValue) / range;
}

void Slider::AddListener(std::function<void(float)> onChanged) {
    listeners_.push_back(std::move(onChanged));
}

void Slider::OnPointerDown() {
    if (!isPressable) {
        return;
    }
    isDragging_ = true;
    FollowPointer();
}

void Slider::OnPointerUp() {
    isDragging_ = false;
}

void Slider::OnUpdate() {
    if (isDragging_) {
        if (!GetScene().GetInput().GetPointer()) {
            isDragging_ = false;
            return;
        }
        FollowPointer();
    }
}

void Slider::FollowPointer() {
    const Input& input = GetScene().GetInput();
    const Vec2 p = input.PointerCanvas();
    const Rect r = WorldRect();
    const float t = isVertical ? (r.size.y > 0 ? (p.y - r.min.y) / r.size.y : 0.0f)
                               : (r.size.x > 0 ? (p.x - r.min.x) / r.size.x : 0.0f);
    // From 0 to 10, a pointer 50 along a width of 200 gives 2.5, which default half-to-even
    // rounding makes 2 for whole numbers.
    SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

}  // namespace engine
