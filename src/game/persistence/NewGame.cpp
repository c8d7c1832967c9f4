/*
 * Prepares and loads a new game in a fixed order: the old save is ended and the game counted, the
 * random source is replaced, and then the scene load is requested, so the scene starts on the new
 * seed.
 */
#include "game/persistence/NewGame.h"

#include <cstdint>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/random/SeededRandom.h"
#include "game/persistence/SavedGame.h"
#include "game/persistence/StoreAccess.h"
#include "game/progression/RunCode.h"

namespace game {

void NewGame::Begin(engine::SaveStore& saves) {
    SavedGame::MarkEnded(saves);
    StoreAccess::Write(saves, keys::GamesPlayed,
                       StoreAccess::Read(saves, keys::GamesPlayed, 0) + 1);
}

void NewGame::Reseed(engine::Runtime& runtime) {
    engine::RandomSource& random = runtime.Random();
    const auto high = static_cast<std::uint64_t>(random.Range(0, 1 << 30));
    const auto low = static_cast<std::uint64_t>(random.Range(0, 1 << 30));
    // Packs both draws into one number: high 1 and low 5 give 1073741829.
    const std::uint64_t seed = high << 30 | low;
    runtime.SetRandom(std::make_unique<engine::SeededRandom>(seed));
    engine::Services services = runtime.GetServices();
    RunCode code;
    std::string error;
    // A run code that does not parse stays as it was, though the new random source is already in
    // place.
    if (RunCode::Parse(services.runCode, code, error)) {
        code.seed = seed;
        services.runCode = code.Text();
        runtime.SetServices(services);
    }
}

void NewGame::Start(engine::Runtime& runtime, const std::string& gameScene) {
    Begin(runtime.Saves());
    Reseed(runtime);
    runtime.LoadScene(gameScene);
}

}  // namespace game
