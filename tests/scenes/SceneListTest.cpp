#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "support/MainGameWorld.h"

namespace {

std::string Describe(const engine::Scene::MissingPeer& report) {
    return report.scene + ": " + report.component + " needs a " + report.peer;
}

// Every scene of the list is built and played for a while, and no component misses a peer it
// requires. The main game is played long enough by the bot for its later entities (pitch cards,
// companies, notices, a flotation's mini-game, the end screen) to be made and set up too.
TEST(SceneListTest, EverySceneFindsThePeersItsComponentsRequire) {
    testing_support::MainGameWorld world(2);
    engine::Runtime& runtime = world.Runtime();
    ASSERT_GE(runtime.SceneCount(), 2);
    for (int i = 0; i < runtime.SceneCount(); ++i) {
        ASSERT_TRUE(runtime.LoadScene(i));
        runtime.ApplyPendingLoad();
        world.Frames(180);
    }
    world.LoadMainGame();
    scenes::BotPlayer& bot = world.JoinBot();
    bot.PlayBoldly();
    bot.stopAtTurns = 100;
    world.PlayOut(bot, 200000);
    EXPECT_GT(bot.throws, 0);
    EXPECT_GT(bot.adverts + bot.sandboxes, 0);
    for (const auto& report : world.Scene().MissingPeers()) {
        ADD_FAILURE() << Describe(report);
    }
}

}  // namespace
