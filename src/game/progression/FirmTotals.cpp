/*
 * Moves the lifetime totals between their fields and the save store; loading and saving share
 * PersistTotals, so the archive's mode decides the direction and one list of keys serves both.
 */
#include "game/progression/FirmTotals.h"

#include "game/persistence/SaveArchive.h"

namespace game {

void FirmTotals::LoadTotals(engine::Scene& scene) {
    SaveArchive loading = SaveArchive::Loading(scene);
    PersistTotals(loading);
}

void FirmTotals::PersistTotals(SaveArchive& a) {
    a.Field(keys::GamesPlayed, "gamesPlayed", gamesPlayed);
    a.Field(keys::TotalCashMade, "cashMadeTotal", cashMadeTotal);
    a.Field(keys::TotalCashInvested, "cashInvestedTotal", cashInvestedTotal);
    a.Field(keys::TotalExits, "exitsTotal", exitsTotal);
    a.Field(keys::TotalTurns, "turnsTotal", turnsTotal);
    a.Field(keys::HighestLevel, "highestLevel", highestLevel);
    // Saving these through Field would put back counts as old as the last load.
    a.ReadOnly(keys::GamesWon, "gamesWon", gamesWon);
    a.ReadOnly(keys::CashGamesWon, "cashGamesWon", cashGamesWon);
    a.ReadOnly(keys::ExitGamesWon, "exitGamesWon", exitGamesWon);
    a.ReadOnly(keys::TurnGamesWon, "turnGamesWon", turnGamesWon);
}

}  // namespace game
