#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {
class VertexWidget;
}

namespace game {

// Draws a polyline through `points` (in grid units of gridSize cells) into the VertexWidget on
// its entity, `thickness` wide measured across, in the widget's colour. Fewer than two points
// draw nothing.
class UI_LineRenderer : public engine::Component {
public:
    struct GridSize {
        int x = 1;
        int y = 1;
    };

    GridSize gridSize;
    std::vector<engine::Vec2> points;
    float thickness = 10.0f;
    engine::Colour colour = engine::Colour::Rgb(255, 255, 255);
    float width = 0.0f;
    float height = 0.0f;
    float unitWidth = 0.0f;
    float unitHeight = 0.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Build(engine::VertexWidget& widget);

protected:
    void OnCreate() override;
};

}  // namespace game
