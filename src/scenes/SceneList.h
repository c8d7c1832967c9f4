#pragma once

namespace engine {
class Runtime;
}

namespace game {
class ContentLibrary;
}

namespace scenes {

// Fills the runtime's scene list, in order: position 0 is where the game starts. The game's
// own scenes come first as they are built; "Showcase" (the UI kit) always comes last, so it
// is reached with --scene Showcase or the driver's "scene Showcase".
void RegisterScenes(engine::Runtime& runtime, const game::ContentLibrary& library);

}  // namespace scenes
