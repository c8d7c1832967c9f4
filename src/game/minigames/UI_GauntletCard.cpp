/*
 * Copies a title and a body into a card's two labels and shows those texts to visitors. The card
 * keeps no text of its own, so a reading visitor gets nothing and a missing label shows as empty.
 */
#include "game/minigames/UI_GauntletCard.h"

#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"

namespace game {

void UI_GauntletCard::VisitFields(engine::FieldVisitor& v) {
    if (v.IsReading()) {
        return;
    }
    std::string title = titleText != nullptr ? titleText->text : std::string();
    std::string body = mainText != nullptr ? mainText->text : std::string();
    v.Field("titleText", title);
    v.Field("mainText", body);
}

void UI_GauntletCard::SetCard(const std::string& title, const std::string& body) {
    if (titleText != nullptr) {
        titleText->text = title;
    }
    if (mainText != nullptr) {
        mainText->text = body;
    }
}

}  // namespace game
