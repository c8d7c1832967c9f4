#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/Services.h"

namespace app {

// Screen capture into the cache folder. The window reads its drawn frame back before showing
// it: a capture asked for at the end of a frame (the game waits for it, so that the screen is
// fully drawn) is written at once; one asked for in the middle of a frame is written when
// that frame has been drawn.
class DesktopScreenCapture : public engine::ScreenCapture {
public:
    using LogSink = std::function<void(const std::string&)>;
    // Writes the frame just drawn to a PNG file; false with a message.
    using FrameWriter = std::function<bool(const std::string& path, std::string& error)>;

    explicit DesktopScreenCapture(std::string cacheFolder, LogSink log = {});

    // Returns the full path of the file the frame goes to (replacing an earlier one), or an
    // empty string for a name with a folder in it or when there is nothing to read from.
    std::string CapturePng(const std::string& fileName) override;

    const std::string& CacheFolder() const { return cacheFolder_; }

    // The window's side. Between BeginDrawnFrame and EndDrawnFrame a frame is drawn and not yet
    // shown, so captures are written straight away; BeginDrawnFrame first writes the waiting
    // ones.
    void SetFrameWriter(FrameWriter writer) { writer_ = std::move(writer); }
    void BeginDrawnFrame();
    void EndDrawnFrame() { isFrameDrawn_ = false; }

private:
    void Write(const std::string& path);
    void Say(const std::string& message) const;

    std::string cacheFolder_;
    LogSink log_;
    FrameWriter writer_;
    std::vector<std::string> pending_;
    bool isFrameDrawn_ = false;
};

}  // namespace app
