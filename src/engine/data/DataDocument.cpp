/*
 * Turns JSON text into a document that holds either a root node or an error message. LoadFile
 * reads the bytes and hands them to Parse, which checks the nesting depth before parsing and, if
 * the parser rejects the text, scans it a second time to find where it went wrong. The root node
 * shares ownership of the parsed tree, so nodes taken from a document stay valid after it is gone.
 */
#include "engine/data/DataDocument.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/JsonDepth.h"
#include "engine/data/JsonFault.h"

namespace engine {

namespace {

std::string DescribeFault(const std::string& text, const std::string& sourceName) {
    const JsonFault fault = JsonFault::Find(text, true);
    if (!fault.isFound) {
        return sourceName + ": could not be read as JSON";
    }
    return sourceName + ": line " + std::to_string(fault.line) + ", column " +
           std::to_string(fault.column) + ": " + fault.reason;
}

// Both "data/pitches.json" and "data\pitches.json" give "pitches.json"; a path without a separator
// comes back whole.
std::string FileName(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

DataDocument DataDocument::Parse(const std::string& text, const std::string& sourceName) {
    DataDocument document;
    document.sourceName = sourceName;
    if (!JsonDepth::IsWithin(text, JsonDepth::kLimit, true)) {
        document.error =
            sourceName + ": nests deeper than " + std::to_string(JsonDepth::kLimit) + " levels";
        return document;
    }
    // With exceptions turned off, bad text gives a discarded value instead of a throw. The ordered
    // type keeps keys in document order, which DataNode::Keys relies on.
    auto json = std::make_shared<nlohmann::ordered_json>(
        nlohmann::ordered_json::parse(text, nullptr, false, true));
    if (json->is_discarded()) {
        document.error = DescribeFault(text, sourceName);
        return document;
    }
    // Taken before the move below empties `json`; the tree itself does not move, so the pointer
    // stays good.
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
