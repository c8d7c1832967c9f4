#pragma once

#include <string>

namespace engine {

// A content record as the save keeps it: its stable identity plus the three texts of a pitch,
// so that a save stays readable even if the record later changes or disappears.
struct RecordRef {
    std::string id;
    std::string companyName;
    std::string sector;
    std::string summary;

    bool operator==(const RecordRef&) const = default;
};

}  // namespace engine
