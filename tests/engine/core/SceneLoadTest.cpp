/*
 * Tests what a scene change ends and what it keeps, and how pause and quit reach components.
 * Scenes are registered as builder functions, a load is requested by index or name, and the switch
 * happens at the end of the frame or when the pending load is applied by hand. Handles to the old
 * scene's objects must then read destroyed, while the marked survivor and the saved values carry
 * on.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/stores/SaveStore.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

class Ticker : public engine::Component {
public:
    int ticks = 0;
    int routineTicks = 0;
    // Has no end of its own and adds one tick for each frame it resumes in, so a stalled count
    // shows that the routine was stopped.
    engine::Routine Count() {
        for (;;) {
            co_await engine::NextFrame();
            ++routineTicks;
        }
    }

protected:
    void OnUpdate() override { ++ticks; }
};

class Marker : public engine::Component {
public:
    bool IsManager() const override { return true; }
};

TEST(SceneLoad, LoadingEndsTheOldSceneButTheStoresAndTheSurvivor) {
    TestWorld world;
    engine::Runtime& rt = world.Runtime();
    rt.RegisterScene("First", [](engine::Scene& s) {
        s.CreateEntity("manager").AddComponent<Marker>();
        engine::Entity& music = s.CreateEntity("music");
        music.AddComponent<Ticker>();
        s.MarkSurvivor(music);
        s.CreateEntity("table").AddComponent<Ticker>();
    });
    rt.RegisterScene("Second",
                     [](engine::Scene& s) { s.CreateEntity("menu").AddComponent<Marker>(); });

    // Index 0 is the scene registered first.
    ASSERT_TRUE(rt.LoadScene(0));
    rt.ApplyPendingLoad();
    EXPECT_EQ(world.Scene().Name(), "First");
    EXPECT_EQ(world.Scene().BuildIndex(), 0);
    // A plain pointer is enough here because music is the survivor: the same component object must
    // be found again after the load. The table and the manager are due to go, so they are watched
    // through handles.
    auto* music = world.Scene().FindEntity("music")->GetComponent<Ticker>();
    music->StartRoutine(music->Count());
    auto table = world.Scene().FindEntity("table")->GetHandle();
    // Both scenes bring a Marker of their own. The old one must go with its scene and not be
    // carried over.
    auto oldManager = world.Scene().Find<Marker>()->GetHandle<Marker>();
    rt.Saves().SaveInt("Turns", 12);
    world.Frames(3);

    ASSERT_TRUE(rt.LoadScene("Second"));
    EXPECT_EQ(world.Scene().Name(), "First") << "a load waits for the end of the frame";
    world.Frames(1);
    EXPECT_EQ(world.Scene().Name(), "Second");
    EXPECT_TRUE(table.IsDestroyed());
    EXPECT_TRUE(oldManager.IsDestroyed());
    ASSERT_NE(world.Scene().FindEntity("music"), nullptr);
    EXPECT_EQ(world.Scene().FindEntity("music")->GetComponent<Ticker>(), music);
    EXPECT_NE(world.Scene().FindEntity("menu"), nullptr);
    EXPECT_EQ(rt.Saves().LoadInt("Turns", 0), 12);

    // Counted from after the switch, so the two new ticks can come only from the routine started
    // in the first scene.
    const int before = music->routineTicks;
    world.Frames(2);
    EXPECT_EQ(music->routineTicks, before + 2) << "the survivor's routine stopped";
    EXPECT_FALSE(rt.LoadScene("Nowhere"));
    // Just two scenes are registered here, so index 7 is out of range. An unknown name or index is
    // refused with false and not with a crash.
    EXPECT_FALSE(rt.LoadScene(7));
}

// The app tells the scene it is pausing or quitting; every component hears it.
class Listener : public engine::Component {
public:
    std::vector<std::string> heard;

protected:
    void OnAppPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
    void OnAppQuit() override { heard.push_back("quit"); }
};

TEST(SceneLoad, PauseResumeAndQuitReachTheComponents) {
    TestWorld world;
    auto& l = world.Scene().CreateEntity("l").AddComponent<Listener>();
    world.Frames(1);
    world.Runtime().Pause(true);
    world.Runtime().Pause(false);
    world.Runtime().Quit();
    world.Runtime().Quit();
    // Quit was called twice but is heard once.
    EXPECT_EQ(l.heard, (std::vector<std::string>{"paused", "resumed", "quit"}));
}

}  // namespace
