/*
 * Throws sparks from a point and animates them until they expire. Emit adds particles up to the
 * limit; OnUpdate moves, fades and removes them, and requests another frame for as long as some
 * remain.
 */
#include "engine/physics/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/random/RandomSource.h"

namespace engine {

void ParticleBurst::Emit(int count, Vec2 at, float minSpeed, float maxSpeed, float lifetime,
                         Colour colour, const std::string& sprite) {
    // The lifetime must be above zero because OnUpdate divides by it.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(minSpeed) ||
        !std::isfinite(maxSpeed) || !std::isfinite(lifetime) || lifetime <= 0.0f) {
        return;
    }
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    // With 250 of 256 sparks alive, a call for 20 throws 6. A negative count throws none.
    count = std::min(count, room);
    RandomSource& random = GetScene().Random();
    for (int i = 0; i < count; ++i) {
        const float degrees = random.Range(0.0f, 360.0f);
        const float speed = random.Range(minSpeed, maxSpeed);
        Particle p;
        p.position = at;
        p.velocity = Vec2{speed, 0.0f}.Rotated(degrees);
        p.lifetime = lifetime;
        p.colour = colour;
        p.startAlpha = colour.a;
        p.sprite = sprite;
        particles_.push_back(std::move(p));
    }
}

void ParticleBurst::OnUpdate() {
    const float dt = GetScene().Clock().DeltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        // Fades from the starting alpha, not from the last one: 0.25 s into a 1 s life, 0.8 has
        // become 0.6.
        p.colour.a = p.startAlpha * std::max(0.0f, 1.0f - p.age / p.lifetime);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (IsPlaying()) {
        GetScene().RequestFrame();
    }
}

}  // namespace engine
