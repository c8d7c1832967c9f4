#pragma once

namespace engine {
class Scene;
}

namespace game {
class ContentLibrary;
}

namespace scenes {

// The title menu: the animated title over a row of tabs, each showing one panel: home (the
// clock, rating, feedback and sharing), the firm's name, the card backs, the settings, play
// (new game, or resume with the resume card, then a quotation while the game loads) and a
// fruit machine to pass the time.
class MenuScene {
public:
    static constexpr const char* kName = "Menu";

    // The library must outlive the scene.
    static void Build(engine::Scene& scene, const game::ContentLibrary& library);
};

}  // namespace scenes
