/*
 * Keeps the one flag that tells a resumable game from a new start; both writers set it first and
 * then request the checkpoint, so the file carries the new value.
 */
#include "game/persistence/SavedGame.h"

#include "engine/stores/SaveStore.h"
#include "game/persistence/StoreAccess.h"

namespace game {

bool SavedGame::IsNewGame(const engine::SaveStore& saves, bool fallback) {
    return StoreAccess::Read(saves, keys::isNewGame, fallback);
}

void SavedGame::MarkInPlay(engine::SaveStore& saves) {
    StoreAccess::Write(saves, keys::isNewGame, false);
    saves.RequestCheckpoint();
}

void SavedGame::MarkEnded(engine::SaveStore& saves) {
    StoreAccess::Write(saves, keys::isNewGame, true);
    saves.RequestCheckpoint();
}

}  // namespace game
