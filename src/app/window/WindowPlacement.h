#pragma once

#include <vector>

#include "engine/stores/DisplayPreferences.h"

namespace app {

struct Options;

// A display's usable area (without panels and docks), in desktop coordinates.
struct DisplayArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where the window opens, and what is remembered of it when the game closes. The window comes
// back where it was, as large as it was, maximised or full screen if it was; the command line's
// --windowed or --fullscreen choose for this run instead. A remembered place that is no longer
// on any display (a screen unplugged, a smaller desktop) is not used: the window then opens
// centred, no larger than the display.
class WindowPlacement {
public:
    struct Opening {
        engine::WindowPlace place;
        bool hasPosition = false;  // false: centre the window
    };

    static Opening Choose(const Options& options, const engine::PreferenceStore& preferences,
                          const std::vector<DisplayArea>& displays);

    // The usable areas of the displays SDL sees now.
    static std::vector<DisplayArea> Displays();

    // Whether enough of the window's top edge (where it is dragged from) lies on a display.
    static bool IsReachable(const engine::WindowPlace& place,
                            const std::vector<DisplayArea>& displays);
};

}  // namespace app
