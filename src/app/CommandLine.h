#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// What the player or a script asked for on the command line.
struct Options {
    bool isHelp = false;
    bool isHeadless = false;
    bool isFullscreen = false;
    bool isCheckContent = false;
    bool isFrameStats = false;  // the window prints its frame times when it closes
    bool hasSeed = false;
    std::uint64_t seed = 0;
    std::string dataDir;     // empty: the per-user folder (window) or memory only (headless)
    std::string script;      // headless: a file, or "-" for standard input
    std::string scene;       // empty: the first scene of the list
    std::string contentDir;  // empty: the installed content folder
    float step = 1.0f / 60.0f;
    int width = 1280;
    int height = 720;
};

class CommandLine {
public:
    // Returns false with a message naming the flag when the arguments cannot be used.
    static bool Parse(const std::vector<std::string>& args, Options& options, std::string& error);
    static std::string Usage();
};

}  // namespace app
