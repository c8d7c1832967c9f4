#pragma once

#include <string>

namespace app {

struct FontFiles {
    std::string regular;  // empty when no usable font was found
    std::string bold;     // empty when only the regular face is there
};

// Finds the game's typeface: the desktop's own sans-serif through fontconfig
// (app/desktop/FontFinder.cpp); in the browser, the font packed with the page
// (app/web/FontFinder.cpp). The build compiles the one for its platform.
class FontFinder {
public:
    static FontFiles Find();
};

}  // namespace app
