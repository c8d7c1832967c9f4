#pragma once

#include "engine/core/Component.h"
#include "game/progression/FirmTotals.h"

namespace game {

class SaveArchive;

// The player's lifetime figures across all games: every finished game is added to the totals
// once, however many times it ends (a loss, an advert continue and a second end count the
// latest figures only).
class FirmStats : public engine::Component, public FirmTotals {
public:
    // What the game being played has already added to the totals.
    float cashMade = 0.0f;
    float cashInvested = 0.0f;
    int exits = 0;
    int turns = 0;
    int gameOverIndex = 0;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void GameOver(float CashMade, float CashInvested, int Exits, int Turns, int InvestorLevel);
    void LoadStats();
    void SaveStats();
    // The totals and what this game has added to them, under their save keys.
    void Persist(SaveArchive& a);

protected:
    void OnStart() override;

private:
    void PersistGame(SaveArchive& a);
};

}  // namespace game
