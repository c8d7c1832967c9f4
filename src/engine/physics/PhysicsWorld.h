#pragma once

#include <memory>

#include "engine/core/Vec2.h"

namespace engine {

class Scene;

// The scene's 2D physics, stepped at a fixed rate from the frame loop. Units are world units
// (metres to the simulation), seconds and kilograms.
//
// After every physics step the bodies' places are copied to their entities, and the contacts
// that began, lasted or ended in that step are sent to the components of both entities:
// OnCollisionEnter/Stay/Exit between solid colliders, OnTriggerEnter/Stay/Exit when either is
// a trigger. Stay is sent once per physics step while two colliders touch, the step they meet
// included. Exit is also sent when the other party is destroyed, deactivated or taken out of
// the simulation; if it was already torn down, the Collision's `other` is null and its tag is
// the one it had when the contact began.
class PhysicsWorld {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;  // seconds
    // A long frame (a hitch, a debugger break) slows the world down rather than making the
    // next frames catch up for ever.
    static constexpr int kMaxStepsPerFrame = 5;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics library fills a table shared by every world the first time two shapes touch;
    // a program that steps worlds on several threads calls this once before it starts them.
    static void PrepareForThreads();

    // Runs as many fixed steps as the frame time has paid for (possibly none).
    void Step(Scene& scene, float dt);

    Vec2 Gravity() const;  // world units per second squared; (0, -9.81) by default
    void SetGravity(Vec2 gravity);

    int StepsLastFrame() const;
    long long StepCount() const;
    int BodyCount() const;
    // A body that still moves (Box2D puts resting bodies to sleep).
    bool HasAwakeBodies() const;

    // The engine's physics components reach the simulation through this; its type is private.
    struct Impl;
    Impl& Internals() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
