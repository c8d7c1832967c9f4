/*
 * Passes the aiming line on to a LineRenderer, looked up on the entity if none is set; without
 * one, both drawing calls do nothing.
 */
#include "game/minigames/GolfPowerLine.h"

#include "engine/core/Entity.h"
#include "engine/physics/LineRenderer.h"

namespace game {

void GolfPowerLine::OnCreate() {
    if (!lineRenderer) {
        lineRenderer = GetEntity().GetComponent<engine::LineRenderer>();
    }
}

void GolfPowerLine::RenderLine(engine::Vec2 startPos, engine::Vec2 endPos) {
    if (lineRenderer) {
        lineRenderer->SetLine(startPos, endPos);
    }
}

void GolfPowerLine::EndLine() {
    if (lineRenderer) {
        lineRenderer->Clear();
    }
}

}  // namespace game
