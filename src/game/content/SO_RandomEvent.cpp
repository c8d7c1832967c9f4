/*
 * Fills a random event card from a data entry, key by key, and returns it by value; which of its
 * texts and codes come into play is settled elsewhere.
 */
#include "game/content/SO_RandomEvent.h"

#include "engine/data/DataReader.h"

namespace game {

SO_RandomEvent SO_RandomEvent::FromData(engine::DataReader& reader) {
    SO_RandomEvent record;
    reader.Read("id", record.id);
    reader.Read("cardText", record.cardText);
    reader.Read("cardTitle", record.cardTitle);
    reader.Read("leftChoice", record.leftChoice);
    reader.Read("rightChoice", record.rightChoice);
    reader.Read("leftSuccess", record.leftSuccess);
    reader.Read("leftFail", record.leftFail);
    reader.Read("rightSuccess", record.rightSuccess);
    reader.Read("rightFail", record.rightFail);
    reader.Read("lfc1", record.lfc1);
    reader.Read("lfc2", record.lfc2);
    reader.Read("lsc1", record.lsc1);
    reader.Read("lsc2", record.lsc2);
    reader.Read("rfc1", record.rfc1);
    reader.Read("rfc2", record.rfc2);
    reader.Read("rsc1", record.rsc1);
    reader.Read("rsc2", record.rsc2);
    reader.Read("isCompany", record.isCompany);
    // The four codes are stored as plain numbers with no range check here.
    reader.Read("leftEffectSuccess", record.leftEffectSuccess);
    reader.Read("leftEffectFail", record.leftEffectFail);
    reader.Read("rightEffectSuccess", record.rightEffectSuccess);
    reader.Read("rightEffectFail", record.rightEffectFail);
    // The key has a capital N, unlike the member. It is read as optional, and the member starts
    // out with a default list of the effect codes.
    reader.ReadOptional("Notes", record.notes);
    return record;
}

}  // namespace game
