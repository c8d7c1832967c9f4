/*
 * Reports a basket to the game when something enters the hoop, sets off the sparks, and then
 * ignores further entries while isScore is set. OnUpdate counts the delay down and arms the hoop
 * again.
 */
#include "game/minigames/BasketHoop.h"

#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/physics/ParticleBurst.h"
#include "game/minigames/HoopShoot.h"

namespace game {

void BasketHoop::VisitFields(engine::FieldVisitor& v) {
    v.Field("scoreDelay", scoreDelay);
    v.Field("delayTimer", delayTimer);
    v.Field("isScore", isScore);
}

void BasketHoop::OnCreate() {
    if (!game) {
        game = GetEntity().GetComponentInParent<HoopShoot>();
    }
    if (hoopFX && hoopFX->IsActiveSelf()) {
        hoopFX->SetActive(false);
    }
}

void BasketHoop::OnActivate() {
    delayTimer = scoreDelay;
    isScore = false;
}

void BasketHoop::OnUpdate() {
    if (!isScore) {
        return;
    }
    // With the default delay and frames of 0.02 seconds the timer goes 0.03, 0.01, -0.01, so the
    // third frame rearms the hoop.
    delayTimer -= GetScene().Clock().DeltaTime();
    if (delayTimer <= 0.0f) {
        isScore = false;
        delayTimer = scoreDelay;
    } else {
        // Asks for another frame so that the countdown goes on even if nothing else needs drawing.
        GetScene().RequestFrame();
    }
}

void BasketHoop::OnTriggerEnter(const engine::Collision& c) {
    (void)c;
    if (isScore) {
        return;
    }
    isScore = true;
    if (game) {
        game->HoopScored();
    }
    if (hoopFX) {
        hoopFX->SetActive(true);
        if (auto* burst = hoopFX->GetComponent<engine::ParticleBurst>()) {
            burst->Emit(burstSparks, hoopFX->Position(), 1.5f, 4.0f, 0.8f, burstColour);
        }
    }
}

}  // namespace game
