/*
 * Checks where the five boost counters get their values when the scene is built, and how they
 * change and are written back. Saved keys have to be in the store before Build(), which fills the
 * counters from them or from a default of one. After that the tests work on the live counters, and
 * a pause copies these to the store.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/stores/SaveStore.h"
#include "game/economy/EconomyFixture.h"

namespace economy_tests {
namespace {

class PowerUpsTest : public EconomyFixture {
protected:
    int Total() {
        return Boosts().pivotBoosts + Boosts().exitBoosts + Boosts().valueBoosts +
               Boosts().teamBoosts + Boosts().marketBoosts;
    }
};

TEST_F(PowerUpsTest, NewGameStartsWithNoBoostsAndAFirstRunWithOneOfEach) {
    // A true isNewGame wins over a stored counter: the 9 is ignored and the total is 0.
    Saves().SaveFlag("isNewGame", true);
    Saves().SaveInt("PivotBoosts", 9);
    Build();
    EXPECT_EQ(Total(), 0);

    world.Scene().Unload();
    Saves().DeleteKey("isNewGame");
    Saves().DeleteKey("PivotBoosts");
    Build();
    EXPECT_EQ(Total(), 5);
}

TEST_F(PowerUpsTest, ResumedGameLoadsItsCountersAndSavesThemOnPause) {
    Saves().SaveFlag("isNewGame", false);
    Saves().SaveInt("TeamBoosts", 4);
    Saves().SaveInt("MarketBoosts", 0);
    Build();
    EXPECT_EQ(Boosts().teamBoosts, 4);
    EXPECT_EQ(Boosts().marketBoosts, 0);
    EXPECT_EQ(Boosts().exitBoosts, 1);

    // The first argument goes to exit (1 + 2 = 3), the fourth to team (4 + 1 = 5) and the fifth to
    // market (0 + 3 = 3).
    Boosts().LevelUpBoosts(2, 0, 0, 1, 3);
    world.Runtime().Pause(true);
    EXPECT_EQ(Saves().LoadInt("ExitBoosts", -1), 3);
    EXPECT_EQ(Saves().LoadInt("TeamBoosts", -1), 5);
    EXPECT_EQ(Saves().LoadInt("MarketBoosts", -1), 3);
    EXPECT_EQ(Saves().LoadInt("ValueBoosts", -1), 1);
    EXPECT_EQ(Saves().LoadInt("PivotBoosts", -1), 1);
}

TEST_F(PowerUpsTest, WKeyGrantsOneOfEach) {
    Build();
    world.Runtime().GetInput().FeedKeyDown(engine::Key::W);
    world.Frames(1);
    world.Runtime().GetInput().FeedKeyUp(engine::Key::W);
    world.Frames(3);
    // Five defaults of 1 plus one each make 10; the three frames after the release add nothing
    // more.
    EXPECT_EQ(Total(), 10);
}

}  // namespace
}  // namespace economy_tests
