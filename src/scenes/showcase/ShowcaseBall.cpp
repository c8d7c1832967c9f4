/*
 * Measures the speed of each collision, ignores the soft ones, and counts and sounds the rest.
 */
#include "scenes/showcase/ShowcaseBall.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"

namespace scenes {

void ShowcaseBall::OnCollisionEnter(const engine::Collision& c) {
    const float impact = c.relativeVelocity.Length();
    if (impact < quietestImpact) {
        return;
    }
    ++bounces_;
    // Dividing by 12 and clamping gives 0.25 for an impact of 3, and 0.6 from 7.2 upwards.
    GetScene().Audio().PlayEffect("ball/bounce", std::clamp(impact / 12.0f, 0.1f, 0.6f));
}

}  // namespace scenes
