#pragma once

#include <string>

#include "scenes/common/SceneLayout.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class FruitMRow;
class LevelLoader;
class Settings;
}  // namespace game

namespace scenes {

// What every scene that leaves for another is built with: the scene flow's LevelLoader, the
// dark overlay it fades in before a load and out when a scene opens, and, when asked for, the
// "are you sure?" dialog whose Yep leaves for `confirmScene`.
struct LevelLoaderDesc {
    float waitTime = 3.0f;
    float animTime = 1.0f;
    // Empty: the scene has no dialog.
    std::string confirmScene{};
    std::string confirmQuestion{};
};

// The pieces of the game's shell that several scenes share.
class ShellPieces {
public:
    // Over every other canvas of a scene.
    static constexpr int overlayLayer = 200;
    static constexpr int dialogLayer = 190;

    // Builds "LevelLoader" with its overlay ("SceneTransition") and, with a confirm scene, the
    // dialog "AreYouSure" with the buttons "Yep" and "Nope".
    static game::LevelLoader& BuildLevelLoader(engine::Scene& scene, const LevelLoaderDesc& desc);

    // The app's one music player: made (as a root that survives scene loads) only when the
    // scene does not already hold the one a previous scene made.
    static void EnsureMusicPlayer(engine::Scene& scene);

    // The settings panel's insides, laid out in `box` of `parent`: the two volume sliders and
    // the full-screen and larger-text switches. Focus orders start at `focusOrder`.
    static game::Settings& BuildSettings(engine::Scene& scene, engine::Entity& parent,
                                         const Box& box, int focusOrder);

    // A fruit machine's cabinet with three reels at `centre` of `parent` (a screen canvas),
    // drawn on canvases of sortOrder `layer` and above. The reels start on Diamond, Crown and
    // Melon. Its "MachineControls" node (over the cabinet's foot) is where a scene puts the
    // machine's buttons and labels.
    struct FruitMachine {
        engine::Entity* root = nullptr;
        engine::Entity* controls = nullptr;
        game::FruitMRow* reels[3] = {};
    };
    static FruitMachine BuildFruitMachine(engine::Scene& scene, engine::Entity& parent,
                                          engine::Vec2 centre, int layer);
};

}  // namespace scenes
