#pragma once

#include <cstdint>
#include <string>

namespace game {

// What makes a game the same game: the seed it was dealt from, the content it was played with
// and the version of the game. Written as a short code a player can read out or paste, such as
// "1Z-4K7Q-0.1.0": the seed and a fingerprint of the content in base 32 (digits and capitals
// without I, L, O and U, so nothing reads as something else), then the version.
struct RunCode {
    std::uint64_t seed = 0;
    std::uint32_t content = 0;  // a 20-bit fingerprint
    std::string version;

    std::string Text() const;
    // Reads a code, in either case and with 0/O and 1/I/L taken alike; false with a message
    // saying what is wrong.
    static bool Parse(const std::string& text, RunCode& code, std::string& error);
    // A fingerprint of every file in the content folder, their names and their bytes; the same
    // content on any machine gives the same one.
    static std::uint32_t ContentFingerprint(const std::string& folder);
};

}  // namespace game
