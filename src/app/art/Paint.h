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
    // The colour at the centre of pixel (x, y).
    Rgba At(int x, int y) const;

private:
    enum class Kind { solid, linear, radial };

    Paint(Kind kind, Point origin, Point axis, Rgba first, Rgba second);

    Kind kind = Kind::solid;
    Point origin;
    // Linear: the direction divided by its squared length; radial: (1 / radius, 0).
    Point axis;
    Rgba first;
    Rgba second;
};

}  // namespace app
