#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {
class LineRenderer;
}

namespace game {

// The aiming line the ball games draw while the player pulls back: a two-point line between
// the pull's start and the pointer. Needs a LineRenderer on the same entity.
class GolfPowerLine : public engine::Component {
public:
    engine::LineRenderer* lineRenderer = nullptr;

    void RenderLine(engine::Vec2 startPos, engine::Vec2 endPos);
    void EndLine();

protected:
    void OnCreate() override;
};

}  // namespace game
