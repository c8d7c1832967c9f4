#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The splash screen, first in the scene list: the game's mark on the felt for a few seconds,
// then the opening screen, with nothing to press.
class SplashScene {
public:
    static constexpr const char* kName = "Splash";

    static void Build(engine::Scene& scene);
};

}  // namespace scenes
