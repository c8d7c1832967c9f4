/*
 * Turns one data entry into a gauntlet card: a default-built record is filled key by key, each key
 * spelled like its member, and returned by value.
 */
#include "game/content/SO_BoardGame.h"

#include "engine/data/DataReader.h"

namespace game {

SO_BoardGame SO_BoardGame::FromData(engine::DataReader& reader) {
    SO_BoardGame record;
    reader.Read("id", record.id);
    reader.Read("bodytext", record.bodytext);
    reader.Read("leftChoice", record.leftChoice);
    reader.Read("rightChoice", record.rightChoice);
    reader.Read("moraleEffectLeft", record.moraleEffectLeft);
    reader.Read("moraleEffectRight", record.moraleEffectRight);
    reader.Read("financesEffectLeft", record.financesEffectLeft);
    reader.Read("financesEffectRight", record.financesEffectRight);
    reader.Read("ratingEffectLeft", record.ratingEffectLeft);
    reader.Read("ratingEffectRight", record.ratingEffectRight);
    reader.Read("penetrationEffectLeft", record.penetrationEffectLeft);
    reader.Read("penetrationEffectRight", record.penetrationEffectRight);
    // The last two values are multipliers and start at 1, unlike the meter effects, which start at
    // 0: a factor of 1 keeps a value of 500 at 500.
    reader.Read("leftEffectValue", record.leftEffectValue);
    reader.Read("rightEffectValue", record.rightEffectValue);
    return record;
}

}  // namespace game
