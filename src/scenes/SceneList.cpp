/*
 * Ties each scene's name to the function that builds it, in the order the scene list is to have.
 */
#include "scenes/SceneList.h"

#include "engine/core/Runtime.h"
#include "scenes/cutscene/CutsceneCasinoScene.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/opening/OpeningScene.h"
#include "scenes/showcase/ShowcaseScene.h"
#include "scenes/splash/SplashScene.h"

namespace scenes {

void RegisterScenes(engine::Runtime& runtime, const game::ContentLibrary& library) {
    runtime.RegisterScene(SplashScene::kName, SplashScene::Build);
    runtime.RegisterScene(OpeningScene::kName, OpeningScene::Build);
    runtime.RegisterScene(CutsceneCasinoScene::kName, CutsceneCasinoScene::Build);
    // This builder takes the content library as well, so the lambda holds a reference to it, as
    // the main game's does below. The library must outlive the last build of either scene.
    runtime.RegisterScene(MenuScene::kName,
                          [&library](engine::Scene& scene) { MenuScene::Build(scene, library); });
    runtime.RegisterScene(MainGameScene::kName, [&library](engine::Scene& scene) {
        MainGameScene::Build(scene, library);
    });
    runtime.RegisterScene(ShowcaseScene::kName, ShowcaseScene::Build);
}

}  // namespace scenes
