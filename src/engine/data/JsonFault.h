#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Where and why a text fails to parse as JSON, for messages a person can act on: the parser
// itself only says that the text is not JSON.
struct JsonFault {
    // False when the parser gave no fault; the place is then the start of the text.
    bool isFound = false;
    // Of the offending character, counted from 0 and at most the text's length: a text cut
    // short fails at its end.
    std::size_t offset = 0;
    std::size_t line = 1;
    std::size_t column = 1;
    // The parser's own words for the fault, without its tag and its place.
    std::string reason;

    // `allowsComments`: // and /* */ comments are part of the text, as in content files.
    static JsonFault Find(const std::string& text, bool allowsComments);
};

}  // namespace engine
