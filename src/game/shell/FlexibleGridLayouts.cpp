/*
 * Fits an entity's active children into a square grid, recomputing side, cell size and positions
 * on every late update.
 */
#include "game/shell/FlexibleGridLayouts.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/fields/FieldVisitor.h"

namespace game {

void FlexibleGridLayouts::VisitFields(engine::FieldVisitor& v) {
    v.Field("rows", rows);
    v.Field("columns", columns);
}

// Five children give a root of about 2.24, rounded up to 3.
int FlexibleGridLayouts::SideFor(std::size_t children) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(children))));
}

void FlexibleGridLayouts::Arrange() {
    engine::Entity& e = GetEntity();
    rows = columns = SideFor(e.ChildCount());
    // No children means a side of 0, which would divide by zero below.
    if (columns == 0) {
        return;
    }
    cellSize = {e.size.x / static_cast<float>(columns), e.size.y / static_cast<float>(rows)};
    const engine::Vec2 topLeft{-e.size.x * 0.5f, e.size.y * 0.5f};
    // Counts placed children only, so an inactive one leaves no gap.
    int i = 0;
    for (const auto& child : e.Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        const int column = i % columns;
        const int row = i / columns;
        const float x =
            cellSize.x * static_cast<float>(column) + spacing.x * static_cast<float>(column);
        const float y = cellSize.y * static_cast<float>(row) + spacing.y * static_cast<float>(row);
        // Half a cell is added because positions are centres; y is negated as rows run downwards.
        child->localPosition =
            topLeft + engine::Vec2{x + cellSize.x * 0.5f, -y - cellSize.y * 0.5f};
        child->size = cellSize;
        ++i;
    }
}

}  // namespace game
