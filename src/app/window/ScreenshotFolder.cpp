/*
 * Builds file names for screenshots from a data folder and a local time stamp, and shortens paths
 * for display. It makes the folder but not the picture: a name is not reserved, so asking twice
 * before writing can give the same one.
 */
#include "app/window/ScreenshotFolder.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace app {

std::string ScreenshotFolder::NewFile(const std::string& dataFolder, std::string& error) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    return NewFileAt(dataFolder, stamp, error);
}

std::string ScreenshotFolder::NewFileAt(const std::string& dataFolder, const std::string& stamp,
                                        std::string& error) {
    // An empty data folder means the current directory.
    const std::filesystem::path folder =
        std::filesystem::path(dataFolder.empty() ? "." : dataFolder) / "screenshots";
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure || !std::filesystem::is_directory(folder, failure)) {
        error = "the folder " + folder.string() + " could not be made" +
                (failure ? " (" + failure.message() + ")" : std::string());
        return {};
    }
    std::filesystem::path path = folder / ("capstake-" + stamp + ".png");
    // The plain name counts as the first, so the suffix starts at 2. If the check itself fails,
    // exists() returns false and the loop ends.
    for (int n = 2; std::filesystem::exists(path, failure); ++n) {
        path = folder / ("capstake-" + stamp + "-" + std::to_string(n) + ".png");
    }
    return path.string();
}

std::string ScreenshotFolder::Shortened(const std::string& path) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        return path;
    }
    // The slash keeps "/home/ab/x.png" from matching a home of "/home/a".
    const std::string prefix = std::string(home) + "/";
    return path.rfind(prefix, 0) == 0 ? "~/" + path.substr(prefix.size()) : path;
}

}  // namespace app
