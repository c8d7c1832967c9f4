#pragma once

namespace engine {

class Scene;

// The scene's 2D physics, stepped at a fixed rate from the frame loop.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    void Step(Scene& scene, float dt);
};

}  // namespace engine
