/*
 * Runs small physics scenes frame by frame and checks which contact callbacks each side of a touch
 * receives, for triggers and for solid bodies. Each scene is built first, with logging components
 * attached before time advances, and the recorded entries are read afterwards. Folded sequences
 * check the order of callbacks where the number of steps in contact doesn't matter, while raw
 * counts check the rate. The later tests end contacts in harder ways: removal, destruction inside
 * a callback, a moved trigger and a scene change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using ContactTest = PhysicsTest;
using Sequence = std::vector<std::string>;

// The hoop is 0.5 high and the ball's radius is 0.25, so they overlap while the ball's centre is
// between y = 0.5 and y = -0.5. Two seconds of falling from y = 3 carry it right through.
TEST_F(ContactTest, ABallDroppedThroughATriggerAreaEntersThenLeavesIt) {
    engine::Entity& hoop = MakeBlock("Hoop", {0.0f, 0.0f}, {2.0f, 0.5f}, "Basket", true);
    engine::Entity& ball = MakeBall("Ball", {0.0f, 3.0f});
    auto& hoopLog = hoop.AddComponent<ContactLog>();
    auto& ballLog = ball.AddComponent<ContactLog>();
    Frames(120);

    EXPECT_LT(ball.Position().y, -2.0f) << "a trigger stops nothing";
    EXPECT_EQ(ballLog.Sequence(), (Sequence{"TriggerEnter", "TriggerStay", "TriggerExit"}));
    EXPECT_EQ(hoopLog.Sequence(), (Sequence{"TriggerEnter", "TriggerStay", "TriggerExit"}));
    const ContactLog::Entry& entered = ballLog.entries.front();
    EXPECT_EQ(entered.other, &hoop);
    EXPECT_EQ(entered.otherTag, "Basket");
    EXPECT_LT(entered.normal.y, 0.0f) << "from the ball towards the hoop below it";
    EXPECT_NEAR(entered.point.x, 0.0f, 1e-3f);
    // The hoop's top is at y = 0.25. The wide tolerance allows for how far the ball has sunk in by
    // the step that first finds the overlap.
    EXPECT_NEAR(entered.point.y, 0.25f, 0.2f);
    EXPECT_EQ(hoopLog.entries.front().other, &ball);
    EXPECT_EQ(hoopLog.entries.front().otherTag, "Ball");
    // Each side gets the normal seen from itself, so the hoop's points up at the ball while the
    // ball's points down.
    EXPECT_GT(hoopLog.entries.front().normal.y, 0.0f);
}

TEST_F(ContactTest, ACollisionReachesBothPartiesWithTheOthersTagOncePerStep) {
    engine::Entity& ground = MakeFloor();
    engine::Entity& ball = MakeBall("Ball", {0.0f, 2.0f});
    auto& groundLog = ground.AddComponent<ContactLog>();
    auto& ballLog = ball.AddComponent<ContactLog>();
    Frames(120);

    ASSERT_EQ(ballLog.Sequence(), (Sequence{"CollisionEnter", "CollisionStay"}));
    // This reference points into a vector that grows with every callback, so it must not be used
    // after the next call to Frames.
    const ContactLog::Entry& hit = ballLog.entries.front();
    EXPECT_EQ(hit.other, &ground);
    EXPECT_EQ(hit.otherTag, "Floor");
    EXPECT_NEAR(hit.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
    EXPECT_EQ(groundLog.entries.front().otherTag, "Ball");
    EXPECT_NEAR(groundLog.entries.front().normal.y, 1.0f, 1e-4f);

    // Resting on the floor: one Stay per physics step, however the frames fall.
    const int before = ballLog.Count("CollisionStay");
    Frames(10);
    // At 60 steps per second, ten frames of 1/60 add 10 Stays, ten of 1/30 add 20 more (30 in
    // all), and two of 1/120 share a single step (31).
    EXPECT_EQ(ballLog.Count("CollisionStay") - before, 10);
    Frames(10, 1.0f / 30.0f);
    EXPECT_EQ(ballLog.Count("CollisionStay") - before, 30);
    Frames(2, 1.0f / 120.0f);
    EXPECT_EQ(ballLog.Count("CollisionStay") - before, 31);

    ground.SetTag("Lava");
    Frames(1);
    EXPECT_EQ(ballLog.entries.back().otherTag, "Lava") << "the tag as it is now";
}

// One way for a resting ball to drop out of the simulation, with the way to undo it where there is
// one.
struct LeaveCase {
    const char* name;
    std::function<void(engine::Scene&, engine::Entity& ball)> leave;
    // When true, the ball's body must be gone from the world too, and the ball reference is dead
    // after the next frame.
    bool isDestroyed;
    // Left empty for the destroyed cases, as no ball remains to bring back.
    std::function<void(engine::Entity& ball)> comeBack;
};

TEST_F(ContactTest, TheFloorIsToldWhenABallRestingOnItLeavesTheSimulation) {
    const std::vector<LeaveCase> cases = {
        {"destroyed", [](engine::Scene& s, engine::Entity& b) { s.Destroy(b); }, true, nullptr},
        {"destroyed with its parent",
         [](engine::Scene& s, engine::Entity& b) { s.Destroy(*b.Parent()); }, true, nullptr},
        {"deactivated", [](engine::Scene&, engine::Entity& b) { b.SetActive(false); }, false,
         [](engine::Entity& b) { b.SetActive(true); }},
        {"taken out of the simulation",
         [](engine::Scene&, engine::Entity& b) {
             b.GetComponent<engine::Rigidbody>()->SetSimulated(false);
         },
         false, [](engine::Entity& b) { b.GetComponent<engine::Rigidbody>()->SetSimulated(true); }},
        {"its collider disabled",
         [](engine::Scene&, engine::Entity& b) {
             b.GetComponent<engine::CircleCollider>()->SetEnabled(false);
         },
         false,
         [](engine::Entity& b) { b.GetComponent<engine::CircleCollider>()->SetEnabled(true); }},
    };
    for (const LeaveCase& c : cases) {
        // Each case gets its own runtime, so no body, contact or leftover time from one case
        // reaches the next.
        engine::Runtime fresh(std::make_unique<engine::SeededRandom>(1), "");
        engine::Scene& s = fresh.CurrentScene();
        engine::Entity& ground = s.CreateEntity("Ground");
        ground.localPosition = {0.0f, -0.5f};
        ground.AddComponent<engine::BoxCollider>(engine::Vec2{20.0f, 1.0f});
        auto& groundLog = ground.AddComponent<ContactLog>();
        // The ball hangs under a holder so that one case can destroy it through its parent.
        engine::Entity& holder = s.CreateEntity("Holder");
        engine::Entity& ball = s.CreateEntity("Ball", &holder);
        // The ball's underside starts 0.05 above the floor's top at y = 0, so it lands and rests
        // well within the 30 frames.
        ball.localPosition = {0.0f, 0.3f};
        ball.AddComponent<engine::Rigidbody>();
        ball.AddComponent<engine::CircleCollider>(0.25f);
        for (int i = 0; i < 30; ++i) {
            fresh.Frame(1.0f / 60.0f);
        }
        ASSERT_EQ(groundLog.Sequence(), (Sequence{"CollisionEnter", "CollisionStay"})) << c.name;
        const int bodies = s.Physics().BodyCount();

        c.leave(s, ball);
        fresh.Frame(1.0f / 60.0f);
        EXPECT_EQ(groundLog.Sequence().back(), "CollisionExit") << c.name;
        // ContactLog writes "(gone)" for a null other, so this also requires that an Exit still
        // names the ball after it was destroyed.
        EXPECT_EQ(groundLog.entries.back().otherName, "Ball") << c.name;
        EXPECT_EQ(groundLog.Count("CollisionExit"), 1) << c.name;
        if (c.isDestroyed) {
            EXPECT_EQ(s.Physics().BodyCount(), bodies - 1) << c.name;
        }
        // Serves as the count that must not grow, and later as the index of the first entry
        // recorded after the ball comes back.
        const std::size_t heard = groundLog.entries.size();
        for (int i = 0; i < 10; ++i) {
            fresh.Frame(1.0f / 60.0f);
        }
        EXPECT_EQ(groundLog.entries.size(), heard) << c.name << ": nothing after the exit";

        if (c.comeBack) {
            c.comeBack(ball);
            fresh.Frame(1.0f / 60.0f);
            EXPECT_EQ(groundLog.entries[heard].kind, "CollisionEnter") << c.name;
        }
    }
}

TEST_F(ContactTest, AContactDestroyedFromItsOwnCallbackEndsCleanly) {
    // The hoop destroys every ball it catches, as a game might on a basket.
    class Eater : public engine::Component {
    public:
        // Destroys the other entity while the contact is still being reported, so the engine must
        // cope with a removal in the middle of its callbacks.
        void OnTriggerEnter(const engine::Collision& c) override { GetScene().Destroy(*c.other); }
    };
    engine::Entity& hoop = MakeBlock("Hoop", {0.0f, 0.0f}, {2.0f, 0.5f}, "Basket", true);
    hoop.AddComponent<Eater>();
    auto& hoopLog = hoop.AddComponent<ContactLog>();
    MakeBall("First", {0.0f, 2.0f});
    // Starts 2 higher than the first ball, so it arrives after that one has been destroyed, and
    // 0.3 to the side is still over the hoop, which reaches 1 either way.
    MakeBall("Second", {0.3f, 4.0f});
    Frames(120);
    // No Stay appears, because each ball is gone before another step could find it in the hoop,
    // yet its Enter is still paired with an Exit.
    EXPECT_EQ(hoopLog.Sequence(),
              (Sequence{"TriggerEnter", "TriggerExit", "TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(scene.FindEntity("First"), nullptr);
    EXPECT_EQ(scene.FindEntity("Second"), nullptr);
    // The one body left is the hoop's own.
    EXPECT_EQ(World().BodyCount(), 1);
}

TEST_F(ContactTest, ATriggerMovedByTheGameCatchesTheBallWhereItNowStands) {
    engine::Entity& hoop = MakeBlock("Hoop", {6.0f, 0.0f}, {2.0f, 0.5f}, "Basket", true);
    auto& hoopLog = hoop.AddComponent<ContactLog>();
    MakeBall("Ball", {0.0f, 3.0f});
    Frames(5);
    // The hoop covered x = 5 to 7 until now, clear of the ball falling at x = 0. Entries can
    // appear only if its body follows the entity to the new place.
    hoop.localPosition = {0.0f, 0.0f};
    Frames(120);
    EXPECT_EQ(hoopLog.Sequence(), (Sequence{"TriggerEnter", "TriggerStay", "TriggerExit"}));
}

TEST_F(ContactTest, LeavingASceneWhileBodiesTouchStartsTheNextOneWithAnEmptyWorld) {
    auto court = [](engine::Scene& s) {
        engine::Entity& ground = s.CreateEntity("Ground");
        ground.localPosition = {0.0f, -0.5f};
        ground.AddComponent<engine::BoxCollider>(engine::Vec2{20.0f, 1.0f});
        ground.AddComponent<ContactLog>();
        engine::Entity& ball = s.CreateEntity("Ball");
        ball.AddComponent<engine::Rigidbody>();
        ball.AddComponent<engine::CircleCollider>(0.25f);
    };
    runtime.RegisterScene("Court", court);
    runtime.RegisterScene("Empty", [](engine::Scene&) {});
    ASSERT_TRUE(runtime.LoadScene("Court"));
    // LoadScene only requests the change. It is applied here by hand, while the later loads leave
    // that to the next frame.
    runtime.ApplyPendingLoad();
    Frames(60);
    // The fixture bound scene before any load, so this relies on the runtime refilling the same
    // Scene object. Entities do not survive a load and have to be looked up again.
    ASSERT_GT(scene.FindEntity("Ground")->GetComponent<ContactLog>()->entries.size(), 0u);

    runtime.LoadScene("Empty");
    Frames(1);
    EXPECT_EQ(World().BodyCount(), 0);
    runtime.LoadScene("Court");
    Frames(60);
    EXPECT_EQ(World().BodyCount(), 2);
    // A fresh Enter comes first, so the new ground has inherited no contact from the court that
    // was left while its bodies touched.
    EXPECT_EQ(scene.FindEntity("Ground")->GetComponent<ContactLog>()->Sequence(),
              (Sequence{"CollisionEnter", "CollisionStay"}));
}

}  // namespace
}  // namespace physics_test
