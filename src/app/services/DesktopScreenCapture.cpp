/*
 * Turns a capture request into a PNG path in the cache folder and writes the picture once a drawn
 * frame can be read. CapturePng checks the name, the writer and the folder, then writes at once or
 * queues the path, depending on isFrameDrawn_. BeginDrawnFrame raises that flag and empties the
 * queue through the same Write.
 */
#include "app/services/DesktopScreenCapture.h"

#include <cstdio>
#include <filesystem>

namespace app {

namespace {

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos) {
        return false;
    }
    // Reading bytes as unsigned lets UTF-8 names through: 0xC3 in a signed char would be negative
    // and so fall below 0x20.
    for (const unsigned char ch : name) {
        if (ch < 0x20) {
            return false;
        }
    }
    return true;
}

}  // namespace

DesktopScreenCapture::DesktopScreenCapture(std::string cacheFolder, LogSink log)
    : cacheFolder_(std::move(cacheFolder)), log_(std::move(log)) {}

std::string DesktopScreenCapture::CapturePng(const std::string& fileName) {
    if (!IsPlainFileName(fileName)) {
        Say("A screen capture needs a plain file name, not \"" + fileName + "\".");
        return "";
    }
    if (!writer_) {
        Say("There is no window to capture the screen from.");
        return "";
    }
    std::error_code ec;
    std::filesystem::create_directories(cacheFolder_, ec);
    if (ec) {
        Say("The cache folder " + cacheFolder_ + " could not be made: " + ec.message() + ".");
        return "";
    }
    std::string path = (std::filesystem::path(cacheFolder_) / fileName).string();
    if (isFrameDrawn_) {
        Write(path);
    } else {
        pending_.push_back(path);
    }
    // The path is returned even while its picture waits in pending_, so the file may not exist
    // yet.
    return path;
}

void DesktopScreenCapture::BeginDrawnFrame() {
    isFrameDrawn_ = true;
    std::vector<std::string> waiting;
    // Swapping first leaves pending_ empty before any writing starts, so a queued path is not
    // written again on the next frame.
    waiting.swap(pending_);
    for (const std::string& path : waiting) {
        Write(path);
    }
}

void DesktopScreenCapture::Write(const std::string& path) {
    // Write beside the file and rename, so that a share sheet never reads half a picture.
    const std::string partial = path + ".part";
    std::string error;
    if (!writer_(partial, error)) {
        Say("The screen could not be captured to " + path + ": " + error + ".");
        std::error_code ec;
        std::filesystem::remove(partial, ec);
        return;
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        Say("The screen capture could not be saved as " + path + ": " + ec.message() + ".");
    }
}

void DesktopScreenCapture::Say(const std::string& message) const {
    if (log_) {
        log_(message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

}  // namespace app
