/*
 * Builds a grid of coverage values from 0 to 1 for a box placed anywhere in the drawing, which
 * gives shapes smooth edges. Reset sets the box and clears it and has to come first; FillPath and
 * UnionCapsule then add shapes, and Blur softens the result. Points arrive in drawing coordinates
 * and are shifted by left and top. Alongside the values, rowStart and rowEnd hold for each row a
 * half-open span outside which the coverage is zero, so code that writes values must widen it
 * through Cover.
 */
#include "app/art/Mask.h"

#include <algorithm>
#include <cmath>

namespace app {

void Mask::Reset(int left, int top, int width, int height) {
    this->left = left;
    this->top = top;
    // Negative sizes become 0, which gives an empty mask instead of a huge allocation.
    this->width = std::max(width, 0);
    this->height = std::max(height, 0);
    values.assign(static_cast<std::size_t>(this->width) * this->height, 0.0f);
    // A start at width and an end at 0 is the empty span: the first Cover on the row replaces both
    // through min and max.
    rowStart.assign(this->height, this->width);
    rowEnd.assign(this->height, 0);
}

// Spans are clipped to the box and only ever grow. With width 10, covering 3 to 6 and then 5 to 12
// leaves 3 to 10. The row is not checked, so y must lie within the mask.
void Mask::Cover(int y, int start, int end) {
    rowStart[y] = std::min(rowStart[y], std::max(start, 0));
    rowEnd[y] = std::max(rowEnd[y], std::min(end, width));
}

// Turns each side into signed area in the accumulation buffer, then sums along the rows. Contours
// are closed by joining the last point to the first. Overlapping contours of the same direction
// stay at full coverage, while one running the other way cancels out and cuts a hole.
void Mask::FillPath(const Path& path) {
    if (IsEmpty()) {
        return;
    }
    // Two spare cells per row: a side pressed onto the right edge writes to cells width and width
    // + 1.
    const int stride = width + 2;
    accumulation.assign(static_cast<std::size_t>(stride) * height, 0.0f);
    const float right = static_cast<float>(width);
    const float bottom = static_cast<float>(height);
    for (const std::vector<Point>& contour : path.Contours()) {
        const std::size_t count = contour.size();
        for (std::size_t i = 0; i < count; ++i) {
            Point a{contour[i].x - left, contour[i].y - top};
            Point b{contour[(i + 1) % count].x - left, contour[(i + 1) % count].y - top};
            // Rows above and below the box cannot change it; cut the side to the box's rows.
            if ((a.y <= 0 && b.y <= 0) || (a.y >= bottom && b.y >= bottom) || a.y == b.y) {
                continue;
            }
            // Moves p along its side to height y. The test above has dropped horizontal sides and
            // those wholly outside, so the two heights differ and the division is sound.
            const auto cutY = [](Point& p, Point q, float y) {
                const float t = (y - p.y) / (q.y - p.y);
                p = Point{p.x + (q.x - p.x) * t, y};
            };
            if (a.y < 0)
                cutY(a, b, 0);
            if (b.y < 0)
                cutY(b, a, 0);
            if (a.y > bottom)
                cutY(a, b, bottom);
            if (b.y > bottom)
                cutY(b, a, bottom);
            // Left of the box a side still counts for every pixel to its right, so it is split
            // where it crosses the box's edges and the outer pieces are pressed onto them.
            float cuts[4] = {0.0f, 1.0f, 1.0f, 1.0f};
            int cutCount = 1;
            for (float edge : {0.0f, right}) {
                // The product is negative only when the ends lie strictly on opposite sides of the
                // edge, so b.x - a.x cannot be zero here.
                if ((a.x - edge) * (b.x - edge) < 0) {
                    cuts[cutCount++] = (edge - a.x) / (b.x - a.x);
                }
            }
            // A side running right to left meets the right edge first, but the loop finds the left
            // one first. With width 10 and x from 15 to -5 the cuts are 0.75 and 0.25, and they
            // have to be swapped into order.
            if (cutCount == 3 && cuts[2] < cuts[1]) {
                std::swap(cuts[1], cuts[2]);
            }
            cuts[cutCount++] = 1.0f;
            for (int c = 0; c + 1 < cutCount; ++c) {
                const float t0 = cuts[c];
                const float t1 = cuts[c + 1];
                Point p0{std::clamp(a.x + (b.x - a.x) * t0, 0.0f, right), a.y + (b.y - a.y) * t0};
                Point p1{std::clamp(a.x + (b.x - a.x) * t1, 0.0f, right), a.y + (b.y - a.y) * t1};
                AccumulateLine(p0, p1, accumulation, stride);
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        const float* area = accumulation.data() + static_cast<std::size_t>(y) * stride;
        float* row = Row(y);
        float sum = 0.0f;
        int first = width;
        int last = -1;
        for (int x = 0; x < width; ++x) {
            sum += area[x];
            // The sign of the sum depends on which way the contour runs, so its size is what
            // counts.
            const float coverage = std::min(1.0f, std::abs(sum));
            if (coverage > 0.0f) {
                // Adds to what earlier calls left, up to 1, so shapes that share an edge close up
                // without a seam.
                row[x] = std::min(1.0f, row[x] + coverage);
                first = std::min(first, x);
                last = x;
            }
        }
        if (last >= first) {
            Cover(y, first, last + 1);
        }
    }
}

// Signed area accumulation: each side adds, per pixel it crosses, the part of that pixel's row
// it shades to its right; a running sum along the row then gives exact coverage.
void Mask::AccumulateLine(Point from, Point to, std::vector<float>& area, int stride) const {
    if (std::abs(from.y - to.y) < 1e-7f) {
        return;
    }
    // The walk below goes downwards; the side's original direction survives as the sign of what it
    // adds.
    float direction = 1.0f;
    if (from.y > to.y) {
        std::swap(from, to);
        direction = -1.0f;
    }
    const float dxdy = (to.x - from.x) / (to.y - from.y);
    float x = from.x;
    const int yStart = std::max(0, static_cast<int>(std::floor(from.y)));
    const int yEnd = std::min(height, static_cast<int>(std::ceil(to.y)));
    for (int y = yStart; y < yEnd; ++y) {
        float* row = area.data() + static_cast<std::size_t>(y) * stride;
        const float dy =
            std::min(static_cast<float>(y + 1), to.y) - std::max(static_cast<float>(y), from.y);
        const float xNext = x + dxdy * dy;
        const float d = dy * direction;
        const float x0 = std::min(x, xNext);
        const float x1 = std::max(x, xNext);
        const float x0Floor = std::floor(x0);
        const int x0i = static_cast<int>(x0Floor);
        const float x1Ceil = std::ceil(x1);
        const int x1i = static_cast<int>(x1Ceil);
        // The side stays within one pixel column here. A vertical side at x 2.25 through a full
        // row adds 0.75 to cell 2 and 0.25 to cell 3, so the running sum is 0.75 and then 1.
        if (x1i <= x0i + 1) {
            const float xmf = 0.5f * (x + xNext) - x0Floor;
            row[x0i] += d - d * xmf;
            row[x0i + 1] += d * xmf;
        } else {
            // The side crosses several columns, each taking the share s of the row's height. From
            // x 0.5 to 2.5 with d = 1, s is 0.5 and the cells get 0.0625, 0.4375, 0.4375 and
            // 0.0625, so the sum runs 0.0625, 0.5, 0.9375, 1. The additions total d, which keeps
            // pixels further right fully covered.
            const float s = 1.0f / (x1 - x0);
            const float x0f = x0 - x0Floor;
            const float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
            const float x1f = x1 - x1Ceil + 1.0f;
            const float am = 0.5f * s * x1f * x1f;
            row[x0i] += d * a0;
            if (x1i == x0i + 2) {
                row[x0i + 1] += d * (1.0f - a0 - am);
            } else {
                const float a1 = s * (1.5f - x0f);
                row[x0i + 1] += d * (a1 - a0);
                for (int xi = x0i + 2; xi < x1i - 1; ++xi) {
                    row[xi] += d * s;
                }
                const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
                row[x1i - 1] += d * (1.0f - a2 - am);
            }
            row[x1i] += d * am;
        }
        x = xNext;
    }
}

// Adds a line with round ends. It keeps the larger of the old and new coverage instead of summing,
// so segments that meet or overlap do not darken the joint.
void Mask::UnionCapsule(Point from, Point to, float radius) {
    const float reach = radius + 1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(from.x, to.x) - reach)) - left);
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(from.y, to.y) - reach)) - top);
    const int x1 =
        std::min(width, static_cast<int>(std::ceil(std::max(from.x, to.x) + reach)) - left);
    const int y1 =
        std::min(height, static_cast<int>(std::ceil(std::max(from.y, to.y) + reach)) - top);
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float lengthSquared = dx * dx + dy * dy;
    // A segment with no length gets 0 here, which holds t at 0 below and draws a disc around from.
    const float inverse = lengthSquared > 1e-9f ? 1.0f / lengthSquared : 0.0f;
    // Coverage fades over one pixel around the outline: with radius 2 it is 1 at distance 1.5, 0.5
    // at 2 and 0 at 2.5.
    const float edge = radius + 0.5f;
    for (int y = y0; y < y1; ++y) {
        float* row = Row(y);
        const float py = y + top + 0.5f - from.y;
        // Only the part of the row near the segment can be covered: the segment's own stretch
        // across the rows within reach, widened by the reach.
        int xa = x0;
        int xb = x1;
        // A nearly level segment keeps the full range, as dividing by so small a dy would be
        // unreliable.
        if (std::abs(dy) > 1e-4f) {
            const float ta = std::clamp((py - edge) / dy, 0.0f, 1.0f);
            const float tb = std::clamp((py + edge) / dy, 0.0f, 1.0f);
            const float sa = from.x + dx * ta;
            const float sb = from.x + dx * tb;
            xa = std::max(x0, static_cast<int>(std::floor(std::min(sa, sb) - edge)) - left);
            xb = std::min(x1, static_cast<int>(std::ceil(std::max(sa, sb) + edge)) - left + 1);
        }
        if (xa < xb) {
            Cover(y, xa, xb);
        }
        for (int x = xa; x < xb; ++x) {
            const float px = x + left + 0.5f - from.x;
            // t marks the point of the segment nearest to the pixel's centre; clamping it to the
            // ends is what rounds them.
            const float t = std::clamp((px * dx + py * dy) * inverse, 0.0f, 1.0f);
            const float ex = px - dx * t;
            const float ey = py - dy * t;
            const float distanceSquared = ex * ex + ey * ey;
            if (distanceSquared >= edge * edge) {
                continue;
            }
            const float coverage = std::min(1.0f, edge - std::sqrt(distanceSquared));
            row[x] = std::max(row[x], coverage);
        }
    }
}

// Three box blurs in a row come close to a Gaussian. Each uses a third of the radius, at least 1:
// radius 6 gives box 2, and three passes spread coverage by 6 pixels. Nothing is kept beyond the
// box, so Reset needs to allow a margin for the spread.
void Mask::Blur(float radius) {
    const int box = std::max(1, static_cast<int>(std::lround(radius / 3.0f)));
    if (IsEmpty() || radius <= 0.0f) {
        return;
    }
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlurRows(box, scratch);
        BoxBlurColumns(box, scratch);
    }
    // The passes write to the rows without noting spans, so every row is opened to its full width.
    for (int y = 0; y < height; ++y) {
        Cover(y, 0, width);
    }
}

// sums[i] holds the total of the first i values, so a window of any size costs one subtraction.
// The totals are taken before the row is overwritten, which lets it be blurred in place.
void Mask::BoxBlurRows(int radius, std::vector<float>& sums) {
    sums.assign(static_cast<std::size_t>(width) + 1, 0.0f);
    const float scale = 1.0f / (2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        float* row = Row(y);
        for (int x = 0; x < width; ++x) {
            sums[x + 1] = sums[x] + row[x];
        }
        for (int x = 0; x < width; ++x) {
            const int from = std::max(0, x - radius);
            const int to = std::min(width, x + radius + 1);
            // Near the ends the window is cut short but still divided by its full width, so pixels
            // outside the box count as empty.
            row[x] = (sums[to] - sums[from]) * scale;
        }
    }
}

// The same method for columns, with running totals for all of them at once: line y of sums holds
// each column's total over the rows above y, hence one line more than the height. All totals have
// to be complete before the second loop overwrites the rows. At y 0 with radius 2, three rows are
// summed and divided by 5.
void Mask::BoxBlurColumns(int radius, std::vector<float>& sums) {
    sums.assign((static_cast<std::size_t>(height) + 1) * width, 0.0f);
    const float scale = 1.0f / (2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const float* row = Row(y);
        const float* above = sums.data() + static_cast<std::size_t>(y) * width;
        float* below = sums.data() + static_cast<std::size_t>(y + 1) * width;
        for (int x = 0; x < width; ++x) {
            below[x] = above[x] + row[x];
        }
    }
    for (int y = 0; y < height; ++y) {
        const int from = std::max(0, y - radius);
        const int to = std::min(height, y + radius + 1);
        const float* start = sums.data() + static_cast<std::size_t>(from) * width;
        const float* end = sums.data() + static_cast<std::size_t>(to) * width;
        float* row = Row(y);
        for (int x = 0; x < width; ++x) {
            row[x] = (end[x] - start[x]) * scale;
        }
    }
}

}  // namespace app
