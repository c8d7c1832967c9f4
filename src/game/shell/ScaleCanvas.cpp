#include "game/shell/ScaleCanvas.h"

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerDispatcher.h"

namespace game {

void ScaleCanvas::OnCreate() {
    // Without a camera the view keeps the game's own 16:9.
    const engine::Camera* camera = engine::PointerDispatcher::MainCamera(GetScene());
    const engine::Vec2 view = camera ? camera->VisibleSize() : engine::Vec2{16.0f, 9.0f};
    engine::Entity& e = GetEntity();
    e.size.x = e.size.y * view.x / view.y;
}

}  // namespace game
