#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class Entity;

// A clipped, vertically scrolling list. Its rows are the children of the content entity,
// stacked from the top; the wheel, a drag or the Up/Down keys scroll it.
class ScrollList : public Widget {
public:
    Entity* content = nullptr;
    float spacing = 8.0f;
    float scrollSpeed = 60.0f;  // reference pixels per wheel step

    float ScrollOffset() const { return offset_; }
    void ScrollTo(float offset);
    float ContentHeight() const;
    float MaxOffset() const;

    void OnPointerDown() override;
    void OnPointerUp() override;

protected:
    void OnLateUpdate() override;

private:
    void Arrange();

    float offset_ = 0.0f;
    bool isDragging_ = false;
    float dragStartPointer_ = 0.0f;
    float dragStartOffset_ = 0.0f;
};

}  // namespace engine
