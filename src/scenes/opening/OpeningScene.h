#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The opening screen, second in the scene list: the game's title over the table and one
// button, which sends a new player to the casino story and everyone else to the title menu.
class OpeningScene {
public:
    static constexpr const char* kName = "Opening";

    static void Build(engine::Scene& scene);
};

}  // namespace scenes
