#pragma once

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class ExitGame;
}

namespace scenes {

// The exit gauge's panel under `canvasRoot` (the screen canvas root at (0, 0)), hidden until a
// deck view opens it: the company and its value, the gauge beside its five zones, the prize,
// and the play and close buttons. The scene sets the deck view that opens it.
game::ExitGame& BuildExitGauge(engine::Scene& scene, engine::Entity& canvasRoot);

}  // namespace scenes
