/*
 * Builds a sector's design from given values or from a data record.
 */
#include "game/companies/SectorDesign.h"

#include <utility>

#include "engine/data/DataReader.h"

namespace game {

SectorDesign::SectorDesign(std::string name, float growth, std::vector<float> turnValue)
    : name(std::move(name)), growth(growth), turnValue(std::move(turnValue)) {}

SectorDesign SectorDesign::FromData(engine::DataReader& reader) {
    SectorDesign design;
    reader.Read("name", design.name);
    reader.Read("growth", design.growth);
    // The chart values are the one field read as optional; the list starts out empty.
    reader.ReadOptional("turnValue", design.turnValue);
    return design;
}

}  // namespace game
