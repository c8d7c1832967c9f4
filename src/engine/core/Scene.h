#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class Runtime;
class FrameClock;
class Input;
class RandomSource;
class AudioBackend;
class Services;
class SaveStore;
class PreferenceStore;
class PhysicsWorld;
class PointerDispatcher;

class Scene;
// A template is a factory that builds an entity subtree (a card, a company, a table row) under
// the given parent and returns its root.
using Template = std::function<Entity&(Scene& scene, Entity* parent)>;

// The running scene: it owns the entities, runs the frame in its fixed order, keeps the
// delayed routines and the templates, and lets managers find each other by type.
class Scene {
public:
    explicit Scene(Runtime& runtime);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }

    // Entities. Components added while a construction is open (a template or a scene being
    // built) get their creation callbacks when it closes, so that they can find each other.
    Entity& CreateEntity(std::string name, Entity* parent = nullptr);
    void RegisterTemplate(const std::string& name, Template factory);
    bool HasTemplate(const std::string& name) const;
    Entity& Instantiate(const std::string& templateName, Entity* parent = nullptr);
    Entity& Instantiate(const Template& factory, Entity* parent = nullptr);
    // Destroyed at the end of this frame, with its children; handles to it then read destroyed.
    void Destroy(Entity& entity);
    void BeginConstruction();
    void EndConstruction();

    const std::vector<std::unique_ptr<Entity>>& Roots() const { return roots_; }
    Entity* FindEntity(const std::string& name) const;
    // The first component of a type in creation order, and all of them. Both are answered from
    // a list per type that is rebuilt only after components have come or gone, so a lookup
    // every frame costs little.
    template <class T>
    T* Find() const;
    template <class T>
    std::vector<T*> FindAll() const;

    // A peer that `asker` cannot work without: Find's answer, and when the scene has none, a
    // report of who missed what, on standard error and in MissingPeers.
    template <class T>
    T* Require(const Component& asker);
    struct MissingPeer {
        std::string scene;
        std::string component;
        std::string peer;
    };
    // Every report since the runtime started, across scene loads; each names its scene.
    const std::vector<MissingPeer>& MissingPeers() const { return missingPeers_; }

    // Frame steps, called by the runtime in order (see Runtime::StepFrame).
    void Update();
    void ResumeRoutines();
    void LateUpdate();
    void StepPhysics(float dt);
    void TearDownDestroyed();
    void ResumeEndOfFrame();
    void SendAppPause(bool paused);
    void SendAppQuit();
    void SendCheckpoint();

    void StartRoutine(Routine routine, std::weak_ptr<const void> ownerLife);

    // The window sleeps while nothing moves. What changes with time alone (a countdown, a
    // caret's blink, a panel that closes by itself) asks, every frame while it waits, for the
    // game time of the frame at which it next changes; RequestFrame asks for the next frame.
    // The requests hold until the next frame starts.
    void RequestFrameAt(double time);
    void RequestFrame();
    // The earliest time asked for (infinity for none).
    double RequestedFrameTime() const { return requestedFrame_; }
    void ClearFrameRequests();
    bool HasAwakeBodies() const;
    RoutineScheduler& Routines() { return routines_; }

    // The platform the scene runs on.
    Runtime& GetRuntime() const { return runtime_; }
    const FrameClock& Clock() const;
    Input& GetInput() const;
    RandomSource& Random() const;
    AudioBackend& Audio() const;
    Services& GetServices() const;
    SaveStore& Saves() const;
    PreferenceStore& Preferences() const;
    PhysicsWorld& Physics();
    PointerDispatcher& Pointer() { return *pointer_; }

    // The scene loader's side: forget everything but the survivors and start afresh.
    void Unload();
    void SetIdentity(std::string name, int buildIndex);
    // A root entity kept across scene loads (the music player).
    void MarkSurvivor(Entity& root);

    // Bookkeeping used by Entity.
    void Register(Component& component);
    void Unregister(Component& component);
    void InitialiseComponent(Component& component);
    std::size_t ComponentCount() const;
    const std::vector<Component*>& ComponentsInCreationOrder() const { return registry_; }

private:
    void TearDown(Entity& entity);
    void Compact();
    void ReportMissingPeer(const Component& asker, const std::type_info& peer);
    Entity& AdoptRoot(std::unique_ptr<Entity> entity);

    friend class Entity;

    Runtime& runtime_;
    std::string name_;
    int buildIndex_ = -1;
    std::vector<std::unique_ptr<Entity>> roots_;
    std::vector<Component*> registry_;
    std::vector<Component*> pendingInitialise_;
    std::vector<Handle<Entity>> pendingDestroy_;
    std::vector<Entity*> survivors_;
    std::map<std::string, Template> templates_;
    int constructionDepth_ = 0;
    bool registryHasHoles_ = false;
    template <class T>
    const std::vector<T*>& Cached() const;
    struct TypeCache {
        std::uint64_t version = ~std::uint64_t{0};
        std::shared_ptr<void> list;
    };
    std::uint64_t registryVersion_ = 0;
    mutable std::unordered_map<std::type_index, TypeCache> typeCaches_;
    std::vector<MissingPeer> missingPeers_;
    RoutineScheduler routines_;
    double requestedFrame_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<PointerDispatcher> pointer_;
};

template <class T>
const std::vector<T*>& Scene::Cached() const {
    TypeCache& cache = typeCaches_[std::type_index(typeid(T))];
    if (!cache.list) {
        cache.list = std::make_shared<std::vector<T*>>();
    }
    auto& list = *static_cast<std::vector<T*>*>(cache.list.get());
    if (cache.version != registryVersion_) {
        list.clear();
        for (Component* c : registry_) {
            if (auto* t = c ? dynamic_cast<T*>(c) : nullptr) {
                list.push_back(t);
            }
        }
        cache.version = registryVersion_;
    }
    return list;
}

template <class T>
T* Scene::Find() const {
    const std::vector<T*>& list = Cached<T>();
    return list.empty() ? nullptr : list.front();
}

// A copy, so that callers may add or destroy components while they walk it.
template <class T>
std::vector<T*> Scene::FindAll() const {
    return Cached<T>();
}

template <class T>
T* Scene::Require(const Component& asker) {
    T* peer = Find<T>();
    if (peer == nullptr) {
        ReportMissingPeer(asker, typeid(T));
    }
    return peer;
}

template <class T>
T* Component::Require() {
    return GetScene().Require<T>(*this);
}

template <class T>
T* Component::FindOptional() const {
    return GetScene().Find<T>();
}

}  // namespace engine
