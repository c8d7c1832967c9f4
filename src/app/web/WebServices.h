#pragma once

#include <functional>
#include <string>

#include "app/services/DesktopLocalClock.h"
#include "app/services/DesktopScreenCapture.h"
#include "app/services/PlatformServices.h"
#include "app/web/WebShareSheet.h"
#include "app/web/WebUrlOpener.h"

struct EmscriptenVisibilityChangeEvent;

namespace engine {
class Runtime;
}

namespace app {

// The platform services of the game in a browser page. Addresses open in a new tab, pictures
// go to the browser's share call (or are downloaded), the clock is the browser's local time.
// Screen captures are written to the page's memory file system. The stores' files live in the
// browser's persistent storage: the page loads them before the game starts (tools/web/pre.js)
// and they are copied back after every frame in which a store was written, and at once when
// the page is hidden, which is the last a browser may let the game do before it is closed.
class WebServices : public PlatformServices {
public:
    using LogSink = std::function<void(const std::string&)>;

    WebServices(engine::Runtime& runtime, LogSink log);
    ~WebServices() override;
    WebServices(const WebServices&) = delete;
    WebServices& operator=(const WebServices&) = delete;

    engine::Services Wire(const engine::Services& base) override;
    DesktopScreenCapture& Capture() override { return screenCapture; }
    void AfterFrame() override;
    bool WatchVisibility(std::function<void(bool hidden)> onHidden) override;

    WebUrlOpener urlOpener;
    WebShareSheet shareSheet;
    DesktopLocalClock clock;
    DesktopScreenCapture screenCapture;

private:
    static int OnVisibility(int eventType, const EmscriptenVisibilityChangeEvent* event,
                            void* self);
    void SyncStores();

    engine::Runtime& runtime_;
    std::function<void(bool hidden)> onHidden_;
    int syncedWrites_ = 0;
};

}  // namespace app
