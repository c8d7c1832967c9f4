#pragma once

#include <string>

#include "engine/core/Vec2.h"

namespace engine {

class Entity;

// What a contact or trigger callback is told about the other party.
struct Collision {
    Entity* other = nullptr;
    std::string otherTag;
    Vec2 point;             // world units
    Vec2 normal;            // from this body towards the other
    Vec2 relativeVelocity;  // world units per second
};

}  // namespace engine
