/*
 * Tests the time at which the runtime says it next needs a frame: infinity when nothing is
 * pending, a time no later than now when a frame is due at once, otherwise the moment of the
 * earliest wake-up. Input, waiting routines, explicit requests, physics and a text caret each feed
 * that answer. The tests change one source, step the world so that it is taken in, and compare the
 * answer with the clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/widgets/TextInput.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

class Waiter : public engine::Component {
public:
    engine::Routine Seconds(float s) { co_await engine::WaitSeconds(s); }
    engine::Routine Frame() { co_await engine::NextFrame(); }
    // A negative value means no request. The request is made again in each update because it lasts
    // for one frame.
    double askFor = -1.0;

protected:
    void OnUpdate() override {
        if (askFor >= 0.0) {
            GetScene().RequestFrameAt(askFor);
        }
    }
};

// The window sleeps on what this answers, so a wrong "nothing moves" freezes the game and a
// wrong "something moves" burns the player's battery.
TEST(NextFrameWantedTest, NothingMovingWantsNoFrameUntilThePlayerActs) {
    TestWorld world;
    world.Frames(2);
    EXPECT_TRUE(std::isinf(world.Runtime().NextFrameWanted()));

    // Feeding puts the event in the queue without running a frame, so the answer has to change
    // before anything has handled the press.
    world.Runtime().GetInput().FeedPointerDown({10.0f, 10.0f});
    EXPECT_LE(world.Runtime().NextFrameWanted(), world.Runtime().Clock().Time())
        << "an event waiting for the next frame";
    world.Frames(1);
    EXPECT_LE(world.Runtime().NextFrameWanted(), world.Runtime().Clock().Time())
        << "a press held down";
    world.Runtime().GetInput().FeedPointerUp({10.0f, 10.0f});
    // The release also needs a frame to be taken in before the answer can go back to infinity.
    world.Frames(2);
    EXPECT_TRUE(std::isinf(world.Runtime().NextFrameWanted()));
}

TEST(NextFrameWantedTest, RoutinesAndRequestsWakeAtTheirTime) {
    TestWorld world;
    auto& waiter = world.Scene().CreateEntity("Waiter").AddComponent<Waiter>();
    world.Frames(1);
    const double now = world.Runtime().Clock().Time();
    waiter.StartRoutine(waiter.Seconds(2.0f));
    // With one routine waiting, the answer is the end of its wait: the clock's time now plus 2 s.
    EXPECT_NEAR(world.Runtime().NextFrameWanted(), now + 2.0, 1e-6);
    waiter.StartRoutine(waiter.Frame());
    // The earliest need wins, so a routine waiting for the next frame hides the one that is due in
    // 2 s.
    EXPECT_LE(world.Runtime().NextFrameWanted(), now);
    world.Frames(1);
    EXPECT_NEAR(world.Runtime().NextFrameWanted(), now + 2.0, 1e-6) << "the next frame is over";

    waiter.askFor = now + 0.5;
    // The new value has no effect until OnUpdate runs and passes it on, hence the frame before the
    // check.
    world.Frames(1);
    EXPECT_NEAR(world.Runtime().NextFrameWanted(), now + 0.5, 1e-6);
    waiter.askFor = -1.0;
    world.Frames(1);
    EXPECT_NEAR(world.Runtime().NextFrameWanted(), now + 2.0, 1e-6)
        << "a request holds for one frame only";

    // A sleep of the whole wait passes the clock; the wait ends on the next frame.
    world.Runtime().Clock().Skip(world.Runtime().NextFrameWanted() -
                                 world.Runtime().Clock().Time());
    // Taken after the skip, so the check below counts just the one frame that ends the 2 s wait.
    // With that routine done and askFor negative, nothing is left to wake for.
    const long long frames = world.Runtime().Clock().FrameCount();
    world.Frames(1);
    EXPECT_EQ(world.Runtime().Clock().FrameCount(), frames + 1);
    EXPECT_TRUE(std::isinf(world.Runtime().NextFrameWanted()));
}

TEST(NextFrameWantedTest, AFallingBodyKeepsTheGameAwakeUntilItRests) {
    TestWorld world;
    engine::Entity& ball = world.Scene().CreateEntity("Ball");
    ball.AddComponent<engine::Rigidbody>();
    ball.AddComponent<engine::CircleCollider>().radius = 0.5f;
    world.Frames(1);
    // Nothing lies under the ball to stop it, so after one frame it is still falling and wants the
    // next frame at once.
    EXPECT_LE(world.Runtime().NextFrameWanted(), world.Runtime().Clock().Time());
}

TEST(NextFrameWantedTest, AFocusedFieldWakesForEveryBlinkOfItsCaret) {
    TestWorld world;
    auto& field = world.Scene().CreateEntity("Field").AddComponent<engine::TextInput>();
    world.Frames(1);
    field.Focus();
    world.Frames(1);
    const double wake = world.Runtime().NextFrameWanted();
    const double now = world.Runtime().Clock().Time();
    ASSERT_GT(wake, now);
    ASSERT_LT(wake, now + 1.0);
    const bool shown = field.IsCaretVisible();
    // Stops one step short of the wake time, because the frame that follows adds that step itself
    // and so lands on the blink.
    world.Runtime().Clock().Skip(wake - now - TestWorld::kStep);
    world.Frames(1);
    EXPECT_NE(field.IsCaretVisible(), shown) << "the frame asked for is the one that blinks";
}

}  // namespace
