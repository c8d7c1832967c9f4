#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {

// A slider over [minValue, maxValue], dragged along its long side or stepped with the arrow
// keys while it has the focus.
class Slider : public Widget {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool isVertical = false;
    bool isPressable = true;

    float Value() const { return value_; }
    // Clamps (and rounds for whole numbers), then tells the listeners if it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalisedValue() const;
    void AddListener(std::function<void(float)> onChanged);

    void OnPointerDown() override;
    void OnPointerUp() override;

protected:
    void OnUpdate() override;

private:
    float Constrain(float value) const;
    void FollowPointer();

    float value_ = 0.0f;
    bool isDragging_ = false;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
