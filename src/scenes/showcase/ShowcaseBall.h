#pragma once

#include "engine/core/Component.h"

namespace scenes {

// The showcase's ball: it knocks when it lands hard enough to hear, and counts its bounces.
class ShowcaseBall : public engine::Component {
public:
    float quietestImpact = 1.2f;  // world units per second; softer touches make no sound

    int Bounces() const { return bounces_; }

    void OnCollisionEnter(const engine::Collision& c) override;

private:
    int bounces_ = 0;
};

}  // namespace scenes
