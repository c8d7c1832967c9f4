#pragma once

#include <string>

namespace app {

// Where F12 puts its screenshots: a "screenshots" folder in the player's data folder, beside
// the saved game, one file per picture named after the moment it was taken.
class ScreenshotFolder {
public:
    // A path for a new picture taken now (the folder made if needed); never one that exists:
    // two pictures within a second get "-2", "-3"... Empty, with a message, when the folder
    // cannot be made.
    static std::string NewFile(const std::string& dataFolder, std::string& error);
    // The same file name for a given moment's stamp ("2026-12-23-101500"), for the tests.
    static std::string NewFileAt(const std::string& dataFolder, const std::string& stamp,
                                 std::string& error);
    // "~/..." for a path inside $HOME, which reads better on screen; others unchanged.
    static std::string Shortened(const std::string& path);
};

}  // namespace app
