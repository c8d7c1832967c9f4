#pragma once

#include "app/art/Point.h"

namespace app {

// A square of 100 x 100 design units placed on a bitmap, so that a symbol or a face is drawn
// once in round numbers and comes out at whatever size it is asked for.
struct UnitBox {
    float left = 0.0f;
    float top = 0.0f;
    // Width and height of the box in pixels.
    float size = 100.0f;

    float X(float u) const { return left + u * size * 0.01f; }
    float Y(float v) const { return top + v * size * 0.01f; }
    Point At(float u, float v) const { return Point{X(u), Y(v)}; }
    // A length of `units` in pixels.
    float Len(float units) const { return units * size * 0.01f; }
    // The same box moved by (du, dv) units, for drawing a symbol's shadow beneath it.
    UnitBox Shifted(float du, float dv) const { return UnitBox{X(du), Y(dv), size}; }
};

}  // namespace app
