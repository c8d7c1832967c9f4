#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The firm's origin story, told once to a new player: nine screens from a wet Soho night to a
// fixed fruit machine, a £50,000 win, the firm's name and the front page about it, then on to
// the title menu.
class CutsceneCasinoScene {
public:
    static constexpr const char* kName = "CutsceneCasino";

    static void Build(engine::Scene& scene);
};

}  // namespace scenes
