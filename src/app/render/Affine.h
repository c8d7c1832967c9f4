#pragma once

#include <cmath>

#include "engine/core/Vec2.h"

namespace app {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. The renderer chains an entity's
// place, its motions and the mapping of its space to window pixels into one of these, so that a
// turned card and everything on it go through the same map.
struct Affine {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    engine::Vec2 Apply(engine::Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Maps a direction: no translation.
    engine::Vec2 ApplyLinear(engine::Vec2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }
    // This after o: (this * o)(p) = this(o(p)).
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // How long a unit step along local x (or y) becomes.
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    bool IsFinite() const {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
               std::isfinite(tx) && std::isfinite(ty);
    }
    bool IsDegenerate() const { return std::fabs(a * d - b * c) < 1e-9f; }
    // No turn: a rectangle stays a rectangle with sides along the axes.
    bool IsAxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }

    // The map back; the identity for a degenerate map (an entity scaled to nothing).
    Affine Inverse() const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) {
            return {};
        }
        const float i = 1.0f / det;
        return {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
    }

    static Affine Translate(engine::Vec2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
    static Affine Scale(engine::Vec2 s) { return {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f}; }
    // Counter-clockwise by degrees, in a y-up space.
    static Affine Rotate(float degrees) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0.0f, 0.0f};
    }
};

}  // namespace app
