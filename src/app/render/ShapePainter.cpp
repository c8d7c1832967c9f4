/*
 * Turns polygons, lines, discs and arc wedges into triangles whose rims fade to transparent
 * vertices. Rounded rectangles and circles become a list of points, are mapped to pixels and pass
 * through FillConvex or StrokePath, where the edge work is done; arc bands and gradient quads
 * write their vertices themselves. Triangles are built from the indices AddVertex returns, after a
 * call to Use(nullptr) on the batch. The painter's one member is the reference to that batch,
 * which has to outlive it.
 */
#include "app/render/ShapePainter.h"

#include <algorithm>
#include <cmath>

namespace app {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

// A vector too short to have a direction gives zero instead of a division by almost nothing; Mitre
// tests for that result.
Vec2 Normalised(Vec2 v) {
    const float len = v.Length();
    return len > 1e-6f ? v / len : Vec2{0.0f, 0.0f};
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

SDL_FPoint Point(Vec2 p) {
    return {p.x, p.y};
}

// Keeps the colour and drops only the alpha, so a fringe fades out without drifting towards black.
SDL_Color Clear(SDL_Color c) {
    return {c.r, c.g, c.b, 0};
}

// Drops points that sit on their predecessor: they have no direction and would spoil the mitres.
std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& points, bool isClosed) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const Vec2& p : points) {
        // Measured from the last point kept, not the last one seen, so a run of tiny steps still
        // advances: of x = 0, 0.006 and 0.012 the middle one goes and the last stays.
        if (out.empty() || (p - out.back()).Length() > 0.01f) {
            out.push_back(p);
        }
    }
    // A closed path may repeat its first point at the end, which would make a closing edge of no
    // length.
    if (isClosed && out.size() > 1 && (out.front() - out.back()).Length() <= 0.01f) {
        out.pop_back();
    }
    return out;
}

// The mitred offset direction at a corner between two edge normals, limited so that a sharp
// corner does not throw a spike.
Vec2 Mitre(Vec2 n1, Vec2 n2, float limit) {
    // Dividing by the cosine keeps both edges at full offset: normals (1, 0) and (0, 1) give m =
    // (0.707, 0.707), cosine 0.707 and result (1, 1). The floor on the cosine holds the result to
    // at most `limit` long.
    Vec2 m = Normalised(n1 + n2);
    // Opposite normals cancel where a line doubles back on itself; the first one then serves.
    if (m.x == 0.0f && m.y == 0.0f) {
        m = n1;
    }
    const float cosine = std::max(Dot(m, n1), 1.0f / limit);
    return m / cosine;
}

// About one step for every 3 pixels of arc: a quarter turn at radius 100 is 157 pixels long and
// gets 53 steps.
int ArcSteps(float angle, float radiusPixels) {
    return std::clamp(static_cast<int>(std::ceil(std::fabs(angle) * radiusPixels / 3.0f)), 2, 256);
}

}  // namespace

ShapePainter::ShapePainter(GeometryBatch& batch) : batch_(batch) {}

// Fills a slightly shrunken polygon and surrounds it with a ring of quads fading to clear. Fewer
// than three distinct points, or points nearly in a line, draw nothing.
void ShapePainter::FillConvex(const std::vector<Vec2>& points, SDL_Color colour, float feather) {
    const std::vector<Vec2> p = WithoutRepeats(points, true);
    const std::size_t n = p.size();
    if (n < 3 || colour.a == 0) {
        return;
    }
    // The shoelace sum, twice the signed area: the unit square taken as (0,0), (1,0), (1,1), (0,1)
    // gives 2. Its sign tells the winding, and `side` uses it to turn the normals outwards either
    // way round.
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = p[i];
        const Vec2 b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) < 1e-4f) {
        return;
    }
    const float side = area > 0.0f ? 1.0f : -1.0f;
    std::vector<Vec2> normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 d = Normalised(p[(i + 1) % n] - p[i]);
        normals[i] = Vec2{d.y, -d.x} * side;
    }
    batch_.Use(nullptr);
    const SDL_Color clear = Clear(colour);
    // The fringe straddles the true outline, half inside and half outside, so the shape keeps its
    // apparent size. The floor keeps the ring from collapsing when feather is zero or negative.
    const float half = std::max(feather, 0.01f) * 0.5f;
    std::vector<int> inner(n);
    std::vector<int> outer(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Corner i lies between the edge that ends there, i - 1, and the edge that leaves it, i.
        const Vec2 off = Mitre(normals[(i + n - 1) % n], normals[i], 3.0f) * half;
        inner[i] = batch_.AddVertex(Point(p[i] - off), colour);
        outer[i] = batch_.AddVertex(Point(p[i] + off), clear);
    }
    // A fan from one corner covers the polygon only because it is convex.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        batch_.AddTriangle(inner[0], inner[i], inner[i + 1]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        batch_.AddQuad(inner[i], outer[i], outer[j], inner[j]);
    }
}

// Lays four vertices across the line at each point (clear, solid, solid, clear) and joins
// neighbouring points with three strips of quads.
void ShapePainter::StrokePath(const std::vector<Vec2>& points, float width, SDL_Color colour,
                              bool isClosed) {
    const std::vector<Vec2> p = WithoutRepeats(points, isClosed);
    const std::size_t n = p.size();
    if (n < 2 || colour.a == 0 || !(width > 0.0f)) {
        return;
    }
    // Lines thinner than a pixel are drawn a pixel wide and fainter, which reads the same.
    if (width < 1.0f) {
        colour.a = static_cast<Uint8>(colour.a * width);
        width = 1.0f;
    }
    // Each fade is one pixel wide and centred on the line's true edge: width 3 gives core 1 and
    // edge 2. At width 1 the core is 0 and the two fades meet in the middle, which is why thinner
    // lines were raised to 1 above.
    const float core = width * 0.5f - 0.5f;
    const float edge = width * 0.5f + 0.5f;
    const std::size_t segments = isClosed ? n : n - 1;
    std::vector<Vec2> normals(segments);
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 d = Normalised(p[(i + 1) % n] - p[i]);
        normals[i] = {-d.y, d.x};
    }
    batch_.Use(nullptr);
    const SDL_Color clear = Clear(colour);
    std::vector<int> first(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 m;
        // The ends of an open line have a single segment, so its plain normal cuts them off
        // square.
        if (!isClosed && i == 0) {
            m = normals[0];
        } else if (!isClosed && i == n - 1) {
            m = normals[segments - 1];
        } else {
            m = Mitre(normals[(i + segments - 1) % segments], normals[i % segments], 2.5f);
        }
        // Only the first index is kept; the strips below count on the next three vertices
        // following it directly.
        first[i] = batch_.AddVertex(Point(p[i] + m * edge), clear);
        batch_.AddVertex(Point(p[i] + m * core), colour);
        batch_.AddVertex(Point(p[i] - m * core), colour);
        batch_.AddVertex(Point(p[i] - m * edge), clear);
    }
    for (std::size_t s = 0; s < segments; ++s) {
        const int a = first[s];
        // The wrap matters for a closed path, whose last segment returns to point 0.
        const int b = first[(s + 1) % n];
        for (int k = 0; k < 3; ++k) {
            batch_.AddQuad(a + k, b + k, b + k + 1, a + k + 1);
        }
    }
}

// Walks four quarter arcs, one per corner. The radius is held to half the shorter side; the sides
// may not be negative, as clamp needs its bounds in order. A radius under 0.75 pixels on screen
// yields just the four corners.
std::vector<Vec2> ShapePainter::RoundedRectPath(const Rect& rect, float radius,
                                                float pixelsPerUnit) {
    const float r = std::clamp(radius, 0.0f, std::min(rect.size.x, rect.size.y) * 0.5f);
    const float rPixels = r * pixelsPerUnit;
    const Vec2 lo = rect.min;
    const Vec2 hi = rect.min + rect.size;
    if (rPixels < 0.75f) {
        return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    }
    // A 10 pixel radius gives 6 steps, so 7 points per corner and 28 in all.
    const int steps = std::clamp(static_cast<int>(rPixels / 2.5f) + 2, 2, 24);
    // The order has to match the start angles below: bottom right from -90 degrees, top right from
    // 0, top left from 90, bottom left from 180. At the largest radius neighbouring arcs meet in
    // the same point, and WithoutRepeats drops the double.
    const Vec2 centres[4] = {
        {hi.x - r, lo.y + r}, {hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}, {lo.x + r, lo.y + r}};
    std::vector<Vec2> path;
    path.reserve(4 * static_cast<std::size_t>(steps + 1));
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -0.5f * kPi + 0.5f * kPi * static_cast<float>(corner);
        for (int i = 0; i <= steps; ++i) {
            const float a = start + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(steps);
            path.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * r);
        }
    }
    return path;
}

namespace {

// The outline in pixels; none for an empty rectangle.
std::vector<Vec2> PixelRoundedRect(const Affine& toPixels, const Rect& rect, float radius) {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) {
        return {};
    }
    // The larger axis scale decides the number of points, so a stretched corner still looks round.
    const float scale = std::max(toPixels.ScaleX(), toPixels.ScaleY());
    std::vector<Vec2> path = ShapePainter::RoundedRectPath(rect, radius, scale);
    for (Vec2& v : path) {
        v = toPixels.Apply(v);
    }
    return path;
}

}  // namespace

// A transform that flips y reverses the winding of the path, which FillConvex accepts.
void ShapePainter::FillRoundedRect(const Affine& toPixels, const Rect& rect, float radius,
                                   SDL_Color colour, float feather) {
    const std::vector<Vec2> path = PixelRoundedRect(toPixels, rect, radius);
    if (!path.empty()) {
        FillConvex(path, colour, feather);
    }
}

// The line is centred on the outline, so about half its width falls outside the rectangle.
void ShapePainter::StrokeRoundedRect(const Affine& toPixels, const Rect& rect, float radius,
                                     float widthPixels, SDL_Color colour) {
    const std::vector<Vec2> path = PixelRoundedRect(toPixels, rect, radius);
    if (!path.empty()) {
        StrokePath(path, widthPixels, colour, true);
    }
}

void ShapePainter::FillCircle(const Affine& toPixels, Vec2 centre, float radius, SDL_Color colour,
                              float feather) {
    const float rPixels = radius * std::max(toPixels.ScaleX(), toPixels.ScaleY());
    if (rPixels <= 0.0f) {
        return;
    }
    // A 50 pixel radius gets 40 corners. The start is not repeated at the end, as FillConvex
    // closes the path.
    const int steps = std::clamp(static_cast<int>(rPixels * 0.8f), 12, 128);
    std::vector<Vec2> path(steps);
    for (int i = 0; i < steps; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(steps);
        path[i] = toPixels.Apply(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    FillConvex(path, colour, feather);
}

void ShapePainter::FillArcBand(const Affine& toPixels, Vec2 centre, float innerRadius,
                               float outerRadius, float fromAngle, float toAngle, SDL_Color colour,
                               bool isStartSmoothed) {
    if (!(outerRadius > 0.0f) || !(toAngle > fromAngle) || colour.a == 0) {
        return;
    }
    const float pixelsPerUnit = std::max(toPixels.ScaleX(), toPixels.ScaleY());
    const float inner = std::clamp(innerRadius, 0.0f, outerRadius);
    const int steps = ArcSteps(toAngle - fromAngle, outerRadius * pixelsPerUnit);
    // Half a pixel in local units, because the fringe offsets are added before the transform.
    const float halfPixel = pixelsPerUnit > 0.0f ? 0.5f / pixelsPerUnit : 0.0f;
    const SDL_Color clear = Clear(colour);
    batch_.Use(nullptr);
    // Also selects the layout: a wedge reaching the centre shares this hub and adds two vertices
    // per step, while a ring has hub -1 and adds four.
    const int hub = inner <= 0.0f ? batch_.AddVertex(Point(toPixels.Apply(centre)), colour) : -1;
    int previous = -1;
    for (int i = 0; i <= steps; ++i) {
        const float a =
            fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
        // Sine for x and cosine for y make angle 0 point up and a quarter turn point right, to (1,
        // 0).
        const Vec2 dir{std::sin(a), std::cos(a)};
        // Per step: outer fringe, outer edge, then (for a ring) inner edge and inner fringe.
        const int first = batch_.AddVertex(
            Point(toPixels.Apply(centre + dir * (outerRadius + halfPixel))), clear);
        batch_.AddVertex(
            Point(toPixels.Apply(centre + dir * std::max(0.0f, outerRadius - halfPixel))), colour);
        if (hub < 0) {
            batch_.AddVertex(Point(toPixels.Apply(centre + dir * (inner + halfPixel))), colour);
            batch_.AddVertex(
                Point(toPixels.Apply(centre + dir * std::max(0.0f, inner - halfPixel))), clear);
        }
        if (previous >= 0) {
            batch_.AddQuad(previous, first, first + 1, previous + 1);
            if (hub >= 0) {
                batch_.AddTriangle(hub, previous + 1, first + 1);
            } else {
                batch_.AddQuad(previous + 1, first + 1, first + 2, previous + 2);
                batch_.AddQuad(previous + 2, first + 2, first + 3, previous + 3);
            }
        }
        previous = first;
    }
    // Adds a strip one pixel wide before the start edge, fading backwards over whatever is there,
    // so the neighbouring wedge has to be drawn first. The direction is normalised after mapping
    // to keep the strip a pixel wide at any scale.
    if (isStartSmoothed) {
        const Vec2 dir{std::sin(fromAngle), std::cos(fromAngle)};
        const Vec2 hubPixels = toPixels.Apply(centre + dir * inner);
        const Vec2 rimPixels = toPixels.Apply(centre + dir * outerRadius);
        // Backwards round the circle, in pixels.
        const Vec2 back = toPixels.ApplyLinear(Vec2{-dir.y, dir.x});
        const float len = back.Length();
        if (len > 0.0f) {
            const Vec2 off = back / len;
            const int a = batch_.AddVertex(Point(hubPixels), colour);
            const int b = batch_.AddVertex(Point(rimPixels), colour);
            const int c = batch_.AddVertex(Point(rimPixels + off), clear);
            const int d = batch_.AddVertex(Point(hubPixels + off), clear);
            batch_.AddQuad(a, b, c, d);
        }
    }
}

// The corners have to run round the quad in order, and each colour belongs to the point of the
// same index.
void ShapePainter::FillGradientQuad(const Vec2 (&points)[4], const SDL_Color (&colours)[4]) {
    batch_.Use(nullptr);
    int v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = batch_.AddVertex(Point(points[i]), colours[i]);
    }
    batch_.AddQuad(v[0], v[1], v[2], v[3]);
}

}  // namespace app
