/*
 * Arm takes the animator of the first RandomEvent card in cardsOnDeck, so the card must be listed
 * there beforehand. OnStateEnter then turns that card at most once until Arm is called again.
 */
#include "game/events/RandomEventFlip.h"

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"

namespace game {

void RandomEventFlip::VisitFields(engine::FieldVisitor& v) {
    v.Field("isRun", isRun);
}

void RandomEventFlip::OnCreate() {
    gameLogic_ = Require<GameLogic>();
}

void RandomEventFlip::Arm() {
    isRun = false;
    anim = nullptr;
    if (gameLogic_ == nullptr) {
        return;
    }
    for (const auto& h : gameLogic_->cardsOnDeck) {
        if (h && h->kind == CardKind::RandomEvent) {
            anim = h->anim;
            break;
        }
    }
}

void RandomEventFlip::OnStateEnter() {
    if (anim == nullptr || isRun) {
        return;
    }
    isRun = true;
    // A card that has already spun itself has used this trigger, and is not turned again.
    if (!anim->WasTriggered(flipTrigger)) {
        anim->SetTrigger(flipTrigger);
    }
}

}  // namespace game
