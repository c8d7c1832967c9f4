#include "engine/data/DataDocument.h"

#include <cstddef>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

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

std::string DescribeFault(const std::string& text, const std::string& sourceName) {
    FaultFinder finder;
    nlohmann::json::sax_parse(text, &finder, nlohmann::json::input_format_t::json, true, true);
    if (!finder.isFound) {
        return sourceName + ": could not be read as JSON";
    }
    // The reported position counts the offending byte itself.
    std::size_t offending = finder.byte > 0 ? finder.byte - 1 : 0;
    if (offending > text.size()) {
        offending = text.size();
    }
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offending; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    std::size_t column = offending - lineStart + 1;
    return sourceName + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
           ": " + Reason(finder.what);
}

std::string FileName(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

DataDocument DataDocument::Parse(const std::string& text, const std::string& sourceName) {
    DataDocument document;
    document.sourceName = sourceName;
    auto json = std::make_shared<nlohmann::ordered_json>(
        nlohmann::ordered_json::parse(text, nullptr, false, true));
    if (json->is_discarded()) {
        document.error = DescribeFault(text, sourceName);
        return document;
    }
    const void* value = json.get();
    document.root = DataNode(std::shared_ptr<const void>(std::move(json)), value, sourceName);
    return document;
}

DataDocument DataDocument::LoadFile(const std::string& path) {
    std::string name = FileName(path);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        DataDocument document;
        document.sourceName = name;
        document.error = name + ": cannot be opened (" + path + ")";
        return document;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        DataDocument document;
        document.sourceName = name;
        document.error = name + ": cannot be read (" + path + ")";
        return document;
    }
    return Parse(text.str(), name);
}

}  // namespace engine
