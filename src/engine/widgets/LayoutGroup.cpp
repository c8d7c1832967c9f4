/*
 * Positions an entity's active children around its centre by writing their local positions. A grid
 * uses the fixed cell size, while a row or column uses each child's own size. The children's sizes
 * are only read, and inactive ones take no place.
 */
#include "engine/widgets/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Entity.h"

namespace engine {

namespace {
// The length of `count` cells of `cell` each with `spacing` between neighbours.
float Span(std::size_t count, float cell, float spacing) {
    const auto n = static_cast<float>(count);
    return n * cell + (n - 1.0f) * spacing;
}
}  // namespace

void LayoutGroup::Arrange() {
    std::vector<Entity*> items;
    for (const auto& child : GetEntity().Children()) {
        if (child->IsActiveSelf()) {
            items.push_back(child.get());
        }
    }
    if (items.empty()) {
        return;
    }
    if (direction == LayoutDirection::Grid) {
        const std::size_t cols = static_cast<std::size_t>(std::max(1, columns));
        // Rounds up so a partial last row counts: 5 items in 3 columns give (5 + 2) / 3 = 2 rows.
        const std::size_t rows = (items.size() + cols - 1) / cols;
        // Fewer items than columns are centred as a narrower grid.
        const std::size_t usedCols = std::min(cols, items.size());
        const float width = Span(usedCols, cellSize.x, spacing);
        const float height = Span(rows, cellSize.y, spacing);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::size_t column = i % cols;
            const std::size_t row = i / cols;
            const auto c = static_cast<float>(column);
            const auto r = static_cast<float>(row);
            items[i]->localPosition = {-width * 0.5f + cellSize.x * (c + 0.5f) + spacing * c,
                                       height * 0.5f - cellSize.y * (r + 0.5f) - spacing * r};
        }
        return;
    }
    const bool horizontal = direction == LayoutDirection::Horizontal;
    float total = spacing * static_cast<float>(items.size() - 1);
    for (Entity* e : items) {
        total += horizontal ? e->size.x : e->size.y;
    }
    // Sizes 100 and 200 with spacing 16 total 316, so the cursor starts at -158 and the centres
    // fall at -108 and 58.
    float cursor = -total * 0.5f;
    for (Entity* e : items) {
        const float extent = horizontal ? e->size.x : e->size.y;
        const float centre = cursor + extent * 0.5f;
        // Negated because y points up and a column runs downwards.
        e->localPosition = horizontal ? Vec2{centre, 0.0f} : Vec2{0.0f, -centre};
        cursor += extent + spacing;
    }
}

}  // namespace engine
