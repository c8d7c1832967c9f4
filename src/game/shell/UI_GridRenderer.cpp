/*
 * Builds the triangles of a grid outline, with one cell filled, for a VertexWidget. OnCreate gives
 * the widget a callback to Build and marks it dirty. Build works out the cell size from the
 * entity's current size and the grid counts, then adds a frame for each cell. It starts by
 * clearing the widget, so repeated builds do not accumulate.
 */
#include "game/shell/UI_GridRenderer.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/VertexWidget.h"

namespace game {

void UI_GridRenderer::VisitFields(engine::FieldVisitor& v) {
    v.Field("gridX", gridSize.x);
    v.Field("gridY", gridSize.y);
    v.Field("thickness", thickness);
    v.Field("cellWidth", cellWidth);
    v.Field("cellHeight", cellHeight);
}

void UI_GridRenderer::OnCreate() {
    if (auto* widget = GetEntity().GetComponent<engine::VertexWidget>()) {
        widget->build = [this](engine::VertexWidget& w) { Build(w); };
        widget->MarkDirty();
    }
}

void UI_GridRenderer::Build(engine::VertexWidget& widget) {
    widget.Clear();
    const engine::Vec2 size = GetEntity().size;
    width = size.x;
    height = size.y;
    // The counts are divisors below. A zero or negative one ends here, with the widget already
    // cleared and nothing drawn.
    if (gridSize.x <= 0 || gridSize.y <= 0) {
        return;
    }
    cellWidth = width / static_cast<float>(gridSize.x);
    cellHeight = height / static_cast<float>(gridSize.y);
    // The inset from an outer corner to its inner one, applied on both axes, so that the diagonal
    // between them equals thickness: 10 gives about 7.07 each way.
    const float d = std::sqrt(thickness * thickness / 2.0f);
    // From the widget's lower-left corner to its centre, where the widget's vertices start.
    const engine::Vec2 corner = size * -0.5f;
    auto vertex = [&](float x, float y) {
        return engine::Vertex{corner + engine::Vec2{x, y}, colour};
    };
    for (int y = 0; y < gridSize.y; ++y) {
        for (int x = 0; x < gridSize.x; ++x) {
            const float ox = cellWidth * static_cast<float>(x);
            const float oy = cellHeight * static_cast<float>(y);
            // Outer corners are 0 to 3 and inner ones 4 to 7, both in the order lower left, upper
            // left, upper right, lower right, so inner corner i + 4 belongs to outer corner i.
            const engine::Vertex v[8] = {
                vertex(ox, oy),
                vertex(ox, oy + cellHeight),
                vertex(ox + cellWidth, oy + cellHeight),
                vertex(ox + cellWidth, oy),
                vertex(ox + d, oy + d),
                vertex(ox + d, oy + cellHeight - d),
                vertex(ox + cellWidth - d, oy + cellHeight - d),
                vertex(ox + cellWidth - d, oy + d),
            };
            // Two triangles for each side of the frame, in the order left, top, right, bottom; the
            // indices rely on the vertex order above.
            static constexpr int kFrame[8][3] = {{0, 1, 5}, {5, 4, 0}, {1, 2, 6}, {6, 5, 1},
                                                 {2, 3, 7}, {7, 6, 2}, {3, 0, 4}, {4, 7, 3}};
            for (const auto& t : kFrame) {
                widget.AddTriangle(v[t[0]], v[t[1]], v[t[2]]);
            }
        }
    }
    // The lower-left cell, filled.
    if (gridSize.x > 0 && gridSize.y > 0) {
        const engine::Vertex a = vertex(0, 0), b = vertex(0, cellHeight),
                             c = vertex(cellWidth, cellHeight), e = vertex(cellWidth, 0);
        // The fill reaches the cell's outer corners, so it covers the frame's area too.
        widget.AddTriangle(a, b, c);
        widget.AddTriangle(c, e, a);
    }
}

}  // namespace game
