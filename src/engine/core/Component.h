#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Entity;
class Scene;
class FieldVisitor;
struct Collision;

// A behaviour attached to an entity. The callbacks mirror the game's lifecycle words: on
// creation, on activation, on deactivation, before the first frame, every frame, after every
// frame's updates, app paused or resumed, app quitting, on destruction.
// What the pointer needs to know of a component while it looks for its target every frame,
// answered without a cast: a canvas, a world hit area, or a widget that stops the pointer.
enum class PointerRole { None, Canvas, HitArea, Widget };

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Entity& GetEntity() const { return *entity_; }
    Scene& GetScene() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an entity that is active in the hierarchy and not torn down.
    bool IsActiveAndEnabled() const;

    // Starts a delayed routine owned by this component; it ends when the entity is destroyed.
    void StartRoutine(Routine routine);

    // The class name without its namespace ("GameLogic"), used as the key of state dumps and
    // saved component state.
    std::string TypeName() const;
    // A manager exists once in a scene, and the headless driver prints its fields.
    virtual bool IsManager() const { return false; }
    virtual void VisitFields(FieldVisitor& visitor);
    virtual PointerRole GetPointerRole() const { return PointerRole::None; }

    template <class T = Component>
    Handle<T> GetHandle() {
        return Handle<T>(dynamic_cast<T*>(this), life_);
    }
    std::weak_ptr<const void> Life() const { return life_; }

protected:
    // Peers, looked up by type. A peer the component cannot work without is required, and is
    // looked up once, on creation: a missing one is reported with this component's class and the
    // scene's name (Scene::MissingPeers), and null comes back for the component to guard. A peer
    // that may be absent is found as optional, with a comment at the call saying why it may be.
    // Both are defined in Scene.h, which every caller includes to name its peers.
    template <class T>
    T* Require();
    template <class T>
    T* FindOptional() const;

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppQuit() {}
    // The game is about to be written as one checkpoint: a component that keeps a share of the
    // save writes it now, every share from the same moment (see Runtime::Checkpoint).
    virtual void OnCheckpoint() {}
    virtual void OnDestroy() {}

public:
    // Pointer and physics callbacks, sent by the scene to the components of the entity hit.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnCollisionEnter(const Collision& c) { (void)c; }
    virtual void OnCollisionStay(const Collision& c) { (void)c; }
    virtual void OnCollisionExit(const Collision& c) { (void)c; }
    virtual void OnTriggerEnter(const Collision& c) { (void)c; }
    virtual void OnTriggerStay(const Collision& c) { (void)c; }
    virtual void OnTriggerExit(const Collision& c) { (void)c; }

private:
    friend class Entity;
    friend class Scene;

    Entity* entity_ = nullptr;
    std::shared_ptr<const void> life_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool activeNotified_ = false;  // OnActivate sent and OnDeactivate not yet
    std::size_t registryIndex_ = 0;
    mutable std::string typeName_;  // worked out on first use: saves and dumps ask often
};

// A class name without its namespace ("GameLogic"), as TypeName gives it for a component.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
