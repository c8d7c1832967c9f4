#include "scenes/SceneList.h"

#include "engine/core/Runtime.h"
#include "scenes/showcase/ShowcaseScene.h"

namespace scenes {

void RegisterScenes(engine::Runtime& runtime) {
    runtime.RegisterScene(ShowcaseScene::kName, ShowcaseScene::Build);
}

}  // namespace scenes
