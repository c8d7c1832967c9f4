#include "game/companies/UI_TheoryCard.h"

#include "engine/core/Entity.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/companies/Theory.h"

namespace game {

void UI_TheoryCard::OnStart() {
    theory = GetEntity().GetComponentInChildren<Theory>(true);
    StartRoutine(Fill());
}

engine::Routine UI_TheoryCard::Fill() {
    // The theory is set up by whoever dealt the card in the same frame; give it that frame.
    co_await engine::WaitSeconds(0.1f);
    if (!theory) {
        co_return;
    }
    if (associateNameText) {
        associateNameText->text = theory->associateName + " " + theory->associateLastname;
    }
    if (associateImage) {
        associateImage->sprite = theory->associateSprite;
    }
    if (headingText) {
        headingText->text = "Startups in " + theory->sector + ":";
    }
    if (descriptionText) {
        descriptionText->text = theory->description;
    }
}

}  // namespace game
