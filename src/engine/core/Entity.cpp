/*
 * Keeps the entity tree: who owns whom, which nodes are active, and where they stand in the world.
 * Each entity is owned by its parent's child list or, without a parent, by the scene's roots.
 * Changes of parent or active state first refresh the cached activeInHierarchy_ flags of the
 * subtree and then send callbacks, so the callbacks see the new state. World places are worked out
 * on demand by walking up the parents.
 */
#include "engine/core/Entity.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Scene.h"

namespace engine {

Entity::Entity(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), life_(std::make_shared<int>(0)) {}

Entity::~Entity() = default;

Entity* Entity::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

void Entity::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so a parent must be refreshed before its children.
    activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    for (auto& child : children_) {
        child->RefreshActiveInHierarchy();
    }
}

void Entity::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Under an inactive parent the effective state does not change, so only the flag is stored and
    // no callbacks go out.
    const bool parentActive = parent_ == nullptr || parent_->IsActiveInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    if (parentActive && !destroyRequested_) {
        NotifyActivation(active);
    }
}

void Entity::NotifyActivation(bool becameActive) {
    // Callbacks may add components or children, so these loops use indexes and read the size again
    // each time; iterators could be invalidated.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (becameActive) {
            scene_->InitialiseComponent(c);
        } else if (c.activeNotified_) {
            c.activeNotified_ = false;
            c.OnDeactivate();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // A child switched off itself stays inactive whatever happens above it, so its whole
        // subtree is skipped.
        if (children_[i]->activeSelf_) {
            children_[i]->NotifyActivation(becameActive);
        }
    }
}

void Entity::SetParent(Entity* parent) {
    if (parent == parent_) {
        return;
    }
    // Walks up from the new parent; meeting this entity would mean a cycle. Debug builds stop at
    // the assert, others leave the tree unchanged.
    for (const Entity* p = parent; p; p = p->parent_) {
        assert(p != this && "an entity cannot become its own descendant");
        if (p == this) {
            return;
        }
    }
    const bool wasActive = IsActiveInHierarchy();
    std::unique_ptr<Entity> self;
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            // The list holds the owning pointer, so it is moved out before the erase, which would
            // otherwise delete this entity.
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    assert(self && "entity missing from its parent's children");
    parent_ = parent;
    auto& to = parent ? parent->children_ : scene_->roots_;
    to.push_back(std::move(self));
    RefreshActiveInHierarchy();
    const bool isActive = IsActiveInHierarchy();
    if (wasActive != isActive && !destroyRequested_) {
        NotifyActivation(isActive);
    }
}

void Entity::SetSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const std::size_t current = SiblingIndex();
    // The index is the final position, as the entity is taken out before it is put back: moving A
    // to 2 in A, B, C, D gives B, C, A, D. Larger values mean last.
    index = std::min(index, list.size() - 1);
    std::unique_ptr<Entity> self = std::move(list[current]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

std::size_t Entity::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return i;
        }
    }
    return 0;
}

Entity* Entity::FindChild(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
        // Each child's subtree is searched before the next child, so a deep match under the first
        // child wins over a direct second child.
        if (Entity* found = child->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

Vec2 Entity::Scale() const {
    Vec2 s = localScale;
    for (const Entity* p = parent_; p; p = p->parent_) {
        s = {s.x * p->localScale.x, s.y * p->localScale.y};
    }
    return s;
}

float Entity::Rotation() const {
    float r = localRotation;
    for (const Entity* p = parent_; p; p = p->parent_) {
        r += p->localRotation;
    }
    return r;
}

Vec2 Entity::LocalToWorld(Vec2 local) const {
    Vec2 p = local;
    for (const Entity* e = this; e; e = e->parent_) {
        // Each level applies scale, then rotation, then offset. With no rotation, local (2, 3)
        // under scale 2 at (10, 0) becomes (14, 6).
        p = Vec2{p.x * e->localScale.x, p.y * e->localScale.y}.Rotated(e->localRotation) +
            e->localPosition;
    }
    return p;
}

Vec2 Entity::Position() const {
    return parent_ ? parent_->LocalToWorld(localPosition) : localPosition;
}

void Entity::SetPosition(Vec2 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Vec2 origin = parent_->Position();
    const Vec2 scale = parent_->Scale();
    // Undoes the parent's offset, rotation and scale in that order: world (14, 6) under an
    // unrotated parent at (10, 0) with scale 2 gives (2, 3). An axis with zero scale cannot be
    // divided, so it gets 0.
    Vec2 local = (world - origin).Rotated(-parent_->Rotation());
    localPosition = {scale.x != 0 ? local.x / scale.x : 0.0f,
                     scale.y != 0 ? local.y / scale.y : 0.0f};
}

Component& Entity::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set before the scene hears of the component, so GetEntity and GetScene already
    // work during Register.
    c.entity_ = this;
    components_.push_back(std::move(component));
    scene_->Register(c);
    return c;
}

}  // namespace engine
