#pragma once

#include <vector>

#include "app/art/ArtPiece.h"

namespace app {

// Interface pieces, drawn small and stretched by nine-slicing (each carries its borders):
// - "ui/panel" (cream) and "ui/panel_dark": 96 x 96, corners 24, borders 32 all round;
// - "ui/button", "ui/button_pressed" (gold) and "ui/button_secondary" (sand): 96 x 72, a 6 px
//   lip below the face that the pressed button sinks into; borders 28 left and right, 24 top,
//   30 bottom;
// - "ui/slider_track" and "ui/slider_fill": 64 x 24 pills, borders 12 left and right, 0 top and
//   bottom (stretch them along their length only);
// - "ui/slider_handle": a 56 x 56 knob, not sliced;
// - "ui/input": 96 x 72 text field with an inset top edge, borders 24 all round;
// - "ui/shadow": 128 x 128 soft shadow of a rounded rectangle whose edges lie 32 px inside the
//   picture; borders 48 all round. Stretch it to the size of what casts it plus 32 px a side.
// - "ui/logo": 192 x 192, the game's mark, the same picture as its icon.
class UiArtist {
public:
    static std::vector<ArtPiece> DrawAll();
};

}  // namespace app
