/*
 * Turns drawing calls into lists of points: lines add one point, curves are sampled into short
 * pieces, and whole shapes are built as a point list and handed to AddPolygon. Points drawn one
 * call at a time go through Current, which starts a contour when none is open. The contours and
 * their closed flags grow together, so one index serves both. The queries and transforms work on
 * the flattened points, as the curves themselves are not kept.
 */
#include "app/art/Path.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;

// Enough pieces that a curve's flattening error stays near a tenth of a pixel.
int PiecesFor(float length) {
    // The count grows with the square root of the length: 100 pixels give 10 * 1.6 + 2 = 18
    // pieces. The cap of 96 is reached near 3450 pixels.
    return std::clamp(static_cast<int>(std::sqrt(std::max(length, 0.0f)) * 1.6f) + 2, 2, 96);
}

// The sweep's sign is dropped, so arcs in either direction get the same count. A full circle of
// radius 10 is about 62.8 long: 20.9 + 6.3 truncates to 27, plus 4 makes 31 pieces.
int PiecesForArc(float radius, float sweep) {
    const float length = radius * std::abs(sweep);
    return std::clamp(static_cast<int>(length / 3.0f + std::sqrt(radius) * 2.0f) + 4, 4, 256);
}

float Distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

// The returned reference is good until another contour is added, which may move the contours in
// memory.
std::vector<Point>& Path::Current() {
    if (!isOpen) {
        contours.emplace_back();
        isClosed.push_back(false);
        isOpen = true;
    }
    return contours.back();
}

Path& Path::MoveTo(float x, float y) {
    // Leaves the previous contour's closed flag false, so it stays an open chain for strokes.
    isOpen = false;
    Current().push_back(Point{x, y});
    return *this;
}

Path& Path::LineTo(float x, float y) {
    Current().push_back(Point{x, y});
    return *this;
}

Path& Path::QuadTo(float controlX, float controlY, float x, float y) {
    std::vector<Point>& points = Current();
    // Copied rather than referenced, because push_back below may reallocate the points. With no
    // contour open, the curve starts at its control point.
    const Point start = points.empty() ? Point{controlX, controlY} : points.back();
    const Point control{controlX, controlY};
    const Point end{x, y};
    const int pieces = PiecesFor(Distance(start, control) + Distance(control, end));
    // Starts at 1 because the start point is normally in the contour already; the last step has t
    // = 1 and lands on the end point.
    for (int i = 1; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / pieces;
        const float u = 1.0f - t;
        points.push_back(Point{u * u * start.x + 2 * u * t * control.x + t * t * end.x,
                               u * u * start.y + 2 * u * t * control.y + t * t * end.y});
    }
    return *this;
}

Path& Path::CubicTo(float control1X, float control1Y, float control2X, float control2Y, float x,
                    float y) {
    std::vector<Point>& points = Current();
    const Point start = points.empty() ? Point{control1X, control1Y} : points.back();
    const Point c1{control1X, control1Y};
    const Point c2{control2X, control2Y};
    const Point end{x, y};
    // The control polygon is never shorter than the curve, so its length is a cheap upper
    // estimate.
    const int pieces = PiecesFor(Distance(start, c1) + Distance(c1, c2) + Distance(c2, end));
    for (int i = 1; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / pieces;
        const float u = 1.0f - t;
        const float w0 = u * u * u;
        const float w1 = 3 * u * u * t;
        const float w2 = 3 * u * t * t;
        const float w3 = t * t * t;
        points.push_back(Point{w0 * start.x + w1 * c1.x + w2 * c2.x + w3 * end.x,
                               w0 * start.y + w1 * c1.y + w2 * c2.y + w3 * end.y});
    }
    return *this;
}

Path& Path::Close() {
    // Without an open contour nothing is marked, so a repeated Close is harmless.
    if (isOpen) {
        isClosed.back() = true;
    }
    isOpen = false;
    return *this;
}

Path& Path::AddPolygon(const std::vector<Point>& points, bool isHole) {
    if (points.empty()) {
        return *this;
    }
    // Forces a new contour, so the shape never joins onto one still being drawn.
    isOpen = false;
    std::vector<Point>& contour = Current();
    contour = points;
    if (isHole) {
        // Reversing the order flips the winding, which cuts a hole when the surrounding shape
        // winds the opposite way.
        std::reverse(contour.begin(), contour.end());
    }
    return Close();
}

Path& Path::AddCircle(float centreX, float centreY, float radius, bool isHole) {
    return AddEllipse(centreX, centreY, radius, radius, isHole);
}

Path& Path::AddEllipse(float centreX, float centreY, float radiusX, float radiusY, bool isHole) {
    const int pieces = PiecesForArc(std::max(radiusX, radiusY), 2 * kPi);
    std::vector<Point> points;
    points.reserve(pieces);
    // Stops short of the full turn, since the closing side returns to the first point.
    for (int i = 0; i < pieces; ++i) {
        const float angle = 2 * kPi * i / pieces;
        points.push_back(
            Point{centreX + radiusX * std::cos(angle), centreY + radiusY * std::sin(angle)});
    }
    return AddPolygon(points, isHole);
}

Path& Path::AddRoundedRect(float x, float y, float width, float height, float radius, bool isHole) {
    // Limits the radius to half the shorter side: a 100 by 40 box asked for 30 gets 20. Width and
    // height must not be negative, or the clamp's bounds would cross.
    radius = std::clamp(radius, 0.0f, std::min(width, height) * 0.5f);
    std::vector<Point> points;
    const int pieces = radius > 0.0f ? PiecesForArc(radius, kPi / 2) : 0;
    const Point corners[4] = {{x + width - radius, y + radius},
                              {x + width - radius, y + height - radius},
                              {x + radius, y + height - radius},
                              {x + radius, y + radius}};
    // Goes clockwise on screen from the top right corner, each arc starting a quarter turn after
    // the last. The straight sides arise between one arc's end and the next one's start. With a
    // zero radius the inner loop runs once, giving four plain corners.
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -kPi / 2 + corner * kPi / 2;
        for (int i = 0; i <= pieces; ++i) {
            const float angle = start + (kPi / 2) * (pieces == 0 ? 0.0f : float(i) / pieces);
            points.push_back(Point{corners[corner].x + radius * std::cos(angle),
                                   corners[corner].y + radius * std::sin(angle)});
        }
    }
    return AddPolygon(points, isHole);
}

Path& Path::AddPie(float centreX, float centreY, float radius, float startAngle, float endAngle) {
    const int pieces = PiecesForArc(radius, endAngle - startAngle);
    std::vector<Point> points{Point{centreX, centreY}};
    // Includes both ends of the arc; the straight edges come from the centre point placed first
    // and from the closing side. An endAngle below startAngle sweeps the other way and reverses
    // the winding.
    for (int i = 0; i <= pieces; ++i) {
        const float angle = startAngle + (endAngle - startAngle) * i / pieces;
        points.push_back(
            Point{centreX + radius * std::cos(angle), centreY + radius * std::sin(angle)});
    }
    return AddPolygon(points);
}

Path Path::Transformed(float a, float b, float c, float d, float e, float f) const {
    // The copy brings the closed flags and the open state along, so strokes behave the same.
    // Curves are not flattened again, so enlarging also enlarges their facets.
    Path result = *this;
    for (std::vector<Point>& contour : result.contours) {
        for (Point& p : contour) {
            p = Point{a * p.x + c * p.y + e, b * p.x + d * p.y + f};
        }
    }
    return result;
}

Path Path::Rotated(float centreX, float centreY, float angle) const {
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // The offsets keep the centre fixed. A quarter turn about (10, 0) has offsets 10 and -10, so
    // (10, 0) stays put and (12, 0) moves to (10, 2).
    return Transformed(cosine, sine, -sine, cosine, centreX - cosine * centreX + sine * centreY,
                       centreY - sine * centreX - cosine * centreY);
}

Path Path::Translated(float dx, float dy) const {
    return Transformed(1, 0, 0, 1, dx, dy);
}

bool Path::IsClosed(std::size_t contour) const {
    return contour < isClosed.size() && isClosed[contour];
}

bool Path::IsEmpty() const {
    for (const std::vector<Point>& contour : contours) {
        if (!contour.empty()) {
            return false;
        }
    }
    return true;
}

void Path::Bounds(float& left, float& top, float& right, float& bottom) const {
    bool isFirst = true;
    left = top = right = bottom = 0.0f;
    for (const std::vector<Point>& contour : contours) {
        for (Point p : contour) {
            // Seeds the box from the first point; otherwise the zeros set above would stretch it
            // to the origin.
            if (isFirst) {
                left = right = p.x;
                top = bottom = p.y;
                isFirst = false;
            }
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
}

}  // namespace app
