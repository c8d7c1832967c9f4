#pragma once

#include "app/art/Bitmap.h"

namespace app {

// The game's own icon, for the desktop's menus and the window's title bar: two cards on the
// green felt, a pitch in front of a card back, and a gold pound coin. Drawn from shapes, so it
// comes out sharp at any size the desktop asks for; the same size always gives the same pixels.
class AppIconArtist {
public:
    static constexpr int kMinSize = 16;
    static constexpr int kMaxSize = 1024;

    // A square icon of size x size pixels (clamped to kMinSize..kMaxSize), transparent outside
    // its rounded tile.
    static Bitmap Draw(int size);
};

}  // namespace app
