/*
 * Writes an event's title, story, picture and affected sectors into widgets that the component
 * merely points at, skipping those that are null, and reports the title, picture and sectors when
 * its fields are dumped.
 */
#include "game/events/UI_GlobalEvent.h"

#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace game {

void UI_GlobalEvent::VisitFields(engine::FieldVisitor& v) {
    // The strings below are local copies, so they serve a dump only; a value read into them would
    // be lost.
    if (!v.IsDump()) {
        return;
    }
    std::string shownTitle = title != nullptr ? title->text : std::string();
    std::string picture = image != nullptr ? image->sprite : std::string();
    std::string moved = sectors != nullptr ? sectors->text : std::string();
    v.Field("title", shownTitle);
    v.Field("image", picture);
    v.Field("sectors", moved);
}

void UI_GlobalEvent::SetText(const std::string& Title, const std::string& Body,
                             const std::string& Image) {
    if (title != nullptr) {
        title->text = Title;
    }
    if (body != nullptr) {
        body->text = Body;
    }
    if (image != nullptr) {
        image->sprite = Image;
    }
}

void UI_GlobalEvent::SetSectors(const std::vector<std::string>& names, bool isPositive) {
    if (sectors == nullptr) {
        return;
    }
    std::string line = isPositive ? "Booming: " : "Crashing: ";
    // An empty list leaves the prefix standing alone.
    for (std::size_t i = 0; i < names.size(); ++i) {
        line += (i == 0 ? "" : ", ") + names[i];
    }
    sectors->text = line;
}

}  // namespace game
