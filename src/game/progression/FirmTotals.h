#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class SaveArchive;

// The player's lifetime figures as the save store keeps them, each under its own key. The
// statistics manager adds every finished game to them; the statistics panel holds a copy of its
// own, read back each time it opens.
struct FirmTotals {
    int gamesPlayed = 0;
    float cashMadeTotal = 0.0f;
    float cashInvestedTotal = 0.0f;
    int exitsTotal = 0;
    int turnsTotal = 0;
    int highestLevel = 0;
    int gamesWon = 0;
    int cashGamesWon = 0;
    int exitGamesWon = 0;
    int turnGamesWon = 0;

    // Reads every total back; one the store does not have keeps its value.
    void LoadTotals(engine::Scene& scene);
    // The totals under their save keys. The wins are counted by the end screen, so they are
    // read and shown here but never written.
    void PersistTotals(SaveArchive& a);
};

}  // namespace game
