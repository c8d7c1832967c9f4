/*
 * Maps pointer input onto y-up drawable pixels, using the sizes from the latest SetSizes call.
 */
#include "app/window/WindowGeometry.h"

#include <algorithm>

namespace app {

void WindowGeometry::SetSizes(engine::Vec2 windowUnits, engine::Vec2 drawablePixels) {
    // Raising each size to at least 1 keeps FromWindow from dividing by zero.
    window_ = {std::max(1.0f, windowUnits.x), std::max(1.0f, windowUnits.y)};
    drawable_ = {std::max(1.0f, drawablePixels.x), std::max(1.0f, drawablePixels.y)};
}

engine::Vec2 WindowGeometry::FromWindow(float x, float y) const {
    const float sx = drawable_.x / window_.x;
    const float sy = drawable_.y / window_.y;
    // With a 100x50 window and a 200x100 drawable, (10, 5) becomes (20, 90).
    return {x * sx, drawable_.y - y * sy};
}

engine::Vec2 WindowGeometry::FromFinger(float fractionX, float fractionY) const {
    return {std::clamp(fractionX, 0.0f, 1.0f) * drawable_.x,
            (1.0f - std::clamp(fractionY, 0.0f, 1.0f)) * drawable_.y};
}

}  // namespace app
