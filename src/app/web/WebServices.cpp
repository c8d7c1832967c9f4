#include "app/web/WebServices.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/Runtime.h"

namespace app {

namespace {

// Captures stay in memory: nothing of them needs to outlive the page.
constexpr const char* kCacheFolder = "/tmp/capstake/cache";

// isClosing: the page is being hidden and may be closed before the copy is done, so the page
// also keeps a quick copy (tools/web/pre.js).
EM_JS(void, capstake_sync_saves, (bool isClosing), {
    if (Module.capstakeSaves) {
        Module.capstakeSaves.sync(isClosing);
    }
});

}  // namespace

WebServices::WebServices(engine::Runtime& runtime, LogSink log)
    : urlOpener(log), shareSheet(log), screenCapture(kCacheFolder, log), runtime_(runtime) {
    syncedWrites_ = runtime_.StoreWriteCount();
}

WebServices::~WebServices() {
    if (onHidden_) {
        emscripten_set_visibilitychange_callback(this, false, nullptr);
    }
}

engine::Services WebServices::Wire(const engine::Services& base) {
    engine::Services out = base;
    out.urlOpener = &urlOpener;
    out.shareSheet = &shareSheet;
    out.clock = &clock;
    out.screenCapture = &screenCapture;
    return out;
}

void WebServices::AfterFrame() {
    shareSheet.Update();
    SyncStores();
}

bool WebServices::WatchVisibility(std::function<void(bool hidden)> onHidden) {
    onHidden_ = std::move(onHidden);
    emscripten_set_visibilitychange_callback(this, false, &WebServices::OnVisibility);
    return true;
}

int WebServices::OnVisibility(int eventType, const EmscriptenVisibilityChangeEvent* event,
                              void* self) {
    (void)eventType;
    auto* services = static_cast<WebServices*>(self);
    const bool isHidden = event->hidden != 0;
    if (services->onHidden_) {
        services->onHidden_(isHidden);
    }
    // The pause has written the stores; a hidden page may never run another frame.
    if (isHidden) {
        services->syncedWrites_ = services->runtime_.StoreWriteCount();
        capstake_sync_saves(true);
    } else {
        services->SyncStores();
    }
    return 0;
}

void WebServices::SyncStores() {
    const int writes = runtime_.StoreWriteCount();
    if (writes != syncedWrites_) {
        syncedWrites_ = writes;
        capstake_sync_saves(false);
    }
}

}  // namespace app
