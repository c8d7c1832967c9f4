/*
 * Builds a front page record from ready texts or from a data entry.
 */
#include "game/content/SO_Headline.h"

#include <utility>

#include "engine/data/DataReader.h"

namespace game {

// The parameters share the members' names: inside the brackets of an initialiser the name means
// the parameter, which is moved from and must not be read afterwards.
SO_Headline::SO_Headline(std::string id, std::string headline1, std::string headline2,
                         std::string mainBody, std::string mainBody2)
    : id(std::move(id)),
      headline1(std::move(headline1)),
      headline2(std::move(headline2)),
      mainBody(std::move(mainBody)),
      mainBody2(std::move(mainBody2)) {}

SO_Headline SO_Headline::FromData(engine::DataReader& reader) {
    SO_Headline record;
    reader.Read("id", record.id);
    reader.Read("headline1", record.headline1);
    reader.Read("headline2", record.headline2);
    reader.Read("mainBody", record.mainBody);
    reader.Read("mainBody2", record.mainBody2);
    return record;
}

}  // namespace game
