// The content loader fed any bytes as one content file, beside the game's own content so that
// records may name its sectors and characters: every entry is read, reported or skipped.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/DataDocument.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::DataDocument> documents;
    documents.push_back(engine::DataDocument::Parse(text, "fuzzed.json"));
    game::ContentLibrary library;
    game::ContentReport report;
    game::ContentLoader::LoadDocuments(documents, library, report);
    return 0;
}
