/*
 * Reads a recurring character from a data entry, turning the three words that choose a portrait
 * into 0 or 1 codes on the way.
 */
#include "game/content/StoryCharacter.h"

#include "engine/data/DataReader.h"

namespace game {

namespace {

// Reads a field that must be one of two words; the second word gives code 1.
int ReadChoice(engine::DataReader& reader, const char* key, const char* word0, const char* word1) {
    std::string word;
    reader.Read(key, word);
    if (word == word1) {
        return 1;
    }
    // Only a value that really is a string is faulted here; a missing or numeric one gets no
    // message about a wrong word.
    if (word != word0 && reader.Entry().Get(key).IsString()) {
        reader.AddFault(key, "\"" + word + "\" is neither \"" + word0 + "\" nor \"" + word1 + "\"");
    }
    // A wrong word also ends as 0, so only the fault tells it apart: "Female" for the sex gives a
    // fault and the code for male.
    return 0;
}

}  // namespace

StoryCharacter StoryCharacter::FromData(engine::DataReader& reader) {
    StoryCharacter character;
    reader.Read("id", character.id);
    reader.Read("name", character.name);
    reader.Read("role", character.role);
    character.sex = ReadChoice(reader, "sex", "male", "female");
    character.ageGroup = ReadChoice(reader, "ageGroup", "young", "old");
    character.ethnicity = ReadChoice(reader, "ethnicity", "white", "nonwhite");
    reader.Read("face", character.face);
    reader.Read("look", character.look);
    reader.Read("voice", character.voice);
    reader.Read("thread", character.thread);
    return character;
}

}  // namespace game
