// The save loader fed any bytes as save.json: the file is opened (moved aside when damaged),
// every key of the game is read as the kind the game reads it, entity lists are recreated in
// the main game's scene, and the store is written back.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/random/SeededRandom.h"
#include "engine/stores/SaveStore.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentLoader.h"
#include "game/persistence/StoreKeys.h"
#include "scenes/SceneList.h"
#include "scenes/maingame/MainGameScene.h"

namespace {

struct World {
    game::ContentReport report;
    game::ContentLibrary library = game::ContentLoader::LoadFolder(CAPSTAKE_CONTENT_DIR, report);
    engine::Runtime runtime{std::make_unique<engine::SeededRandom>(1), ""};
    std::filesystem::path folder =
        std::filesystem::path("/dev/shm") / ("capstake-save-fuzz-" + std::to_string(::getpid()));

    World() {
        scenes::RegisterScenes(runtime, library);
        runtime.LoadScene(scenes::MainGameScene::kName);
        runtime.ApplyPendingLoad();
        std::filesystem::create_directories(folder);
    }
};

void ReadEveryKey(engine::SaveStore& save, engine::Scene& scene, engine::Entity& holder) {
    for (const game::StoreKeyInfo& info : game::kSaveKeys) {
        const std::string key(info.name);
        switch (info.kind) {
            case game::StoreKind::Flag:
                save.LoadFlag(key, false);
                break;
            case game::StoreKind::Int:
                save.LoadInt(key, 0);
                break;
            case game::StoreKind::Float:
                save.LoadFloat(key, 0.0f);
                break;
            case game::StoreKind::String:
                save.LoadString(key, "");
                break;
            case game::StoreKind::Floats:
                save.LoadFloats(key, {});
                break;
            case game::StoreKind::Record:
                save.LoadRecord(key);
                break;
            case game::StoreKind::Records:
                save.LoadRecords(key);
                break;
            case game::StoreKind::Entities:
                save.LoadEntities(key, scene, &holder);
                break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(world.folder, ec)) {
        std::filesystem::remove(entry.path(), ec);
    }
    const std::filesystem::path path = world.folder / "save.json";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Scene& scene = world.runtime.CurrentScene();
    // Recreated entities wait under an inactive holder, set up by nothing, until they go.
    engine::Entity& holder = scene.CreateEntity("FuzzHolder");
    holder.SetActive(false);
    {
        engine::SaveStore save(path.string());
        ReadEveryKey(save, scene, holder);
        save.SaveInt("Turns", 1);
        save.Flush();
    }
    scene.Destroy(holder);
    scene.TearDownDestroyed();
    return 0;
}
