/*
 * Describes the line as a path of points shifted by offset.
 */
#include "engine/physics/EdgeCollider.h"

namespace engine {

Collider::Shape EdgeCollider::Outline() const {
    Shape shape;
    shape.kind = Shape::Kind::Edges;
    shape.points.reserve(points.size() + 1);
    for (Vec2 p : points) {
        shape.points.push_back(p + offset);
    }
    // Closing two points would only lay the same edge twice; a triangle gives four path points.
    if (isLoop && points.size() > 2) {
        shape.points.push_back(points.front() + offset);
    }
    return shape;
}

}  // namespace engine
