#pragma once

#include <optional>
#include <string>

#include "app/art/Bitmap.h"
#include "app/art/NineSlice.h"

namespace app {

// One finished picture and the name the game asks for it by.
struct ArtPiece {
    std::string name;
    Bitmap bitmap;
    // Set for pictures meant to be stretched (panels, buttons, shadows).
    std::optional<NineSlice> nineSlice;
};

}  // namespace app
