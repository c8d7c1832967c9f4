#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A line chart of one or more series over the same x steps, scaled to fit its rectangle.
class LineChart : public Widget {
public:
    LineChart() { raycastTarget = false; }

    struct Series {
        std::string label;
        std::vector<float> values;
        Colour colour;
    };
    std::vector<Series> series;
    float lineWidth = 4.0f;
    bool fillBelow = false;

    // The smallest and largest finite value over every series (0..1 when there is none).
    Vec2 ValueRange() const;
    // Where value i of a series goes, relative to the widget's centre.
    Vec2 PointAt(std::size_t index, std::size_t count, float value) const;
};

}  // namespace engine
