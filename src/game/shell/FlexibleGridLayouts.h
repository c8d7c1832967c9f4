#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace game {

// A square grid layout: as many columns as rows, enough for every child (active or not), the
// cells sharing the entity's rectangle and the active children filling them row by row from
// the top left. The spacing moves the cells apart without making them smaller.
class FlexibleGridLayouts : public engine::Component {
public:
    int rows = 0;
    int columns = 0;
    engine::Vec2 cellSize;
    engine::Vec2 spacing;

    void VisitFields(engine::FieldVisitor& v) override;
    void Arrange();
    // The side of the square grid that holds `children` cells.
    static int SideFor(std::size_t children);

protected:
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace game
