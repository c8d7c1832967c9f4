/*
 * Picks the folder to load the content from by testing a short list of places around the binary.
 */
#include "app/ContentFolder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace app {

namespace {

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    // With an error_code, a path that cannot be examined counts as no folder instead of throwing.
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::string ContentFolder::Find(const std::string& requested, const std::string& executableDir) {
    if (!requested.empty()) {
        // Taken unchecked, so a mistyped folder is not silently replaced by the installed one.
        return requested;
    }
    const std::filesystem::path base(executableDir.empty() ? "." : executableDir);
    const std::filesystem::path candidates[] = {
        base / "content",
        base / ".." / "share" / "capstake" / "content",
    };
    for (const auto& candidate : candidates) {
        if (IsFolder(candidate)) {
            return candidate.lexically_normal().string();
        }
    }
    // Nothing found: name the first place looked, so the loader's message says where.
    return candidates[0].lexically_normal().string();
}

std::string ContentFolder::ExecutableDir() {
    char* path = SDL_GetBasePath();
    if (path == nullptr) {
        return {};
    }
    // Copied first, because SDL's string must be given back with SDL_free.
    std::string dir(path);
    SDL_free(path);
    return dir;
}

}  // namespace app
