#pragma once

namespace engine {
class Runtime;
}

namespace game {
class ContentLibrary;
}

namespace scenes {

// Fills the runtime's scene list, in order: the splash (position 0, where the game starts), the
// opening screen (1), the casino story, the title menu and the main game; "Showcase" (the UI
// kit) always comes last, so it is reached with --scene Showcase or the driver's
// "scene Showcase". The casino story's last screen leads on to the next scene, the menu.
void RegisterScenes(engine::Runtime& runtime, const game::ContentLibrary& library);

}  // namespace scenes
