/*
 * Converts between keys and their written names through one table indexed by the key's value.
 * Names match whatever their case, an unknown name gives Key::None, and a value outside the table
 * is named "None".
 */
#include "engine/input/Key.h"

#include <cctype>

namespace engine {

namespace {
// Entry i names the key of value i, so a new key goes at the same place here and in the enum. The
// assert below catches a missing name but not two in the wrong order.
const char* const kNames[] = {
    "None", "A",     "B",     "C",      "D",     "E",         "F",       "G",    "H",
    "I",    "J",     "K",     "L",      "M",     "N",         "O",       "P",    "Q",
    "R",    "S",     "T",     "U",      "V",     "W",         "X",       "Y",    "Z",
    "0",    "1",     "2",     "3",      "4",     "5",         "6",       "7",    "8",
    "9",    "Space", "Enter", "Escape", "Tab",   "Backspace", "Delete",  "Home", "End",
    "Left", "Right", "Up",    "Down",   "Shift", "PageUp",    "PageDown"};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<int>(Key::Count));

std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& ch : out) {
        // tolower is undefined for negative values, which a plain char above 127 can be.
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return out;
}
}  // namespace

Key KeyFromName(const std::string& name) {
    const std::string wanted = Lower(name);
    if (wanted == "return") {
        return Key::Enter;
    }
    if (wanted == "esc") {
        return Key::Escape;
    }
    // Starts past "None", which ends up as Key::None anyway.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        if (Lower(kNames[i]) == wanted) {
            return static_cast<Key>(i);
        }
    }
    return Key::None;
}

const char* KeyName(Key key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < static_cast<int>(Key::Count) ? kNames[i] : "None";
}

}  // namespace engine
