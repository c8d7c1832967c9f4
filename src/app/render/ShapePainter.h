#pragma once

#include <vector>

#include "app/render/Affine.h"
#include "app/render/GeometryBatch.h"
#include "engine/core/Vec2.h"

namespace app {

// Flat shapes with smooth edges: every outline gets a fringe about a pixel wide that fades to
// clear, so panels, discs, wedges and lines look clean at any angle without multisampling.
// Points are window pixels unless an Affine is given, which maps local units to pixels.
class ShapePainter {
public:
    explicit ShapePainter(GeometryBatch& batch);

    // A convex polygon in either winding. feather is the width of the fading edge, in pixels; a
    // wide one makes a soft shadow.
    void FillConvex(const std::vector<engine::Vec2>& points, SDL_Color colour,
                    float feather = 1.0f);
    // A line of the given width in pixels, mitred at the corners.
    void StrokePath(const std::vector<engine::Vec2>& points, float width, SDL_Color colour,
                    bool isClosed);

    void FillRoundedRect(const Affine& toPixels, const engine::Rect& rect, float radius,
                         SDL_Color colour, float feather = 1.0f);
    void StrokeRoundedRect(const Affine& toPixels, const engine::Rect& rect, float radius,
                           float widthPixels, SDL_Color colour);
    void FillCircle(const Affine& toPixels, engine::Vec2 centre, float radius, SDL_Color colour,
                    float feather = 1.0f);
    // Part of a disc or a ring between two angles in radians, clockwise from the top (local y up).
    // The curved edges are smoothed; the straight edge at fromAngle too when asked, fading out
    // over the wedge before it, so that wedges drawn in order meet smoothly without a seam.
    void FillArcBand(const Affine& toPixels, engine::Vec2 centre, float innerRadius,
                     float outerRadius, float fromAngle, float toAngle, SDL_Color colour,
                     bool isStartSmoothed = false);
    // A quad with one colour per corner, no smoothing (gradients under chart lines).
    void FillGradientQuad(const engine::Vec2 (&points)[4], const SDL_Color (&colours)[4]);

    // The outline of a rounded rectangle in local units, counter-clockwise (y up), with enough
    // points per corner for its size on screen.
    static std::vector<engine::Vec2> RoundedRectPath(const engine::Rect& rect, float radius,
                                                     float pixelsPerUnit);

private:
    GeometryBatch& batch_;
};

}  // namespace app
