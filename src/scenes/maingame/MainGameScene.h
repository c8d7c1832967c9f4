#pragma once

namespace engine {
class Scene;
}

namespace game {
class ContentLibrary;
}

namespace scenes {

// The main game: the table with its four pitch slots and the deal place, the firm's read-outs,
// the pitch deck and the investment slider, the notices, the flotation games, the end screens,
// and the navigation bar whose tabs switch between the dashboard, the main table and the
// portfolio.
class MainGameScene {
public:
    static constexpr const char* kName = "MainGame";

    // The library must outlive the scene.
    static void Build(engine::Scene& scene, const game::ContentLibrary& library);
};

}  // namespace scenes
