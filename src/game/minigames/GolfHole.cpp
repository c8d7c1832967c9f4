/*
 * Links a hole's trigger area to the golf game: the ball calls HoleScored after its rest, and the
 * hole passes on its multiplier. Whether the score still counts is decided by GolfMiniGame.
 */
#include "game/minigames/GolfHole.h"

#include "engine/core/Entity.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "game/minigames/GolfMiniGame.h"
#include "game/minigames/HoopShoot.h"

namespace game {

void GolfHole::VisitFields(engine::FieldVisitor& v) {
    v.Field("multiplier", multiplier);
}

void GolfHole::OnCreate() {
    if (!game) {
        game = GetEntity().GetComponentInParent<GolfMiniGame>();
    }
}

void GolfHole::OnActivate() {
    if (flagScore) {
        flagScore->text = HoopShoot::MultiplierString(multiplier) + "x";
    }
}

void GolfHole::HoleScored() {
    if (game) {
        game->HoleScored(multiplier);
    }
}

}  // namespace game
