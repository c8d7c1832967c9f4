/*
 * Caches a triangle list that the build callback refills on the next read after the widget is
 * marked dirty.
 */
#include "engine/widgets/VertexWidget.h"

namespace engine {

void VertexWidget::Clear() {
    triangles_.clear();
}

void VertexWidget::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    triangles_.push_back(a);
    triangles_.push_back(b);
    triangles_.push_back(c);
}

void VertexWidget::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Corners go round the outline; a-c is the shared diagonal.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

const std::vector<Vertex>& VertexWidget::Triangles() {
    if (isDirty_) {
        // Cleared first, so build may mark the widget dirty again.
        isDirty_ = false;
        triangles_.clear();
        if (build) {
            build(*this);
        }
    }
    return triangles_;
}

}  // namespace engine
