#include <gtest/gtest.h>

#include "game/core/GameLogic.h"
#include "game/economy/PortfolioWorld.h"

namespace economy_tests {
namespace {

class RunningCostsTest : public PortfolioWorld {};

// A firm that never invests still pays a level-1 firm's costs, from its second turn on: it can
// no longer sit on its cash and win on turns.
TEST_F(RunningCostsTest, AFirmThatNeverInvestsStillPaysFromItsSecondTurn) {
    EXPECT_FLOAT_EQ(Firm().runningCosts, 500.0f);
    EXPECT_FLOAT_EQ(Firm().portfolioCash, 50000.0f);
    const float expected[] = {50000.0f, 49500.0f, 49000.0f};
    for (float cash : expected) {
        Get<game::GameLogic>().ProgressTurn();
        Seconds(3.0f);
        EXPECT_FLOAT_EQ(Firm().portfolioCash, cash);
    }
    EXPECT_EQ(Firm().investments, 0);
}

}  // namespace
}  // namespace economy_tests
