#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {
class Entity;
}

namespace game {

class HoopShoot;

// The hoop's trigger area: a body passing through it scores a basket, and the hoop stays
// disarmed for scoreDelay seconds so that one pass never counts twice.
class BasketHoop : public engine::Component {
public:
    float scoreDelay = 0.05f;
    float delayTimer = 0.05f;
    bool isScore = false;
    // A ParticleBurst entity, hidden until the first basket.
    engine::Entity* hoopFX = nullptr;
    int burstSparks = 40;
    engine::Colour burstColour = engine::Colour::Rgb(255, 196, 64);

    HoopShoot* game = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void OnTriggerEnter(const engine::Collision& c) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnUpdate() override;
};

}  // namespace game
