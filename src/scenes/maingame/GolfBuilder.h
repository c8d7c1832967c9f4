#pragma once

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace scenes {

// Builds "Golf", the golf flotation game (inactive until the IPO host plays it), as a root of
// the scene: a side-on putting course in the world at the flotation area (where the hoop
// shoot's court is too; only the game being played is active), with four holes in pits along
// the ground, their flags, the ball and its aiming line, and the read-outs, the give-up and
// reset buttons and the result on a screen canvas. Returns the game's root for the IPO host's
// list.
engine::Entity& BuildGolfCourse(engine::Scene& scene);

}  // namespace scenes
