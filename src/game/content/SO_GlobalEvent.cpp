/*
 * Builds a market event record, either from ready values or by reading a data entry key by key
 * into a default record.
 */
#include "game/content/SO_GlobalEvent.h"

#include <utility>

#include "engine/data/DataReader.h"

namespace game {

SO_GlobalEvent::SO_GlobalEvent(std::string id, std::string eventTitle, std::string eventDescription,
                               std::vector<std::string> affectedSectors, bool isPositive,
                               std::string image)
    : id(std::move(id)),
      eventTitle(std::move(eventTitle)),
      eventDescription(std::move(eventDescription)),
      affectedSectors(std::move(affectedSectors)),
      isPositive(isPositive),
      image(std::move(image)) {}

SO_GlobalEvent SO_GlobalEvent::FromData(engine::DataReader& reader) {
    SO_GlobalEvent record;
    reader.Read("id", record.id);
    reader.Read("eventTitle", record.eventTitle);
    reader.Read("eventDescription", record.eventDescription);
    reader.Read("affectedSectors", record.affectedSectors);
    // The member starts as false, so an event whose flag is never set counts as a crash, not as a
    // boom.
    reader.Read("isPositive", record.isPositive);
    reader.Read("image", record.image);
    return record;
}

}  // namespace game
