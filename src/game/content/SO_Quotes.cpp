/*
 * Builds a quotation record, either from its three ready texts or from a data entry that holds
 * them under the keys read below.
 */
#include "game/content/SO_Quotes.h"

#include <utility>

#include "engine/data/DataReader.h"

namespace game {

SO_Quotes::SO_Quotes(std::string id, std::string quote, std::string reference)
    : id(std::move(id)), quote(std::move(quote)), reference(std::move(reference)) {}

SO_Quotes SO_Quotes::FromData(engine::DataReader& reader) {
    SO_Quotes record;
    reader.Read("id", record.id);
    reader.Read("quote", record.quote);
    reader.Read("reference", record.reference);
    return record;
}

}  // namespace game
