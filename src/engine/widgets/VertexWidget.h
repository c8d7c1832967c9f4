#pragma once

#include <functional>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/widgets/Widget.h"

namespace engine {

struct Vertex {
    Vec2 position;  // relative to the widget's centre, in its canvas units
    Colour colour;
};

// A widget that builds its own triangles (radar charts, gauges, custom shapes). The build
// callback runs again whenever the widget is marked dirty.
class VertexWidget : public Widget {
public:
    VertexWidget() { raycastTarget = false; }

    std::function<void(VertexWidget&)> build;

    void MarkDirty() { isDirty_ = true; }
    void Clear();
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // Rebuilds if dirty and returns the triangles, three vertices each.
    const std::vector<Vertex>& Triangles();

private:
    std::vector<Vertex> triangles_;
    bool isDirty_ = true;
};

}  // namespace engine
