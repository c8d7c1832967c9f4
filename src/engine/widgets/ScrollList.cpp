/*
 * Scrolls a column of rows by moving the rows themselves. A drag or the wheel changes one clamped
 * offset in the late update, and Arrange then derives each active row's position from it. Offset 0
 * shows the top, and a larger one moves the rows up.
 */
#include "engine/widgets/ScrollList.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"

namespace engine {

float ScrollList::ContentHeight() const {
    if (!content) {
        return 0.0f;
    }
    float h = 0.0f;
    int rows = 0;
    for (const auto& child : content->Children()) {
        if (child->IsActiveSelf()) {
            h += child->size.y;
            ++rows;
        }
    }
    return h + spacing * static_cast<float>(std::max(0, rows - 1));
}

float ScrollList::MaxOffset() const {
    // Rows of 316 in a list 200 high can scroll 116; rows that fit give 0.
    return std::max(0.0f, ContentHeight() - GetEntity().size.y);
}

void ScrollList::ScrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollList::OnPointerDown() {
    isDragging_ = true;
    dragStartPointer_ = GetScene().GetInput().PointerCanvas().y;
    dragStartOffset_ = offset_;
}

void ScrollList::OnPointerUp() {
    isDragging_ = false;
}

void ScrollList::OnLateUpdate() {
    Input& input = GetScene().GetInput();
    if (isDragging_) {
        // Ends the drag even when no pointer-up arrived.
        if (!input.GetPointer()) {
            isDragging_ = false;
        } else {
            // Measured from where the drag began, so clamping at an end builds up no error.
            ScrollTo(dragStartOffset_ + input.PointerCanvas().y - dragStartPointer_);
        }
    }
    if (input.ScrollThisFrame() != 0.0f && WorldRect().Contains(input.PointerCanvas())) {
        ScrollTo(offset_ - input.ScrollThisFrame() * scrollSpeed);
    }
    Arrange();
}

void ScrollList::Arrange() {
    if (!content) {
        return;
    }
    // Rows may have been removed or shrunk since the last scroll.
    offset_ = std::clamp(offset_, 0.0f, MaxOffset());
    float y = GetEntity().size.y * 0.5f + offset_;
    for (const auto& child : content->Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        child->localPosition = {0.0f, y - child->size.y * 0.5f};
        y -= child->size.y + spacing;
    }
}

}  // namespace engine
