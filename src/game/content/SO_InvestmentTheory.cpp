/*
 * Builds a theory record from ready values or from a data entry.
 */
#include "game/content/SO_InvestmentTheory.h"

#include <utility>

#include "engine/data/DataReader.h"

namespace game {

SO_InvestmentTheory::SO_InvestmentTheory(std::string id, std::string theoryDescription, int effect)
    : id(std::move(id)), theoryDescription(std::move(theoryDescription)), effect(effect) {}

SO_InvestmentTheory SO_InvestmentTheory::FromData(engine::DataReader& reader) {
    SO_InvestmentTheory record;
    reader.Read("id", record.id);
    reader.Read("theoryDescription", record.theoryDescription);
    // The code is stored as it was read; this function does not check that it is one the game
    // knows.
    reader.Read("effect", record.effect);
    return record;
}

}  // namespace game
