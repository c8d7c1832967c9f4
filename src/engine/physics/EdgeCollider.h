#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A line or a run of connected lines (a floor, a slope, the rim of a course) that things
// collide with from either side. Points closer together than half a centimetre are merged.
class EdgeCollider : public Collider {
public:
    EdgeCollider() = default;
    EdgeCollider(Vec2 from, Vec2 to) : points{from, to} {}

    std::vector<Vec2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};  // world units before scale
    Vec2 offset;
    bool isLoop = false;  // joins the last point back to the first

    Shape Outline() const override;
};

}  // namespace engine
