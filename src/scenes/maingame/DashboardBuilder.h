#pragma once

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace scenes {

// The dashboard tab of the main game: builds the firm's dashboard (UI_DashboardCanvas with its
// read-outs, the pie of portfolio against cash and the history chart over a grid) on `screen`,
// the dashboard tab's screen, and makes `marketTable` (already built on the same screen) a
// panel the dashboard opens with its "Markets" button and that closes back to it.
void BuildDashboard(engine::Scene& scene, engine::Entity& screen, engine::Entity& marketTable);

}  // namespace scenes
