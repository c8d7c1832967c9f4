#pragma once

#include "app/art/Rgba.h"

namespace app {

// The game's named colours, shared by the art, the renderer and the scenes so that a colour is
// chosen in one place. Warm and slightly muted, except the card kinds, which must be told apart
// at a glance on the table.
struct Palette {
    // The table: a warm walnut top with lighter and darker grain.
    static constexpr Rgba table = Rgba::Hex(0x8C5A3B);
    static constexpr Rgba tableDark = Rgba::Hex(0x6A3F28);
    static constexpr Rgba tableLight = Rgba::Hex(0xA8724D);

    // Card kinds: the header band and trim of each card face.
    static constexpr Rgba cardPitch = Rgba::Hex(0x21998A);
    static constexpr Rgba cardRejected = Rgba::Hex(0x9A8478);
    static constexpr Rgba cardEvent = Rgba::Hex(0xEE8626);
    static constexpr Rgba cardGlobal = Rgba::Hex(0x7B55C0);
    static constexpr Rgba cardStory = Rgba::Hex(0xE0557A);
    static constexpr Rgba cardGauntlet = Rgba::Hex(0x2F4670);
    // The paper of every card face and its edge.
    static constexpr Rgba cardBody = Rgba::Hex(0xFFF9F0);
    static constexpr Rgba cardBodyShade = Rgba::Hex(0xF4E8D8);
    static constexpr Rgba cardEdge = Rgba::Hex(0xE3CFB6);
    // Card backs.
    static constexpr Rgba cardBack = Rgba::Hex(0x2E2540);
    static constexpr Rgba cardBackTrim = Rgba::Hex(0xF2B84B);

    // Text.
    static constexpr Rgba textInk = Rgba::Hex(0x2D2230);
    static constexpr Rgba textSoft = Rgba::Hex(0x6E5E68);
    static constexpr Rgba textFaint = Rgba::Hex(0xA6959C);
    static constexpr Rgba textOnDark = Rgba::Hex(0xFFF6EA);
    static constexpr Rgba textOnButton = Rgba::Hex(0x3B2418);

    // Money and outcomes; always shown together with a sign or an arrow.
    static constexpr Rgba gain = Rgba::Hex(0x2E9E4F);
    static constexpr Rgba loss = Rgba::Hex(0xD9443B);
    static constexpr Rgba neutral = Rgba::Hex(0xE8A33D);
    // The exit gauge's zone lights.
    static constexpr Rgba exitZone = Rgba{62, 204, 24, 255};

    // Panels, buttons and the navigation bar.
    static constexpr Rgba panel = Rgba::Hex(0xFFF6EA);
    static constexpr Rgba panelEdge = Rgba::Hex(0xE6D2BA);
    static constexpr Rgba panelDark = Rgba::Hex(0x3B2A35);
    static constexpr Rgba panelDarkEdge = Rgba::Hex(0x56414F);
    static constexpr Rgba overlay = Rgba{24, 12, 18, 170};
    static constexpr Rgba button = Rgba::Hex(0xF2A93B);
    static constexpr Rgba buttonPressed = Rgba::Hex(0xD68A1F);
    static constexpr Rgba buttonSecondary = Rgba::Hex(0xEADBC8);
    static constexpr Rgba navBar = Rgba::Hex(0x2F222B);
    static constexpr Rgba navActive = Rgba::Hex(0xF2A93B);
    static constexpr Rgba inputField = Rgba::Hex(0xFFFDF9);
    static constexpr Rgba focus = Rgba::Hex(0x3FA7D6);

    // Accents.
    static constexpr Rgba gold = Rgba::Hex(0xF5C04A);
    static constexpr Rgba goldDark = Rgba::Hex(0xC98A17);
    static constexpr Rgba sky = Rgba::Hex(0x9ED6E8);
    static constexpr Rgba leaf = Rgba::Hex(0x5DAE4B);
    static constexpr Rgba cream = Rgba::Hex(0xFFF3DE);
    static constexpr Rgba shadow = Rgba{42, 20, 10, 96};
    static constexpr Rgba white = Rgba{255, 255, 255, 255};
    static constexpr Rgba clear = Rgba{0, 0, 0, 0};
};

}  // namespace app
