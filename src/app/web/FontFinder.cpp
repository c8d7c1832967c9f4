#include "app/render/FontFinder.h"

namespace app {

// The page packs the font into its data file at these paths (see tools/web/Web.cmake).
FontFiles FontFinder::Find() {
    return {"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans-Bold.ttf"};
}

}  // namespace app
