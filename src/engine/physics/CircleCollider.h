#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A disc around the entity's place; the entity's larger scale factor scales it.
class CircleCollider : public Collider {
public:
    CircleCollider() = default;
    explicit CircleCollider(float circleRadius) : radius(circleRadius) {}

    float radius = 0.5f;  // world units before the entity's scale
    Vec2 offset;

    Shape Outline() const override;
};

}  // namespace engine
