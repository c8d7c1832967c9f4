/*
 * Runs the sponsor advert through its whole course in a test world: loading, being announced,
 * counting down in an overlay, and ending as finished, skipped or failed. Time passes by stepping
 * frames, and the two callbacks record what the service announces. Initialise must come before
 * Show, and an advert must have loaded before it can be shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/SponsorAdvertService.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "support/TestWorld.h"

namespace {

using engine::AdvertResult;

class SponsorAdvertServiceTest : public ::testing::Test {
protected:
    SponsorAdvertServiceTest() : adverts(world.Runtime()) {
        // The services are fetched, changed in one entry and set again, so the others the test
        // world provides stay in place.
        engine::Services services = world.Runtime().GetServices();
        services.adverts = &adverts;
        world.Runtime().SetServices(services);
        adverts.onReady = [this](const std::string& placement) { ready.push_back(placement); };
        adverts.onFinished = [this](const std::string&, AdvertResult result) {
            results.push_back(result);
        };
        adverts.loadTime = 1.0f;
        // Applies to test adverts; the other kind keeps its own length, which the second test sees
        // as 15 seconds.
        adverts.testAdvertLength = 3.0f;
    }

    // Adding a half rounds to the nearest frame, so 0.6 s gives 36 frames even if the float
    // product falls just short.
    void Seconds(float s) { world.Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    engine::Entity* Overlay() {
        return world.Scene().FindEntity(app::SponsorAdvertService::overlayName);
    }
    // Gives an empty string for a missing overlay or child as well as for an empty label, so a
    // check for empty text also passes when the child does not exist. A child that is found must
    // carry a Label.
    std::string Text(const char* name) {
        engine::Entity* e = world.Scene().FindEntity(app::SponsorAdvertService::overlayName);
        engine::Entity* child = e ? e->FindChild(name) : nullptr;
        return child ? child->GetComponent<engine::Label>()->text : "";
    }

    // Declared before the service, which is built from its runtime and so must be destroyed first.
    testing_support::TestWorld world;
    app::SponsorAdvertService adverts;
    std::vector<std::string> ready;
    std::vector<AdvertResult> results;
};

TEST_F(SponsorAdvertServiceTest, LoadsShowsACountdownAndFinishes) {
    adverts.Show("rewardedVideo");
    // Showing before Initialise reports failure at once, without a frame in between. This entry
    // stays first in the results for the rest of the test.
    ASSERT_EQ(results, (std::vector<AdvertResult>{AdvertResult::Failed}));

    adverts.Initialise("5123457", true);
    Seconds(0.5f);
    EXPECT_FALSE(adverts.IsReady("rewardedVideo"));
    Seconds(0.6f);
    EXPECT_TRUE(adverts.IsReady("rewardedVideo"));
    EXPECT_EQ(ready, (std::vector<std::string>{"rewardedVideo"}));

    adverts.Show("rewardedVideo");
    world.Frames(1);
    ASSERT_NE(Overlay(), nullptr);
    // The card is the sponsor's own, whether the advert is a test or not.
    EXPECT_TRUE(Text("SponsorTestTag").empty());
    EXPECT_EQ(Text("SponsorInitials"), "HO");
    EXPECT_EQ(Text("SponsorCountdown"), "Your reward in 3 s");
    const auto* bar = Overlay()->FindChild("SponsorCountdownBar")->GetComponent<engine::Image>();
    EXPECT_NEAR(bar->fillAmount, 1.0f, 0.01f);
    Seconds(1.5f);
    // Half of the 3 seconds has gone. This is the last use of the bar, which disappears with the
    // overlay.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.05f);
    EXPECT_FALSE(adverts.IsReady("rewardedVideo"));
    Seconds(1.3f);
    // About 2.8 seconds in, the early failure is still the sole result; the next 0.3 s crosses the
    // end.
    EXPECT_EQ(results.size(), 1u);
    Seconds(0.3f);
    EXPECT_EQ(results.back(), AdvertResult::Finished);
    EXPECT_EQ(Overlay(), nullptr);

    // The next sponsor loads for a moment and is announced again.
    Seconds(1.1f);
    EXPECT_EQ(ready.size(), 2u);
    EXPECT_EQ(adverts.SponsorIndex(), 1);
}

TEST_F(SponsorAdvertServiceTest, SkipButtonSkipsAndALostSceneFails) {
    adverts.Initialise("5123457", false);
    Seconds(1.1f);
    adverts.Show("rewardedVideo");
    world.Frames(1);
    EXPECT_TRUE(Text("SponsorTestTag").empty());
    EXPECT_EQ(Text("SponsorCountdown"), "Your reward in 15 s");
    engine::Entity* skip = Overlay()->FindChild(app::SponsorAdvertService::skipButtonName);
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(skip->GetComponent<engine::Button>()->Press());
    // The press takes effect as frames run, so the result is read after stepping.
    world.Frames(2);
    EXPECT_EQ(results, (std::vector<AdvertResult>{AdvertResult::Skipped}));
    EXPECT_EQ(Overlay(), nullptr);

    Seconds(1.1f);
    adverts.Show("rewardedVideo");
    world.Frames(1);
    // Takes the overlay away in the middle of the advert. The service must notice on the next
    // frame and report failure, or the game would wait for a result for ever.
    world.Scene().Unload();
    world.Frames(1);
    EXPECT_EQ(results.back(), AdvertResult::Failed);
    EXPECT_FALSE(adverts.IsShowing());
}

}  // namespace
