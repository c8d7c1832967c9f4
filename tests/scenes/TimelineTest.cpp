#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "app/art/ArtLibrary.h"
#include "app/render/FontLibrary.h"
#include "app/render/OffscreenCanvas.h"
#include "engine/core/Entity.h"
#include "engine/services/TestServices.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "game/economy/Portfolio.h"
#include "game/persistence/NewGame.h"
#include "game/progression/RunCode.h"
#include "game/progression/RunLog.h"
#include "game/progression/UI_Timeline.h"
#include "support/MainGameWorld.h"
#include "support/TempFolder.h"

namespace {

using game::RunLog;
using Kind = game::RunLog::MarkKind;

// A real game played boldly to its loss: the record follows the books turn by turn, the
// timeline's chart has a point per turn and a mark per event, the chain ends on the turn the
// firm lost, and the run code goes to the clipboard.
TEST(Timeline, ALostGameShowsItsTurnsMarksChainAndRunCode) {
    testing_support::MainGameWorld world(11);
    engine::Services services = world.Runtime().GetServices();
    services.runCode = "B-K3MT-0.1.0";
    world.Runtime().SetServices(services);
    world.LoadMainGame();
    scenes::BotPlayer& bot = world.JoinBot();
    bot.PlayBoldly();
    bot.stopsAtLoss = true;
    world.PlayOut(bot, 400000);
    ASSERT_FALSE(bot.isStuck) << bot.lastAction;
    engine::Scene& scene = world.Scene();
    const auto* portfolio = scene.Find<game::Portfolio>();
    const auto* log = scene.Find<RunLog>();
    auto* timeline = scene.Find<game::UI_Timeline>();
    ASSERT_TRUE(portfolio != nullptr && log != nullptr && timeline != nullptr);
    ASSERT_TRUE(portfolio->isGameOver);
    ASSERT_EQ(static_cast<int>(log->rows.size()), portfolio->Turns());
    EXPECT_EQ(log->Count(Kind::Investment), portfolio->investments);
    EXPECT_EQ(log->Count(Kind::Loss), 1);
    EXPECT_EQ(log->rows.back().turn, portfolio->Turns());

    timeline->Open();
    ASSERT_TRUE(timeline->panel->IsActiveInHierarchy());
    ASSERT_EQ(timeline->chart->series.size(), 2u);
    EXPECT_EQ(timeline->chart->series[0].values.size(), log->rows.size());
    EXPECT_GE(timeline->markStrip->ChildCount(), static_cast<std::size_t>(portfolio->investments));
    const std::string chain = timeline->chainText->text;
    EXPECT_NE(
        chain.find("cash fell below zero on turn " + std::to_string(portfolio->Turns()) + "."),
        std::string::npos)
        << chain;

    EXPECT_EQ(timeline->codeText->text, "Run code B-K3MT-0.1.0");
    timeline->CopyRunCode();
    const auto& copied = world.Runtime().DefaultServices().clipboard.texts;
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0], "B-K3MT-0.1.0");
    EXPECT_EQ(timeline->copiedText->text, "Copied");

    // The page draws; a developer can ask for the picture.
    if (const char* shot = std::getenv("CAPSTAKE_TIMELINE_SHOT")) {
        world.Frames(2);
        app::ArtLibrary art;
        app::FontLibrary fonts;
        app::OffscreenCanvas canvas(art, fonts);
        canvas.Draw(scene);
        std::string error;
        EXPECT_TRUE(canvas.SavePng(shot, error)) << error;
    }
    timeline->Close();
    EXPECT_FALSE(timeline->panel->IsActiveInHierarchy());
}

// A new firm started from the end screen is dealt from a seed of its own and shows that seed's
// code; a game resumed from its save shows none, since no seed says how it was dealt.
TEST(Timeline, ANewFirmGetsItsOwnRunCodeAndAResumedGameNone) {
    testing_support::TempFolder folder;
    testing_support::MainGameWorld world(5, folder.Str());
    engine::Services services = world.Runtime().GetServices();
    services.runCode = game::RunCode{5, 0x1234, "0.1.0"}.Text();
    world.Runtime().SetServices(services);
    world.LoadMainGame();
    world.Frames(2);
    EXPECT_EQ(world.Scene().Find<game::UI_Timeline>()->codeText->text,
              "Run code " + services.runCode);

    game::NewGame::Start(world.Runtime(), scenes::MainGameScene::kName);
    world.Runtime().ApplyPendingLoad();
    world.Frames(2);
    game::RunCode next;
    std::string error;
    ASSERT_TRUE(game::RunCode::Parse(world.Runtime().GetServices().runCode, next, error)) << error;
    EXPECT_NE(next.seed, 5u);
    EXPECT_EQ(next.content, 0x1234u);
    EXPECT_EQ(world.Scene().Find<game::UI_Timeline>()->codeText->text, "Run code " + next.Text());

    scenes::BotPlayer& bot = world.JoinBot();
    bot.stopAtTurns = 2;
    world.PlayOut(bot, 20000);
    world.Scene().SendAppPause(true);
    world.LoadMainGame();
    world.Frames(2);
    auto* resumed = world.Scene().Find<game::UI_Timeline>();
    EXPECT_EQ(resumed->codeText->text, "");
    resumed->CopyRunCode();
    EXPECT_EQ(resumed->copiedText->text, "No run code for a resumed game");
}

}  // namespace
