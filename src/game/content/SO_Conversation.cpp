/*
 * Builds a conversation record, either from an id and a ready list of lines or from a data entry
 * holding those two keys.
 */
#include "game/content/SO_Conversation.h"

#include <utility>

#include "engine/data/DataReader.h"

namespace game {

SO_Conversation::SO_Conversation(std::string id, std::vector<std::string> conversations)
    : id(std::move(id)), conversations(std::move(conversations)) {}

SO_Conversation SO_Conversation::FromData(engine::DataReader& reader) {
    SO_Conversation record;
    reader.Read("id", record.id);
    reader.Read("conversations", record.conversations);
    return record;
}

}  // namespace game
