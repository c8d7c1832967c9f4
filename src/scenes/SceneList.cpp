#include "scenes/SceneList.h"

#include "engine/core/Runtime.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/showcase/ShowcaseScene.h"

namespace scenes {

void RegisterScenes(engine::Runtime& runtime, const game::ContentLibrary& library) {
    runtime.RegisterScene(MainGameScene::kName, [&library](engine::Scene& scene) {
        MainGameScene::Build(scene, library);
    });
    runtime.RegisterScene(ShowcaseScene::kName, ShowcaseScene::Build);
}

}  // namespace scenes
