#pragma once

#include "app/art/Point.h"
#include "app/art/Rgba.h"

namespace app {

// What a shape is filled with: one colour, or a two-colour linear or radial gradient. Gradients
// are dithered by pixel position so that wide, gentle ramps show no bands; the dither is fixed,
// so the same gradient always gives the same pixels.
class Paint {
public:
    // A plain colour; implicit so that a colour can be passed wherever a paint is wanted.
    Paint(Rgba colour);  // NOLINT(google-explicit-constructor)

    // fromColour at `from`, toColour at `to`, clamped beyond both ends.
    static Paint Linear(Point from, Rgba fromColour, Point to, Rgba toColour);
    // inner at the centre, outer at `radius` and beyond.
    static Paint Radial(Point centre, float radius, Rgba inner, Rgba outer);

    bool IsSolid() const { return kind == Kind::solid; }
    Rgba Solid() const { return first; }
    // The colours at the centres of `count` pixels of row y from column x on, into `out`.
    void Span(int x, int y, int count, Rgba* out) const;

private:
    enum class Kind { solid, linear, radial };

    Paint(Kind kind, Point origin, Point axis, Rgba first, Rgba second);
    // How far along the gradient the centre of pixel (x, y) lies, dithered, 0..1.
    float Position(int x, int y) const;
    Rgba Mixed(float t) const;

    Kind kind = Kind::solid;
    Point origin;
    // Linear: the direction divided by its squared length; radial: (1 / radius, 0).
    Point axis;
    Rgba first;
    Rgba second;
    // How far t moves for the dither to shift the most changing channel by one step.
    float ditherScale = 0.0f;
    // Premultiplied channels of both ends, and their differences, for mixing many pixels fast.
    float start[4] = {};
    float delta[4] = {};
};

}  // namespace app
