#pragma once

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace scenes {

// The end screen's timeline page, and on the score sheet the run code with its copy button and
// the button that opens the timeline.
void BuildTimeline(engine::Scene& scene, engine::Entity& overlay, engine::Entity& scorePage);

}  // namespace scenes
