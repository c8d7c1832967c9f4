#include "engine/core/EntityList.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// A company sold or bust this frame is still in memory until the frame ends; a save written in
// that frame must not bring it back on the next start.
TEST(EntityList, AnEntityOnItsWayOutIsNoLongerLive) {
    TestWorld world;
    engine::Scene& scene = world.Scene();
    engine::Entity& kept = scene.CreateEntity("kept");
    engine::Entity& leaving = scene.CreateEntity("leaving");
    engine::Entity& gone = scene.CreateEntity("gone");
    engine::EntityList list{leaving.GetHandle(), kept.GetHandle(), gone.GetHandle()};
    scene.Destroy(gone);
    world.Frames(1);
    scene.Destroy(leaving);

    EXPECT_FALSE(engine::IsLive(list[0]));
    EXPECT_TRUE(engine::IsLive(list[1]));
    EXPECT_FALSE(engine::IsLive(list[2]));
    EXPECT_EQ(engine::LiveEntities(list), std::vector<engine::Entity*>{&kept});
    engine::DropDead(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(engine::Contains(list, kept));
    EXPECT_FALSE(engine::Contains(list, leaving));
}

}  // namespace
