#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// A line through two or more world points (an aiming line, a trail); the renderer draws it
// and draws nothing while it has fewer than two points.
class LineRenderer : public Component {
public:
    std::vector<Vec2> points;  // world units
    float width = 0.05f;       // world units
    Colour colour;
    int sortingOrder = 0;  // higher is nearer the player

    void SetLine(Vec2 from, Vec2 to);
    void Clear() { points.clear(); }
    bool IsVisible() const { return points.size() >= 2; }
};

}  // namespace engine
