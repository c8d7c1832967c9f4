/*
 * Drives the level-up panel and the front pages that mark a firm's progress. LevelUpCalled draws a
 * random gift, fills in the level and cost labels and slides the panel in; the panel then leaves
 * by itself or is held for the player. Front pages open on a delay after an event and stay active
 * until their closing animation has had time to run. The random draws are queued before each call
 * that makes them, and waits are counted in frames, so the results are exact.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/widgets/Label.h"
#include "game/economy/EconomyFixture.h"

namespace economy_tests {
namespace {

using game::UI_LevelUp;

class LevelUpTest : public EconomyFixture {};

TEST_F(LevelUpTest, GiftHoldsOneKindOnly) {
    struct Case {
        int kind;
        const char* badge;
        // A pointer to member lets one loop read whichever counter the row names.
        int game::PowerUps::*counter;
    };
    const Case cases[] = {
        {1, "ExitUp", &game::PowerUps::exitBoosts},
        {2, "ValueUp", &game::PowerUps::valueBoosts},
        {3, "TeamUp", &game::PowerUps::teamBoosts},
        {4, "PivotUp", &game::PowerUps::pivotBoosts},
        {5, "MarketUp", &game::PowerUps::marketBoosts},
    };
    Build();
    engine::Entity* badges[] = {LevelUp().exitUp, LevelUp().valueUp, LevelUp().teamUp,
                                LevelUp().pivotUp, LevelUp().marketUp};
    // The running total catches a gift that also raises a second counter, which the check on the
    // single counter would miss.
    int total = 5;  // one of each to begin with
    for (int count = 1; count <= 2; ++count) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.badge) + " x" + std::to_string(count));
            const int before = Boosts().*c.counter;
            // The amount is drawn before the kind, so the queue holds them in that order: {2, 3}
            // means two team boosts.
            world.Random().QueueInts({count, c.kind});
            LevelUp().PowerUp();
            for (engine::Entity* badge : badges) {
                // Exactly one badge may be lit, so the badge of the previous gift has to be
                // switched off as well.
                EXPECT_EQ(badge->IsActiveSelf(), badge->Name() == c.badge) << badge->Name();
            }
            EXPECT_EQ(Boosts().*c.counter, before + count);
            total += count;
            EXPECT_EQ(Boosts().exitBoosts + Boosts().valueBoosts + Boosts().teamBoosts +
                          Boosts().pivotBoosts + Boosts().marketBoosts,
                      total);
        }
    }
    EXPECT_EQ(LevelUp().teamText->text, "+2");
    // Zero mismatches confirms that PowerUp asked for the draws as they were queued; otherwise the
    // gifts above would prove little.
    EXPECT_EQ(world.Random().Mismatches(), 0);
}

TEST_F(LevelUpTest, PanelShowsLevelStageAndCosts) {
    Build();
    // LevelUpCalled hands out a gift of its own, so its two draws are queued first.
    world.Random().QueueInts({1, 1});
    LevelUp().LevelUpCalled(45, false, 1000000.0f, 7);
    // Level 45 has no stage name and leaves the text after the dash empty, while level 40 has one.
    EXPECT_EQ(LevelUp().levelText->text, "Level 45 - ");
    EXPECT_EQ(LevelUp().costText->text, "Costs - £1,000,000 / turn");
    EXPECT_EQ(LevelUp().anim->CurrentState(), "LevelUpPanel");
    auto* audio = LevelUp().GetEntity().GetComponent<engine::AudioSource>();
    ASSERT_NE(audio, nullptr);
    ASSERT_FALSE(audio->History().empty());
    EXPECT_EQ(audio->History().back().clip, "levelup");

    world.Random().QueueInts({1, 1});
    LevelUp().LevelUpCalled(40, true, 1000000.0f, 4);
    EXPECT_EQ(LevelUp().levelText->text, "Level 40 - Too big to fail");
}

// A level-up slides away by itself, unless the next level's costs rise steeply: then it says so
// and stays until the player dismisses it.
TEST_F(LevelUpTest, PanelWithSteepCostsAheadWaitsToBeDismissed) {
    Build();
    auto* motion = LevelUp().anim->GetEntity().GetComponent<engine::AnimatorMotion>();
    ASSERT_NE(motion, nullptr);
    world.Random().QueueInts({1, 1});
    // Going from level 5 to 6 brings no steep rise, so the warning stays empty and the panel may
    // leave by itself.
    LevelUp().LevelUpCalled(5, false, 500.0f, 0);
    EXPECT_FALSE(LevelUp().isPanelHeld);
    EXPECT_EQ(LevelUp().nextCostText->text, "");
    world.Frames(10);
    EXPECT_TRUE(motion->IsOpen());
    // By now 310 frames have passed, a little over five seconds, and the panel has gone without a
    // call to ClosePanel.
    world.Frames(300);
    EXPECT_FALSE(motion->IsOpen());

    world.Random().QueueInts({1, 1});
    LevelUp().LevelUpCalled(9, false, 500.0f, 0);
    EXPECT_TRUE(LevelUp().isPanelHeld);
    EXPECT_EQ(LevelUp().nextCostText->text, "Level 10 raises the costs to £20,000 / turn!");
    EXPECT_TRUE(LevelUp().panelClose->IsActiveSelf());
    // Twice the wait that was enough for the unheld panel; only ClosePanel ends this one.
    world.Frames(600);
    EXPECT_TRUE(motion->IsOpen());
    LevelUp().ClosePanel();
    world.Frames(2);
    EXPECT_FALSE(motion->IsOpen());
}

TEST(LevelUpCosts, NextLevelIsNewsOnlyWhenItCostsTwiceAsMuch) {
    struct Case {
        int nextLevel;
        float costs;
        bool isNews;
    };
    const Case cases[] = {
        {10, 500.0f, true},      {20, 20000.0f, true}, {30, 50000.0f, true},  {40, 100000.0f, true},
        {41, 1000000.0f, false}, {9, 500.0f, false},   {15, 20000.0f, false},
    };
    for (const Case& c : cases) {
        // The cost in each row is what the firm pays before reaching the level. Level 10 asks
        // £20,000 against £500 and is news; level 15 keeps the £20,000 already paid and is not.
        const float next = game::Portfolio::RunningCostsAt(c.nextLevel, c.costs);
        EXPECT_EQ(!UI_LevelUp::NextCostsLine(c.nextLevel, c.costs, next).empty(), c.isNews)
            << c.nextLevel;
    }
}

TEST_F(LevelUpTest, FrontPagesNameTheFirm) {
    const std::string firm = "Lovelace Capstake";
    EXPECT_EQ(UI_LevelUp::DealTitle(firm), "A New Record Deal for Lovelace Capstake");
    struct Case {
        float value;
        const char* amount;
    };
    // Amounts are cut to whole units, so 2,400,000 reads £2M. 2e12 is too large for the short form
    // and leaves the amount empty, with the sentence around it unchanged.
    for (const Case& c : {Case{2400000.0f, "£2M"}, Case{999.0f, "£999"},
                          Case{5000000000.0f, "£5Bn"}, Case{2e12f, ""}}) {
        EXPECT_EQ(UI_LevelUp::DealBody(firm, "Widgetly", c.value),
                  "What an incredible investment by Lovelace Capstake as they lead Widgetly to "
                  "an exit for their biggest return yet - " +
                      std::string(c.amount) +
                      ". With such humble beginnings, this firm keeps surprising us.");
    }

    std::string title;
    std::string body;
    // An unnamed firm is passed with its leading space, hence the two spaces in the expected body.
    // Searching backwards from position 0 can only match at the very start, which makes it a
    // prefix test.
    ASSERT_TRUE(UI_LevelUp::StagePaper(2, " Capstake", 0, title, body));
    EXPECT_EQ(title, "'We'll Get There!'");
    EXPECT_EQ(body.rfind("Sources from  Capstake announced their drive", 0), 0u);
    ASSERT_TRUE(UI_LevelUp::StagePaper(3, firm, 61, title, body));
    EXPECT_EQ(body.rfind("Lovelace Capstake have now made 61 investments.", 0), 0u);
    title = "kept";
    // A stage without a page returns false and must leave the caller's strings as they were.
    EXPECT_FALSE(UI_LevelUp::StagePaper(5, firm, 0, title, body));
    EXPECT_EQ(title, "kept");
}

TEST_F(LevelUpTest, NewspaperOpensTwoSecondsLaterAndClosesInHalfASecond) {
    // The name goes in before Build, since the launch page is set off by the new game itself.
    world.Runtime().Preferences().SetString("FirmName", "Lovelace");
    Build();
    // A new firm's launch page.
    Seconds(1.9f);
    EXPECT_FALSE(LevelUp().paperActive);
    Seconds(0.2f);
    EXPECT_TRUE(LevelUp().paperActive);
    EXPECT_TRUE(LevelUp().newsPaper->IsActiveSelf());
    EXPECT_EQ(LevelUp().newspaperTitle->text, "Lovelace Capstake: The next big thing?");

    LevelUp().ClosePaper();
    EXPECT_EQ(LevelUp().paperAnim->CurrentState(), "ClosePaper");
    // The page still counts as active while it folds away: 0.4 s after closing it is there, and
    // 0.6 s after it is gone.
    Seconds(0.4f);
    EXPECT_TRUE(LevelUp().paperActive);
    Seconds(0.2f);
    EXPECT_FALSE(LevelUp().paperActive);
    EXPECT_FALSE(LevelUp().newsPaper->IsActiveSelf());

    // The firm has sold nothing yet, so this first sale is its record and brings a page after the
    // same two seconds.
    Firm().StartupExit(5000000.0f, "Widgetly");
    Seconds(2.1f);
    EXPECT_TRUE(LevelUp().paperActive);
    EXPECT_EQ(LevelUp().newspaperTitle->text, "A New Record Deal for Lovelace Capstake");
}

}  // namespace
}  // namespace economy_tests
