#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {
class VertexWidget;
}

namespace game {

// Draws the outline of a grid of gridSize cells into the VertexWidget on its entity: each cell
// a frame `thickness` wide, in the widget's colour. The lower-left cell is also filled, so a
// chart's origin stands out.
class UI_GridRenderer : public engine::Component {
public:
    struct GridSize {
        int x = 1;
        int y = 1;
    };

    GridSize gridSize;
    float thickness = 10.0f;
    engine::Colour colour = engine::Colour::Rgb(255, 255, 255);
    float width = 0.0f;
    float height = 0.0f;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    // Builds the frames; the widget calls it whenever it is marked dirty.
    void Build(engine::VertexWidget& widget);

protected:
    void OnCreate() override;
};

}  // namespace game
