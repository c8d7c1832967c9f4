#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

enum class LayoutDirection { Horizontal, Vertical, Grid };

// Places the active children of its entity in a row, a column or a grid, centred on the
// entity, every frame after the updates.
class LayoutGroup : public Component {
public:
    LayoutDirection direction = LayoutDirection::Horizontal;
    float spacing = 16.0f;
    Vec2 cellSize{200.0f, 200.0f};  // grid only
    int columns = 3;                // grid only

    void Arrange();

protected:
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace engine
