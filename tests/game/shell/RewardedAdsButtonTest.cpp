#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/services/TestServices.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/widgets/Button.h"
#include "game/economy/EconomyFixture.h"
#include "game/shell/RewardedAdsButton.h"

namespace economy_tests {
namespace {

// The end screen's advert button against the test advert network, which is ready a set time
// after it is initialised and ends every advert with a chosen result.
class RewardedAdsButtonTest : public EconomyFixture {
protected:
    engine::TestAdvertService& Network() { return world.Runtime().DefaultServices().adverts; }
    engine::Button& AdButton() { return *Over().AdButton->GetComponent<engine::Button>(); }

    // Loses the game and turns to the score page, where the advert button starts.
    void ReachScorePage() {
        Firm().portfolioCash = -1.0f;
        Turn();
        Over().OpenGameOverCanvas();
        world.Frames(1);
    }
};

TEST_F(RewardedAdsButtonTest, StaysDisabledUntilTheNetworkReportsReady) {
    Network().readyDelay = 1.0f;
    Build();
    ReachScorePage();
    EXPECT_TRUE(Network().isInitialised);
    EXPECT_FALSE(AdButton().isPressable);
    EXPECT_FALSE(AdButton().Press());
    Seconds(0.5f);
    EXPECT_FALSE(AdButton().isPressable);
    Seconds(0.6f);
    EXPECT_TRUE(AdButton().isPressable);
}

TEST_F(RewardedAdsButtonTest, OnlyAnAdvertWatchedToTheEndContinues) {
    struct Case {
        engine::AdvertResult result;
        int expectedContinues;
    };
    for (const Case& c :
         {Case{engine::AdvertResult::Skipped, 0}, Case{engine::AdvertResult::Failed, 0},
          Case{engine::AdvertResult::Finished, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        world.Scene().Unload();
        Network().showDuration = 2.0f;
        Network().nextResult = c.result;
        Build();
        ReachScorePage();
        Seconds(0.1f);
        ASSERT_TRUE(AdButton().Press());
        EXPECT_EQ(Network().shown.back(), "rewardedVideo");
        Seconds(1.5f);
        EXPECT_EQ(Over().adIndex, 0);
        Seconds(0.6f);
        EXPECT_EQ(Over().adIndex, c.expectedContinues);
        EXPECT_EQ(Firm().isGameOver, c.expectedContinues == 0);
    }
    EXPECT_EQ(world.Scene().Preferences().GetInt("AdPresses", 0), 1);
}

}  // namespace
}  // namespace economy_tests
