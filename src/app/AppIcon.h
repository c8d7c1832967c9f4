#pragma once

#include <string>

#include "app/art/Bitmap.h"
#include "app/render/SdlHandles.h"

namespace app {

// The game's icon as the desktop takes it: a surface for the window's title bar and task
// switcher, and PNG files for the menus (the build writes one per size with --render-icon).
class AppIcon {
public:
    // An RGBA surface holding its own copy of the pixels; empty when SDL could not make one.
    static SurfacePtr MakeSurface(const Bitmap& icon);
    // Writes the icon at size x size pixels (16 to 1024) to path; false with a message.
    static bool WritePng(int size, const std::string& path, std::string& error);
};

}  // namespace app
