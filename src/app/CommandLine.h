#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the player or a script asked for on the command line.
struct Options {
    // The shortest headless frame step: ten thousand frames a second of game time.
    static constexpr float kShortestStep = 0.0001f;

    bool isHelp = false;
    bool isVersion = false;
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
    // --run CODE: the game of that run code (its seed; the content and version are checked).
    std::string runCode;
    // --replay FILE: plays a recorded game's choices again, headless, and checks its end.
    std::string replayPath;
    float step = 1.0f / 60.0f;
    int width = 1280;
    int height = 720;
    // Whether --windowed or --fullscreen was given: then the window's remembered size and
    // full-screen state are not used for this run (its remembered place still is).
    bool hasWindowChoice = false;
    bool hasWindowSize = false;
    // --larger-text / --normal-text: stored as the setting, as if chosen in the settings.
    std::optional<bool> isLargerText;
    // --render-icon SIZE PATH: write the game's icon and exit.
    int iconSize = 0;
    std::string iconPath;
};

class CommandLine {
public:
    // Returns false with a message naming the flag when the arguments cannot be used.
    static bool Parse(const std::vector<std::string>& args, Options& options, std::string& error);
    static std::string Usage();
    // "capstake" and the version it was built as.
    static std::string Version();
    // The version alone ("0.1.0"), as run codes carry it.
    static std::string VersionNumber();
};

}  // namespace app
