/*
 * Shares a picture by leaving it and a text note in a folder and launching a program on that
 * folder. Share and Update both hand the queue the same attempt, TryShare, which makes the folder,
 * copies the picture, writes the note and then launches the program. The first step to fail logs a
 * message and ends the attempt with false.
 */
#include "app/services/DesktopShareSheet.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/services/ProcessLauncher.h"

namespace app {

DesktopShareSheet::DesktopShareSheet(std::string sharedFolder, LogSink log, std::string program)
    : sharedFolder_(std::move(sharedFolder)), log_(std::move(log)), program_(std::move(program)) {}

void DesktopShareSheet::Share(const std::string& imagePath, const std::string& subject,
                              const std::string& text) {
    queue_.Add({imagePath, subject, text}, [this](const ShareQueue::Request& r) { TryShare(r); });
}

void DesktopShareSheet::Update() {
    queue_.Update([this](const ShareQueue::Request& r) { TryShare(r); },
                  [this](const std::string& message) { Say(message); });
}

bool DesktopShareSheet::TryShare(const ShareQueue::Request& r) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(sharedFolder_, ec);
    if (ec) {
        Say("The shared folder " + sharedFolder_ + " could not be made: " + ec.message() + ".");
        return false;
    }
    // Only the last part of the path is kept, so "cache/win.png" becomes "win.png" in the shared
    // folder, replacing a picture of the same name.
    const fs::path image = fs::path(sharedFolder_) / fs::path(r.imagePath).filename();
    // A picture already at its destination is left alone, since copying a file onto itself is an
    // error.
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
        // The inner scope closes the stream, which flushes the note before the folder is opened.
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
