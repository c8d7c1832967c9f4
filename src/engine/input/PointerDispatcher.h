#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"

namespace engine {

class Scene;
class Entity;
class Camera;

// Finds what the pointer is over and sends pointer enter, exit, press and release to it.
//
// Draw order, which the renderer keeps too: the world first (hit areas by sortingOrder, then in
// hierarchy order), then the screen canvases by sortOrder, each in hierarchy order (later
// siblings on top). The pointer hits the top-most target.
class PointerDispatcher {
public:
    void Dispatch(Scene& scene);

    Entity* Hovered() const { return hovered_.Get(); }
    Entity* Pressed() const { return pressed_.Get(); }
    // Whether the pointer is over a visible screen widget that stops it.
    bool IsPointerOverWidget() const { return isOverWidget_; }

    // The entity under a screen point, screen widgets before the world; nullptr if none.
    static Entity* HitTest(Scene& scene, Vec2 screen, bool* isWidget = nullptr);
    static Camera* MainCamera(const Scene& scene);
    // The pointer's place in world units under the main camera; the origin when there is none.
    static Vec2 PointerWorld(const Scene& scene);

private:
    static constexpr int kIdleRefreshFrames = 6;

    Handle<Entity> hovered_;
    Handle<Entity> pressed_;
    bool isOverWidget_ = false;
    bool hasLooked_ = false;
    Vec2 lastPointer_;
    int idleFrames_ = 0;
};

}  // namespace engine
