/*
 * Describes the disc as one point, its centre, together with its radius.
 */
#include "engine/physics/CircleCollider.h"

namespace engine {

Collider::Shape CircleCollider::Outline() const {
    Shape shape;
    shape.kind = Shape::Kind::Circle;
    shape.points = {offset};
    shape.radius = radius;
    return shape;
}

}  // namespace engine
