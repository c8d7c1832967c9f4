#pragma once

#include <functional>

#include "engine/services/Services.h"

namespace app {

class DesktopScreenCapture;

// What the window needs of a platform's services (the desktop's or the browser's): the
// engine's services wired in, the screen capture fed with each drawn frame, and a call after
// every frame for work that waits on the frame (a share whose picture is being written, copying
// the saves out to the browser's storage).
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // The engine's services with this platform's ones put in; the rest are kept from base.
    virtual engine::Services Wire(const engine::Services& base) = 0;
    virtual DesktopScreenCapture& Capture() = 0;
    virtual void AfterFrame() = 0;
    // A platform that hears of the game being hidden or shown before the window's own events
    // can (a browser runs no frames for a hidden page) calls onHidden at once and returns true;
    // the window then leaves its own hidden and shown events alone.
    virtual bool WatchVisibility(std::function<void(bool hidden)> onHidden) {
        (void)onHidden;
        return false;
    }
};

}  // namespace app
