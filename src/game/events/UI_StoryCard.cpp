/*
 * Puts a story's teller, words and picture into the card's widgets and lists them in a dump,
 * passing over a widget that is not set.
 */
#include "game/events/UI_StoryCard.h"

#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace game {

void UI_StoryCard::VisitFields(engine::FieldVisitor& v) {
    if (!v.IsDump()) {
        return;
    }
    std::string teller = characterText != nullptr ? characterText->text : std::string();
    std::string text = mainText != nullptr ? mainText->text : std::string();
    std::string picture = character != nullptr ? character->sprite : std::string();
    v.Field("character", teller);
    v.Field("mainText", text);
    v.Field("image", picture);
}

// Each call overwrites every widget that is set, so an empty image name replaces the earlier
// portrait instead of keeping it.
void UI_StoryCard::SetStory(const std::string& Character, const std::string& MainText,
                            const std::string& image) {
    if (characterText != nullptr) {
        characterText->text = Character;
    }
    if (mainText != nullptr) {
        mainText->text = MainText;
    }
    if (character != nullptr) {
        character->sprite = image;
    }
}

}  // namespace game
