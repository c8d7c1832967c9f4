/*
 * Draws antialiased shapes, shadows, noise and cut-outs onto a bitmap with straight alpha.
 * Rectangles, ellipses and arcs are described by a distance function that PaintDistance or
 * KeepDistance walks row by row, while paths are built up in a mask that Composite lays down in
 * one go. Both routes end in BlendPixel when they add colour; cut-outs lower alpha and leave the
 * colour bytes alone. The clip is held inside the bitmap, and the loops rely on that instead of
 * checking each pixel. The mask, span and noise buffers are reused from call to call, so their
 * contents count only within the call that filled them.
 */
#include "app/art/Painter.h"

#include <algorithm>
#include <cmath>

#include "app/art/Noise.h"

namespace app {

namespace {

constexpr float kTwoPi = 6.28318530717959f;

// Folds the point into one quadrant and measures from the rectangle left after shrinking each side
// by radius, then takes radius off again. With half sizes 10 and 5 and radius 2, a point 12 to the
// right of the centre gives 4 - 2 = 2, and the centre itself gives -3 - 2 = -5. Needs radius to be
// no more than the smaller half size, which the callers see to by clamping.
float RoundedRectDistance(float px, float py, float centreX, float centreY, float halfWidth,
                          float halfHeight, float radius) {
    const float qx = std::abs(px - centreX) - (halfWidth - radius);
    const float qy = std::abs(py - centreY) - (halfHeight - radius);
    const float outsideX = std::max(qx, 0.0f);
    const float outsideY = std::max(qy, 0.0f);
    return std::sqrt(outsideX * outsideX + outsideY * outsideY) + std::min(std::max(qx, qy), 0.0f) -
           radius;
}

// A close estimate of the distance to an ellipse's edge, exact for circles.
float EllipseDistance(float px, float py, float radiusX, float radiusY) {
    if (std::abs(radiusX - radiusY) < 1e-3f) {
        return std::sqrt(px * px + py * py) - radiusX;
    }
    // k0 is 1 on the edge, and dividing by k1 turns the scaled overshoot back into pixels. For
    // radii 10 and 5, the point (12, 0) gives 1.2 * 0.2 / 0.12 = 2.
    const float nx = px / radiusX;
    const float ny = py / radiusY;
    const float k0 = std::sqrt(nx * nx + ny * ny);
    const float mx = nx / radiusX;
    const float my = ny / radiusY;
    const float k1 = std::sqrt(mx * mx + my * my);
    // At the centre k1 falls to zero, so the division is replaced by the distance to the nearest
    // edge, the smaller radius.
    if (k1 < 1e-6f) {
        return -std::min(radiusX, radiusY);
    }
    return k0 * (k0 - 1.0f) / k1;
}

// The two edges must differ, since their difference is the divisor; the shadows make sure of it by
// keeping blur at 0.5 or more.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

std::uint8_t ToByte(float value) {
    // Clamping comes before the rounding, so the largest value cast is 255.5, which still
    // truncates to 255.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

// Straight-alpha "over": `alpha` is the source colour's alpha times the coverage, 0..1.
inline void BlendPixel(std::uint8_t* p, Rgba colour, float alpha) {
    if (alpha <= 0.001f) {
        return;
    }
    if (alpha >= 0.999f) {
        p[0] = colour.r;
        p[1] = colour.g;
        p[2] = colour.b;
        p[3] = 255;
        return;
    }
    // An opaque pixel stays opaque, so its alpha is left alone and the channels are a simple mix.
    if (p[3] == 255) {
        p[0] = static_cast<std::uint8_t>(p[0] + (colour.r - p[0]) * alpha + 0.5f);
        p[1] = static_cast<std::uint8_t>(p[1] + (colour.g - p[1]) * alpha + 0.5f);
        p[2] = static_cast<std::uint8_t>(p[2] + (colour.b - p[2]) * alpha + 0.5f);
        return;
    }
    // In straight alpha the source counts by its share of the combined alpha. Half coverage over a
    // half-opaque pixel gives about 0.75, of which the source is two thirds. Over a fully
    // transparent pixel the share is 1, so its leftover colour does not show through.
    const float below = p[3] * (1.0f / 255.0f);
    const float result = alpha + below * (1.0f - alpha);
    const float share = alpha / result;
    p[0] = ToByte(p[0] + (colour.r - p[0]) * share);
    p[1] = ToByte(p[1] + (colour.g - p[1]) * share);
    p[2] = ToByte(p[2] + (colour.b - p[2]) * share);
    p[3] = ToByte(result * 255.0f);
}

// Shapes with a signed distance (negative inside) are painted straight onto the bitmap: a pixel's
// coverage is a one-pixel ramp across the edge. A distance also bounds how far the coverage stays
// the same along the row, so stretches well inside or well outside are done without asking
// again; `isExact` says the distance is a true one (estimates step more warily).
template <class Distance>
void PaintDistance(Bitmap& target, int left, int top, int right, int bottom, const Paint& paint,
                   std::vector<Rgba>& span, Distance distance, bool isExact = true) {
    const float stride = isExact ? 1.0f : 0.8f;
    const bool isSolid = paint.IsSolid();
    const Rgba solid = paint.Solid();
    const float solidAlpha = solid.a * (1.0f / 255.0f);
    span.resize(static_cast<std::size_t>(std::max(right - left, 0)));
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* pixels = target.Row(y);
        const float py = y + 0.5f;
        if (!isSolid) {
            // The row's colours are fetched in one call, and span[0] belongs to column left, hence
            // the x - left in blend.
            paint.Span(left, y, right - left, span.data());
        }
        const auto blend = [&](int x, float coverage) {
            if (isSolid) {
                BlendPixel(pixels + x * Bitmap::kBytesPerPixel, solid, solidAlpha * coverage);
            } else {
                const Rgba colour = span[x - left];
                BlendPixel(pixels + x * Bitmap::kBytesPerPixel, colour,
                           colour.a * (1.0f / 255.0f) * coverage);
            }
        };
        int x = left;
        while (x < right) {
            const float d = distance(x + 0.5f, py);
            if (d < 0.5f) {
                // An edge through the pixel centre (d = 0) gives half coverage, and half a pixel
                // further in gives full coverage.
                blend(x, std::min(0.5f - d, 1.0f));
            }
            // A true distance changes by at most 1 per pixel. At d = -6.2 the next 5 pixels are
            // therefore still at -1.2 or deeper, so all have full coverage. An estimate skips 4
            // there. Near the edge the result is 0 and the walk goes pixel by pixel.
            const int skip = static_cast<int>((std::abs(d) - 0.5f) * stride);
            if (skip < 1) {
                ++x;
                continue;
            }
            // Pixel x is already done, so the stretch covers the skip pixels after it. Inside they
            // are filled at full coverage; outside they are passed over.
            const int end = std::min(right, x + 1 + skip);
            if (d < 0.0f) {
                for (int inside = x + 1; inside < end; ++inside) {
                    blend(inside, 1.0f);
                }
            }
            x = end;
        }
    }
}

// The same walk for cut-outs: alpha is multiplied by the coverage, so pixels well inside are
// left alone and pixels well outside are cleared.
template <class Distance>
void KeepDistance(Bitmap& target, int left, int top, int right, int bottom, Distance distance) {
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* pixels = target.Row(y);
        const float py = y + 0.5f;
        int x = left;
        while (x < right) {
            const float d = distance(x + 0.5f, py);
            // Uses full steps, so the distance passed in must not overstate how far the edge is.
            const int skip = std::max(0, static_cast<int>(std::abs(d) - 0.5f));
            const int end = std::min(right, x + 1 + skip);
            if (d > -0.5f) {
                const float keep = std::clamp(0.5f - d, 0.0f, 1.0f);
                // Well outside, keep is 0 and the whole skipped stretch is cleared. On the edge
                // ramp only this pixel is scaled, since its neighbour has another coverage.
                for (int px = x; px < (d >= 0.5f ? end : x + 1); ++px) {
                    std::uint8_t& alpha = pixels[px * Bitmap::kBytesPerPixel + 3];
                    alpha = static_cast<std::uint8_t>(alpha * keep + 0.5f);
                }
            }
            x = end;
        }
    }
}

}  // namespace

Painter::Painter(Bitmap& target) : target(target) {
    ResetClip();
}

// Replaces the earlier clip rather than narrowing it. On a bitmap 100 wide, x = -10 with width 30
// keeps columns 0 to 19.
void Painter::SetClip(int x, int y, int width, int height) {
    clipLeft = std::clamp(x, 0, target.Width());
    clipTop = std::clamp(y, 0, target.Height());
    // Clamped from clipLeft up, so clipLeft must be set first. A clip wholly off the bitmap then
    // becomes empty instead of inverted.
    clipRight = std::clamp(x + std::max(width, 0), clipLeft, target.Width());
    clipBottom = std::clamp(y + std::max(height, 0), clipTop, target.Height());
}

void Painter::ResetClip() {
    SetClip(0, 0, target.Width(), target.Height());
}

// Widens a shape's bounds to whole pixels and cuts them to the clip. The box is worth reading only
// when the result is true.
bool Painter::ClipBox(float left, float top, float right, float bottom, PixelBox& box) const {
    // Written as negated comparisons so that a NaN bound fails as well as an inverted one.
    if (!(left <= right) || !(top <= bottom)) {
        return false;
    }
    // A far negative left or far positive right is pulled in to a million before the cast, because
    // converting a float beyond the range of int is undefined.
    const float limit = 1e6f;
    // The extra pixel on each side leaves room for the edge ramp, which reaches half a pixel
    // beyond the shape. The clip is applied after it, so the margin cannot leave the clip.
    box.left = std::max(clipLeft, static_cast<int>(std::floor(std::max(left, -limit))) - 1);
    box.top = std::max(clipTop, static_cast<int>(std::floor(std::max(top, -limit))) - 1);
    box.right = std::min(clipRight, static_cast<int>(std::ceil(std::min(right, limit))) + 1);
    box.bottom = std::min(clipBottom, static_cast<int>(std::ceil(std::min(bottom, limit))) + 1);
    return box.right > box.left && box.bottom > box.top;
}

// Sizes and zeroes the shared mask for a shape with these bounds. Call it before drawing into the
// mask: FillPath and UnionCapsule build on what is there, so an earlier shape would otherwise show
// up again.
bool Painter::PrepareMask(float left, float top, float right, float bottom) {
    PixelBox box;
    if (!ClipBox(left, top, right, bottom, box)) {
        mask.Reset(0, 0, 0, 0);
        return false;
    }
    mask.Reset(box.left, box.top, box.right - box.left, box.bottom - box.top);
    return true;
}

void Painter::Composite(const Mask& coverage, const Paint& paint) {
    const int x0 = std::max(clipLeft, coverage.Left());
    const int y0 = std::max(clipTop, coverage.Top());
    const int x1 = std::min(clipRight, coverage.Left() + coverage.Width());
    const int y1 = std::min(clipBottom, coverage.Top() + coverage.Height());
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const bool isSolid = paint.IsSolid();
    const Rgba solid = paint.Solid();
    const float solidAlpha = solid.a * (1.0f / 255.0f);
    span.resize(static_cast<std::size_t>(x1 - x0));
    for (int y = y0; y < y1; ++y) {
        const int local = y - coverage.Top();
        // Offset by Left() so that row and pixels are both indexed by bitmap column; the mask's
        // own column 0 is row[coverage.Left()].
        const float* row = coverage.Row(local) - coverage.Left();
        std::uint8_t* pixels = target.Row(y);
        // Columns outside the reported range are zero, so the loop can leave them out.
        const int start = std::max(x0, coverage.Left() + coverage.RowStart(local));
        const int end = std::min(x1, coverage.Left() + coverage.RowEnd(local));
        if (isSolid) {
            for (int x = start; x < end; ++x) {
                if (row[x] > 0.0f) {
                    BlendPixel(pixels + x * Bitmap::kBytesPerPixel, solid, solidAlpha * row[x]);
                }
            }
            continue;
        }
        // Only the stretch of the row the shape touches needs its gradient colours.
        int first = start;
        int last = end - 1;
        while (first <= last && row[first] <= 0.0f) {
            ++first;
        }
        while (last >= first && row[last] <= 0.0f) {
            --last;
        }
        if (first > last) {
            continue;
        }
        // span[0] now belongs to column first, not x0, and the loop below indexes it that way.
        paint.Span(first, y, last - first + 1, span.data());
        for (int x = first; x <= last; ++x) {
            const Rgba colour = span[x - first];
            BlendPixel(pixels + x * Bitmap::kBytesPerPixel, colour,
                       colour.a * (1.0f / 255.0f) * row[x]);
        }
    }
}

void Painter::FillRect(float x, float y, float width, float height, const Paint& paint) {
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    // A plain rectangle's coverage is the product of how much of each pixel's column and row it
    // spans, so it needs no mask: big backgrounds are laid straight onto the bitmap.
    const float right = x + width;
    const float bottom = y + height;
    // No margin is added here, unlike in ClipBox: the coverage is an exact overlap, so pixels
    // beyond the floor and ceiling get nothing.
    const int x0 = std::max(clipLeft, static_cast<int>(std::floor(std::max(x, -1e6f))));
    const int y0 = std::max(clipTop, static_cast<int>(std::floor(std::max(y, -1e6f))));
    const int x1 = std::min(clipRight, static_cast<int>(std::ceil(std::min(right, 1e6f))));
    const int y1 = std::min(clipBottom, static_cast<int>(std::ceil(std::min(bottom, 1e6f))));
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    // The length of the pixel that lies between from and to. For 2.25 to 5.5, pixel 2 gets 0.75
    // and pixel 5 gets 0.5; a sliver from 2.2 to 2.6 gives pixel 2 just 0.4.
    const auto span = [](int pixel, float from, float to) {
        return std::clamp(std::min(to, pixel + 1.0f) - std::max(from, static_cast<float>(pixel)),
                          0.0f, 1.0f);
    };
    const float leftCoverage = span(x0, x, right);
    const float rightCoverage = span(x1 - 1, x, right);
    const bool isSolid = paint.IsSolid();
    this->span.resize(static_cast<std::size_t>(x1 - x0));
    for (int py = y0; py < y1; ++py) {
        const float rowCoverage = span(py, y, bottom);
        std::uint8_t* pixels = target.Row(py);
        // A solid colour is the same in each row, so the span is filled once, on the first row,
        // and kept. A gradient is fetched anew per row.
        if (!isSolid || py == y0) {
            paint.Span(x0, py, x1 - x0, this->span.data());
        }
        for (int px = x0; px < x1; ++px) {
            float coverage = rowCoverage;
            // When the rectangle is one pixel wide, that pixel is both first and last. Its
            // coverage already accounts for both edges, so it must be applied once, which the else
            // ensures.
            if (px == x0) {
                coverage *= leftCoverage;
            } else if (px == x1 - 1) {
                coverage *= rightCoverage;
            }
            const Rgba colour = this->span[px - x0];
            BlendPixel(pixels + px * Bitmap::kBytesPerPixel, colour,
                       colour.a * (1.0f / 255.0f) * coverage);
        }
    }
}

void Painter::FillRoundedRect(float x, float y, float width, float height, float radius,
                              const Paint& paint) {
    PixelBox box;
    if (width <= 0.0f || height <= 0.0f || !ClipBox(x, y, x + width, y + height, box)) {
        return;
    }
    const float halfWidth = width * 0.5f;
    const float halfHeight = height * 0.5f;
    // Limits the corners to what fits, so an oversized radius gives a pill or a circle.
    // RoundedRectDistance depends on this.
    radius = std::clamp(radius, 0.0f, std::min(halfWidth, halfHeight));
    PaintDistance(target, box.left, box.top, box.right, box.bottom, paint, span,
                  [&](float px, float py) {
                      return RoundedRectDistance(px, py, x + halfWidth, y + halfHeight, halfWidth,
                                                 halfHeight, radius);
                  });
}

void Painter::StrokeRoundedRect(float x, float y, float width, float height, float radius,
                                float thickness, const Paint& paint) {
    PixelBox box;
    // The stroke is centred on the outline, so half of it falls outside and the box has to grow by
    // that much.
    const float half = thickness * 0.5f;
    if (width <= 0.0f || height <= 0.0f || thickness <= 0.0f ||
        !ClipBox(x - half, y - half, x + width + half, y + height + half, box)) {
        return;
    }
    const float halfWidth = width * 0.5f;
    const float halfHeight = height * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(halfWidth, halfHeight));
    // Taking half off the absolute distance turns the outline into a band. With thickness 4, a
    // point 1 pixel to either side of the outline gives 1 - 2 = -1, inside the stroke.
    PaintDistance(target, box.left, box.top, box.right, box.bottom, paint, span,
                  [&](float px, float py) {
                      return std::abs(RoundedRectDistance(px, py, x + halfWidth, y + halfHeight,
                                                          halfWidth, halfHeight, radius)) -
                             half;
                  });
}

void Painter::FillCircle(float centreX, float centreY, float radius, const Paint& paint) {
    FillEllipse(centreX, centreY, radius, radius, paint);
}

void Painter::StrokeCircle(float centreX, float centreY, float radius, float thickness,
                           const Paint& paint) {
    StrokeEllipse(centreX, centreY, radius, radius, thickness, paint);
}

void Painter::FillEllipse(float centreX, float centreY, float radiusX, float radiusY,
                          const Paint& paint) {
    PixelBox box;
    if (radiusX <= 0.0f || radiusY <= 0.0f ||
        !ClipBox(centreX - radiusX, centreY - radiusY, centreX + radiusX, centreY + radiusY, box)) {
        return;
    }
    // The distance is exact when the radii are equal; otherwise it is an estimate and the last
    // argument asks for shorter steps.
    PaintDistance(
        target, box.left, box.top, box.right, box.bottom, paint, span,
        [&](float px, float py) {
            return EllipseDistance(px - centreX, py - centreY, radiusX, radiusY);
        },
        radiusX == radiusY);
}

void Painter::StrokeEllipse(float centreX, float centreY, float radiusX, float radiusY,
                            float thickness, const Paint& paint) {
    PixelBox box;
    const float half = thickness * 0.5f;
    if (radiusX <= 0.0f || radiusY <= 0.0f || thickness <= 0.0f ||
        !ClipBox(centreX - radiusX - half, centreY - radiusY - half, centreX + radiusX + half,
                 centreY + radiusY + half, box)) {
        return;
    }
    // The same band as in StrokeRoundedRect, around an ellipse; unequal radii again call for the
    // shorter steps.
    PaintDistance(
        target, box.left, box.top, box.right, box.bottom, paint, span,
        [&](float px, float py) {
            return std::abs(EllipseDistance(px - centreX, py - centreY, radiusX, radiusY)) - half;
        },
        radiusX == radiusY);
}

void Painter::FillPolygon(const std::vector<Point>& points, const Paint& paint) {
    Path path;
    path.AddPolygon(points);
    FillPath(path, paint);
}

void Painter::FillPath(const Path& path, const Paint& paint) {
    float left, top, right, bottom;
    path.Bounds(left, top, right, bottom);
    // The bounds are put to use only after the path is known not to be empty. PrepareMask also
    // clears the mask, which FillPath needs because it adds to what is there.
    if (path.IsEmpty() || !PrepareMask(left, top, right, bottom)) {
        return;
    }
    mask.FillPath(path);
    Composite(mask, paint);
}

void Painter::StrokePath(const Path& path, float thickness, const Paint& paint) {
    float left, top, right, bottom;
    path.Bounds(left, top, right, bottom);
    const float half = thickness * 0.5f;
    // The bounds are those of the centre line, so half the thickness is added on each side before
    // the mask is sized.
    if (path.IsEmpty() || thickness <= 0.0f ||
        !PrepareMask(left - half, top - half, right + half, bottom + half)) {
        return;
    }
    const std::vector<std::vector<Point>>& contours = path.Contours();
    for (std::size_t c = 0; c < contours.size(); ++c) {
        const std::vector<Point>& points = contours[c];
        // A lone point has no segment to draw, so a capsule with both ends on it makes a round
        // dot.
        if (points.size() == 1) {
            mask.UnionCapsule(points[0], points[0], half);
        }
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            mask.UnionCapsule(points[i], points[i + 1], half);
        }
        // With two points the closing segment would only retrace the first one.
        if (path.IsClosed(c) && points.size() > 2) {
            mask.UnionCapsule(points.back(), points.front(), half);
        }
    }
    // Painted once, after all segments have merged in the mask, so a translucent stroke is no
    // darker where segments meet.
    Composite(mask, paint);
}

void Painter::StrokePolygon(const std::vector<Point>& points, float thickness, const Paint& paint) {
    Path path;
    path.AddPolygon(points);
    StrokePath(path, thickness, paint);
}

void Painter::Polyline(const std::vector<Point>& points, float thickness, const Paint& paint) {
    // The first point is read without a further check below, so an empty list has to leave here.
    if (points.empty()) {
        return;
    }
    Path path;
    path.MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.LineTo(points[i].x, points[i].y);
    }
    StrokePath(path, thickness, paint);
}

void Painter::Line(Point from, Point to, float thickness, const Paint& paint) {
    Polyline({from, to}, thickness, paint);
}

void Painter::Arc(float centreX, float centreY, float radius, float startAngle, float endAngle,
                  float thickness, const Paint& paint) {
    PixelBox box;
    if (thickness <= 0.0f || radius <= 0.0f) {
        return;
    }
    // The ends may come in either order; the arc drawn runs from the smaller angle up to the
    // larger.
    if (endAngle < startAngle) {
        std::swap(startAngle, endAngle);
    }
    const float half = thickness * 0.5f;
    // Anything beyond a full turn is cut to one, so the tests against sweep work on angles from 0
    // to a full turn.
    const float sweep = std::min(endAngle - startAngle, kTwoPi);
    const Point first{centreX + radius * std::cos(startAngle),
                      centreY + radius * std::sin(startAngle)};
    const Point last{centreX + radius * std::cos(startAngle + sweep),
                     centreY + radius * std::sin(startAngle + sweep)};
    // The box of the arc itself: its ends plus every compass point the sweep passes.
    float left = std::min(first.x, last.x);
    float right = std::max(first.x, last.x);
    float top = std::min(first.y, last.y);
    float bottom = std::max(first.y, last.y);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float angle = quarter * kTwoPi / 4.0f;
        float offset = angle - startAngle;
        // Brings the offset into one turn counted from the start. For an arc from three quarters
        // of a turn to one and a quarter, angle 0 becomes a quarter turn, within the half-turn
        // sweep, so the rightmost point widens the box.
        offset -= kTwoPi * std::floor(offset / kTwoPi);
        if (offset <= sweep) {
            const float x = centreX + radius * std::cos(angle);
            const float y = centreY + radius * std::sin(angle);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (!ClipBox(left - half, top - half, right + half, bottom + half, box)) {
        return;
    }
    PaintDistance(
        target, box.left, box.top, box.right, box.bottom, paint, span, [&](float px, float py) {
            const float dx = px - centreX;
            const float dy = py - centreY;
            const float ring = std::abs(std::sqrt(dx * dx + dy * dy) - radius) - half;
            // The arc is part of the full ring, so it can be no nearer than the ring is. That
            // makes this a valid distance to skip by, and it spares most far pixels the angle.
            if (ring > 1.0f) {
                return ring;
            }
            float angle = std::atan2(dy, dx) - startAngle;
            // atan2 gives minus half a turn to half a turn; this moves the difference into one
            // turn counted from startAngle, so it can be compared with sweep.
            angle -= kTwoPi * std::floor(angle / kTwoPi);
            if (angle <= sweep) {
                return ring;
            }
            // Past the ends, the nearest part of the arc is one of its end points, and measuring
            // from it gives the stroke round caps. Comparing squares leaves one square root to
            // take.
            const float toFirst = (px - first.x) * (px - first.x) + (py - first.y) * (py - first.y);
            const float toLast = (px - last.x) * (px - last.x) + (py - last.y) * (py - last.y);
            return std::sqrt(std::min(toFirst, toLast)) - half;
        });
}

// Draws the shadow straight from the distance, without a mask or a blur pass: coverage falls along
// a smooth ramp from blur pixels inside the edge to blur pixels outside it, which is why the box
// grows by blur.
void Painter::ShadowRoundedRect(float x, float y, float width, float height, float radius,
                                float blur, Rgba colour) {
    PixelBox box;
    // Keeps the ramp at least one pixel wide, and so the divisor in SmoothStep above zero.
    blur = std::max(blur, 0.5f);
    if (width <= 0.0f || height <= 0.0f ||
        !ClipBox(x - blur, y - blur, x + width + blur, y + height + blur, box)) {
        return;
    }
    const float halfWidth = width * 0.5f;
    const float halfHeight = height * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(halfWidth, halfHeight));
    // A shape smaller than its blur spreads thin, as a real gaussian would.
    const float strength = std::min(1.0f, std::min(width, height) / (2.0f * blur));
    PaintDistance(target, box.left, box.top, box.right, box.bottom, colour, span,
                  [&](float px, float py) {
                      const float d = RoundedRectDistance(px, py, x + halfWidth, y + halfHeight,
                                                          halfWidth, halfHeight, radius);
                      // PaintDistance takes 0.5 - d as coverage, so the wanted coverage is handed
                      // over as 0.5 minus itself. The value stays between -0.5 and 0.5, so no
                      // pixels are skipped and the ramp is worked out at each one. A shape 20 wide
                      // with blur 20 has strength 0.5, and 0.25 right on its edge.
                      return 0.5f - strength * (1.0f - SmoothStep(-blur, blur, d));
                  });
}

void Painter::ShadowEllipse(float centreX, float centreY, float radiusX, float radiusY, float blur,
                            Rgba colour) {
    PixelBox box;
    blur = std::max(blur, 0.5f);
    if (radiusX <= 0.0f || radiusY <= 0.0f ||
        !ClipBox(centreX - radiusX - blur, centreY - radiusY - blur, centreX + radiusX + blur,
                 centreY + radiusY + blur, box)) {
        return;
    }
    // The same rule as for rectangles, with radii in place of full sizes: radius 6 with blur 12
    // gives 0.5.
    const float strength = std::min(1.0f, std::min(radiusX, radiusY) / blur);
    // The ellipse estimate needs no shorter steps here, because values within half a pixel of zero
    // lead to no skipping at all.
    PaintDistance(target, box.left, box.top, box.right, box.bottom, colour, span,
                  [&](float px, float py) {
                      const float d = EllipseDistance(px - centreX, py - centreY, radiusX, radiusY);
                      return 0.5f - strength * (1.0f - SmoothStep(-blur, blur, d));
                  });
}

void Painter::ShadowPath(const Path& path, float blur, Rgba colour) {
    float left, top, right, bottom;
    path.Bounds(left, top, right, bottom);
    blur = std::max(blur, 0.5f);
    // The mask is widened by blur on each side before filling, so the softened edge has somewhere
    // to go.
    if (path.IsEmpty() || !PrepareMask(left - blur, top - blur, right + blur, bottom + blur)) {
        return;
    }
    mask.FillPath(path);
    // The blur has to run between filling and compositing: it works on coverage, so the shadow
    // colour itself stays even.
    mask.Blur(blur);
    Composite(mask, colour);
}

// Lightens and darkens what is already painted, by up to amount in either direction. The mask
// serves only to work out the clipped box; its values are not read.
void Painter::AddNoise(float x, float y, float width, float height, float amount, float cellSize,
                       std::uint32_t seed, int octaves) {
    if (!PrepareMask(x, y, x + width, y + height)) {
        return;
    }
    // Noise is sampled at bitmap positions, so moving the clip does not shift the grain, and areas
    // with the same seed, cell size and octaves continue each other. At least one octave is asked
    // for, since the sum is divided by the total weight.
    Noise::FillFractal(noise, mask.Left(), mask.Top(), mask.Width(), mask.Height(),
                       std::max(cellSize, 0.5f), std::max(octaves, 1), seed);
    for (int py = mask.Top(); py < mask.Top() + mask.Height(); ++py) {
        std::uint8_t* pixels = target.Row(py);
        const float* values =
            noise.data() + static_cast<std::size_t>(py - mask.Top()) * mask.Width();
        for (int px = mask.Left(); px < mask.Left() + mask.Width(); ++px) {
            std::uint8_t* p = pixels + px * Bitmap::kBytesPerPixel;
            // Fully transparent pixels show no colour, so there is nothing to vary.
            if (p[3] == 0) {
                continue;
            }
            // Stretches 0..1 to -1..1. With amount 0.1, a noise value of 0.25 gives n = -0.5 and a
            // factor of 0.95, so 200 becomes 190. One factor for all three channels keeps the hue
            // until a channel reaches 255.
            const float n = values[px - mask.Left()] * 2.0f - 1.0f;
            const float factor = 1.0f + amount * n;
            p[0] = ToByte(p[0] * factor);
            p[1] = ToByte(p[1] * factor);
            p[2] = ToByte(p[2] * factor);
        }
    }
}

// Applies no clip of its own, so the mask must already lie inside the bitmap, as one sized by
// PrepareMask does. It reads whole rows rather than the covered range, because without inversion
// the zero columns are the ones to clear.
void Painter::MultiplyAlpha(const Mask& coverage, bool isInverted) {
    for (int y = coverage.Top(); y < coverage.Top() + coverage.Height(); ++y) {
        const float* row = coverage.Row(y - coverage.Top());
        std::uint8_t* pixels = target.Row(y);
        for (int x = 0; x < coverage.Width(); ++x) {
            std::uint8_t* p = pixels + (coverage.Left() + x) * Bitmap::kBytesPerPixel + 3;
            const float keep = isInverted ? 1.0f - row[x] : row[x];
            if (keep < 1.0f) {
                *p = ToByte(*p * keep);
            }
        }
    }
}

void Painter::KeepInsideCircle(float centreX, float centreY, float radius) {
    PixelBox box;
    // The box is the whole clip, not the circle's surroundings, because everything in the clip
    // outside the circle has to be cleared. Pixels beyond the clip keep their alpha.
    if (!ClipBox(static_cast<float>(clipLeft), static_cast<float>(clipTop),
                 static_cast<float>(clipRight), static_cast<float>(clipBottom), box)) {
        return;
    }
    KeepDistance(target, box.left, box.top, box.right, box.bottom, [&](float px, float py) {
        const float dx = px - centreX;
        const float dy = py - centreY;
        return std::sqrt(dx * dx + dy * dy) - radius;
    });
}

void Painter::KeepInsideRoundedRect(float x, float y, float width, float height, float radius) {
    PixelBox box;
    if (!ClipBox(static_cast<float>(clipLeft), static_cast<float>(clipTop),
                 static_cast<float>(clipRight), static_cast<float>(clipBottom), box)) {
        return;
    }
    // Negative sizes count as 0, which keeps the upper limit of the radius clamp from falling
    // below its lower one.
    const float halfWidth = std::max(width, 0.0f) * 0.5f;
    const float halfHeight = std::max(height, 0.0f) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(halfWidth, halfHeight));
    // Works over the whole clip, as KeepInsideCircle does, so a small rectangle still clears
    // everything around it.
    KeepDistance(target, box.left, box.top, box.right, box.bottom, [&](float px, float py) {
        return RoundedRectDistance(px, py, x + halfWidth, y + halfHeight, halfWidth, halfHeight,
                                   radius);
    });
}

void Painter::Erase(const Path& path) {
    float left, top, right, bottom;
    path.Bounds(left, top, right, bottom);
    if (path.IsEmpty() || !PrepareMask(left, top, right, bottom)) {
        return;
    }
    mask.FillPath(path);
    // Inverted, so coverage is what gets removed: a pixel covered by a quarter keeps 0.75 of its
    // alpha. The colour bytes stay as they were.
    MultiplyAlpha(mask, true);
}

void Painter::Blit(const Bitmap& source, int x, int y, float opacity) {
    // The overlap of the clip and the placed source. Both row and column offsets into the source
    // come from it, so they stay within its size; with no overlap the loops do not run.
    const int x0 = std::max(clipLeft, x);
    const int y0 = std::max(clipTop, y);
    const int x1 = std::min(clipRight, x + source.Width());
    const int y1 = std::min(clipBottom, y + source.Height());
    opacity = std::clamp(opacity, 0.0f, 1.0f);
    for (int py = y0; py < y1; ++py) {
        const std::uint8_t* from = source.Row(py - y);
        std::uint8_t* to = target.Row(py);
        for (int px = x0; px < x1; ++px) {
            const std::uint8_t* s = from + (px - x) * Bitmap::kBytesPerPixel;
            // Opacity scales the source's own alpha, so transparent source pixels leave the target
            // as it is. Source and target should be different bitmaps, since pixels are written
            // while others are still being read.
            BlendPixel(to + px * Bitmap::kBytesPerPixel, Rgba{s[0], s[1], s[2], s[3]},
                       s[3] * (1.0f / 255.0f) * opacity);
        }
    }
}

}  // namespace app
