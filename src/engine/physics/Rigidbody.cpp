/*
 * Forwards a component's calls to the simulated body that the scene's physics keeps for it. Calls
 * that change the body go through Ready, which makes it if needed and applies the current fields
 * first, so a mass set just before an impulse already counts. Reads go through Find and cope with
 * there being no body yet. Non-finite input trips an assert, and with asserts compiled out the
 * call does nothing.
 */
#include "engine/physics/Rigidbody.h"

#include <cassert>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

PhysicsWorld::Impl& WorldOf(const Rigidbody& rigidbody) {
    return rigidbody.GetScene().Physics().Internals();
}

b2Body& BodyOf(Rigidbody& rigidbody) {
    return *WorldOf(rigidbody).Ready(rigidbody).body;
}

const b2Body* FoundBody(const Rigidbody& rigidbody) {
    const PhysicsWorld::Impl::Body* found = WorldOf(rigidbody).Find(rigidbody);
    return found ? found->body : nullptr;
}

}  // namespace

void Rigidbody::OnCreate() {
    WorldOf(*this).Ready(*this);
    // The body has to exist before colliders that were bound elsewhere, or standing alone, can
    // move to it.
    WorldOf(*this).Rebind();
}

void Rigidbody::OnActivate() {
    WorldOf(*this).Ready(*this);
}

void Rigidbody::OnDeactivate() {
    // Ready would make a missing body, so one is updated here only if it already exists.
    if (WorldOf(*this).Find(*this) != nullptr) {
        WorldOf(*this).Ready(*this);
    }
}

void Rigidbody::OnDestroy() {
    WorldOf(*this).RemoveBody(*this);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    assert(IsFinite(impulse) && "an impulse must be a finite vector");
    if (IsFinite(impulse)) {
        // The true wakes a sleeping body; without it Box2D would drop the impulse.
        BodyOf(*this).ApplyLinearImpulseToCenter(ToB2(impulse), true);
    }
}

void Rigidbody::AddImpulse(Vec2 impulse, Vec2 atPoint) {
    assert(IsFinite(impulse) && IsFinite(atPoint) && "an impulse must be finite, and its point");
    if (IsFinite(impulse) && IsFinite(atPoint)) {
        BodyOf(*this).ApplyLinearImpulse(ToB2(impulse), ToB2(atPoint), true);
    }
}

void Rigidbody::AddForce(Vec2 force) {
    assert(IsFinite(force) && "a force must be a finite vector");
    if (IsFinite(force)) {
        BodyOf(*this).ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody::AddForce(Vec2 force, Vec2 atPoint) {
    assert(IsFinite(force) && IsFinite(atPoint) && "a force must be finite, and its point");
    if (IsFinite(force) && IsFinite(atPoint)) {
        BodyOf(*this).ApplyForce(ToB2(force), ToB2(atPoint), true);
    }
}

Vec2 Rigidbody::Velocity() const {
    const b2Body* body = FoundBody(*this);
    return body ? FromB2(body->GetLinearVelocity()) : Vec2{};
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    assert(IsFinite(velocity) && "a velocity must be a finite vector");
    if (IsFinite(velocity)) {
        // Box2D wakes the body for a non-zero velocity and ignores the call on a static one.
        BodyOf(*this).SetLinearVelocity(ToB2(velocity));
    }
}

float Rigidbody::AngularVelocity() const {
    const b2Body* body = FoundBody(*this);
    return body ? body->GetAngularVelocity() * kDegreesPerRadian : 0.0f;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    assert(std::isfinite(degreesPerSecond) && "an angular velocity must be finite");
    if (std::isfinite(degreesPerSecond)) {
        // Box2D works in radians, so 180 degrees per second goes in as about 3.14.
        BodyOf(*this).SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
    }
}

float Rigidbody::Mass() const {
    const b2Body* body = FoundBody(*this);
    return body ? body->GetMass() : 0.0f;
}

Vec2 Rigidbody::Position() const {
    const b2Body* body = FoundBody(*this);
    return body ? FromB2(body->GetPosition()) : GetEntity().Position();
}

void Rigidbody::SetPosition(Vec2 world) {
    assert(IsFinite(world) && "a place must be a finite vector");
    if (!IsFinite(world)) {
        return;
    }
    PhysicsWorld::Impl::Body& body = WorldOf(*this).Ready(*this);
    GetEntity().SetPosition(world);
    // The place is read back from the entity, so the body takes what the entity reports; a
    // difference between the two would count as a move by the game.
    WorldOf(*this).Teleport(body, GetEntity().Position(), GetEntity().Rotation());
}

void Rigidbody::Sleep() {
    // Box2D also zeroes the velocity and pending forces here, so waking the body later does not
    // resume its motion.
    BodyOf(*this).SetAwake(false);
}

void Rigidbody::WakeUp() {
    BodyOf(*this).SetAwake(true);
}

bool Rigidbody::IsSleeping() const {
    const b2Body* body = FoundBody(*this);
    return body == nullptr || !body->IsAwake();
}

void Rigidbody::SetSimulated(bool simulated) {
    // Set before Ready, which brings the body in line with the flag's current value.
    isSimulated_ = simulated;
    WorldOf(*this).Ready(*this);
}

}  // namespace engine
