#pragma once

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class BoardGame;
class ContentLibrary;
}  // namespace game

namespace scenes {

// The gauntlet: the "BoardGame" manager with the library's gauntlet cards, its board under
// `canvasRoot` (the meters, the count, the value and the two choice buttons beside the card),
// its loading screen, the card template and the card's two world places (where it comes from,
// below the table, and where it rests). The scene sets what the table hides during a game.
game::BoardGame& BuildGauntlet(engine::Scene& scene, engine::Entity& canvasRoot,
                               const game::ContentLibrary& library);

}  // namespace scenes
