/*
 * Builds game records for tests. Company events and stories are written as JSON text, parsed, and
 * passed to the record type's own FromData, while a global event goes straight through its
 * constructor. Texts are derived from the id, so an assertion can tell which field of which record
 * it got.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/DataDocument.h"
#include "engine/data/DataReader.h"
#include "game/content/SO_GlobalEvent.h"
#include "game/content/SO_RandomEvent.h"
#include "game/content/SO_StoryData.h"

namespace testing_support {

// Record needs a static FromData that accepts the reader. The document lives only until this
// returns, so the record must not keep references into it.
template <class Record>
Record ReadRecord(const std::string& json) {
    engine::DataDocument document = engine::DataDocument::Parse(json, "test.json");
    engine::DataReader reader(document.Root());
    return Record::FromData(reader);
}

// A company event whose every text names itself ("ev.leftFail", "ev.rfc1", ...) and whose four
// outcomes apply the given effect codes: left success, left failure, right success, right
// failure.
inline game::SO_RandomEvent CompanyEvent(const std::string& id, int leftSuccess, int leftFail,
                                         int rightSuccess, int rightFail) {
    // The id is pasted in unescaped, so it must contain no quotes or backslashes.
    std::string json = "{\"id\": \"" + id + "\", \"isCompany\": true";
    for (const char* field : {"cardTitle", "cardText", "leftChoice", "rightChoice", "leftSuccess",
                              "leftFail", "rightSuccess", "rightFail", "lfc1", "lfc2", "lsc1",
                              "lsc2", "rfc1", "rfc2", "rsc1", "rsc2"}) {
        // The comma comes first because the id is already written: id "ev" and field "lfc1" add
        // "lfc1": "ev.lfc1".
        json += std::string(", \"") + field + "\": \"" + id + "." + field + "\"";
    }
    // Effect codes go in without quotes, so they are read as JSON numbers.
    json += ", \"leftEffectSuccess\": " + std::to_string(leftSuccess) +
            ", \"leftEffectFail\": " + std::to_string(leftFail) +
            ", \"rightEffectSuccess\": " + std::to_string(rightSuccess) +
            ", \"rightEffectFail\": " + std::to_string(rightFail) + "}";
    return ReadRecord<game::SO_RandomEvent>(json);
}

inline game::SO_GlobalEvent GlobalEvent(const std::string& id,
                                        const std::vector<std::string>& sectors, bool isPositive) {
    return game::SO_GlobalEvent(id, id + " title", id + " description", sectors, isPositive,
                                "picture/boom");
}

// A story whose texts name themselves ("st.lc1", ...), told by a recurring character when
// `characterId` is given.
inline game::SO_StoryData Story(const std::string& id, const std::string& characterId = "") {
    std::string json = "{\"id\": \"" + id + "\", \"image\": \"picture/coffee\"";
    // With an empty id the key is left out altogether, not written as an empty string.
    if (!characterId.empty()) {
        json += ", \"characterId\": \"" + characterId + "\"";
    }
    for (const char* field :
         {"character", "cardText", "leftChoice", "rightChoice", "leftSuccess", "leftFail",
          "rightSuccess", "rightFail", "lc1", "lc2", "rc1", "rc2"}) {
        json += std::string(", \"") + field + "\": \"" + id + "." + field + "\"";
    }
    return ReadRecord<game::SO_StoryData>(json + "}");
}

}  // namespace testing_support
