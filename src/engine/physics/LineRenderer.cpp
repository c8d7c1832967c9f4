/*
 * Replaces all earlier points with the two ends given.
 */
#include "engine/physics/LineRenderer.h"

namespace engine {

void LineRenderer::SetLine(Vec2 from, Vec2 to) {
    points = {from, to};
}

}  // namespace engine
