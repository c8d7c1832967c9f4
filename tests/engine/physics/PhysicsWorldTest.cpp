/*
 * Checks the physics world by playing frames and comparing positions, velocities and step counts
 * with values worked out by hand. The first tests settle how frame time becomes fixed steps, on
 * which the later sums rely: 60 default frames are one second. Others cover mass, impulses and
 * drag, with gravity switched off so that nothing else changes the motion. The rest check that
 * entities and bodies keep each other's place, which body a collider belongs to, and how edges and
 * unusable shapes behave.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

constexpr float kPi = 3.14159265f;

using PhysicsWorldTest = PhysicsTest;

// Both lists run in parallel, so steps needs an entry for each frame.
struct StepCase {
    const char* name;
    std::vector<float> frames;
    std::vector<int> steps;  // physics steps expected in each frame
};

// Time too short for a step is kept: at 120 fps the first frame leaves half a step and the second
// completes it. A frame of a whole second runs 5 steps instead of 60, and since the following
// frame runs just 1, the rest was not saved up. A NaN must not reach the stored time, or the
// normal frame after it could not step.
TEST_F(PhysicsWorldTest, TheAccumulatorStepsAtSixtyPerSecondWhateverTheFrameRate) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<StepCase> cases = {
        {"60 fps", {1 / 60.f, 1 / 60.f, 1 / 60.f}, {1, 1, 1}},
        {"30 fps", {1 / 30.f, 1 / 30.f, 1 / 30.f}, {2, 2, 2}},
        {"120 fps", {1 / 120.f, 1 / 120.f, 1 / 120.f, 1 / 120.f}, {0, 1, 0, 1}},
        {"a hitch is capped and its rest dropped", {1.0f, 1 / 60.f}, {5, 1}},
        {"no time, negative or broken time", {0.0f, -1.0f, nan, 1 / 60.f}, {0, 0, 0, 1}},
    };
    for (const StepCase& c : cases) {
        // Time left over from one case would shift the step counts of the next, so each has its
        // own runtime.
        engine::Runtime fresh(std::make_unique<engine::SeededRandom>(1), "");
        engine::PhysicsWorld& world = fresh.CurrentScene().Physics();
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            fresh.Frame(c.frames[i]);
            EXPECT_EQ(world.StepsLastFrame(), c.steps[i]) << c.name << ", frame " << i;
        }
    }
}

TEST_F(PhysicsWorldTest, AFlightIsTheSameAtEveryFrameRate) {
    std::vector<engine::Vec2> landings;
    for (float dt : {1 / 30.f, 1 / 60.f, 1 / 120.f}) {
        engine::Runtime fresh(std::make_unique<engine::SeededRandom>(1), "");
        engine::Entity& ball = fresh.CurrentScene().CreateEntity("Ball");
        ball.AddComponent<engine::CircleCollider>(0.25f);
        ball.AddComponent<engine::Rigidbody>().AddImpulse({1.0f, 2.0f});
        // Rounds because 1 / dt in floating point may land just under the whole number, and
        // cutting it off would lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(1.0f / dt)); ++i) {
            fresh.Frame(dt);
        }
        EXPECT_EQ(fresh.CurrentScene().Physics().StepCount(), 60);
        landings.push_back(ball.Position());
    }
    // Exact equality is meant: all three runs take the same 60 steps of the same size, however the
    // frames divide them.
    EXPECT_EQ(landings[0], landings[1]);
    EXPECT_EQ(landings[1], landings[2]);
}

// With mass 0 the collider's area counts at a density of 1: a radius of 0.5 gives pi * 0.25, about
// 0.785.
struct ImpulseCase {
    float mass;  // 0: from the collider
    float expectedMass;
};

TEST_F(PhysicsWorldTest, AnImpulseChangesTheVelocityByItOverTheMass) {
    World().SetGravity({0.0f, 0.0f});
    const std::vector<ImpulseCase> cases = {{0.0f, kPi * 0.5f * 0.5f}, {2.0f, 2.0f}};
    for (const ImpulseCase& c : cases) {
        engine::Entity& ball = MakeBall("Ball", {0.0f, 0.0f}, 0.5f);
        auto& rb = *ball.GetComponent<engine::Rigidbody>();
        rb.mass = c.mass;
        rb.AddImpulse({3.0f, -1.5f});
        EXPECT_NEAR(rb.Mass(), c.expectedMass, 1e-4f);
        // Read before any frame runs, so the impulse has to act at once. For mass 2 the velocity
        // is (1.5, -0.75).
        EXPECT_NEAR(rb.Velocity().x, 3.0f / c.expectedMass, 1e-4f);
        EXPECT_NEAR(rb.Velocity().y, -1.5f / c.expectedMass, 1e-4f);
        Frames(60);
        // After one second at constant velocity, the distance covered equals the velocity.
        EXPECT_NEAR(ball.Position().x, 3.0f / c.expectedMass, 1e-3f) << "mass " << c.mass;
        EXPECT_NEAR(ball.Position().y, -1.5f / c.expectedMass, 1e-3f) << "mass " << c.mass;
        EXPECT_NEAR(ball.localRotation, 0.0f, 1e-4f);
        scene.Destroy(ball);
        // Lets the destroyed ball leave the world before the next one is made on the same spot,
        // where the two would push each other apart.
        Frames(1);
    }
    // Off the centre, the same push also spins the ball: up on its right side turns it
    // counter-clockwise.
    engine::Entity& ball = MakeBall("Spun", {0.0f, 0.0f}, 0.5f);
    auto& rb = *ball.GetComponent<engine::Rigidbody>();
    // The push acts at the ball's right edge, so its turning effect is 0.5 * 1 = 0.5, which is
    // positive and so counter-clockwise.
    rb.AddImpulse({0.0f, 1.0f}, {0.5f, 0.0f});
    EXPECT_GT(rb.Velocity().y, 0.0f);
    EXPECT_GT(rb.AngularVelocity(), 0.0f);
    Frames(30);
    EXPECT_GT(ball.localRotation, 0.0f);
}

TEST_F(PhysicsWorldTest, DragBleedsSpeedAndSpinAway) {
    World().SetGravity({0.0f, 0.0f});
    engine::Entity& free = MakeBall("Free", {0.0f, 0.0f});
    // Placed 5 higher so that the two balls never touch.
    engine::Entity& dragged = MakeBall("Dragged", {0.0f, 5.0f});
    auto& freeBody = *free.GetComponent<engine::Rigidbody>();
    auto& draggedBody = *dragged.GetComponent<engine::Rigidbody>();
    // Only the angular drag is cleared, so the free ball keeping its speed of 5 also relies on
    // linear drag being 0 by default.
    freeBody.angularDrag = 0.0f;
    draggedBody.linearDrag = 2.0f;
    draggedBody.angularDrag = 2.0f;
    for (auto* rb : {&freeBody, &draggedBody}) {
        rb->SetVelocity({5.0f, 0.0f});
        rb->SetAngularVelocity(360.0f);
    }
    Frames(60);
    // Each step keeps 1 / (1 + drag * step) of the speed.
    const float kept = std::pow(1.0f / (1.0f + 2.0f / 60.0f), 60.0f);
    EXPECT_NEAR(freeBody.Velocity().x, 5.0f, 1e-4f);
    EXPECT_NEAR(draggedBody.Velocity().x, 5.0f * kept, 1e-3f);
    EXPECT_NEAR(freeBody.AngularVelocity(), 360.0f, 1e-2f);
    EXPECT_NEAR(draggedBody.AngularVelocity(), 360.0f * kept, 1e-1f);
    EXPECT_LT(dragged.Position().x, free.Position().x);
}

TEST_F(PhysicsWorldTest, ThePlacesOfEntitiesAndBodiesFollowEachOther) {
    engine::Entity& floor = MakeFloor();
    engine::Entity& ball = MakeBall("Ball", {2.0f, 1.0f});
    auto& rb = *ball.GetComponent<engine::Rigidbody>();
    Frames(240);
    EXPECT_NEAR(ball.Position().y, 0.25f, 0.02f);
    // The ball has to be asleep here for the next part to show that moving its entity wakes it.
    EXPECT_TRUE(rb.IsSleeping());

    // The game puts the ball back by moving its entity: it wakes and falls from there.
    ball.localPosition = {2.0f, 3.0f};
    Frames(1);
    EXPECT_LT(ball.Position().y, 3.0f);
    // One step of falling is far less than 0.1, so this shows that the fall starts from the new
    // place.
    EXPECT_GT(ball.Position().y, 2.9f);
    EXPECT_LT(rb.Velocity().y, 0.0f);

    // A teleport moves body and entity at once and keeps the flight.
    rb.SetPosition({-4.0f, 6.0f});
    // No frame runs between the teleport and these checks, so the entity must be moved by the call
    // itself.
    EXPECT_EQ(ball.Position(), (engine::Vec2{-4.0f, 6.0f}));
    EXPECT_EQ(rb.Position(), (engine::Vec2{-4.0f, 6.0f}));
    EXPECT_LT(rb.Velocity().y, 0.0f);

    // A floor without a Rigidbody follows its entity: moved away, the ball falls past it.
    floor.localPosition = {0.0f, -50.0f};
    Frames(120);
    // The ball falls at x = -4, where the floor used to be, so a body left behind at the old place
    // would have stopped it.
    EXPECT_LT(ball.Position().y, -5.0f);
}

TEST_F(PhysicsWorldTest, ACollidersBodyIsTheNearestRigidbodyAboveItWhateverTheOrder) {
    World().SetGravity({0.0f, 0.0f});
    // The collider comes first and stands still until its Rigidbody arrives.
    engine::Entity& cart = scene.CreateEntity("Cart");
    cart.AddComponent<engine::BoxCollider>(engine::Vec2{2.0f, 1.0f});
    engine::Entity& wheel = scene.CreateEntity("Wheel", &cart);
    wheel.localPosition = {1.0f, -0.5f};
    wheel.AddComponent<engine::CircleCollider>(0.5f);
    auto& rb = cart.AddComponent<engine::Rigidbody>();
    // Both shapes count towards the cart's body: 2 * 1 for the box plus pi * 0.25 for the wheel.
    EXPECT_NEAR(rb.Mass(), 2.0f + kPi * 0.25f, 1e-4f);
    // The wheel has no Rigidbody of its own, so it joins the cart's body, and nothing may remain
    // of what stood there before the Rigidbody came.
    EXPECT_EQ(World().BodyCount(), 1);

    rb.SetVelocity({1.0f, 0.0f});
    Frames(60);
    EXPECT_NEAR(cart.Position().x, 1.0f, 1e-3f);
    // The wheel keeps its offset of 1 from the cart, which has moved by 1.
    EXPECT_NEAR(wheel.Position().x, 2.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, EdgesHoldFromEitherSideAndBrokenOutlinesAreSkippedWithAMessage) {
    // An edge drawn right to left, and a run of edges, still hold a ball dropped from above.
    engine::Entity& backwards = scene.CreateEntity("Backwards");
    backwards.AddComponent<engine::EdgeCollider>(engine::Vec2{1.0f, 0.0f},
                                                 engine::Vec2{-1.0f, 0.0f});
    engine::Entity& run = scene.CreateEntity("Run");
    run.localPosition = {5.0f, 0.0f};
    run.AddComponent<engine::EdgeCollider>().points = {{-1, 0.5f}, {0, 0}, {1, 0.5f}};
    engine::Entity& onBackwards = MakeBall("OnBackwards", {0.0f, 2.0f});
    engine::Entity& onRun = MakeBall("OnRun", {5.0f, 2.0f});

    // Capturing starts before the broken shapes are made, so a message is caught whether it comes
    // at creation or at the first step.
    testing::internal::CaptureStderr();
    engine::Entity& flat = scene.CreateEntity("Flat");
    flat.localPosition = {-5.0f, 0.0f};
    // The three unusable shapes are a box without height, a circle with a NaN radius and an edge
    // only 0.001 long.
    flat.AddComponent<engine::BoxCollider>(engine::Vec2{2.0f, 0.0f});
    engine::Entity& dot = scene.CreateEntity("Dot");
    dot.localPosition = {-10.0f, 0.0f};
    dot.AddComponent<engine::CircleCollider>(std::numeric_limits<float>::quiet_NaN());
    engine::Entity& stub = scene.CreateEntity("Stub");
    stub.localPosition = {-15.0f, 0.0f};
    stub.AddComponent<engine::EdgeCollider>(engine::Vec2{0.0f, 0.0f}, engine::Vec2{0.001f, 0.0f});
    std::vector<engine::Entity*> fallers = {&MakeBall("A", {-5.0f, 1.0f}),
                                            &MakeBall("B", {-10.0f, 1.0f}),
                                            &MakeBall("C", {-15.0f, 1.0f})};
    Frames(120);
    const std::string messages = testing::internal::GetCapturedStderr();

    EXPECT_NEAR(onBackwards.Position().y, 0.25f, 0.02f);
    // The run forms a valley with slopes of 1 in 2. A ball of radius 0.25 touching both sides has
    // its centre at 0.25 * sqrt(1.25), about 0.28.
    EXPECT_NEAR(onRun.Position().y, 0.3f, 0.1f);
    for (engine::Entity* e : fallers) {
        // A shape that still held its ball would keep it near y = 0.25, so falling below -5 proves
        // that the shape was left out.
        EXPECT_LT(e->Position().y, -5.0f) << e->Name();
    }
    for (const char* name : {"\"Flat\"", "\"Dot\"", "\"Stub\""}) {
        EXPECT_NE(messages.find(name), std::string::npos) << messages;
    }
}

}  // namespace
}  // namespace physics_test
