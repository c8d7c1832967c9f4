#pragma once

#include "engine/core/Vec2.h"

namespace scenes {

// The house colours and sizes every scene is built in: the same hues as the app's art, so that
// widgets drawn flat sit well next to the painted cards and icons. The art's palette
// (app::Palette) takes the colours it shares with the scenes from here, so a hue is changed in
// this one place.
struct SceneStyle {
    static constexpr engine::Colour table = engine::Colour::Rgb(0x8C, 0x5A, 0x3B);
    static constexpr engine::Colour tableDark = engine::Colour::Rgb(0x6A, 0x3F, 0x28);
    static constexpr engine::Colour felt = engine::Colour::Rgb(0x2F, 0x6B, 0x55);
    static constexpr engine::Colour feltEdge = engine::Colour::Rgb(0x25, 0x55, 0x44);

    static constexpr engine::Colour panel = engine::Colour::Rgb(0xFF, 0xF6, 0xEA);
    static constexpr engine::Colour panelShade = engine::Colour::Rgb(0xF4, 0xE8, 0xD8);
    static constexpr engine::Colour panelEdge = engine::Colour::Rgb(0xE6, 0xD2, 0xBA);
    static constexpr engine::Colour panelDark = engine::Colour::Rgb(0x3B, 0x2A, 0x35);
    static constexpr engine::Colour panelDarkEdge = engine::Colour::Rgb(0x56, 0x41, 0x4F);
    static constexpr engine::Colour navBar = engine::Colour::Rgb(0x2F, 0x22, 0x2B);
    static constexpr engine::Colour shadow = engine::Colour::Rgb(42, 20, 10, 0.35f);

    static constexpr engine::Colour ink = engine::Colour::Rgb(0x2D, 0x22, 0x30);
    static constexpr engine::Colour inkSoft = engine::Colour::Rgb(0x6E, 0x5E, 0x68);
    static constexpr engine::Colour inkFaint = engine::Colour::Rgb(0xA6, 0x95, 0x9C);
    static constexpr engine::Colour onDark = engine::Colour::Rgb(0xFF, 0xF6, 0xEA);
    static constexpr engine::Colour onButton = engine::Colour::Rgb(0x3B, 0x24, 0x18);

    static constexpr engine::Colour button = engine::Colour::Rgb(0xF2, 0xA9, 0x3B);
    static constexpr engine::Colour buttonSecondary = engine::Colour::Rgb(0xEA, 0xDB, 0xC8);
    static constexpr engine::Colour inputField = engine::Colour::Rgb(0xFF, 0xFD, 0xF9);

    static constexpr engine::Colour pitch = engine::Colour::Rgb(0x21, 0x99, 0x8A);
    static constexpr engine::Colour event = engine::Colour::Rgb(0xEE, 0x86, 0x26);
    static constexpr engine::Colour global = engine::Colour::Rgb(0x7B, 0x55, 0xC0);
    static constexpr engine::Colour story = engine::Colour::Rgb(0xE0, 0x55, 0x7A);
    static constexpr engine::Colour gauntlet = engine::Colour::Rgb(0x2F, 0x46, 0x70);
    static constexpr engine::Colour gain = engine::Colour::Rgb(0x2E, 0x9E, 0x4F);
    static constexpr engine::Colour loss = engine::Colour::Rgb(0xD9, 0x44, 0x3B);
    static constexpr engine::Colour gold = engine::Colour::Rgb(0xF5, 0xC0, 0x4A);
    static constexpr engine::Colour sky = engine::Colour::Rgb(0x9E, 0xD6, 0xE8);

    // Reference pixels (1920 x 1080).
    static constexpr float radius = 28.0f;
    static constexpr float smallRadius = 16.0f;
    static constexpr float titleSize = 64.0f;
    static constexpr float headingSize = 40.0f;
    static constexpr float bodySize = 30.0f;
    // Body text of the game's full-screen pages and of their pill buttons, read from further
    // back than a panel beside the table.
    static constexpr float largeBodySize = 32.0f;
    static constexpr float captionSize = 28.0f;
    // Text shrinks to fit its box down to this size (or its own, if smaller) before it is cut
    // short with an ellipsis.
    static constexpr float minTextSize = 24.0f;
};

}  // namespace scenes
