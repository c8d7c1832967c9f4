/*
 * Supplies the desktop's services and frame loop. RunFrames blocks its caller and runs frames back
 * to back, with no wait of its own, until the callback returns false.
 */
#include "app/AppPlatform.h"

#include "app/services/DesktopServices.h"

namespace app {

std::unique_ptr<PlatformServices> AppPlatform::MakeServices(engine::Runtime& runtime,
                                                            const std::string& dataFolder,
                                                            LogSink log) {
    (void)runtime;
    return std::make_unique<DesktopServices>(dataFolder, std::move(log));
}

void AppPlatform::RunFrames(std::function<bool()> frame) {
    while (frame()) {
    }
}

bool AppPlatform::IsPacedByHost() {
    return false;
}

}  // namespace app
