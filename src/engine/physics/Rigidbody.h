#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

enum class BodyType {
    Dynamic,    // moved by forces, impulses, gravity and contacts
    Kinematic,  // moved by its velocity or by the game, pushes dynamic bodies, never pushed
    Static,     // moved only by the game
};

// Makes its entity (and the colliders on it and under it) a body of the scene's physics. The
// entity follows the body after every physics step; moving the entity from the game teleports
// the body there before the next step. The fields take effect at the next step or at the next
// call below, whichever is first. A deactivated entity's body is out of the simulation until
// the entity is active again; a destroyed entity's body is removed.
class Rigidbody : public Component {
public:
    BodyType type = BodyType::Dynamic;
    float mass = 0.0f;          // kilograms; 0 takes it from the colliders' area and density
    float linearDrag = 0.0f;    // per second: how fast the body's speed bleeds away
    float angularDrag = 0.05f;  // per second, for its spin
    float gravityScale = 1.0f;
    bool isBullet = false;  // sweeps against other moving bodies too, so fast balls never tunnel
    bool fixedRotation = false;

    // An impulse in kilogram world units per second, at the centre of mass or at a world point.
    void AddImpulse(Vec2 impulse);
    void AddImpulse(Vec2 impulse, Vec2 atPoint);
    // A force in newtons, applied over the next physics step.
    void AddForce(Vec2 force);
    void AddForce(Vec2 force, Vec2 atPoint);

    Vec2 Velocity() const;  // world units per second
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    float Mass() const;

    Vec2 Position() const;
    // Teleports the body and its entity, keeping its velocity.
    void SetPosition(Vec2 world);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // A body taken out of the simulation keeps its place and velocity and touches nothing.
    bool IsSimulated() const { return isSimulated_; }
    void SetSimulated(bool simulated);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    bool isSimulated_ = true;
};

}  // namespace engine
