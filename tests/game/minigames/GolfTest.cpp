#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/physics/Collision.h"
#include "engine/widgets/Label.h"
#include "game/minigames/GolfDragNShoot.h"
#include "game/minigames/GolfHole.h"
#include "game/minigames/GolfMiniGame.h"
#include "game/minigames/IPOManager.h"
#include "support/MainGameWorld.h"

namespace {

// The golf course of the real main game, started as the IPO host starts it, with the ball's
// contacts fed by hand so that each rule is seen on its own.
class GolfTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.LoadMainGame();
        world.Frames(2);
        golf = world.Scene().Find<game::GolfMiniGame>();
        ipo = world.Scene().Find<game::IPOManager>();
        ASSERT_NE(golf, nullptr);
        ASSERT_NE(ipo, nullptr);
        ipo->isPlaying = true;
        golf->GetEntity().SetActive(true);
        world.Frames(1);
        ball = golf->ball;
        ASSERT_NE(ball, nullptr);
        holes = world.Scene().FindAll<game::GolfHole>();
        ASSERT_GE(holes.size(), 4u);
    }

    // The ball touching the floor inside a hole's trigger for `seconds`.
    void RestIn(game::GolfHole& hole, float seconds) {
        engine::Collision inside;
        inside.other = &hole.GetEntity();
        inside.otherTag = game::GolfHole::tag;
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world.Frames(1);
            ball->OnTriggerStay(inside);
        }
    }

    void LeaveTheSurface() { ball->OnCollisionExit(engine::Collision{}); }

    void Putt() {
        const engine::Vec2 at = ball->GetEntity().Position();
        ball->Shoot(at, at - engine::Vec2{0.5f, 0.3f});
    }

    testing_support::MainGameWorld world{4};
    game::GolfMiniGame* golf = nullptr;
    game::IPOManager* ipo = nullptr;
    game::GolfDragNShoot* ball = nullptr;
    std::vector<game::GolfHole*> holes;
};

TEST_F(GolfTest, StartsWaitingForTheFirstShotWithEveryFlagPrinted) {
    EXPECT_FLOAT_EQ(golf->time, 20.0f);
    EXPECT_FLOAT_EQ(golf->multiplier, 0.5f);
    EXPECT_EQ(golf->multiplierText->text, "Multiplier: 0.5x");
    EXPECT_EQ(ball->shots, 3);
    EXPECT_EQ(holes[1]->flagScore->text, "1.5x");
    world.Frames(120);
    EXPECT_FLOAT_EQ(golf->time, 20.0f) << "the clock waits for the first shot";
}

// Half a second at rest in a hole scores it; rolling over it, or bouncing out after 0.3 s and
// back, starts the half second again.
TEST_F(GolfTest, OnlyABallRestingHalfASecondScoresTheHole) {
    RestIn(*holes[2], 0.3f);
    EXPECT_FALSE(golf->gameWon);
    LeaveTheSurface();
    EXPECT_FLOAT_EQ(ball->time, 0.5f);
    RestIn(*holes[2], 0.3f);
    EXPECT_FALSE(golf->gameWon) << "the first stay does not count towards the second";
    RestIn(*holes[2], 0.25f);
    EXPECT_TRUE(golf->gameWon);
    EXPECT_FLOAT_EQ(golf->multiplier, 3.0f);
    EXPECT_EQ(golf->finalText->text, "The sell price will be 3x the pre-market value");
}

TEST_F(GolfTest, ThreeShotsThenTheGiveUpButtonAndAStillRollingBallCanScore) {
    for (int i = 0; i < 3; ++i) {
        Putt();
        world.Frames(2);
    }
    EXPECT_TRUE(golf->gameStarted);
    EXPECT_EQ(ball->shots, 0);
    EXPECT_TRUE(golf->loseButton->IsActiveSelf());
    EXPECT_EQ(golf->shotsLeft->text, "");
    Putt();
    EXPECT_EQ(ball->shots, 0) << "no fourth shot";
    RestIn(*holes[3], 0.55f);
    EXPECT_FLOAT_EQ(golf->multiplier, 5.0f);
}

// The clock runs out at 0.5; the host hears the result once, however often the end is asked
// for afterwards.
TEST_F(GolfTest, TimeOutPaysHalfAndReportsOnce) {
    Putt();
    world.Frames(20 * 60 + 5);
    EXPECT_TRUE(golf->gameWon);
    EXPECT_FALSE(golf->gameStarted);
    EXPECT_FLOAT_EQ(golf->multiplier, 0.5f);
    golf->GameOver();
    RestIn(*holes[3], 0.6f);
    EXPECT_FLOAT_EQ(golf->multiplier, 0.5f) << "a hole after the end changes nothing";
    world.Frames(3 * 60 + 5);
    EXPECT_TRUE(golf->HasReported());
    EXPECT_FALSE(ipo->isPlaying);
    EXPECT_FALSE(golf->notifyWindow->IsActiveSelf());
}

TEST_F(GolfTest, TheHostDrawsBetweenTheHoopShootAndGolf) {
    ASSERT_EQ(ipo->miniGames.size(), 2u);
    EXPECT_EQ(ipo->miniGames[0]->Name(), "Hoop Shoot");
    EXPECT_EQ(ipo->miniGames[1], &golf->GetEntity());
}

}  // namespace
