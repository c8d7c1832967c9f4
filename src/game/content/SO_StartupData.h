#pragma once

#include <string>

#include "engine/stores/RecordRef.h"

namespace engine {
class DataReader;
}

namespace game {

// One startup pitch. A company copies its name, sector and summary from the pitch it was made
// from and keeps a reference to the record; the record itself never changes.
class SO_StartupData {
public:
    SO_StartupData() = default;
    SO_StartupData(std::string id, std::string companyName, std::string sector,
                   std::string summary);

    // Reads the fields of one entry; faults go to the reader, which the caller checks.
    static SO_StartupData FromData(engine::DataReader& reader);

    const std::string& Id() const { return id; }
    const std::string& CompanyName() const { return companyName; }
    // Must equal a sector's name exactly, case included.
    const std::string& Sector() const { return sector; }
    const std::string& Summary() const { return summary; }
    // How a save keeps the record: its identity and its three texts.
    engine::RecordRef StoredRef() const { return {id, companyName, sector, summary}; }

private:
    std::string id;
    std::string companyName;
    std::string sector;
    std::string summary;
};

}  // namespace game
