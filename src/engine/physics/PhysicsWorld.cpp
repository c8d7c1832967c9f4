/*
 * Passes the public calls on to Impl, which holds the Box2D world, so that users of the header
 * need no Box2D types.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

void PhysicsWorld::PrepareForThreads() {
    // Two circles of radius 1 at the same place overlap, so a single step makes them touch and
    // fills the shared table.
    b2World world(b2Vec2(0.0f, 0.0f));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* a = world.CreateBody(&def);
    b2Body* b = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 1.0f;
    a->CreateFixture(&circle, 1.0f);
    b->CreateFixture(&circle, 1.0f);
    world.Step(kFixedStep, 1, 1);
}

// Defined here because unique_ptr can destroy Impl only where its type is complete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(Scene& scene, float dt) {
    (void)scene;
    impl_->Advance(dt);
}

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(impl_->world.GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    // A gravity that is not finite would spread into the velocities; the old one stays in force.
    if (!IsFinite(gravity)) {
        return;
    }
    impl_->world.SetGravity(ToB2(gravity));
    // Resting bodies would otherwise ignore the change until something touched them.
    for (b2Body* b = impl_->world.GetBodyList(); b != nullptr; b = b->GetNext()) {
        b->SetAwake(true);
    }
}

int PhysicsWorld::StepsLastFrame() const {
    return impl_->stepsLastFrame;
}

long long PhysicsWorld::StepCount() const {
    return impl_->stepCount;
}

int PhysicsWorld::BodyCount() const {
    return impl_->world.GetBodyCount();
}

bool PhysicsWorld::HasAwakeBodies() const {
    for (const b2Body* b = impl_->world.GetBodyList(); b != nullptr; b = b->GetNext()) {
        // Static and disabled bodies do not move, whatever their awake flag says.
        if (b->GetType() != b2_staticBody && b->IsEnabled() && b->IsAwake()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
