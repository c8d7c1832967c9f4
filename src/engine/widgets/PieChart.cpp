/*
 * Turns slice values into shares of their sum, one per slice in the same order.
 */
#include "engine/widgets/PieChart.h"

#include <cmath>

namespace engine {

std::vector<float> PieChart::Fractions() const {
    std::vector<float> out(slices.size(), 0.0f);
    double total = 0.0;
    for (const Slice& s : slices) {
        if (std::isfinite(s.value) && s.value > 0.0f) {
            total += s.value;
        }
    }
    if (total <= 0.0) {
        return out;
    }
    // Values 3, -1 and 1 total 4 and give 0.75, 0 and 0.25.
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const float v = slices[i].value;
        out[i] = (std::isfinite(v) && v > 0.0f) ? static_cast<float>(v / total) : 0.0f;
    }
    return out;
}

}  // namespace engine
