/*
 * Fills both faces of an event card from the event and the struck company, then rewrites the back
 * once an answer has been judged. SetCompanyEvent has to come first, because it stores the event
 * whose outcome texts UpdateEvent shows; until then UpdateEvent does nothing. Null labels and
 * pictures are skipped.
 */
#include "game/events/UI_RandomEvent.h"

#include "engine/core/Entity.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/Startup.h"
#include "game/content/SO_RandomEvent.h"

namespace game {

namespace {

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

std::string TextOf(const engine::Label* label) {
    return label != nullptr ? label->text : std::string();
}

}  // namespace

void UI_RandomEvent::VisitFields(engine::FieldVisitor& v) {
    if (!v.IsDump()) {
        return;
    }
    std::string id = randomData != nullptr ? randomData->Id() : std::string();
    std::string title = TextOf(titleText);
    std::string company = TextOf(companyName);
    std::string front = TextOf(mainText);
    std::string back = TextOf(backText);
    v.Field("event", id);
    v.Field("title", title);
    v.Field("company", company);
    v.Field("mainText", front);
    v.Field("backText", back);
}

void UI_RandomEvent::SetCompanyEvent(const SO_RandomEvent& RandomData, const Startup& Company) {
    // Just the address is kept, so the event must outlive the card's use of it.
    randomData = &RandomData;
    SetText(companyName, Company.companyName);
    SetText(companyBackName, Company.companyName);
    SetText(titleText, RandomData.CardTitle());
    SetText(backTitle, RandomData.CardTitle());
    SetText(mainText, RandomData.CardText());
    // The back starts with the same words as the front, until UpdateEvent replaces them.
    SetText(backText, RandomData.CardText());
    // A company without a CompanyTeam gets empty sprite names, which clear portraits set by an
    // earlier event.
    const CompanyTeam* team = Company.GetEntity().GetComponent<CompanyTeam>();
    const std::string sprites[3] = {team ? team->ceoSprite : "", team ? team->csoSprite : "",
                                    team ? team->cooSprite : ""};
    for (std::size_t i = 0; i < founders.size() && i < 3; ++i) {
        if (founders[i] != nullptr) {
            founders[i]->sprite = sprites[i];
        }
    }
}

void UI_RandomEvent::UpdateEvent(int SideChosen, int Success) {
    if (randomData == nullptr) {
        return;
    }
    // Only 2 is a success: 1 or another number shows the failing text, just as a side other than 0
    // counts as right.
    const bool isSuccess = Success == 2;
    if (SideChosen == 0) {
        SetText(backText, isSuccess ? randomData->LeftSuccess() : randomData->LeftFail());
    } else {
        SetText(backText, isSuccess ? randomData->RightSuccess() : randomData->RightFail());
    }
}

}  // namespace game
