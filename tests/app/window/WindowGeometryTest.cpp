/*
 * Checks that mouse and finger positions are turned into the same screen points, and that SDL key
 * codes map to the engine's keys. Mouse input arrives in window units and touch in fractions of
 * the window, both with y down, while the result is in pixels with y up.
 */
#include <gtest/gtest.h>

#include "app/window/SdlKeys.h"
#include "app/window/WindowGeometry.h"

namespace {

struct GeometryCase {
    engine::Vec2 window;    // window units
    engine::Vec2 drawable;  // pixels
    engine::Vec2 mouse;     // window units, y down
    engine::Vec2 finger;    // fractions of the window, y down
    engine::Vec2 expected;  // screen points, y up
};

TEST(WindowGeometry, MouseAndFingersLandOnTheSameScreenPoint) {
    // In the second row the finger at 0.25 of 720 is 180 down, the same as the mouse, and 720 -
    // 180 gives 540. In the third row the mouse is doubled to 2560, 1440 before y is flipped to 0.
    const GeometryCase cases[] = {
        {{1280, 720}, {1280, 720}, {0, 0}, {0, 0}, {0, 720}},
        {{1280, 720}, {1280, 720}, {640, 180}, {0.5f, 0.25f}, {640, 540}},
        // A high-density display: twice the pixels of the window's units.
        {{1280, 720}, {2560, 1440}, {1280, 720}, {1, 1}, {2560, 0}},
        {{1000, 1000}, {1000, 1000}, {250, 900}, {0.25f, 0.9f}, {250, 100}},
    };
    for (const GeometryCase& c : cases) {
        app::WindowGeometry g;
        g.SetSizes(c.window, c.drawable);
        const engine::Vec2 fromMouse = g.FromWindow(c.mouse.x, c.mouse.y);
        const engine::Vec2 fromFinger = g.FromFinger(c.finger.x, c.finger.y);
        EXPECT_NEAR(fromMouse.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(fromMouse.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(fromFinger.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(fromFinger.y, c.expected.y, 1e-3f);
    }
}

TEST(SdlKeys, MapsTheKeysTheGameUses) {
    EXPECT_EQ(app::SdlKeys::ToKey(SDLK_w), engine::Key::W);
    EXPECT_EQ(app::SdlKeys::ToKey(SDLK_7), engine::Key::Num7);
    // Keypad digits share the keys of the number row.
    EXPECT_EQ(app::SdlKeys::ToKey(SDLK_KP_7), engine::Key::Num7);
    EXPECT_EQ(app::SdlKeys::ToKey(SDLK_KP_ENTER), engine::Key::Enter);
    EXPECT_EQ(app::SdlKeys::ToKey(SDLK_RSHIFT), engine::Key::Shift);
    EXPECT_EQ(app::SdlKeys::ToKey(SDLK_LEFT), engine::Key::Left);
    // A key without a mapping gives None.
    EXPECT_EQ(app::SdlKeys::ToKey(SDLK_F5), engine::Key::None);
}

}  // namespace
