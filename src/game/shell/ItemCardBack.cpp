/*
 * Reads the stored design on each activation, shows that one of cardBacks and hides the rest. A
 * positive faceDownSeconds also starts a routine that later hides the cover and sets the
 * Animator's trigger.
 */
#include "game/shell/ItemCardBack.h"

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "game/persistence/StoreAccess.h"

namespace game {

void ItemCardBack::VisitFields(engine::FieldVisitor& v) {
    v.Field("cardIndex", cardIndex);
    if (v.IsDump()) {
        v.Field("itemTitle", itemTitle);
    }
}

void ItemCardBack::OnActivate() {
    ShowDesign(StoreAccess::Read(GetScene().Saves(), keys::CardIndex, 0));
    if (cover) {
        cover->SetActive(true);
    }
    if (faceDownSeconds > 0.0f) {
        StartRoutine(TurnFaceUp());
    }
}

engine::Routine ItemCardBack::TurnFaceUp() {
    co_await engine::WaitSeconds{faceDownSeconds};
    if (cover) {
        cover->SetActive(false);
    }
    if (auto* anim = GetEntity().GetComponent<engine::Animator>()) {
        anim->SetTrigger(faceUpTrigger);
    }
}

void ItemCardBack::ShowDesign(int index) {
    cardIndex = index;
    for (std::size_t i = 0; i < cardBacks.size(); ++i) {
        if (engine::Entity* design = cardBacks[i]) {
            // An index outside the list matches no place, so -1, or 5 with five designs, hides
            // them all.
            design->SetActive(static_cast<int>(i) == index);
        }
    }
}

}  // namespace game
