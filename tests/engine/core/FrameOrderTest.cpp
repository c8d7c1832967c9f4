/*
 * Tests the order in which a scene calls its components and resumes their routines within one
 * frame. Probe components write each callback into one shared log, and the tests step a TestWorld
 * a fixed number of frames and compare the log with the expected sequence. Routines add the frame
 * number they resumed in, so an entry shows both its place in the frame and which frame it was.
 * The log has to be declared before the world, because closing the world still calls into the
 * probes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameClock.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Writes every callback it gets into a shared log, prefixed with its name.
class Probe : public engine::Component {
public:
    Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void Say(const std::string& what) { log_.push_back(name_ + ":" + what); }
    // The frame count is read after the wait, so the entry names the frame of the resume and not
    // the one that started the routine.
    engine::Routine WaitThenSay(float seconds) {
        co_await engine::WaitSeconds(seconds);
        Say("waited@" + std::to_string(GetScene().Clock().FrameCount()));
    }
    engine::Routine NextFrameThenSay() {
        co_await engine::NextFrame();
        Say("next@" + std::to_string(GetScene().Clock().FrameCount()));
    }
    engine::Routine EndOfFrameThenSay() {
        co_await engine::EndOfFrame();
        Say("end@" + std::to_string(GetScene().Clock().FrameCount()));
    }

    // Mutes the two per-frame callbacks so that a test can run many frames and still compare a
    // short log. Create, start and destroy are logged regardless.
    bool quietUpdates = false;
    Probe* sibling = nullptr;

protected:
    void OnCreate() override { Say("create"); }
    void OnActivate() override { Say("activate"); }
    void OnDeactivate() override { Say("deactivate"); }
    void OnStart() override { Say("start"); }
    void OnUpdate() override {
        if (!quietUpdates) {
            Say("update");
        }
    }
    void OnLateUpdate() override {
        if (!quietUpdates) {
            Say("late");
        }
    }
    void OnDestroy() override { Say("destroy"); }

private:
    std::string name_;
    // A reference, so that several probes interleave in one log and their relative order can be
    // compared.
    std::vector<std::string>& log_;
};

TEST(FrameOrder, CallbacksRunInTheFrameOrderAndInCreationOrder) {
    std::vector<std::string> log;  // outlives the world, which logs as it closes
    TestWorld world;
    auto& a = world.Scene().CreateEntity("a").AddComponent<Probe>("a", log);
    auto& b = world.Scene().CreateEntity("b").AddComponent<Probe>("b", log);
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:activate", "b:create", "b:activate"}));
    log.clear();
    a.StartRoutine(a.NextFrameThenSay());
    b.StartRoutine(b.EndOfFrameThenSay());
    world.Frames(1);
    // Start is put off from creation to the first frame, and each phase runs for both probes
    // before the next begins. The routine waiting for the next frame was started before frame 1,
    // so it resumes there, between the updates and the late updates. The end-of-frame wait comes
    // after the last late update.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update",
                                             "a:next@1", "a:late", "b:late", "b:end@1"}));
}

TEST(FrameOrder, AWaitResumesOnTheFirstFramePastItAfterTheUpdates) {
    std::vector<std::string> log;  // outlives the world, which logs as it closes
    TestWorld world;
    auto& p = world.Scene().CreateEntity("p").AddComponent<Probe>("p", log);
    p.StartRoutine(p.WaitThenSay(0.2f));
    // A frame is 1/60 s, so 11 frames reach about 0.183 s, just short of the 0.2 s wait.
    world.Frames(11);
    for (const auto& line : log) {
        EXPECT_EQ(line.find("waited"), std::string::npos) << "resumed early: " << line;
    }
    // Drops the start and the updates of the first 11 frames, leaving the log to frame 12 alone.
    log.clear();
    world.Frames(1);  // frame 12 ends at 0.2 s
    EXPECT_EQ(log, (std::vector<std::string>{"p:update", "p:waited@12", "p:late"}));
}

TEST(FrameOrder, AZeroWaitAndANextFrameNeverResumeInTheFrameThatStartedThem) {
    std::vector<std::string> log;  // outlives the world, which logs as it closes
    TestWorld world;
    auto& p = world.Scene().CreateEntity("p").AddComponent<Probe>("p", log);
    p.quietUpdates = true;
    // Brings the frame count to 3, so a resume in the very next frame reads as 4. The log is then
    // cleared of create, activate and start.
    world.Frames(3);
    log.clear();
    p.StartRoutine(p.WaitThenSay(0.0f));
    p.StartRoutine(p.NextFrameThenSay());
    world.Frames(1);
    // A wait of zero seconds acts like a wait for the next frame, and the two resume in the order
    // they were started.
    EXPECT_EQ(log, (std::vector<std::string>{"p:waited@4", "p:next@4"}));
}

TEST(FrameOrder, DestroyingTheOwnerEndsItsRoutinesAndItsHandlesReadDestroyed) {
    std::vector<std::string> log;  // outlives the world, which logs as it closes
    TestWorld world;
    engine::Entity& e = world.Scene().CreateEntity("doomed");
    auto& p = e.AddComponent<Probe>("p", log);
    p.quietUpdates = true;
    p.StartRoutine(p.WaitThenSay(0.1f));
    engine::Handle<engine::Entity> entityHandle = e.GetHandle();
    engine::Handle<Probe> probeHandle = p.GetHandle<Probe>();

    // Destroying only marks the entity. Its memory stays valid until the frame ends, which is why
    // e may still be asked on the next line; after the frame only the handles may be used.
    world.Scene().Destroy(e);
    EXPECT_TRUE(e.IsDestroyed());              // marked at once
    EXPECT_FALSE(entityHandle.IsDestroyed());  // torn down only at the end of the frame
    world.Frames(1);
    EXPECT_TRUE(entityHandle.IsDestroyed());
    EXPECT_EQ(probeHandle.Get(), nullptr);
    // There is no "start", since the owner was gone before its first frame could start it.
    // Deactivate comes before destroy.
    EXPECT_EQ(log,
              (std::vector<std::string>{"p:create", "p:activate", "p:deactivate", "p:destroy"}));
    // 30 frames are 0.5 s, well past the 0.1 s wait, so a routine that was still alive would have
    // added a fifth entry.
    world.Frames(30);
    EXPECT_EQ(log.size(), 4u) << "a routine of a destroyed owner resumed";
    EXPECT_EQ(world.Scene().Routines().Count(), 0u);
}

TEST(FrameOrder, InactiveEntitiesAreCreatedOnFirstActivationAndSkipTheFrame) {
    std::vector<std::string> log;  // outlives the world, which logs as it closes
    TestWorld world;
    engine::Entity& parent = world.Scene().CreateEntity("panel");
    parent.SetActive(false);
    engine::Entity& child = world.Scene().CreateEntity("label", &parent);
    child.AddComponent<Probe>("c", log);
    world.Frames(2);
    // Under an inactive parent not even OnCreate has run, although the component was added two
    // frames ago.
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    world.Frames(1);
    parent.SetActive(false);
    world.Frames(1);
    // One activation of the parent brings create, activate and the first start together. The frame
    // after the parent is switched off adds no update.
    EXPECT_EQ(log, (std::vector<std::string>{"c:create", "c:activate", "c:start", "c:update",
                                             "c:late", "c:deactivate"}));
}

// Components of one template find each other when they are created.
class Finder : public engine::Component {
public:
    Probe* found = nullptr;

protected:
    // Finder is added before Probe in the template, so this lookup would give null if OnCreate ran
    // as soon as the component was added.
    void OnCreate() override { found = GetEntity().GetComponent<Probe>(); }
};

TEST(FrameOrder, ATemplateIsBuiltWholeBeforeItsComponentsAreCreated) {
    std::vector<std::string> log;  // outlives the world, which logs as it closes
    TestWorld world;
    world.Scene().RegisterTemplate(
        "card", [&log](engine::Scene& scene, engine::Entity* parent) -> engine::Entity& {
            engine::Entity& e = scene.CreateEntity("card", parent);
            e.AddComponent<Finder>();
            e.AddComponent<Probe>("p", log);
            return e;
        });
    engine::Entity& card = world.Scene().Instantiate("card");
    EXPECT_EQ(card.TemplateName(), "card");
    ASSERT_NE(card.GetComponent<Finder>(), nullptr);
    // Both sides being equal shows that creation waited until the builder had returned the whole
    // entity.
    EXPECT_EQ(card.GetComponent<Finder>()->found, card.GetComponent<Probe>());
}

}  // namespace
