#include "game/progression/FirmTotals.h"

#include "engine/fields/FieldVisitor.h"
#include "engine/stores/SaveStore.h"

namespace game {

void FirmTotals::LoadTotals(const engine::SaveStore& saves) {
    gamesPlayed = saves.LoadInt("GamesPlayed", gamesPlayed);
    cashMadeTotal = saves.LoadFloat("TotalCashMade", cashMadeTotal);
    cashInvestedTotal = saves.LoadFloat("TotalCashInvested", cashInvestedTotal);
    exitsTotal = saves.LoadInt("TotalExits", exitsTotal);
    turnsTotal = saves.LoadInt("TotalTurns", turnsTotal);
    highestLevel = saves.LoadInt("HighestLevel", highestLevel);
    gamesWon = saves.LoadInt("GamesWon", gamesWon);
    cashGamesWon = saves.LoadInt("CashGamesWon", cashGamesWon);
    exitGamesWon = saves.LoadInt("ExitGamesWon", exitGamesWon);
    turnGamesWon = saves.LoadInt("TurnGamesWon", turnGamesWon);
}

void FirmTotals::VisitTotals(engine::FieldVisitor& v) {
    v.Field("gamesPlayed", gamesPlayed);
    v.Field("cashMadeTotal", cashMadeTotal);
    v.Field("cashInvestedTotal", cashInvestedTotal);
    v.Field("exitsTotal", exitsTotal);
    v.Field("turnsTotal", turnsTotal);
    v.Field("highestLevel", highestLevel);
    v.Field("gamesWon", gamesWon);
    v.Field("cashGamesWon", cashGamesWon);
    v.Field("exitGamesWon", exitGamesWon);
    v.Field("turnGamesWon", turnGamesWon);
}

}  // namespace game
