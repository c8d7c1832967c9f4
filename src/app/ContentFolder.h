#pragma once

#include <string>

namespace app {

// Where the game's authored content is: the folder given with --content, else the content
// folder beside the binary (a build folder), else share/capstake/content under the binary's
// install prefix. The game runs from anywhere, so the source tree is never assumed.
class ContentFolder {
public:
    // executableDir: the folder that holds the running binary, with or without a trailing '/'.
    static std::string Find(const std::string& requested, const std::string& executableDir);
    // The running binary's folder, or "" when the platform cannot say.
    static std::string ExecutableDir();
};

}  // namespace app
