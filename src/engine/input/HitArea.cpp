/*
 * Tests a world point against the entity's rotated rectangle by turning the point back into the
 * rectangle's own axes; points on the edge count as inside.
 */
#include "engine/input/HitArea.h"

#include <cmath>

#include "engine/core/Entity.h"

namespace engine {

bool HitArea::Contains(Vec2 world) const {
    const Entity& e = GetEntity();
    const Vec2 scale = e.Scale();
    const Vec2 local = (world - e.Position()).Rotated(-e.Rotation());
    // The absolute scale keeps a mirrored entity's half size positive.
    const float halfW = e.size.x * std::fabs(scale.x) * 0.5f + padding.x;
    const float halfH = e.size.y * std::fabs(scale.y) * 0.5f + padding.y;
    return std::fabs(local.x) <= halfW && std::fabs(local.y) <= halfH;
}

}  // namespace engine
