/*
 * Tests the way from a pointer position on the screen to the thing it hits. The first part checks
 * that screen, world and canvas coordinates convert into each other for windows of several shapes;
 * the second feeds pointer events and counts what a card in the world and a button on a canvas
 * receive. Positions are fed in screen units, so the tests convert world or canvas places first.
 * Widgets are asked before the world, and a turned card is hit by its turned shape.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Camera.h"
#include "engine/input/HitArea.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

struct WindowCase {
    float width, height;
};

// A window case reads as its size, "1280x720", in the test's name and its failure messages.
std::string SizeName(const WindowCase& c) {
    return std::to_string(static_cast<int>(c.width)) + "x" +
           std::to_string(static_cast<int>(c.height));
}

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << SizeName(c);
}

class PointerMapping : public ::testing::TestWithParam<WindowCase> {};

TEST_P(PointerMapping, ScreenToWorldAndBackAgreeWhateverTheWindow) {
    TestWorld world;
    engine::Entity& camEntity = world.Scene().CreateEntity("camera");
    // Away from the origin, so a conversion that forgets the camera's place gives wrong numbers.
    camEntity.localPosition = {2.0f, -1.0f};
    auto& camera = camEntity.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.0f;
    engine::Input& input = world.Runtime().GetInput();
    input.SetScreenSize({GetParam().width, GetParam().height});

    const engine::Rect v = input.Viewport();
    // The view keeps 16:9 whatever the window: if it is 1000 wide, it is 562.5 high, and a square
    // window is not filled.
    EXPECT_NEAR(v.size.x / v.size.y, 16.0f / 9.0f, 1e-3f);
    // The centre of the window is the camera's place; the top of the view is 5 units above.
    const engine::Vec2 centre = input.ScreenToWorld(input.ScreenSize() * 0.5f, camera);
    EXPECT_NEAR(centre.x, 2.0f, 1e-4f);
    EXPECT_NEAR(centre.y, -1.0f, 1e-4f);
    const engine::Vec2 top = input.ScreenToWorld({v.Centre().x, v.min.y + v.size.y}, camera);
    // The camera stands at y = -1 and shows 5 units above it, so the top is at 4. The point is
    // taken from the viewport's edge, as the window's edge may lie beyond it.
    EXPECT_NEAR(top.y, 4.0f, 1e-4f);
    // There and back must return the starting point, with one point on each side of the camera.
    for (const engine::Vec2 p : {engine::Vec2{0.5f, 0.25f}, engine::Vec2{-7.0f, 3.5f}}) {
        const engine::Vec2 back = input.ScreenToWorld(input.WorldToScreen(p, camera), camera);
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // The reference canvas fills the viewport.
    const engine::Vec2 corner = input.ScreenToCanvas(v.min + v.size);
    EXPECT_NEAR(corner.x, 1920.0f, 0.01f);
    EXPECT_NEAR(corner.y, 1080.0f, 0.01f);
}

// One window is exactly 16:9, one is too tall for it and one is too wide.
INSTANTIATE_TEST_SUITE_P(Windows, PointerMapping,
                         ::testing::Values(WindowCase{1280, 720}, WindowCase{1000, 1000},
                                           WindowCase{2560, 1080}),
                         [](const ::testing::TestParamInfo<WindowCase>& test) {
                             return SizeName(test.param);
                         });

class Counter : public engine::Component {
public:
    int enters = 0, exits = 0, downs = 0, ups = 0;
    void OnPointerEnter() override { ++enters; }
    void OnPointerExit() override { ++exits; }
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }
};

TEST(PointerDispatch, WidgetsAboveTheWorldTakeThePointerFirst) {
    TestWorld world;
    engine::Scene& scene = world.Scene();
    // Camera and card both stay at the origin, so the card is seen in the middle of the screen.
    scene.CreateEntity("camera").AddComponent<engine::Camera>();
    engine::Entity& card = scene.CreateEntity("card");
    card.size = {2.0f, 3.0f};
    card.AddComponent<engine::HitArea>();
    auto& cardCounter = card.AddComponent<Counter>();

    engine::Entity& canvas = scene.CreateEntity("canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Entity& buttonEntity = scene.CreateEntity("button", &canvas);
    // Far from the middle of the 1920 by 1080 canvas at (960, 540), so the button does not cover
    // the card.
    buttonEntity.localPosition = {200.0f, 200.0f};
    buttonEntity.size = {200.0f, 100.0f};
    auto& button = buttonEntity.AddComponent<engine::Button>();
    int clicks = 0;
    button.AddListener([&clicks] { ++clicks; });

    engine::Input& input = world.Runtime().GetInput();
    const engine::Vec2 overCard = input.ScreenSize() * 0.5f;
    input.FeedPointerMove(overCard);
    input.FeedPointerDown(overCard);
    // One frame handles both the move and the press, so enter and down are counted together.
    world.Frames(1);
    input.FeedPointerUp(overCard);
    world.Frames(1);
    EXPECT_EQ(cardCounter.enters, 1);
    EXPECT_EQ(cardCounter.downs, 1);
    EXPECT_EQ(cardCounter.ups, 1);
    EXPECT_FALSE(scene.Pointer().IsPointerOverWidget());

    const engine::Vec2 overButton = input.CanvasToScreen({200.0f, 200.0f});
    input.FeedPointerMove(overButton);
    input.FeedPointerDown(overButton);
    world.Frames(1);
    EXPECT_TRUE(scene.Pointer().IsPointerOverWidget());
    // Moving on to the button takes the pointer off the card, which hears one exit.
    EXPECT_EQ(cardCounter.exits, 1);
    input.FeedPointerUp(overButton);
    world.Frames(1);
    EXPECT_EQ(clicks, 1);

    button.isPressable = false;
    // Press and release both arrive before the frame. The count stays at 1 from the earlier click.
    input.FeedPointerDown(overButton);
    input.FeedPointerUp(overButton);
    world.Frames(1);
    EXPECT_EQ(clicks, 1) << "a button that is not pressable ignores presses";
}

TEST(PointerDispatch, ATurnedCardIsHitInsideItsTurnedOutline) {
    TestWorld world;
    engine::Scene& scene = world.Scene();
    auto& camera = scene.CreateEntity("camera").AddComponent<engine::Camera>();
    engine::Entity& card = scene.CreateEntity("card");
    card.size = {4.0f, 1.0f};
    // A quarter turn makes the 4 by 1 card 1 wide and 4 high, reaching 0.5 to each side and 2 up
    // and down. The point 1.8 above the middle is then inside and the one 1.8 to the right is
    // outside; with the turn ignored, both answers would be the other way round.
    card.localRotation = 90.0f;
    card.AddComponent<engine::HitArea>();
    const engine::Input& input = world.Runtime().GetInput();
    // The hit test is called directly on the scene, so no frame and no pointer event is needed.
    EXPECT_EQ(engine::PointerDispatcher::HitTest(scene, input.WorldToScreen({0.0f, 1.8f}, camera)),
              &card);
    EXPECT_EQ(engine::PointerDispatcher::HitTest(scene, input.WorldToScreen({1.8f, 0.0f}, camera)),
              nullptr);
}

}  // namespace
