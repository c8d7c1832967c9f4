#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/services/PlatformServices.h"

namespace engine {
class Runtime;
}

namespace app {

// What differs between the desktop game and the game in a browser, apart from the services'
// own classes: app/desktop/AppPlatform.cpp and app/web/AppPlatform.cpp, one compiled per build.
class AppPlatform {
public:
    using LogSink = std::function<void(const std::string&)>;

    // The platform's services: the desktop's (files under the data folder, xdg-open) or the
    // browser's (new tabs, the share call, the browser's storage).
    static std::unique_ptr<PlatformServices> MakeServices(engine::Runtime& runtime,
                                                          const std::string& dataFolder,
                                                          LogSink log);
    // Plays frame after frame until one returns false. On the desktop a loop that returns when
    // the game ends. In the browser the browser calls frame once per display frame, and this
    // call returns to the page at once: frame must own everything it reaches.
    static void RunFrames(std::function<bool()> frame);
    // Whether something outside the game holds each frame to the display (the browser's
    // animation frames), so that the game must never wait inside one.
    static bool IsPacedByHost();
};

}  // namespace app
