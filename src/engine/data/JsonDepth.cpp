/*
 * Counts open brackets in a single pass without recursion, stepping over strings and, if allowed,
 * comments.
 */
#include "engine/data/JsonDepth.h"

namespace engine {

bool JsonDepth::IsWithin(const std::string& text, int limit, bool allowsComments) {
    int depth = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '"') {
            // Skip the string, escapes and all; an unterminated one ends the text.
            for (++i; i < size && text[i] != '"'; ++i) {
                // The character after a backslash is skipped, so an escaped quote does not end the
                // string.
                if (text[i] == '\\') {
                    ++i;
                }
            }
        } else if (allowsComments && c == '/' && i + 1 < size && text[i + 1] == '/') {
            while (i < size && text[i] != '\n') {
                ++i;
            }
        } else if (allowsComments && c == '/' && i + 1 < size && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            // Lands on the closing slash, and the loop's own increment moves past it; an unclosed
            // comment ends the scan.
            i = end == std::string::npos ? size : end + 1;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[1]]" passes and "[[[1]]]" fails at its third bracket.
            if (++depth > limit) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace engine
