#pragma once

#include <string>

#include "engine/data/DataNode.h"

namespace engine {

// A parsed JSON text, or the reason it could not be parsed. Content files may carry // and /* */
// comments so that authors can leave notes beside their entries.
class DataDocument {
public:
    // `sourceName` names the text in every message, usually the file's name.
    static DataDocument Parse(const std::string& text, const std::string& sourceName);
    // Names the document after the file's own name ("pitches.json"), not its whole path.
    static DataDocument LoadFile(const std::string& path);

    bool IsOk() const { return error.empty(); }
    // E.g. `pitches.json: line 12, column 5: syntax error while parsing object - ...`.
    const std::string& Error() const { return error; }
    const std::string& SourceName() const { return sourceName; }
    // The whole document; a missing node when parsing failed.
    DataNode Root() const { return root; }

private:
    std::string sourceName;
    std::string error;
    DataNode root;
};

}  // namespace engine
