#include "engine/data/JsonFault.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Walks a text that failed to parse only to learn where and why it failed: the library reports
// the first fault to a SAX handler without throwing, which keeps exceptions out of builds that
// cannot catch them.
class FaultFinder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& fault) override {
        isFound = true;
        byte = position;
        what = fault.what();
        return false;
    }

    bool isFound = false;
    std::size_t byte = 0;
    std::string what;
};

// The library's message starts with its own tag and often its own place ("[json.exception.
// parse_error.101] parse error at line 1, column 2: "); the place is given in our own words, so
// only the reason is kept.
std::string Reason(std::string what) {
    if (!what.empty() && what[0] == '[') {
        std::size_t tagEnd = what.find("] ");
        if (tagEnd != std::string::npos) {
            what = what.substr(tagEnd + 2);
        }
    }
    if (what.rfind("parse error", 0) == 0) {
        std::size_t colon = what.find(": ");
        if (colon != std::string::npos) {
            what = what.substr(colon + 2);
        }
    }
    return what;
}

}  // namespace

JsonFault JsonFault::Find(const std::string& text, bool allowsComments) {
    FaultFinder finder;
    nlohmann::json::sax_parse(text, &finder, nlohmann::json::input_format_t::json, true,
                              allowsComments);
    JsonFault fault;
    if (!finder.isFound) {
        return fault;
    }
    fault.isFound = true;
    fault.reason = Reason(finder.what);
    // The parser counts the characters it has read, the offending one included.
    fault.offset = finder.byte > 0 ? finder.byte - 1 : 0;
    if (fault.offset > text.size()) {
        fault.offset = text.size();
    }
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < fault.offset; ++i) {
        if (text[i] == '\n') {
            ++fault.line;
            lineStart = i + 1;
        }
    }
    fault.column = fault.offset - lineStart + 1;
    return fault;
}

}  // namespace engine
