#pragma once

#include "engine/core/Vec2.h"

namespace app {

// Turns SDL's window positions into the engine's screen points. SDL gives mouse positions in
// window units with y down and touch positions as fractions of the window; the engine wants
// drawable pixels (more than window units on a high-density display) with y up.
class WindowGeometry {
public:
    void SetSizes(engine::Vec2 windowUnits, engine::Vec2 drawablePixels);

    engine::Vec2 FromWindow(float x, float y) const;
    engine::Vec2 FromFinger(float fractionX, float fractionY) const;
    engine::Vec2 DrawableSize() const { return drawable_; }

private:
    engine::Vec2 window_{1.0f, 1.0f};
    engine::Vec2 drawable_{1.0f, 1.0f};
};

}  // namespace app
