#include "game/persistence/NewGame.h"

#include "engine/core/Runtime.h"
#include "game/persistence/SavedGame.h"
#include "game/persistence/StoreAccess.h"

namespace game {

void NewGame::Begin(engine::SaveStore& saves) {
    SavedGame::MarkEnded(saves);
    StoreAccess::Write(saves, keys::GamesPlayed,
                       StoreAccess::Read(saves, keys::GamesPlayed, 0) + 1);
}

void NewGame::Start(engine::Runtime& runtime, const std::string& gameScene) {
    Begin(runtime.Saves());
    runtime.LoadScene(gameScene);
}

}  // namespace game
