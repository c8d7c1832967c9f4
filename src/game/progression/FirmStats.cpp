#include "game/progression/FirmStats.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/stores/SaveStore.h"

namespace game {
namespace {

// What the game being played has added to the lifetime totals so far. It is kept with the saved
// game, so a game that ended, was carried on after an advert and was then resumed on another day
// replaces its earlier figures instead of adding them twice.
constexpr const char* kAddedCashMade = "StatsGameCashMade";
constexpr const char* kAddedCashInvested = "StatsGameCashInvested";
constexpr const char* kAddedExits = "StatsGameExits";
constexpr const char* kAddedTurns = "StatsGameTurns";

}  // namespace

void FirmStats::VisitFields(engine::FieldVisitor& v) {
    VisitTotals(v);
    v.Field("cashMade", cashMade);
    v.Field("cashInvested", cashInvested);
    v.Field("exits", exits);
    v.Field("turns", turns);
    v.Field("gameOverIndex", gameOverIndex);
}

void FirmStats::OnStart() {
    LoadStats();
}

void FirmStats::LoadStats() {
    engine::SaveStore& saves = GetScene().Saves();
    LoadTotals(saves);
    // A new game has added nothing yet, and a later resume of it must not find the figures of
    // the game before; a resumed game may have ended already.
    if (saves.LoadFlag("isNewGame", true)) {
        saves.SaveFloat(kAddedCashMade, 0.0f);
        saves.SaveFloat(kAddedCashInvested, 0.0f);
        saves.SaveInt(kAddedExits, 0);
        saves.SaveInt(kAddedTurns, 0);
        return;
    }
    cashMade = saves.LoadFloat(kAddedCashMade, cashMade);
    cashInvested = saves.LoadFloat(kAddedCashInvested, cashInvested);
    exits = saves.LoadInt(kAddedExits, exits);
    turns = saves.LoadInt(kAddedTurns, turns);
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
    engine::SaveStore& saves = GetScene().Saves();
    saves.SaveInt("GamesPlayed", gamesPlayed);
    saves.SaveFloat("TotalCashMade", cashMadeTotal);
    saves.SaveFloat("TotalCashInvested", cashInvestedTotal);
    saves.SaveInt("TotalExits", exitsTotal);
    saves.SaveInt("TotalTurns", turnsTotal);
    saves.SaveInt("HighestLevel", highestLevel);
    saves.SaveFloat(kAddedCashMade, cashMade);
    saves.SaveFloat(kAddedCashInvested, cashInvested);
    saves.SaveInt(kAddedExits, exits);
    saves.SaveInt(kAddedTurns, turns);
}

}  // namespace game
