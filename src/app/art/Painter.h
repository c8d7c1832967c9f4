#pragma once

#include <cstdint>
#include <vector>

#include "app/art/Bitmap.h"
#include "app/art/Mask.h"
#include "app/art/Paint.h"
#include "app/art/Path.h"
#include "app/art/Point.h"

namespace app {

// Anti-aliased drawing into a Bitmap. Every shape is turned into exact or distance-based
// coverage (no supersampling) and laid over the bitmap with straight-alpha "over" blending.
// Coordinates are in pixels with (0, 0) at the bitmap's top-left corner; angles are radians,
// 0 pointing right and growing clockwise on screen. Strokes are centred on the outline.
class Painter {
public:
    explicit Painter(Bitmap& target);

    Bitmap& Target() { return target; }

    // Nothing is drawn outside the clip box; it starts as the whole bitmap and is always kept
    // inside it.
    void SetClip(int x, int y, int width, int height);
    void ResetClip();

    void FillRect(float x, float y, float width, float height, const Paint& paint);
    void FillRoundedRect(float x, float y, float width, float height, float radius,
                         const Paint& paint);
    void StrokeRoundedRect(float x, float y, float width, float height, float radius,
                           float thickness, const Paint& paint);
    void FillCircle(float centreX, float centreY, float radius, const Paint& paint);
    void StrokeCircle(float centreX, float centreY, float radius, float thickness,
                      const Paint& paint);
    void FillEllipse(float centreX, float centreY, float radiusX, float radiusY,
                     const Paint& paint);
    void StrokeEllipse(float centreX, float centreY, float radiusX, float radiusY, float thickness,
                       const Paint& paint);
    void FillPolygon(const std::vector<Point>& points, const Paint& paint);
    void FillPath(const Path& path, const Paint& paint);
    // Every contour of the path as a stroke with round joints; the closing side is drawn for
    // contours that were closed.
    void StrokePath(const Path& path, float thickness, const Paint& paint);
    void StrokePolygon(const std::vector<Point>& points, float thickness, const Paint& paint);
    // An open chain of strokes with round ends and joints.
    void Polyline(const std::vector<Point>& points, float thickness, const Paint& paint);
    void Line(Point from, Point to, float thickness, const Paint& paint);
    // A circular arc from startAngle to endAngle (swept clockwise), with round ends.
    void Arc(float centreX, float centreY, float radius, float startAngle, float endAngle,
             float thickness, const Paint& paint);

    // Soft shadows: the shape's coverage spread over about `blur` pixels on either side of its
    // edge. Offset the shape itself to drop the shadow.
    void ShadowRoundedRect(float x, float y, float width, float height, float radius, float blur,
                           Rgba colour);
    void ShadowEllipse(float centreX, float centreY, float radiusX, float radiusY, float blur,
                       Rgba colour);
    void ShadowPath(const Path& path, float blur, Rgba colour);

    // Brightens and darkens what is already drawn (alpha untouched) by up to `amount` (0..1)
    // with smooth value noise: cells of cellSize pixels and finer octaves on top.
    void AddNoise(float x, float y, float width, float height, float amount, float cellSize,
                  std::uint32_t seed, int octaves = 3);

    // Cut-outs: keep only what lies inside the shape (edges anti-aliased), or wipe the shape out.
    void KeepInsideCircle(float centreX, float centreY, float radius);
    void KeepInsideRoundedRect(float x, float y, float width, float height, float radius);
    void Erase(const Path& path);

    // Lays a whole bitmap over this one with its top-left corner at (x, y).
    void Blit(const Bitmap& source, int x, int y, float opacity = 1.0f);

private:
    // Pixels [left, right) x [top, bottom).
    struct PixelBox {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    // The pixels of the box (left, top, right, bottom), widened by one for the anti-aliased
    // edge, that lie in the clip; false when none do.
    bool ClipBox(float left, float top, float right, float bottom, PixelBox& box) const;
    // Resets `mask` to ClipBox of the given box; false when it is empty.
    bool PrepareMask(float left, float top, float right, float bottom);
    // Lays the paint over the bitmap through the mask.
    void Composite(const Mask& coverage, const Paint& paint);
    void MultiplyAlpha(const Mask& coverage, bool isInverted);

    Bitmap& target;
    int clipLeft = 0;
    int clipTop = 0;
    int clipRight = 0;
    int clipBottom = 0;
    Mask mask;
    std::vector<Rgba> span;
    std::vector<float> noise;
};

}  // namespace app
