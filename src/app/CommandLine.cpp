/*
 * Turns the argument list into Options, and holds the help and version texts. Parse walks the
 * arguments once from left to right: a flag sets its field, and a flag with a value takes the next
 * word too, passing it through one of the small number parsers when it must be a number. The
 * parsers write their result only on success, so a refused value leaves the default in place.
 * Options that cannot go together are checked after the walk, and the first mistake ends the parse
 * with a message.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    char* end = nullptr;
    const long pw = std::strtol(text.c_str(), &end, 10);
    // The number must end exactly at the x, so \"12a0x720\" is refused. \"x720\" gets past this
    // test with a width of 0 and falls to the range check below.
    if (end != text.c_str() + x) {
        return false;
    }
    const long ph = std::strtol(text.c_str() + x + 1, &end, 10);
    // The height must run to the end of the text, so \"1280x720x2\" fails. A missing height reads
    // as 0, and a number too large for long is clamped by strtol; both are out of range.
    if (*end != '\0' || pw < 320 || ph < 180 || pw > 16384 || ph > 16384) {
        return false;
    }
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

bool ParseSeed(const std::string& text, std::uint64_t& seed) {
    // strtoull accepts a minus sign and wraps the value around, so \"-1\" would become the largest
    // seed.
    if (text.empty() || text[0] == '-') {
        return false;
    }
    // strtoull sets errno on overflow but never clears it. The result alone cannot tell:
    // 18446744073709551616 gives the same value as the valid 18446744073709551615.
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE) {
        return false;
    }
    seed = v;
    return true;
}

bool ParseStep(const std::string& text, float& step) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof also reads \"nan\" and \"inf\"; a NaN compares false with both limits, so isfinite
    // has to refuse it. The lower limit keeps out zero, by which the headless driver would
    // otherwise divide.
    if (text.empty() || *end != '\0' || !std::isfinite(v) || v < Options::kShortestStep ||
        v > 1.0f) {
        return false;
    }
    step = v;
    return true;
}

bool ParseIconSize(const std::string& text, int& size) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // An empty text also leaves end at a '\\0', hence its own test. The limits are repeated in the
    // message in Parse, and AppIcon::WritePng tests the artist's own limits again.
    if (text.empty() || *end != '\0' || v < 16 || v > 1024) {
        return false;
    }
    size = static_cast<int>(v);
    return true;
}

}  // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it. A word starting with \"--\"
        // counts as the next option, so \"--data-dir --headless\" is an error, while the single
        // \"-\" of \"--script -\" is accepted.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value (see --help).";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.isHelp = true;
        } else if (a == "--version") {
            o.isVersion = true;
        } else if (a == "--headless") {
            o.isHeadless = true;
        } else if (a == "--fullscreen") {
            o.isFullscreen = true;
            o.hasWindowChoice = true;
        } else if (a == "--larger-text" || a == "--normal-text") {
            // Both flags store a value, true or false, which keeps them apart from neither being
            // given; the last one wins.
            o.isLargerText = a == "--larger-text";
        } else if (a == "--render-icon") {
            if (!value(v)) {
                return false;
            }
            // The size is in v and the file is the word after it: \"--render-icon 256
            // capstake.png\" gives 256 and capstake.png. One message serves both mistakes and
            // replaces the one that value() wrote.
            if (!ParseIconSize(v, o.iconSize) || !value(o.iconPath)) {
                error =
                    "--render-icon takes a size from 16 to 1024 and a file, like "
                    "--render-icon 256 capstake.png.";
                return false;
            }
        } else if (a == "--frame-stats") {
            o.isFrameStats = true;
        } else if (a == "--check-content") {
            o.isCheckContent = true;
            // The folder is optional here, so a following option is left for the next round. It
            // shares contentDir with --content, and the later of the two wins.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                o.contentDir = args[++i];
            }
        } else if (a == "--seed") {
            if (!value(v)) {
                return false;
            }
            if (!ParseSeed(v, o.seed)) {
                error = "--seed takes a whole number from 0 up, not \"" + v + "\".";
                return false;
            }
            o.hasSeed = true;
        } else if (a == "--run") {
            if (!value(o.runCode)) {
                return false;
            }
        } else if (a == "--replay") {
            if (!value(o.replayPath)) {
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) {
                return false;
            }
        } else if (a == "--script") {
            if (!value(o.script)) {
                return false;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) {
                return false;
            }
        } else if (a == "--content") {
            if (!value(o.contentDir)) {
                return false;
            }
        } else if (a == "--step") {
            if (!value(v)) {
                return false;
            }
            if (!ParseStep(v, o.step)) {
                error = "--step takes seconds per frame from 0.0001 to 1, not \"" + v + "\".";
                return false;
            }
        } else if (a == "--windowed") {
            if (!value(v)) {
                return false;
            }
            if (!ParseSize(v, o.width, o.height)) {
                error =
                    "--windowed takes a size like 1280x720 (at least 320x180), not \"" + v + "\".";
                return false;
            }
            // The later of --windowed and --fullscreen decides isFullscreen. With \"--windowed
            // 800x600 --fullscreen\" it ends true, while the width and height stay 800 and 600.
            o.isFullscreen = false;
            o.hasWindowChoice = true;
            o.hasWindowSize = true;
        } else {
            error = "Unknown option \"" + a + "\" (see --help).";
            return false;
        }
    }
    // Tested after the loop so that the order of the options does not matter.
    if (o.isFrameStats && o.isHeadless) {
        error = "--frame-stats measures the window's frames; it does not run with --headless.";
        return false;
    }
    if (!o.script.empty() && !o.isHeadless) {
        error = "--script runs only with --headless.";
        return false;
    }
    return true;
}

// The defaults named in this text (1280x720, 1/60) are written out by hand and must follow those
// in Options.
std::string CommandLine::Usage() {
    return "Usage: capstake [options]\n"
           "\n"
           "Capstake: run a London venture-capital firm, one hand of cards at a time.\n"
           "\n"
           "Options:\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --seed N               seed the random source (a reproducible game)\n"
           "  --run CODE             start the game of a run code (shown on the end screen)\n"
           "  --replay FILE          play a recorded game's choices again and check its end\n"
           "  --data-dir DIR         keep the saved game and settings in DIR\n"
           "  --scene NAME           start in the named scene instead of the first\n"
           "  --windowed WxH         open a window of that size (first 1280x720)\n"
           "  --fullscreen           open full screen (F11 switches while playing)\n"
           "  --larger-text          draw every label larger, and keep that setting\n"
           "  --normal-text          draw the labels at their normal size, and keep that\n"
           "  --frame-stats          print the frame times and the start-up time at exit\n"
           "  --headless             run without a window, driven by a script\n"
           "  --script FILE|-        the headless driver's commands (- for standard input)\n"
           "  --step S               headless frame step in seconds (default 1/60)\n"
           "  --content DIR          load the game's content from DIR\n"
           "  --check-content [DIR]  check the content files and exit (non-zero on errors)\n"
           "  --render-icon N FILE   write the game's icon as an N x N pixel PNG and exit\n"
           "\n"
           "Without --windowed or --fullscreen the window opens where, as large as and\n"
           "shown as it was when the game last closed. F12 saves a screenshot into the\n"
           "screenshots folder beside the saved game.\n"
           "\n"
           "The saved game and the settings are kept in $XDG_DATA_HOME/capstake\n"
           "(or ~/.local/share/capstake) unless --data-dir says otherwise.\n";
}

// Set by the build as a string literal. AppMain puts it into each game's run code, so a change
// here changes the codes.
std::string CommandLine::VersionNumber() {
    return CAPSTAKE_VERSION;
}

std::string CommandLine::Version() {
    return std::string("capstake ") + CAPSTAKE_VERSION + "\n";
}

}  // namespace app
