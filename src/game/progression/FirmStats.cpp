#include "game/progression/FirmStats.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "game/persistence/SaveArchive.h"
#include "game/persistence/SavedGame.h"

namespace game {

void FirmStats::VisitFields(engine::FieldVisitor& v) {
    SaveArchive shown = SaveArchive::Showing(v);
    Persist(shown);
    v.Field("gameOverIndex", gameOverIndex);
}

void FirmStats::Persist(SaveArchive& a) {
    PersistTotals(a);
    PersistGame(a);
}

// What the game being played has added to the lifetime totals so far. It is kept with the saved
// game, so a game that ended, was carried on after an advert and was then resumed on another day
// replaces its earlier figures instead of adding them twice.
void FirmStats::PersistGame(SaveArchive& a) {
    a.Field(keys::StatsGameCashMade, "cashMade", cashMade);
    a.Field(keys::StatsGameCashInvested, "cashInvested", cashInvested);
    a.Field(keys::StatsGameExits, "exits", exits);
    a.Field(keys::StatsGameTurns, "turns", turns);
}

void FirmStats::OnStart() {
    LoadStats();
}

void FirmStats::LoadStats() {
    engine::Scene& scene = GetScene();
    LoadTotals(scene);
    // A new game has added nothing yet, and a later resume of it must not find the figures of
    // the game before; a resumed game may have ended already.
    if (SavedGame::IsNewGame(scene.Saves(), true)) {
        cashMade = 0.0f;
        cashInvested = 0.0f;
        exits = 0;
        turns = 0;
        SaveArchive saving = SaveArchive::Saving(scene.Saves());
        PersistGame(saving);
        return;
    }
    SaveArchive loading = SaveArchive::Loading(scene);
    PersistGame(loading);
}

void FirmStats::GameOver(float CashMade, float CashInvested, int Exits, int Turns,
                         int InvestorLevel) {
    ++gameOverIndex;
    // The first report of a game adds it; every later one swaps the game's earlier figures for
    // its latest. With nothing added yet both come to the same sum.
    cashMadeTotal += CashMade - cashMade;
    cashInvestedTotal += CashInvested - cashInvested;
    exitsTotal += Exits - exits;
    turnsTotal += Turns - turns;
    cashMade = CashMade;
    cashInvested = CashInvested;
    exits = Exits;
    turns = Turns;
    highestLevel = std::max(highestLevel, InvestorLevel);
    SaveStats();
}

void FirmStats::SaveStats() {
    SaveArchive saving = SaveArchive::Saving(GetScene().Saves());
    Persist(saving);
}

}  // namespace game
