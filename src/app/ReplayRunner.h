#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace game {
class ContentLibrary;
struct RunCode;
}  // namespace game

namespace app {

// Plays a recorded game again, headless, on its seed and frame step, making its choices in
// order, and checks that it ends in the state the file says it ended in.
class ReplayRunner {
public:
    // Prints one JSON line with the end reached and whether it is the recorded one. Returns 0
    // when it is, 1 when the game ended elsewhere or left the record, 2 when the file is unusable.
    static int Run(const std::string& path, const game::ContentLibrary& content,
                   std::uint32_t contentFingerprint, std::ostream& out, std::ostream& err);
    // Says on err when a run code was made with other content or another version of the game:
    // the game it starts then plays differently.
    static void WarnIfOther(const game::RunCode& code, std::uint32_t contentFingerprint,
                            std::ostream& err);
};

}  // namespace app
