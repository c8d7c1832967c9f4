#include "app/art/Paint.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// A 4x4 ordered-dither threshold, centred on zero, in units of one colour step out of 255.
constexpr float kBayer[16] = {-0.47f, 0.03f, -0.34f, 0.16f, 0.28f,  -0.22f, 0.41f,  -0.09f,
                              -0.28f, 0.22f, -0.41f, 0.09f, 0.47f, -0.03f, 0.34f, -0.16f};

}  // namespace

Paint::Paint(Rgba colour) : first(colour), second(colour) {}

Paint::Paint(Kind kind, Point origin, Point axis, Rgba first, Rgba second)
    : kind(kind), origin(origin), axis(axis), first(first), second(second) {}

Paint Paint::Linear(Point from, Rgba fromColour, Point to, Rgba toColour) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float lengthSquared = dx * dx + dy * dy;
    if (lengthSquared < 1e-6f) {
        return Paint(toColour);
    }
    return Paint(Kind::linear, from, Point{dx / lengthSquared, dy / lengthSquared}, fromColour,
                 toColour);
}

Paint Paint::Radial(Point centre, float radius, Rgba inner, Rgba outer) {
    if (radius < 1e-3f) {
        return Paint(outer);
    }
    return Paint(Kind::radial, centre, Point{1.0f / radius, 0.0f}, inner, outer);
}

Rgba Paint::At(int x, int y) const {
    if (kind == Kind::solid) {
        return first;
    }
    const float px = x + 0.5f - origin.x;
    const float py = y + 0.5f - origin.y;
    float t = 0.0f;
    if (kind == Kind::linear) {
        t = px * axis.x + py * axis.y;
    } else {
        t = std::sqrt(px * px + py * py) * axis.x;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    const float dither = kBayer[(y & 3) * 4 + (x & 3)] / 255.0f;
    const float spread = std::max({std::abs(first.r - second.r), std::abs(first.g - second.g),
                                   std::abs(first.b - second.b), std::abs(first.a - second.a)});
    if (spread > 0.0f) {
        t = std::clamp(t + dither * 255.0f / spread, 0.0f, 1.0f);
    }
    return Rgba::Mix(first, second, t);
}

}  // namespace app
