/*
 * Settles the size, position and mode a window opens with. Choose starts from the options, lays
 * the remembered place over them, shrinks a remembered size to the display holding most of the
 * window, and last gives up a position that cannot be reached. The display list is passed in, so
 * only Displays asks SDL.
 */
#include "app/window/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>

#include "app/CommandLine.h"

namespace app {

namespace {

// The strip along the window's top that must stay on a display: enough of the title bar to
// grab it by.
constexpr int kGrabWidth = 96;
constexpr int kGrabHeight = 32;

int Overlap(int a, int aLength, int b, int bLength) {
    // Spans 0..100 and 80..200 share 20. Without the floor at 0, two gaps would multiply into a
    // positive area in HomeDisplay.
    return std::max(0, std::min(a + aLength, b + bLength) - std::max(a, b));
}

// The display the window is mostly on, else the first.
const DisplayArea* HomeDisplay(const engine::WindowPlace& place,
                               const std::vector<DisplayArea>& displays) {
    const DisplayArea* best = displays.empty() ? nullptr : &displays.front();
    long long bestArea = 0;
    for (const DisplayArea& d : displays) {
        const long long area = static_cast<long long>(Overlap(place.x, place.width, d.x, d.width)) *
                               Overlap(place.y, place.height, d.y, d.height);
        // The strict comparison keeps the earlier display on a tie, and the first one when nothing
        // overlaps.
        if (area > bestArea) {
            bestArea = area;
            best = &d;
        }
    }
    return best;
}

}  // namespace

std::vector<DisplayArea> WindowPlacement::Displays() {
    std::vector<DisplayArea> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        // Full bounds are the fallback; a display that fails both queries is left out.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0) {
            displays.push_back({r.x, r.y, r.w, r.h});
        }
    }
    return displays;
}

bool WindowPlacement::IsReachable(const engine::WindowPlace& place,
                                  const std::vector<DisplayArea>& displays) {
    const int grabWidth = std::min(kGrabWidth, place.width);
    for (const DisplayArea& d : displays) {
        // One display must hold the whole strip: at x = -720 an 800-wide window shows 80 columns
        // of a display starting at 0, short of 96.
        if (Overlap(place.x, place.width, d.x, d.width) >= grabWidth &&
            Overlap(place.y, kGrabHeight, d.y, d.height) >= kGrabHeight) {
            return true;
        }
    }
    return false;
}

WindowPlacement::Opening WindowPlacement::Choose(const Options& options,
                                                 const engine::PreferenceStore& preferences,
                                                 const std::vector<DisplayArea>& displays) {
    Opening opening;
    engine::WindowPlace& place = opening.place;
    place.width = options.width;
    place.height = options.height;
    place.isFullscreen = options.isFullscreen;
    engine::WindowPlace remembered;
    if (!engine::DisplayPreferences::LoadWindowPlace(preferences, remembered)) {
        return opening;
    }
    place.x = remembered.x;
    place.y = remembered.y;
    opening.hasPosition = true;
    if (!options.hasWindowChoice) {
        place.isFullscreen = remembered.isFullscreen;
        place.isMaximised = remembered.isMaximised;
    }
    if (!options.hasWindowSize) {
        // A size remembered from a larger desktop is brought inside the display it is on.
        place.width = remembered.width;
        place.height = remembered.height;
        // Needs the position and size set above, since the home display is found by overlap.
        const DisplayArea* home = HomeDisplay(place, displays);
        if (home && home->width >= engine::DisplayPreferences::kMinWindowWidth &&
            home->height >= engine::DisplayPreferences::kMinWindowHeight) {
            place.width = std::min(place.width, home->width);
            place.height = std::min(place.height, home->height);
        }
    }
    // Checked once the width is final, because reachability depends on it; size and mode are kept
    // either way.
    if (opening.hasPosition && !IsReachable(place, displays)) {
        opening.hasPosition = false;
    }
    return opening;
}

}  // namespace app
