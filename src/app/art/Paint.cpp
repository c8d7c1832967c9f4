/*
 * Gives the colour of each pixel of a solid or gradient fill. The factories reduce a gradient to
 * an origin and a scaled axis; Span then asks Position how far along a pixel lies and Mixed for
 * the colour there. Gradients too short to have a direction become solid.
 */
#include "app/art/Paint.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// A 4x4 ordered-dither threshold, centred on zero, in units of one colour step out of 255.
constexpr float kBayer[16] = {-0.47f, 0.03f, -0.34f, 0.16f, 0.28f, -0.22f, 0.41f, -0.09f,
                              -0.28f, 0.22f, -0.41f, 0.09f, 0.47f, -0.03f, 0.34f, -0.16f};

}  // namespace

Paint::Paint(Rgba colour) : first(colour), second(colour) {}

Paint::Paint(Kind kind, Point origin, Point axis, Rgba first, Rgba second)
    : kind(kind), origin(origin), axis(axis), first(first), second(second) {
    // With a largest difference of 50, ditherScale is 0.02, so a threshold of 0.47 moves t by
    // 0.0094, or 0.47 of a colour step. Equal ends get no dither and no division by zero.
    const int spread = std::max({std::abs(first.r - second.r), std::abs(first.g - second.g),
                                 std::abs(first.b - second.b), std::abs(first.a - second.a)});
    ditherScale = spread > 0 ? 1.0f / spread : 0.0f;
    // Premultiplied ends keep a transparent end's colour from tinting the ramp: halfway from
    // opaque red to transparent black is still pure red.
    const float a0 = first.a / 255.0f;
    const float a1 = second.a / 255.0f;
    const float from[4] = {first.r * a0, first.g * a0, first.b * a0, static_cast<float>(first.a)};
    const float to[4] = {second.r * a1, second.g * a1, second.b * a1, static_cast<float>(second.a)};
    for (int i = 0; i < 4; ++i) {
        start[i] = from[i];
        delta[i] = to[i] - from[i];
    }
}

float Paint::Position(int x, int y) const {
    const float px = x + 0.5f - origin.x;
    const float py = y + 0.5f - origin.y;
    const float t =
        kind == Kind::linear ? px * axis.x + py * axis.y : std::sqrt(px * px + py * py) * axis.x;
    // Clamped after the dither, which can push t past either end.
    return std::clamp(t + kBayer[(y & 3) * 4 + (x & 3)] * ditherScale, 0.0f, 1.0f);
}

Rgba Paint::Mixed(float t) const {
    // With both ends opaque, premultiplied and straight channels are equal, so no division is
    // needed.
    if (delta[3] == 0.0f && start[3] == 255.0f) {
        return Rgba{static_cast<std::uint8_t>(start[0] + delta[0] * t + 0.5f),
                    static_cast<std::uint8_t>(start[1] + delta[1] * t + 0.5f),
                    static_cast<std::uint8_t>(start[2] + delta[2] * t + 0.5f), 255};
    }
    const float alpha = start[3] + delta[3] * t;
    if (alpha <= 0.0f) {
        return Rgba{0, 0, 0, 0};
    }
    const float unpremultiply = 255.0f / alpha;
    const auto channel = [&](int i) {
        return static_cast<std::uint8_t>(
            std::min(255.0f, (start[i] + delta[i] * t) * unpremultiply + 0.5f));
    };
    return Rgba{channel(0), channel(1), channel(2), static_cast<std::uint8_t>(alpha + 0.5f)};
}

Paint Paint::Linear(Point from, Rgba fromColour, Point to, Rgba toColour) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float lengthSquared = dx * dx + dy * dy;
    if (lengthSquared < 1e-6f) {
        return Paint(toColour);
    }
    // Dividing by the squared length makes the dot product in Position run from 0 to 1: for a ramp
    // 10 pixels long, the centre at 4.5 gives 0.45.
    return Paint(Kind::linear, from, Point{dx / lengthSquared, dy / lengthSquared}, fromColour,
                 toColour);
}

Paint Paint::Radial(Point centre, float radius, Rgba inner, Rgba outer) {
    if (radius < 1e-3f) {
        return Paint(outer);
    }
    return Paint(Kind::radial, centre, Point{1.0f / radius, 0.0f}, inner, outer);
}

void Paint::Span(int x, int y, int count, Rgba* out) const {
    if (kind == Kind::solid) {
        std::fill(out, out + count, first);
        return;
    }
    if (kind == Kind::linear && axis.x == 0.0f) {
        // A vertical ramp changes along the row only with the dither, which repeats every four.
        Rgba pattern[4];
        for (int i = 0; i < 4 && i < count; ++i) {
            // Indexed by the column's place in the dither, not by i, so the pattern lines up
            // whatever x is.
            pattern[(x + i) & 3] = Mixed(Position(x + i, y));
        }
        for (int i = 0; i < count; ++i) {
            out[i] = pattern[(x + i) & 3];
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        out[i] = Mixed(Position(x + i, y));
    }
}

}  // namespace app
