/*
 * Fills a story card from a data entry, key by key, and returns it by value.
 */
#include "game/content/SO_StoryData.h"

#include "engine/data/DataReader.h"

namespace game {

SO_StoryData SO_StoryData::FromData(engine::DataReader& reader) {
    SO_StoryData record;
    reader.Read("id", record.id);
    reader.Read("character", record.character);
    reader.Read("cardText", record.cardText);
    reader.Read("leftChoice", record.leftChoice);
    reader.Read("rightChoice", record.rightChoice);
    reader.Read("leftSuccess", record.leftSuccess);
    reader.Read("leftFail", record.leftFail);
    reader.Read("rightSuccess", record.rightSuccess);
    reader.Read("rightFail", record.rightFail);
    reader.Read("lc1", record.lc1);
    reader.Read("lc2", record.lc2);
    reader.Read("rc1", record.rc1);
    reader.Read("rc2", record.rc2);
    reader.Read("image", record.image);
    // Optional because a one-off teller has no entry in the character list; the member starts out
    // empty, which is the mark of such a teller.
    reader.ReadOptional("characterId", record.characterId);
    return record;
}

}  // namespace game
