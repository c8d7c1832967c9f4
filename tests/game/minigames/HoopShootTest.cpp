/*
 * Tests the basketball minigame that decides what a floated company sells for, driven through the
 * host that opens the court and settles the result. A typical test queues the random draw that
 * picks the game, waits out the transition in simulated time, then throws the ball or fires the
 * hoop's trigger directly. Baskets raise a multiplier that starts at 0.5, and at the end the host
 * multiplies the company's value by it. The draw has to be queued before the host starts, and
 * results are read only after enough frames or seconds for delayed steps to finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../events/EventsFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LineRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/BasketHoop.h"
#include "game/minigames/GolfPowerLine.h"
#include "game/progression/UI_LevelUp.h"

namespace events_tests {
namespace {

using game::HoopShoot;
using game::Startup;

class HoopShootTest : public EventsFixture {
protected:
    // Runs before each test body on a new fixture object, so the court, the host and the other
    // handles are ready when a test starts.
    void SetUp() override { Build(); }

    HoopShoot& Hoop() { return *pieces.hoopShoot; }
    // The trigger sits on a child of the court's entity and is looked up on each call. The result
    // is dereferenced, so the court must contain one.
    game::BasketHoop& Trigger() {
        return *Hoop().GetEntity().GetComponentInChildren<game::BasketHoop>();
    }
    engine::Entity& Game() { return Hoop().GetEntity(); }

    // Starts the hosted game directly, as the notice manager would, and waits for the court.
    void StartGame(float value = 1000000.0f) {
        // Queued before PlayGame, because that call uses the draw to pick the game.
        world.Random().QueueInt(0);
        ipo->PlayGame(value);
        // Long enough for the whole transition: the host test below finds the court active at 2.05
        // seconds and the covering screen gone at 2.15.
        Seconds(2.2f);
        // A failed ASSERT returns from this helper only; the calling test would still run on.
        ASSERT_TRUE(Game().IsActiveInHierarchy());
    }

    // Scores without physics by calling the trigger's handler with an empty collision. The five
    // frames outlast the delay in which another entry is ignored, so calls in a row count as
    // separate baskets.
    void Basket() {
        Trigger().OnTriggerEnter(engine::Collision{});
        world.Frames(5);
    }
};

TEST_F(HoopShootTest, HostIntroducesTheGameAndHidesTheTable) {
    // The draw lands on golf's place in the list, which this build plays as the hoop shoot.
    world.Random().QueueInt(1);
    ipo->PlayGame(3000000.0f);
    EXPECT_TRUE(ipo->isPlaying);
    EXPECT_EQ(ipo->gameIndex, 1);
    EXPECT_EQ(ipo->ChosenGame(), &Game());
    EXPECT_EQ(ipo->gameSelectedText->text, "Hoop Shoot!");
    EXPECT_TRUE(ipo->tranScreen[0]->IsActiveSelf());
    EXPECT_FALSE(tableWidgets->IsActiveSelf());
    EXPECT_FALSE(mainPanel->IsActiveSelf());
    EXPECT_EQ(camera->GetEntity().Position(), ipo->camPos[1]->Position());
    // The screen, the camera and the table change at once, but the court stays inactive until the
    // transition has covered the view.
    EXPECT_FALSE(Game().IsActiveSelf());

    Seconds(2.05f);
    EXPECT_TRUE(Game().IsActiveSelf());
    EXPECT_TRUE(ipo->tranScreen[0]->IsActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(ipo->tranScreen[0]->IsActiveSelf());
    EXPECT_FLOAT_EQ(Hoop().time, 20.0f);
    EXPECT_FLOAT_EQ(Hoop().multiplier, 0.5f);
    EXPECT_EQ(Hoop().multiplierText->text, "0.5x");
    EXPECT_EQ(Hoop().dunksText->text, "Dunks: 0");
}

TEST_F(HoopShootTest, HostBringsTheTableBackThreeSecondsAfterTheGame) {
    StartGame(3000000.0f);
    ipo->EndGame(0.5f);
    EXPECT_FALSE(ipo->isPlaying);
    // The host settles by multiplying: 3,000,000 x 0.5 = 1,500,000.
    EXPECT_FLOAT_EQ(ipo->companyValue, 1500000.0f);
    EXPECT_FALSE(Game().IsActiveSelf());
    EXPECT_TRUE(ipo->tranScreen[1]->IsActiveSelf());
    EXPECT_TRUE(mainPanel->IsActiveSelf());
    EXPECT_EQ(camera->GetEntity().Position(), ipo->camPos[0]->Position());
    // 2.9 and then 0.2 more seconds bracket the three-second wait, so a table that returns too
    // early fails as surely as one that returns too late.
    Seconds(2.9f);
    EXPECT_FALSE(tableWidgets->IsActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(tableWidgets->IsActiveSelf());
    EXPECT_FALSE(ipo->tranScreen[1]->IsActiveSelf());
}

TEST_F(HoopShootTest, BasketsRaiseTheMultiplier) {
    StartGame();
    // The multiplier after the first to the fifth basket, starting from 0.5. The steps are uneven
    // (2 jumps to 6), so the values are listed rather than computed.
    const std::vector<float> expected{1.0f, 2.0f, 6.0f, 8.0f, 10.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Basket();
        EXPECT_EQ(Hoop().dunks, static_cast<int>(i) + 1);
        EXPECT_FLOAT_EQ(Hoop().multiplier, expected[i]);
    }
    EXPECT_EQ(Hoop().multiplierText->text, "10x");
    EXPECT_EQ(Hoop().dunksText->text, "Dunks: 5");
    EXPECT_EQ(Hoop().audioSource->History().back().clip, "ball/basket");
}

TEST_F(HoopShootTest, ABodyEnteringTwiceWithinTheDelayCountsOnce) {
    StartGame();
    Trigger().OnTriggerEnter(engine::Collision{});
    Trigger().OnTriggerEnter(engine::Collision{});
    // One frame on, an entry is still ignored; after three more the next one counts. The delay
    // therefore ends somewhere between the first and the fourth frame.
    world.Frames(1);
    Trigger().OnTriggerEnter(engine::Collision{});
    EXPECT_EQ(Hoop().dunks, 1);
    world.Frames(3);
    Trigger().OnTriggerEnter(engine::Collision{});
    EXPECT_EQ(Hoop().dunks, 2);
}

TEST_F(HoopShootTest, HoopMovesToADrawnPlaceAvoidingTheLastOnce) {
    StartGame();
    const auto& places = Hoop().hoopPositions;
    // The cases below use place 2 as an index, so the court needs at least three places.
    ASSERT_GE(places.size(), 3u);
    struct Case {
        std::vector<int> draws;
        int expected;
    };
    // The hoop starts at place 0; a draw of the last place is drawn again, and the second
    // draw stands even when it repeats.
    for (const Case& c : {Case{{2}, 2}, Case{{2, 1}, 1}, Case{{1, 1}, 1}}) {
        world.Random().QueueInts(c.draws);
        Hoop().HoopScored();
        world.Frames(2);
        EXPECT_EQ(Hoop().preHoop, c.expected);
        EXPECT_EQ(Hoop().hoop->Position(), places[static_cast<std::size_t>(c.expected)]);
    }
    // An empty queue shows that both draws were used wherever two were queued; one left over would
    // also have shifted the cases after it.
    EXPECT_EQ(world.Random().Pending(), 0u);
}

TEST_F(HoopShootTest, ClockStartsWithTheFirstShotAndEndsTheGameOnce) {
    Startup& first = Floated("First Float", 2000000.0f, 200000.0f, 100000.0f);
    Startup& second = Floated("Second Float", 3000000.0f, 300000.0f, 100000.0f);
    notices->CheckNotice();
    world.Random().QueueInt(0);
    notices->NextItem();
    // Longer than the 20-second game, yet the clock has not moved, because no shot has been taken.
    Seconds(30.0f);
    EXPECT_FLOAT_EQ(Hoop().time, 20.0f);
    EXPECT_EQ(Hoop().timeText->text, "Time: 20s");

    pieces.ball->Shoot({0.0f, 0.0f}, {-1.0f, -1.0f});
    EXPECT_TRUE(Hoop().gameStarted);
    Seconds(10.0f);
    EXPECT_NEAR(Hoop().time, 10.0f, 0.05f);
    // 10 + 10.1 seconds pass the 20-second limit, so the game ends by itself with no basket and
    // the multiplier still at 0.5.
    Seconds(10.1f);
    EXPECT_TRUE(Hoop().gameWon);
    EXPECT_FALSE(Hoop().gameStarted);
    EXPECT_TRUE(Hoop().notifyWindow->IsActiveSelf());
    EXPECT_EQ(Hoop().finalText->text, "The sell price will be 0.5x the pre-market value");

    // The button pressed again while the result shows, and a late basket, change nothing.
    Hoop().GameOver();
    Hoop().GameOver();
    Trigger().OnTriggerEnter(engine::Collision{});
    EXPECT_FLOAT_EQ(Hoop().multiplier, 0.5f);
    Seconds(3.1f);
    EXPECT_FALSE(Game().IsActiveSelf());
    // 2,000,000 x 0.5, applied once. Settling again would leave 500,000 here, or 1,500,000 on the
    // second company, which must keep its full value.
    EXPECT_FLOAT_EQ(first.value, 1000000.0f);
    Seconds(4.0f);
    EXPECT_FLOAT_EQ(first.value, 1000000.0f);
    EXPECT_FLOAT_EQ(second.value, 3000000.0f);
    EXPECT_EQ(second.exit, Startup::exitFloated);
}

// The court as built is playable: a throw from the ball's corner drops through the first hoop.
TEST_F(HoopShootTest, AGoodThrowScoresOnTheCourt) {
    StartGame();
    pieces.ball->Shoot({0.0f, 0.0f}, {-1.5f, -2.0f});
    // Stops at the first basket so that a second cannot blur the count. The 180 frames bound a
    // miss, which then fails on the check below instead of looping forever.
    for (int frame = 0; frame < 180 && Hoop().dunks == 0; ++frame) {
        world.Frames(1);
    }
    EXPECT_EQ(Hoop().dunks, 1);
    EXPECT_FLOAT_EQ(Hoop().multiplier, 1.0f);
}

// The court names what is at stake, and no focus ring chases the ball across it.
TEST_F(HoopShootTest, TheCourtShowsThePriceAndHidesTheRingOfABallInFlight) {
    StartGame(1000000.0f);
    // The price is the stake times the multiplier: 1,000,000 x 0.5 before a basket and 1,000,000 x
    // 1.0 after one.
    EXPECT_EQ(Hoop().priceText->text, "Price now: £500K");
    EXPECT_EQ(navigator->RingEntity(), &pieces.ball->GetEntity());
    pieces.ball->Shoot({0.0f, 0.0f}, {-1.5f, -2.0f});
    world.Frames(3);
    // Only the ring goes during the flight; focus stays on the ball, and resetting the ball brings
    // the ring back.
    EXPECT_EQ(navigator->FocusedEntity(), &pieces.ball->GetEntity());
    EXPECT_EQ(navigator->RingEntity(), nullptr);
    for (int frame = 0; frame < 180 && Hoop().dunks == 0; ++frame) {
        world.Frames(1);
    }
    EXPECT_EQ(Hoop().priceText->text, "Price now: £1.0M");
    pieces.ball->ResetBall();
    world.Frames(2);
    EXPECT_EQ(navigator->RingEntity(), &pieces.ball->GetEntity());
}

// The arc drawn while the ball is aimed is the one it flies.
TEST_F(HoopShootTest, TheAimedPathIsTheFlightTheBallTakes) {
    StartGame();
    game::BasketBall& ball = *pieces.ball;
    ASSERT_NE(ball.pathLine, nullptr);
    const engine::Vec2 centre = ipo->camPos[1]->Position();
    PointerDown(centre);
    PointerMove(centre + engine::Vec2{-1.5f, -2.0f});
    // Point 4 is read below, so the path needs at least five points.
    ASSERT_GE(ball.pathLine->points.size(), 5u);
    // Copied before the release, which empties the line's points.
    const std::vector<engine::Vec2> path = ball.pathLine->points;
    PointerUp(centre + engine::Vec2{-1.5f, -2.0f});
    EXPECT_TRUE(ball.pathLine->points.empty());
    // Point k of the path is k strides of physics steps into the flight.
    const std::size_t k = 4;
    world.Frames(static_cast<int>(k) * game::BasketBall::pathStride - 1);
    const engine::Vec2 flown = ball.GetEntity().Position();
    EXPECT_NEAR(flown.x, path[k].x, 0.15f);
    EXPECT_NEAR(flown.y, path[k].y, 0.15f);
}

// A record deal's front page that falls due while a flotation is played waits for the table.
TEST_F(HoopShootTest, NoFrontPageOpensOverTheCourt) {
    engine::Entity& paper = world.Scene().CreateEntity("Newspaper");
    auto& levelUp = world.Scene().CreateEntity("LevelUp").AddComponent<game::UI_LevelUp>();
    levelUp.newsPaper = &paper;
    paper.SetActive(false);
    levelUp.LaunchPaperDeal(50000.0f, "Kettle Cloud");
    StartGame();
    Seconds(1.0f);
    // The court is still open here, so the paper is being held back; once the game is over and the
    // host has finished, it opens without another launch.
    EXPECT_TRUE(ipo->isPlaying);
    EXPECT_FALSE(paper.IsActiveSelf());
    EXPECT_FALSE(levelUp.paperActive);
    Hoop().GameOver();
    Seconds(3.2f);
    EXPECT_FALSE(ipo->isPlaying);
    EXPECT_TRUE(paper.IsActiveSelf());
}

TEST_F(HoopShootTest, PullIsClampedOnEachAxisOnItsOwn) {
    game::BasketBall& ball = *pieces.ball;
    ball.minPower = {-3.0f, -2.0f};
    ball.maxPower = {3.0f, 2.0f};
    struct Case {
        engine::Vec2 from, to, expected;
    };
    // The force is the start minus the end, clamped per axis. Pulling from (2, 2) to (1, 12) gives
    // (1, -10), and only y is cut, to -2; x stays 1. The direction of a long pull can therefore
    // change.
    const std::vector<Case> cases{
        {{0.0f, 0.0f}, {-1.0f, -1.5f}, {1.0f, 1.5f}},
        {{0.0f, 0.0f}, {-10.0f, -1.0f}, {3.0f, 1.0f}},
        {{2.0f, 2.0f}, {1.0f, 12.0f}, {1.0f, -2.0f}},
        {{0.0f, 0.0f}, {9.0f, -9.0f}, {-3.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ball.ForceFor(c.from, c.to), c.expected);
    }
}

TEST_F(HoopShootTest, PointerPullFlicksTheBallTheOtherWay) {
    StartGame();
    game::BasketBall& ball = *pieces.ball;
    engine::Rigidbody& body = *ball.rb;
    const engine::Vec2 centre = ipo->camPos[1]->Position();
    PointerDown(centre);
    PointerMove(centre + engine::Vec2{-0.5f, -0.5f});
    EXPECT_TRUE(ball.powerLine->lineRenderer->IsVisible());
    EXPECT_FALSE(Hoop().gameStarted);
    // The release point differs from the last move on purpose: the force must come from where the
    // pointer is let go, (-1, -2), which gives (1, 2).
    PointerUp(centre + engine::Vec2{-1.0f, -2.0f});
    EXPECT_FALSE(ball.powerLine->lineRenderer->IsVisible());
    EXPECT_TRUE(Hoop().gameStarted);
    EXPECT_NEAR(ball.force.x, 1.0f, 1e-3f);
    EXPECT_NEAR(ball.force.y, 2.0f, 1e-3f);
    const engine::Vec2 v = body.Velocity();
    EXPECT_GT(v.x, 0.0f);
    EXPECT_GT(v.y, v.x);
}

TEST_F(HoopShootTest, BallIsAimedAndThrownFromTheKeyboard) {
    StartGame();
    game::BasketBall& ball = *pieces.ball;
    ASSERT_EQ(navigator->FocusedEntity(), &ball.GetEntity());
    // The first Space starts the aim and the second throws. Each arrow press adds 0.5 towards the
    // arrow, so two Ups and one Right give (0.5, 1.0); unlike a pointer pull, nothing is reversed.
    Key(engine::Key::Space);
    Key(engine::Key::Up);
    Key(engine::Key::Up);
    Key(engine::Key::Right);
    EXPECT_TRUE(ball.powerLine->lineRenderer->IsVisible());
    EXPECT_FALSE(Hoop().gameStarted);
    Key(engine::Key::Space);
    EXPECT_TRUE(Hoop().gameStarted);
    EXPECT_NEAR(ball.force.x, 0.5f, 1e-3f);
    EXPECT_NEAR(ball.force.y, 1.0f, 1e-3f);
}

TEST_F(HoopShootTest, BallIsPutBackWhenTheGameStartsAgain) {
    StartGame();
    game::BasketBall& ball = *pieces.ball;
    const engine::Vec2 start = ball.startPos;
    ball.rb->SetPosition(start + engine::Vec2{5.0f, 1.0f});
    ball.ResetBall();
    EXPECT_EQ(ball.GetEntity().Position(), start);
    ball.rb->SetPosition(start + engine::Vec2{5.0f, 1.0f});
    Hoop().GameOver();
    // Covers both waits: the court closes about three seconds after the game ends, and the table
    // returns three seconds after that.
    Seconds(6.5f);
    StartGame();
    EXPECT_NEAR(ball.GetEntity().Position().x, start.x, 0.01f);
    EXPECT_NEAR(ball.GetEntity().Position().y, start.y, 0.05f);
    EXPECT_FALSE(Hoop().gameWon);
    EXPECT_FALSE(Hoop().notifyWindow->IsActiveSelf());
}

}  // namespace
}  // namespace events_tests
