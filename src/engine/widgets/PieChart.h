#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A pie chart: one slice per value, in order, clockwise from the top.
class PieChart : public Widget {
public:
    PieChart() { raycastTarget = false; }

    struct Slice {
        std::string label;
        float value = 0.0f;
        Colour colour;
    };
    std::vector<Slice> slices;
    float holeFraction = 0.0f;  // 0 for a pie, up to 0.9 for a ring

    // The share of the whole that each slice takes; negative and non-finite values count as 0.
    std::vector<float> Fractions() const;
};

}  // namespace engine
