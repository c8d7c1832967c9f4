/*
 * Turns points in grid units into a strip of triangles for a VertexWidget. OnCreate gives the
 * widget a callback to Build and marks it dirty; Build clears it, scales the points by the cell
 * size, makes a left and a right vertex for each and joins neighbouring pairs. Nothing here marks
 * the widget dirty when the points change later.
 */
#include "game/shell/UI_LineRenderer.h"

#include "engine/core/Entity.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/VertexWidget.h"

namespace game {

void UI_LineRenderer::VisitFields(engine::FieldVisitor& v) {
    v.Field("gridX", gridSize.x);
    v.Field("gridY", gridSize.y);
    v.Field("thickness", thickness);
    int count = static_cast<int>(points.size());
    v.Field("pointCount", count);
}

void UI_LineRenderer::OnCreate() {
    if (auto* widget = GetEntity().GetComponent<engine::VertexWidget>()) {
        widget->build = [this](engine::VertexWidget& w) { Build(w); };
        widget->MarkDirty();
    }
}

void UI_LineRenderer::Build(engine::VertexWidget& widget) {
    widget.Clear();
    const engine::Vec2 size = GetEntity().size;
    width = size.x;
    height = size.y;
    if (gridSize.x <= 0 || gridSize.y <= 0) {
        return;
    }
    unitWidth = width / static_cast<float>(gridSize.x);
    unitHeight = height / static_cast<float>(gridSize.y);
    if (points.size() < 2) {
        return;
    }
    const engine::Vec2 corner = size * -0.5f;
    std::vector<engine::Vertex> v;
    for (const engine::Vec2 p : points) {
        const engine::Vec2 at{p.x * unitWidth, p.y * unitHeight};
        // Point i owns vertices 2i and 2i + 1, half a thickness to its left and right. With size
        // 200 by 100, grid 10 by 5 and thickness 10, point (1, 2) lands at (-80, -10), its
        // vertices at x -85 and -75.
        v.push_back({corner + at - engine::Vec2{thickness * 0.5f, 0.0f}, colour});
        v.push_back({corner + at + engine::Vec2{thickness * 0.5f, 0.0f}, colour});
    }
    // Segment 0 uses vertices 0, 1, 3 and 3, 2, 0; the last point starts no segment.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        widget.AddTriangle(v[2 * k], v[2 * k + 1], v[2 * k + 3]);
        widget.AddTriangle(v[2 * k + 3], v[2 * k + 2], v[2 * k]);
    }
}

}  // namespace game
