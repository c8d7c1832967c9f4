#pragma once

#include "app/art/Rgba.h"
#include "scenes/common/SceneStyle.h"

namespace app {

// The game's named colours, shared by the art and the renderer so that a colour is chosen in
// one place. Warm and slightly muted, except the card kinds, which must be told apart at a
// glance on the table. The scenes lay out flat panels, text and buttons in the same hues but
// cannot see this table, so every colour the two share is taken from the scenes' style.
struct Palette {
    // The table: a warm walnut top with lighter and darker grain.
    static constexpr Rgba table = Rgba::From(scenes::SceneStyle::table);
    static constexpr Rgba tableDark = Rgba::From(scenes::SceneStyle::tableDark);
    static constexpr Rgba tableLight = Rgba::Hex(0xA8724D);

    // Card kinds: the header band and trim of each card face.
    static constexpr Rgba cardPitch = Rgba::From(scenes::SceneStyle::pitch);
    static constexpr Rgba cardRejected = Rgba::Hex(0x9A8478);
    static constexpr Rgba cardEvent = Rgba::From(scenes::SceneStyle::event);
    static constexpr Rgba cardGlobal = Rgba::From(scenes::SceneStyle::global);
    static constexpr Rgba cardStory = Rgba::From(scenes::SceneStyle::story);
    static constexpr Rgba cardGauntlet = Rgba::From(scenes::SceneStyle::gauntlet);
    // The paper of every card face and its edge.
    static constexpr Rgba cardBody = Rgba::Hex(0xFFF9F0);
    static constexpr Rgba cardBodyShade = Rgba::Hex(0xF4E8D8);
    static constexpr Rgba cardEdge = Rgba::Hex(0xE3CFB6);
    // Card backs.
    static constexpr Rgba cardBack = Rgba::Hex(0x2E2540);
    static constexpr Rgba cardBackTrim = Rgba::Hex(0xF2B84B);

    // Text.
    static constexpr Rgba textInk = Rgba::From(scenes::SceneStyle::ink);
    static constexpr Rgba textSoft = Rgba::From(scenes::SceneStyle::inkSoft);
    static constexpr Rgba textFaint = Rgba::From(scenes::SceneStyle::inkFaint);
    static constexpr Rgba textOnDark = Rgba::From(scenes::SceneStyle::onDark);
    static constexpr Rgba textOnButton = Rgba::From(scenes::SceneStyle::onButton);

    // Money and outcomes; always shown together with a sign or an arrow.
    static constexpr Rgba gain = Rgba::From(scenes::SceneStyle::gain);
    static constexpr Rgba loss = Rgba::From(scenes::SceneStyle::loss);
    static constexpr Rgba neutral = Rgba::Hex(0xE8A33D);
    // The exit gauge's zone lights.
    static constexpr Rgba exitZone = Rgba{62, 204, 24, 255};

    // Panels, buttons and the navigation bar.
    static constexpr Rgba panel = Rgba::From(scenes::SceneStyle::panel);
    static constexpr Rgba panelEdge = Rgba::From(scenes::SceneStyle::panelEdge);
    static constexpr Rgba panelDark = Rgba::From(scenes::SceneStyle::panelDark);
    static constexpr Rgba panelDarkEdge = Rgba::From(scenes::SceneStyle::panelDarkEdge);
    static constexpr Rgba overlay = Rgba{24, 12, 18, 170};
    static constexpr Rgba button = Rgba::From(scenes::SceneStyle::button);
    static constexpr Rgba buttonPressed = Rgba::Hex(0xD68A1F);
    static constexpr Rgba buttonSecondary = Rgba::From(scenes::SceneStyle::buttonSecondary);
    static constexpr Rgba navBar = Rgba::From(scenes::SceneStyle::navBar);
    static constexpr Rgba navActive = Rgba::From(scenes::SceneStyle::button);
    static constexpr Rgba inputField = Rgba::From(scenes::SceneStyle::inputField);
    static constexpr Rgba focus = Rgba::Hex(0x3FA7D6);

    // Accents.
    static constexpr Rgba gold = Rgba::From(scenes::SceneStyle::gold);
    static constexpr Rgba goldDark = Rgba::Hex(0xC98A17);
    static constexpr Rgba sky = Rgba::From(scenes::SceneStyle::sky);
    static constexpr Rgba leaf = Rgba::Hex(0x5DAE4B);
    static constexpr Rgba cream = Rgba::Hex(0xFFF3DE);
    static constexpr Rgba shadow = Rgba::From(scenes::SceneStyle::shadow);
    static constexpr Rgba white = Rgba{255, 255, 255, 255};
    static constexpr Rgba clear = Rgba{0, 0, 0, 0};
};

}  // namespace app
