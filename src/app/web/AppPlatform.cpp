#include "app/AppPlatform.h"

#include <emscripten/emscripten.h>

#include "app/web/WebServices.h"

namespace app {

namespace {

// Tells the page a frame has been played and how long the game took over it (milliseconds):
// the page counts the frames and keeps the time of the first, for the loading screen and the
// browser test.
EM_JS(void, capstake_frame_done, (double milliseconds), {
    if (Module.capstakeFrameDone) {
        Module.capstakeFrameDone(milliseconds);
    }
});

void StepFrame(void* frame) {
    auto* step = static_cast<std::function<bool()>*>(frame);
    const double started = emscripten_get_now();
    const bool isGoingOn = (*step)();
    capstake_frame_done(emscripten_get_now() - started);
    if (!isGoingOn) {
        emscripten_cancel_main_loop();
        delete step;
    }
}

}  // namespace

std::unique_ptr<PlatformServices> AppPlatform::MakeServices(engine::Runtime& runtime,
                                                            const std::string& dataFolder,
                                                            LogSink log) {
    (void)dataFolder;  // the stores' folder is mounted on the browser's storage by the page
    return std::make_unique<WebServices>(runtime, std::move(log));
}

void AppPlatform::RunFrames(std::function<bool()> frame) {
    // At the display's pace (0). The frame function is kept on the heap until the game ends:
    // when this returns, main returns to the page and its stack is gone.
    emscripten_set_main_loop_arg(StepFrame, new std::function<bool()>(std::move(frame)), 0, 0);
}

bool AppPlatform::IsPacedByHost() {
    return true;
}

}  // namespace app
