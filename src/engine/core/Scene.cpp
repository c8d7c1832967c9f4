/*
 * Keeps the entity tree, which owns everything under roots_, beside registry_, a flat list of its
 * components in creation order that the frame steps walk by index. A component that goes away
 * leaves a null in registry_, so running walks keep their positions, and Compact closes the gaps
 * once a teardown is over. Creation callbacks wait in pendingInitialise_ while a construction is
 * open. Destroy only marks and queues; TearDownDestroyed later runs the callbacks and frees the
 * entities.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Scene::Scene(Runtime& runtime)
    : runtime_(runtime),
      routines_(runtime.Clock()),
      requestedFrame_(std::numeric_limits<double>::infinity()),
      pointer_(std::make_unique<PointerDispatcher>()) {}

// Routines go first, so that none is still suspended when its owner is torn down. The roots are
// freed only after every one of them has had its callbacks.
Scene::~Scene() {
    routines_.Clear();
    for (auto& root : roots_) {
        TearDown(*root);
    }
    roots_.clear();
}

void Scene::SetIdentity(std::string name, int buildIndex) {
    name_ = std::move(name);
    buildIndex_ = buildIndex;
}

Entity& Scene::AdoptRoot(std::unique_ptr<Entity> entity) {
    roots_.push_back(std::move(entity));
    return *roots_.back();
}

Entity& Scene::CreateEntity(std::string name, Entity* parent) {
    auto entity = std::make_unique<Entity>(*this, std::move(name));
    Entity& e = *entity;
    if (parent) {
        e.parent_ = parent;
        // A child created under an inactive parent starts inactive too, so Register holds back its
        // components' creation callbacks.
        e.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(entity));
    } else {
        AdoptRoot(std::move(entity));
    }
    return e;
}

void Scene::RegisterTemplate(const std::string& name, Template factory) {
    templates_[name] = std::move(factory);
}

bool Scene::HasTemplate(const std::string& name) const {
    return templates_.count(name) > 0;
}

Entity& Scene::Instantiate(const std::string& templateName, Entity* parent) {
    auto it = templates_.find(templateName);
    assert(it != templates_.end() && "no template registered under this name");
    // Reached only where assert is compiled out: the caller then still gets a valid reference, to
    // an empty entity that carries the template's name.
    if (it == templates_.end()) {
        std::fprintf(stderr, "No template named \"%s\"; an empty entity stands in.\n",
                     templateName.c_str());
        return CreateEntity(templateName, parent);
    }
    // Copy: the factory may register further templates while it runs.
    Template factory = it->second;
    Entity& e = Instantiate(factory, parent);
    // For an outermost Instantiate the creation callbacks have already run by now, so they cannot
    // read the template name.
    e.SetTemplateName(templateName);
    return e;
}

Entity& Scene::Instantiate(const Template& factory, Entity* parent) {
    BeginConstruction();
    Entity& e = factory(*this, parent);
    EndConstruction();
    return e;
}

void Scene::BeginConstruction() {
    ++constructionDepth_;
}

void Scene::EndConstruction() {
    assert(constructionDepth_ > 0);
    // Only the outermost close runs the callbacks. A scene builder that instantiates a template
    // takes the depth from 1 to 2 and back to 1, and nothing happens until the builder itself ends
    // and it reaches 0.
    if (--constructionDepth_ > 0) {
        return;
    }
    // Creation callbacks may build more entities; those join the end of this list.
    for (std::size_t i = 0; i < pendingInitialise_.size(); ++i) {
        // A callback that calls Instantiate here closes a construction of its own, and that nested
        // call walks this whole list and clears it; the outer loop then finds size 0 and stops.
        // Entries are null where the component was unregistered meanwhile.
        Component* c = pendingInitialise_[i];
        if (c && c->entity_->IsActiveInHierarchy() && !c->entity_->IsDestroyed()) {
            InitialiseComponent(*c);
        }
    }
    pendingInitialise_.clear();
}

void Scene::Register(Component& component) {
    ++registryVersion_;
    // The stored position lets Unregister find the slot without a search; Compact must keep it up
    // to date.
    component.registryIndex_ = registry_.size();
    registry_.push_back(&component);
    if (constructionDepth_ > 0) {
        pendingInitialise_.push_back(&component);
    } else if (component.entity_->IsActiveInHierarchy()) {
        InitialiseComponent(component);
    }
}

// Runs whichever of OnCreate and OnActivate is still owed, so it can be called again for the same
// component. Each flag is set before its callback, so that a nested call does not repeat it. The
// activation test comes after OnCreate because that callback may disable the component or destroy
// its entity.
void Scene::InitialiseComponent(Component& c) {
    if (constructionDepth_ > 0 && !c.created_) {
        return;  // its turn comes when the construction closes
    }
    if (!c.created_) {
        c.created_ = true;
        c.OnCreate();
    }
    if (c.enabled_ && !c.activeNotified_ && c.entity_->IsActiveInHierarchy() &&
        !c.entity_->IsDestroyed()) {
        c.activeNotified_ = true;
        c.OnActivate();
    }
}

void Scene::Unregister(Component& component) {
    const std::size_t i = component.registryIndex_;
    if (i < registry_.size() && registry_[i] == &component) {
        // A null instead of an erase, because a frame step may be walking the list. The version
        // change makes the type caches rebuild, so that Find does not return the component that
        // has gone.
        registry_[i] = nullptr;
        registryHasHoles_ = true;
        ++registryVersion_;
    }
    for (Component*& p : pendingInitialise_) {
        if (p == &component) {
            p = nullptr;
        }
    }
}

std::size_t Scene::ComponentCount() const {
    return static_cast<std::size_t>(std::count_if(registry_.begin(), registry_.end(),
                                                  [](Component* c) { return c != nullptr; }));
}

// Keeps creation order: A, null, C becomes A, C, and C's index goes from 2 to 1. The version stays
// as it is because the type caches hold no nulls.
void Scene::Compact() {
    if (!registryHasHoles_) {
        return;
    }
    registry_.erase(std::remove(registry_.begin(), registry_.end(), nullptr), registry_.end());
    for (std::size_t i = 0; i < registry_.size(); ++i) {
        registry_[i]->registryIndex_ = i;
    }
    registryHasHoles_ = false;
}

// Roots are tried in order, each with what lies under it, so a match under an earlier root wins
// over a later root of the same name.
Entity* Scene::FindEntity(const std::string& name) const {
    for (const auto& root : roots_) {
        if (root->Name() == name) {
            return root.get();
        }
        if (Entity* found = root->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

void Scene::Destroy(Entity& entity) {
    // Anything under an entity already destroyed is marked as well, so it is not queued a second
    // time; it goes with its ancestor.
    if (entity.destroyRequested_) {
        return;
    }
    pendingDestroy_.push_back(entity.GetHandle());
    // Mark the whole subtree, so that everything under it reads as destroyed at once.
    std::vector<Entity*> stack{&entity};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        e->destroyRequested_ = true;
        for (auto& child : e->children_) {
            stack.push_back(child.get());
        }
    }
}

void Scene::Update() {
    // Taken once, so that components added by these callbacks wait a frame: with a count of 5, one
    // added by OnStart lands at index 5, is reached by neither loop, and starts in the next
    // Update.
    const std::size_t count = registry_.size();
    // Everything that is alive and active gets its first-frame callback before any update.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry_[i];
        if (c && !c->started_ && c->created_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->OnStart();
        }
    }
    for (std::size_t i = 0; i < count && i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c && c->started_ && c->IsActiveAndEnabled()) {
            c->OnUpdate();
        }
    }
}

void Scene::ResumeRoutines() {
    routines_.ResumeDue();
}

void Scene::LateUpdate() {
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count && i < registry_.size(); ++i) {
        Component* c = registry_[i];
        // Components added during Update or by a routine are within count here, but started_ keeps
        // them out until they have had OnStart.
        if (c && c->started_ && c->IsActiveAndEnabled()) {
            c->OnLateUpdate();
        }
    }
}

void Scene::StepPhysics(float dt) {
    if (physics_) {
        physics_->Step(*this, dt);
    }
}

void Scene::TearDownDestroyed() {
    // Destruction callbacks may destroy more; keep going until nothing is pending.
    while (!pendingDestroy_.empty()) {
        std::vector<Handle<Entity>> batch;
        // Callbacks push onto pendingDestroy_ while the batch is walked, so the batch is swapped
        // out and the outer loop picks up the additions.
        batch.swap(pendingDestroy_);
        for (Handle<Entity>& h : batch) {
            Entity* e = h.Get();
            if (!e) {
                continue;
            }
            TearDown(*e);
            auto& list = e->parent_ ? e->parent_->children_ : roots_;
            auto it = std::find_if(list.begin(), list.end(),
                                   [e](const std::unique_ptr<Entity>& p) { return p.get() == e; });
            // survivors_ holds plain pointers, so the entry must go before the entity is freed.
            survivors_.erase(std::remove(survivors_.begin(), survivors_.end(), e),
                             survivors_.end());
            if (it != list.end()) {
                list.erase(it);
            }
        }
    }
    Compact();
}

// Children go before their parent's own components, and OnDeactivate comes before OnDestroy, for
// those components that had the matching earlier callback. Memory is not released here; the caller
// drops the owning pointer afterwards.
void Scene::TearDown(Entity& entity) {
    entity.destroyRequested_ = true;
    for (auto& child : entity.children_) {
        TearDown(*child);
    }
    for (auto& c : entity.components_) {
        if (c->activeNotified_) {
            c->activeNotified_ = false;
            c->OnDeactivate();
        }
        if (c->created_) {
            c->OnDestroy();
        }
        Unregister(*c);
        c->life_.reset();
    }
    entity.life_.reset();
}

void Scene::ResumeEndOfFrame() {
    routines_.ResumeEndOfFrame();
}

// Disabled and inactive components are told too, as long as they were created. The size is read on
// every pass, so components added by a callback are reached as well.
void Scene::SendAppPause(bool paused) {
    for (std::size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c && c->created_ && !c->entity_->IsDestroyed()) {
            c->OnAppPause(paused);
        }
    }
}

void Scene::SendAppQuit() {
    for (std::size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c && c->created_ && !c->entity_->IsDestroyed()) {
            c->OnAppQuit();
        }
    }
}

void Scene::SendCheckpoint() {
    for (std::size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c && c->created_ && !c->entity_->IsDestroyed()) {
            c->OnCheckpoint();
        }
    }
}

void Scene::StartRoutine(Routine routine, std::weak_ptr<const void> ownerLife) {
    routines_.Start(std::move(routine), std::move(ownerLife));
}

// The mark outlasts a load: Unload does not clear survivors_, so one call covers every later load
// until the entity is destroyed.
void Scene::MarkSurvivor(Entity& root) {
    assert(root.parent_ == nullptr && "only a root entity can survive a scene load");
    if (std::find(survivors_.begin(), survivors_.end(), &root) == survivors_.end()) {
        survivors_.push_back(&root);
    }
}

void Scene::Unload() {
    std::vector<std::unique_ptr<Entity>> kept;
    std::vector<std::unique_ptr<Entity>> dropped;
    for (auto& root : roots_) {
        const bool survives =
            std::find(survivors_.begin(), survivors_.end(), root.get()) != survivors_.end();
        (survives ? kept : dropped).push_back(std::move(root));
    }
    // The survivors are put back before the teardown, so that callbacks searching by name no
    // longer find the dropped roots.
    roots_ = std::move(kept);
    for (auto& root : dropped) {
        TearDown(*root);
    }
    dropped.clear();
    pendingDestroy_.clear();
    pendingInitialise_.clear();
    // Templates, physics and pointer state belong to the old scene. They go after the dropped
    // entities are freed, and the next builder must register its templates again, even those that
    // survivors use.
    templates_.clear();
    physics_.reset();
    pointer_ = std::make_unique<PointerDispatcher>();
    Compact();
    // Routines of torn-down owners are gone; the survivors' routines go on.
    routines_.DropOrphans();
}

void Scene::ReportMissingPeer(const Component& asker, const std::type_info& peer) {
    MissingPeer report{name_, asker.TypeName(), ShortTypeName(peer)};
    std::fprintf(stderr, "%s: %s on \"%s\" needs a %s in the scene and there is none.\n",
                 report.scene.c_str(), report.component.c_str(), asker.GetEntity().Name().c_str(),
                 report.peer.c_str());
    // Moved only after printing, since the move empties the strings the message reads.
    missingPeers_.push_back(std::move(report));
}

const FrameClock& Scene::Clock() const {
    return runtime_.Clock();
}
Input& Scene::GetInput() const {
    return runtime_.GetInput();
}
RandomSource& Scene::Random() const {
    return runtime_.Random();
}
AudioBackend& Scene::Audio() const {
    return runtime_.Audio();
}
Services& Scene::GetServices() const {
    return runtime_.GetServices();
}
SaveStore& Scene::Saves() const {
    return runtime_.Saves();
}
PreferenceStore& Scene::Preferences() const {
    return runtime_.Preferences();
}

void Scene::RequestFrameAt(double time) {
    // The earliest request wins: 12.5, then 11, then 14 leaves 11.
    requestedFrame_ = std::min(requestedFrame_, time);
}

void Scene::RequestFrame() {
    RequestFrameAt(Clock().Time());
}

void Scene::ClearFrameRequests() {
    requestedFrame_ = std::numeric_limits<double>::infinity();
}

bool Scene::HasAwakeBodies() const {
    // Asks without calling Physics(), which would create a world just to find it empty.
    return physics_ && physics_->HasAwakeBodies();
}

// The world is made on first use and dropped by Unload, so a reference to it must not be kept
// across a scene load.
PhysicsWorld& Scene::Physics() {
    if (!physics_) {
        physics_ = std::make_unique<PhysicsWorld>();
    }
    return *physics_;
}

}  // namespace engine
