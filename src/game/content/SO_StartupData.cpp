/*
 * Builds a pitch record from ready texts or from a data entry.
 */
#include "game/content/SO_StartupData.h"

#include <utility>

#include "engine/data/DataReader.h"

namespace game {

SO_StartupData::SO_StartupData(std::string id, std::string companyName, std::string sector,
                               std::string summary)
    : id(std::move(id)),
      companyName(std::move(companyName)),
      sector(std::move(sector)),
      summary(std::move(summary)) {}

SO_StartupData SO_StartupData::FromData(engine::DataReader& reader) {
    SO_StartupData record;
    reader.Read("id", record.id);
    reader.Read("companyName", record.companyName);
    // Not compared with the sector names here, so a spelling that differs only in case is not
    // caught by this function.
    reader.Read("sector", record.sector);
    reader.Read("summary", record.summary);
    return record;
}

}  // namespace game
