#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"

namespace engine {

class Scene;

// A node of the running scene. It owns its components and its children; its place is relative
// to its parent. Inactive entities and everything under them are skipped by the frame.
class Entity {
public:
    Entity(Scene& scene, std::string name);
    ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // The template an entity was made from; saved entity lists recreate entities through it.
    const std::string& TemplateName() const { return templateName_; }
    void SetTemplateName(std::string name) { templateName_ = std::move(name); }

    Scene& GetScene() const { return *scene_; }
    Entity* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Entity>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Entity* Child(std::size_t index) const;
    // Moves the entity under another parent (nullptr: a root), keeping its local place.
    void SetParent(Entity* parent);
    void SetSiblingIndex(std::size_t index);
    std::size_t SiblingIndex() const;
    // Searches the subtree (not this entity) depth-first by name.
    Entity* FindChild(const std::string& name) const;

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Marked for destruction at the end of this frame, or already torn down.
    bool IsDestroyed() const { return destroyRequested_; }

    // Place relative to the parent: world units or reference pixels, degrees, scale factors.
    Vec2 localPosition;
    float localRotation = 0.0f;
    Vec2 localScale{1.0f, 1.0f};
    // The rectangle size of a widget or the extent of a world object, in its space's units.
    Vec2 size;

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    Vec2 Scale() const;
    Vec2 LocalToWorld(Vec2 local) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Handle<Entity> GetHandle() const { return Handle<Entity>(const_cast<Entity*>(this), life_); }
    std::weak_ptr<const void> Life() const { return life_; }

private:
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    void NotifyActivation(bool becameActive);
    // Works out again, for this entity and everything under it, whether it is active with all
    // its parents; asked for by every component every frame, so it is kept rather than walked.
    void RefreshActiveInHierarchy();

    Scene* scene_;
    std::string name_;
    std::string tag_;
    std::string templateName_;
    Entity* parent_ = nullptr;
    std::vector<std::unique_ptr<Entity>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const void> life_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
};

template <class T, class... Args>
T& Entity::AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Entity::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* Entity::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !IsActiveInHierarchy()) {
        return nullptr;
    }
    if (T* t = GetComponent<T>()) {
        return t;
    }
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) {
            continue;
        }
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* Entity::GetComponentInParent() const {
    for (const Entity* e = this; e; e = e->parent_) {
        if (T* t = e->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
void Entity::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) {
        return;
    }
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
    for (const auto& child : children_) {
        child->GetComponentsInChildren<T>(out, includeInactive);
    }
}

}  // namespace engine
