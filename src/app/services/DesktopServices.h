#pragma once

#include <functional>
#include <string>

#include "app/services/DesktopClipboard.h"
#include "app/services/DesktopLocalClock.h"
#include "app/services/DesktopScreenCapture.h"
#include "app/services/DesktopShareSheet.h"
#include "app/services/DesktopUrlOpener.h"
#include "engine/services/Services.h"

namespace app {

// The platform services of the desktop game, kept under the data folder: screen captures in
// "cache", shared pictures in "shared". With no data folder (stores in memory only) they go to
// a "capstake" folder under the system's temporary folder.
class DesktopServices {
public:
    using LogSink = std::function<void(const std::string&)>;

    explicit DesktopServices(const std::string& dataFolder, const LogSink& log = {});

    // The services for the runtime: these four, with the advert service given (the game has
    // no advert network on the desktop yet, so the app passes the test one).
    engine::Services Wire(const engine::Services& base);

    DesktopUrlOpener urlOpener;
    DesktopShareSheet shareSheet;
    DesktopLocalClock clock;
    DesktopScreenCapture screenCapture;
    DesktopClipboard clipboard;

private:
    static std::string FolderUnder(const std::string& dataFolder, const char* name);
};

}  // namespace app
