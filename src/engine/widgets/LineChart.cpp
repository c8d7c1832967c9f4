/*
 * Maps series values to points inside the widget, using one value range shared by all series so
 * that they stay comparable.
 */
#include "engine/widgets/LineChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Entity.h"

namespace engine {

Vec2 LineChart::ValueRange() const {
    float lo = std::numeric_limits<float>::max();
    float hi = std::numeric_limits<float>::lowest();
    for (const Series& s : series) {
        for (float v : s.values) {
            if (std::isfinite(v)) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
    }
    if (lo > hi) {
        return {0.0f, 1.0f};
    }
    // A flat series of 5 gets 4..6, which puts it at mid-height and keeps PointAt from dividing by
    // zero.
    if (lo == hi) {
        return {lo - 1.0f, hi + 1.0f};
    }
    return {lo, hi};
}

Vec2 LineChart::PointAt(std::size_t index, std::size_t count, float value) const {
    const Vec2 size = GetEntity().size;
    const Vec2 range = ValueRange();
    // A lone point sits in the middle; index 1 of 5 gives 0.25.
    const float tx = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.5f;
    const float v = std::isfinite(value) ? value : range.x;
    const float ty = (v - range.x) / (range.y - range.x);
    return {(tx - 0.5f) * size.x, (ty - 0.5f) * size.y};
}

}  // namespace engine
