#pragma once

#include <string>

namespace engine {

// How deeply the arrays and objects of a JSON text nest, found without parsing it. A text
// nested thousands deep parses, but every walk over the parsed value (writing it back, comparing
// it, turning it into a message) recurses once per level and would run out of stack; such a
// text is turned away before it is parsed.
class JsonDepth {
public:
    // Deeper than any file the game writes or reads by far, and shallow enough for every walk.
    static constexpr int kLimit = 64;

    // True when no array or object of `text` lies deeper than `limit` levels. Brackets inside
    // strings (and, with `allowsComments`, inside // and /* */ comments) do not count.
    static bool IsWithin(const std::string& text, int limit, bool allowsComments);
};

}  // namespace engine
