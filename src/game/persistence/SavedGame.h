#pragma once

namespace engine {
class SaveStore;
}  // namespace engine

namespace game {

// Whether the save store holds a game to resume, and the moments that change it. A new game
// deletes nothing: the save says "new game", and every manager that reads it starts from its
// designed values instead of loading. These are the only writers of the flag.
class SavedGame {
public:
    // True when the next start is a new firm; `fallback` when the store has never said (a first
    // run). The turn cycle and the statistics read it with true, the firm and the boosts with
    // their own field.
    static bool IsNewGame(const engine::SaveStore& saves, bool fallback);
    // The game can be resumed: its first turn has been played, or an advert carried it on.
    // Both moments ask for a checkpoint, so the file follows at the end of the frame.
    static void MarkInPlay(engine::SaveStore& saves);
    // The game is over (lost, won, or given up for a new one): it is no longer resumed.
    static void MarkEnded(engine::SaveStore& saves);
};

}  // namespace game
