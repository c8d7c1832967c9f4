/*
 * Checks how a motion component turns animator states and triggers into offset, alpha and scale
 * over time. Each test builds a rig with one kind of motion, speaks only to the animator, steps
 * the world's frames and reads the motion's values. A change takes effect when frames run, not at
 * the call. The rig's 0.25 seconds last 15 frames, so 20 or 30 frames are enough to finish a
 * movement.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/core/Entity.h"
#include "support/TestWorld.h"

namespace {

using engine::AnimatorMotion;
using engine::MotionKind;
using testing_support::TestWorld;

// The pointers are borrowed from the entity in the test world, so a rig must not be used after its
// world is gone.
struct Rig {
    engine::Entity* entity = nullptr;
    engine::Animator* animator = nullptr;
    AnimatorMotion* motion = nullptr;
};

// All the name lists are filled whatever the kind, so one rig serves each test and only the kind
// decides what moves.
Rig MakeRig(TestWorld& world, MotionKind kind, bool opensOnActivate = false) {
    Rig rig;
    rig.entity = &world.Scene().CreateEntity("Panel");
    rig.animator = &rig.entity->AddComponent<engine::Animator>();
    rig.motion = &rig.entity->AddComponent<AnimatorMotion>(kind);
    rig.motion->openOn = {"PanelOpen"};
    rig.motion->closeOn = {"PanelClose"};
    rig.motion->flipOn = {"FlipRandomCard"};
    rig.motion->pulseOn = {"Changed"};
    rig.motion->duration = 0.25f;
    rig.motion->opensOnActivate = opensOnActivate;
    rig.motion->closedOffset = {0.0f, -600.0f};
    return rig;
}

TEST(AnimatorMotionTest, SlideEasesInOnItsStateAndBackOutOnTheClose) {
    TestWorld world;
    Rig rig = MakeRig(world, MotionKind::Slide);
    // One frame with nothing asked for leaves the panel resting at its closed offset.
    world.Frames(1);
    EXPECT_FLOAT_EQ(rig.motion->Offset().y, -600.0f);

    rig.animator->Play("PanelOpen");
    // After 3 of 15 frames an even pace would have reached -480, so the eased slide must already
    // be above that.
    world.Frames(3);
    const float early = rig.motion->Offset().y;
    EXPECT_LT(early, 0.0f);
    EXPECT_GT(early, -600.0f);
    // Eased out: the first part of the way goes faster than an even pace would.
    EXPECT_GT(early, -600.0f * (1.0f - 3.0f / 15.0f));
    EXPECT_TRUE(rig.motion->IsMoving());
    world.Frames(20);
    EXPECT_FLOAT_EQ(rig.motion->Offset().y, 0.0f);
    EXPECT_FALSE(rig.motion->IsMoving());

    rig.animator->SetTrigger("PanelClose");
    world.Frames(30);
    EXPECT_FLOAT_EQ(rig.motion->Offset().y, -600.0f);
    EXPECT_FALSE(rig.motion->IsOpen());
}

TEST(AnimatorMotionTest, FadeReversesMidwayWithoutAJump) {
    TestWorld world;
    Rig rig = MakeRig(world, MotionKind::Fade);
    rig.animator->Play("PanelOpen");
    // Six of the 15 frames leave the fade partly done, so the close has to start from there.
    world.Frames(6);
    const float midway = rig.motion->Alpha();
    ASSERT_GT(midway, 0.2f);
    ASSERT_LT(midway, 1.0f);
    rig.animator->Play("PanelClose");
    world.Frames(1);
    // One frame later alpha must be lower but still near where it was; starting the close from
    // full or from zero would break one of these two checks.
    EXPECT_NEAR(rig.motion->Alpha(), midway, 0.25f);
    EXPECT_LT(rig.motion->Alpha(), midway);
    world.Frames(30);
    EXPECT_FLOAT_EQ(rig.motion->Alpha(), 0.0f);
}

TEST(AnimatorMotionTest, ShownPanelOpensAndIgnoresWhatItWasToldWhileHidden) {
    TestWorld world;
    Rig rig = MakeRig(world, MotionKind::Fade, true);
    world.Frames(30);
    EXPECT_FLOAT_EQ(rig.motion->Alpha(), 1.0f);

    // Closed and hidden in the same frame: the close never played while it was shown.
    rig.animator->Play("PanelClose");
    // Hiding comes before any frame could run, so the motion has not yet read the close.
    rig.entity->SetActive(false);
    world.Frames(2);
    rig.entity->SetActive(true);
    world.Frames(1);
    // The panel starts opening again from near closed. Had the old close been obeyed on return, it
    // would not reach full alpha below.
    EXPECT_LT(rig.motion->Alpha(), 0.5f);
    world.Frames(30);
    EXPECT_FLOAT_EQ(rig.motion->Alpha(), 1.0f);
}

TEST(AnimatorMotionTest, FlipNarrowsToNothingChangesFaceAtTheMiddleAndComesBack) {
    TestWorld world;
    Rig rig = MakeRig(world, MotionKind::Flip);
    world.Frames(1);
    rig.animator->SetTrigger("FlipRandomCard");
    float narrowest = 1.0f;
    bool wasBackWhileWide = false;
    for (int i = 0; i < 20; ++i) {
        world.Frames(1);
        const float w = rig.motion->ScaleFactor().x;
        narrowest = std::min(narrowest, w);
        // Showing the back at nearly full width while still turning would mean the face changed
        // away from the middle.
        if (rig.motion->IsShowingBack() && w > 0.99f && rig.motion->IsMoving()) {
            wasBackWhileWide = true;
        }
    }
    // Frames sample the turn at steps and may miss the exact middle, so the width need not reach
    // zero.
    EXPECT_LT(narrowest, 0.15f);
    EXPECT_FALSE(wasBackWhileWide);
    EXPECT_TRUE(rig.motion->IsShowingBack());
    EXPECT_FLOAT_EQ(rig.motion->ScaleFactor().x, 1.0f);

    // Two flips asked for at once both play, one after the other: the card turns right round.
    rig.animator->SetTrigger("FlipRandomCard");
    rig.animator->SetTrigger("FlipRandomCard");
    // The first flip ends after 15 frames, so at 20 the front shows and the second flip is under
    // way. Both need 30 frames, so by 40 the back shows and the card rests.
    world.Frames(20);
    EXPECT_FALSE(rig.motion->IsShowingBack());
    EXPECT_TRUE(rig.motion->IsMoving());
    world.Frames(20);
    EXPECT_TRUE(rig.motion->IsShowingBack());
    EXPECT_FALSE(rig.motion->IsMoving());
}

TEST(AnimatorMotionTest, PulseGrowsThenSettlesBackToItsSize) {
    TestWorld world;
    Rig rig = MakeRig(world, MotionKind::Pulse);
    world.Frames(1);
    rig.animator->SetTrigger("Changed");
    float peak = 1.0f;
    for (int i = 0; i < 30; ++i) {
        world.Frames(1);
        peak = std::max(peak, rig.motion->ScaleFactor().x);
    }
    // The tolerance allows for the top of the pulse falling between two frames.
    EXPECT_NEAR(peak, rig.motion->pulseScale, 0.02f);
    EXPECT_FLOAT_EQ(rig.motion->ScaleFactor().x, 1.0f);
    EXPECT_FALSE(rig.motion->IsMoving());
}

TEST(AnimatorMotionTest, ReadsEveryChangeEvenWhenTheHistoryIsFullOrCleared) {
    TestWorld world;
    Rig rig = MakeRig(world, MotionKind::Fade);
    // Far more records than the animator keeps, ending on the open.
    for (int i = 0; i < 400; ++i) {
        // The value alternates so that each call is a real change, under a name that is in none of
        // the motion's lists.
        rig.animator->SetBool("noise", i % 2 == 0);
    }
    world.Frames(1);
    rig.animator->Play("PanelOpen");
    world.Frames(30);
    EXPECT_FLOAT_EQ(rig.motion->Alpha(), 1.0f);
    // Clearing leaves fewer records than the motion has already read, and the close that follows
    // must still be noticed.
    rig.animator->ClearHistory();
    world.Frames(1);
    rig.animator->Play("PanelClose");
    world.Frames(30);
    EXPECT_FLOAT_EQ(rig.motion->Alpha(), 0.0f);
}

TEST(AnimatorMotionTest, ZeroDurationJumpsStraightToTheEnd) {
    TestWorld world;
    Rig rig = MakeRig(world, MotionKind::Slide);
    // Progress cannot be found by dividing by this duration, so the motion must finish within one
    // frame and give a finite offset.
    rig.motion->duration = 0.0f;
    rig.animator->Play("PanelOpen");
    world.Frames(1);
    EXPECT_FLOAT_EQ(rig.motion->Offset().y, 0.0f);
    EXPECT_TRUE(std::isfinite(rig.motion->Offset().y));
}

}  // namespace
