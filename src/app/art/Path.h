#pragma once

#include <vector>

#include "app/art/Point.h"

namespace app {

// An outline made of closed contours, with curves flattened into short straight pieces as they
// are added (fine enough that no facet shows at the size they are drawn). Filling uses the
// non-zero rule, so a contour wound the other way (isHole) cuts a hole.
class Path {
public:
    Path& MoveTo(float x, float y);
    Path& LineTo(float x, float y);
    Path& QuadTo(float controlX, float controlY, float x, float y);
    Path& CubicTo(float control1X, float control1Y, float control2X, float control2Y, float x,
                  float y);
    // Ends the current contour; the next MoveTo or LineTo starts another. Contours are always
    // filled as closed, so Close only matters for strokes.
    Path& Close();

    Path& AddPolygon(const std::vector<Point>& points, bool isHole = false);
    Path& AddCircle(float centreX, float centreY, float radius, bool isHole = false);
    Path& AddEllipse(float centreX, float centreY, float radiusX, float radiusY,
                     bool isHole = false);
    Path& AddRoundedRect(float x, float y, float width, float height, float radius,
                         bool isHole = false);
    // A wedge from the centre between two angles in radians (0 points right, angles grow
    // clockwise on screen because y points down).
    Path& AddPie(float centreX, float centreY, float radius, float startAngle, float endAngle);

    // Every point p becomes (a p.x + c p.y + e, b p.x + d p.y + f).
    Path Transformed(float a, float b, float c, float d, float e, float f) const;
    // Turned by `angle` radians about (centreX, centreY).
    Path Rotated(float centreX, float centreY, float angle) const;
    Path Translated(float dx, float dy) const;

    const std::vector<std::vector<Point>>& Contours() const { return contours; }
    // Contours that were explicitly closed; strokes draw the closing side only for these.
    bool IsClosed(std::size_t contour) const;
    bool IsEmpty() const;
    // Smallest box holding every point: left, top, right, bottom. All zero when empty.
    void Bounds(float& left, float& top, float& right, float& bottom) const;

private:
    std::vector<Point>& Current();

    std::vector<std::vector<Point>> contours;
    std::vector<bool> isClosed;
    bool isOpen = false;
};

}  // namespace app
