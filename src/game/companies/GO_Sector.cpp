/*
 * Moves one market's size by random factors, turn by turn, with doubling and halving on demand.
 * The limits are applied at different times: Boom and Bust clamp at once, while a turn may end
 * outside them and leaves the next turn to restart near the limit.
 */
#include "game/companies/GO_Sector.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"

namespace game {

void GO_Sector::VisitFields(engine::FieldVisitor& v) {
    v.Entities("attachedTheories", attachedTheories);
    v.Field("stringTheories", stringTheories);
    v.Field("sectorName", sectorName);
    v.Field("growth", growth);
    v.Field("turns", turns);
    v.Field("marketSize", marketSize);
    v.Field("turnValue", turnValue);
}

void GO_Sector::OnStart() {
    // Play starts from a market that has already moved for a few turns.
    sectorName = GetEntity().Name();
    marketSize = static_cast<float>(GetScene().Random().RangeInclusive(1, 299));
    // These steps count as turns, so they raise turns by 5.
    for (int i = 0; i < warmUpSteps; ++i) {
        ProgressTurn();
    }
}

void GO_Sector::ProgressTurn() {
    engine::RandomSource& random = GetScene().Random();
    ++turns;
    if (marketSize <= marketFloor) {
        marketSize = random.Range(1.05f, 1.3f);
    } else if (marketSize < marketCap) {
        marketSize *= random.Range(0.7f, 1.3f);
    } else {
        // Works from 300 and not the present size, so growth past the cap cannot compound: 380
        // gives 210 to 390.
        marketSize = marketCap * random.Range(0.7f, 1.3f);
    }
}

void GO_Sector::Boom() {
    marketSize *= 2.0f;
    if (marketSize > marketCap) {
        marketSize = marketCap;
    }
}

void GO_Sector::Bust() {
    marketSize *= 0.5f;
    if (marketSize < marketFloor) {
        marketSize = marketFloor;
    }
}

}  // namespace game
