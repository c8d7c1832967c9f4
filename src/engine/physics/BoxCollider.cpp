/*
 * Describes the box to the physics as four corners around offset, counter-clockwise from the lower
 * left for a positive size.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

Collider::Shape BoxCollider::Outline() const {
    const Vec2 h = size * 0.5f;
    Shape shape;
    shape.kind = Shape::Kind::Polygon;
    shape.points = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                    offset + Vec2{-h.x, h.y}};
    return shape;
}

}  // namespace engine
