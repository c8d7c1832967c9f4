/*
 * Rotates a vector about the origin: (1, 0) turned by 90 degrees gives about (0, 1).
 */
#include "engine/core/Vec2.h"

namespace engine {

Vec2 Vec2::Rotated(float degrees) const {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
}

}  // namespace engine
