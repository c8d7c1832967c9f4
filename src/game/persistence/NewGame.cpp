#include "game/persistence/NewGame.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/random/SeededRandom.h"
#include "game/persistence/SavedGame.h"
#include "game/persistence/StoreAccess.h"
#include "game/progression/RunCode.h"

namespace game {

void NewGame::Start(engine::Runtime& runtime, const std::string& gameScene) {
    engine::SaveStore& saves = runtime.Saves();
    SavedGame::MarkEnded(saves);
    StoreAccess::Write(saves, keys::GamesPlayed,
                       StoreAccess::Read(saves, keys::GamesPlayed, 0) + 1);
    // The new firm is dealt from a seed of its own, so that its run code starts this game.
    engine::RandomSource& random = runtime.Random();
    const auto high = static_cast<std::uint64_t>(random.Range(0, 1 << 30));
    const auto low = static_cast<std::uint64_t>(random.Range(0, 1 << 30));
    const std::uint64_t seed = high << 30 | low;
    runtime.SetRandom(std::make_unique<engine::SeededRandom>(seed));
    engine::Services services = runtime.GetServices();
    RunCode code;
    std::string error;
    if (RunCode::Parse(services.runCode, code, error)) {
        code.seed = seed;
        services.runCode = code.Text();
        runtime.SetServices(services);
    }
    runtime.LoadScene(gameScene);
}

}  // namespace game
