#include "engine/widgets/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Entity.h"

namespace engine {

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
        const int cols = std::max(1, columns);
        const int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
        const int usedCols = std::min(cols, static_cast<int>(items.size()));
        const float width = usedCols * cellSize.x + (usedCols - 1) * spacing;
        const float height = rows * cellSize.y + (rows - 1) * spacing;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int c = static_cast<int>(i) % cols;
            const int r = static_cast<int>(i) / cols;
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
    float cursor = -total * 0.5f;
    for (Entity* e : items) {
        const float extent = horizontal ? e->size.x : e->size.y;
        const float centre = cursor + extent * 0.5f;
        e->localPosition = horizontal ? Vec2{centre, 0.0f} : Vec2{0.0f, -centre};
        cursor += extent + spacing;
    }
}

}  // namespace engine
