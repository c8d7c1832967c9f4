#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A rectangle around the entity's place, turned and scaled with it.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 boxSize) : size(boxSize) {}

    Vec2 size{1.0f, 1.0f};  // world units before the entity's scale
    Vec2 offset;

    Shape Outline() const override;
};

}  // namespace engine
