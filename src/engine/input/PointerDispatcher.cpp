/*
 * Finds the top-most entity under the pointer and tells its components when the pointer enters,
 * leaves, presses or releases. HitTest gathers candidates from the active hierarchy, sorts them in
 * draw order and tests them from the top down. Dispatch compares the result with the entity
 * hovered before and sends the difference. Between frames the hovered and pressed entities are
 * kept as handles, which are resolved again at each use because callbacks may destroy entities.
 */
#include "engine/input/PointerDispatcher.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/HitArea.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

namespace engine {

namespace {

struct Candidate {
    Entity* entity;
    int layer;  // 0 world, 1 screen
    int order;  // sortingOrder or canvas sortOrder
    int sequence;
};

// Visits a parent before its children and siblings in order, so a higher sequence means drawn
// later. An inactive or destroyed entity hides everything below it. The canvas settings are passed
// by value: a canvas covers its own entity and its descendants, and an inner canvas replaces the
// outer one's settings without affecting siblings.
void Collect(Entity& e, int canvasOrder, bool inScreenCanvas, std::vector<Candidate>& out,
             int& sequence) {
    if (!e.IsActiveSelf() || e.IsDestroyed()) {
        return;
    }
    const Component* target = nullptr;
    for (const auto& c : e.Components()) {
        if (!c->IsEnabled()) {
            continue;
        }
        const PointerRole role = c->GetPointerRole();
        if (role == PointerRole::Canvas) {
            const auto& canvas = static_cast<const Canvas&>(*c);
            inScreenCanvas = canvas.isScreenSpace;
            canvasOrder = canvas.sortOrder;
        } else if (role != PointerRole::None && target == nullptr) {
            // The first enabled component with a role other than Canvas stands for the entity,
            // which is therefore listed once at most. The loop goes on, since a canvas may come
            // later in the list.
            target = c.get();
        }
    }
    if (target != nullptr) {
        if (target->GetPointerRole() == PointerRole::HitArea) {
            // A hit area belongs to the world and uses its own sortingOrder, even below a screen
            // canvas.
            out.push_back({&e, 0, static_cast<const HitArea&>(*target).sortingOrder, sequence++});
        } else {
            out.push_back({&e, inScreenCanvas ? 1 : 0, canvasOrder, sequence++});
        }
    }
    for (const auto& child : e.Children()) {
        Collect(*child, canvasOrder, inScreenCanvas, out, sequence);
    }
}

// Screen candidates are tested in canvas coordinates and need no camera. World candidates are
// tested in world units, so without a main camera none of them can be hit.
bool Contains(Entity& e, int layer, Vec2 screen, const Input& input, const Camera* camera) {
    if (layer == 1) {
        const Widget* w = e.GetComponent<Widget>();
        return w && w->WorldRect().Contains(input.ScreenToCanvas(screen));
    }
    if (!camera) {
        return false;
    }
    const Vec2 world = input.ScreenToWorld(screen, *camera);
    if (const HitArea* hit = e.GetComponent<HitArea>()) {
        return hit->Contains(world);
    }
    const Widget* w = e.GetComponent<Widget>();
    return w && w->WorldRect().Contains(world);
}

void Send(Entity* e, void (Component::*callback)()) {
    if (!e) {
        return;
    }
    // A callback may add components or destroy the entity; walk a snapshot.
    std::vector<Handle<Component>> targets;
    for (const auto& c : e->Components()) {
        targets.push_back(c->GetHandle());
    }
    for (auto& h : targets) {
        // Resolved again just before the call, so a component that an earlier callback removed or
        // disabled is passed over.
        if (Component* c = h.Get(); c && c->IsEnabled()) {
            (c->*callback)();
        }
    }
}

}  // namespace

Camera* PointerDispatcher::MainCamera(const Scene& scene) {
    // When several cameras qualify, the first one found wins.
    for (Camera* cam : scene.FindAll<Camera>()) {
        if (cam->isMain && cam->IsActiveAndEnabled()) {
            return cam;
        }
    }
    return nullptr;
}

Vec2 PointerDispatcher::PointerWorld(const Scene& scene) {
    const Input& input = scene.GetInput();
    const Camera* camera = MainCamera(scene);
    return camera ? input.ScreenToWorld(input.PointerPosition(), *camera) : Vec2{};
}

Entity* PointerDispatcher::HitTest(Scene& scene, Vec2 screen, bool* isWidget) {
    std::vector<Candidate> candidates;
    int sequence = 0;
    for (const auto& root : scene.Roots()) {
        Collect(*root, 0, false, candidates, sequence);
    }
    // Ascending order puts the top-most last. Layer is compared first, so a screen widget of order
    // 0 still lies above a hit area of order 50.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         if (a.layer != b.layer) {
                             return a.layer < b.layer;
                         }
                         if (a.order != b.order) {
                             return a.order < b.order;
                         }
                         return a.sequence < b.sequence;
                     });
    const Input& input = scene.GetInput();
    const Camera* camera = MainCamera(scene);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (Contains(*it->entity, it->layer, screen, input, camera)) {
            if (isWidget) {
                *isWidget = it->layer == 1;
            }
            return it->entity;
        }
    }
    if (isWidget) {
        *isWidget = false;
    }
    return nullptr;
}

void PointerDispatcher::Dispatch(Scene& scene) {
    const Input& input = scene.GetInput();
    // A pointer at rest over a still table hits the same thing frame after frame: look again
    // at once when it moves, presses, is held or loses its target, and a few times a second
    // otherwise, for things that slide in under it.
    const Vec2 pointer = input.PointerPosition();
    const Entity* was = hovered_.Get();
    const bool hasLostTarget =
        was != nullptr && (was->IsDestroyed() || !was->IsActiveInHierarchy());
    const bool isBusy = input.GetPointerDown() || input.GetPointerUp() || input.GetPointer() ||
                        !(pointer == lastPointer_) || hasLostTarget || !hasLooked_;
    // While nothing happens, five calls return here and the sixth looks again. A busy frame leaves
    // the counter alone here and resets it below.
    if (!isBusy && ++idleFrames_ < kIdleRefreshFrames) {
        return;
    }
    idleFrames_ = 0;
    lastPointer_ = pointer;
    hasLooked_ = true;
    bool isWidget = false;
    Entity* over = HitTest(scene, pointer, &isWidget);
    isOverWidget_ = over != nullptr && isWidget;
    if (over != hovered_.Get()) {
        Send(hovered_.Get(), &Component::OnPointerExit);
        // Replaced between the two sends, so a callback for entering already sees the new entity
        // as Hovered().
        hovered_ = over ? over->GetHandle() : Handle<Entity>();
        Send(over, &Component::OnPointerEnter);
    }
    if (input.GetPointerDown()) {
        // Taken after the hover update, so a press goes to what is under the pointer in this
        // frame.
        pressed_ = hovered_;
        Send(pressed_.Get(), &Component::OnPointerDown);
    }
    if (input.GetPointerUp()) {
        // The release goes to the entity that was pressed, even if the pointer has since left it.
        // The handle is cleared first, so Pressed() is already null inside the callback.
        Entity* released = pressed_.Get();
        pressed_ = Handle<Entity>();
        Send(released, &Component::OnPointerUp);
    }
}

}  // namespace engine
