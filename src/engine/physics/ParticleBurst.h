#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// Sparks thrown out from a point in every direction (a basket, a hole scored). They fly under
// gravity in world units, fade out over their lifetime and are gone at its end; the renderer
// draws what is alive. Directions and speeds come from the scene's random source, so a seeded
// game throws the same sparks.
class ParticleBurst : public Component {
public:
    struct Particle {
        Vec2 position;  // world units
        Vec2 velocity;  // world units per second
        float age = 0.0f;
        float lifetime = 1.0f;  // seconds
        Colour colour;          // its alpha falls to 0 over the lifetime
        float startAlpha = 1.0f;
        std::string sprite;  // empty: a plain dot
    };

    Vec2 gravity{0.0f, -9.81f};  // world units per second squared
    float size = 0.1f;           // world units across
    int maxParticles = 256;      // sparks beyond it are not thrown

    // Throws count sparks from a world point at speeds drawn from minSpeed..maxSpeed.
    void Emit(int count, Vec2 at, float minSpeed, float maxSpeed, float lifetime, Colour colour,
              const std::string& sprite = std::string());
    void Clear() { particles_.clear(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    bool IsPlaying() const { return !particles_.empty(); }

protected:
    void OnUpdate() override;

private:
    std::vector<Particle> particles_;
};

}  // namespace engine
