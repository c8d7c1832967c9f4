#include "app/services/DesktopShareSheet.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/services/ProcessLauncher.h"

namespace app {

namespace {
// A capture is written within a frame or two; after this many the picture is not coming.
constexpr int kFramesToWait = 30;
}  // namespace

DesktopShareSheet::DesktopShareSheet(std::string sharedFolder, LogSink log, std::string program)
    : sharedFolder_(std::move(sharedFolder)), log_(std::move(log)), program_(std::move(program)) {}

void DesktopShareSheet::Share(const std::string& imagePath, const std::string& subject,
                              const std::string& text) {
    Request request{imagePath, subject, text};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(imagePath, ec)) {
        waiting_.push_back(std::move(request));
        return;
    }
    TryShare(request);
}

void DesktopShareSheet::Update() {
    std::vector<Request> still;
    for (Request& r : waiting_) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(r.imagePath, ec)) {
            TryShare(r);
        } else if (++r.framesWaited >= kFramesToWait) {
            Say("Nothing was shared: the picture " + r.imagePath + " was never written.");
        } else {
            still.push_back(std::move(r));
        }
    }
    waiting_.swap(still);
}

bool DesktopShareSheet::TryShare(const Request& r) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(sharedFolder_, ec);
    if (ec) {
        Say("The shared folder " + sharedFolder_ + " could not be made: " + ec.message() + ".");
        return false;
    }
    const fs::path image = fs::path(sharedFolder_) / fs::path(r.imagePath).filename();
    if (fs::absolute(r.imagePath, ec) != fs::absolute(image, ec)) {
        fs::copy_file(r.imagePath, image, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            Say("The picture could not be copied to " + image.string() + ": " + ec.message() + ".");
            return false;
        }
    }
    fs::path note = image;
    note.replace_extension(".txt");
    {
        std::ofstream out(note, std::ios::trunc);
        out << "Subject: " << r.subject << "\n\n" << r.text << "\n";
        if (!out) {
            Say("The text to share could not be written to " + note.string() + ".");
            return false;
        }
    }
    // An absolute path, so that a folder name can never read as one of the helper's options.
    std::string error;
    if (!ProcessLauncher::Launch(program_, fs::absolute(sharedFolder_, ec).string(), error)) {
        Say("The shared folder could not be opened: " + error +
            ". The picture and its text are in " + sharedFolder_ + ".");
        return false;
    }
    return true;
}

void DesktopShareSheet::Say(const std::string& message) const {
    if (log_) {
        log_(message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

}  // namespace app
