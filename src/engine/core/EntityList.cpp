/*
 * Filters lists of weak entity handles, keeping the order of the entries that remain.
 */
#include "engine/core/EntityList.h"

#include <algorithm>

#include "engine/core/Entity.h"

namespace engine {

bool IsLive(const Handle<Entity>& handle) {
    const Entity* entity = handle.Get();
    // An entity marked for destruction still exists until it is torn down, so the handle alone is
    // not enough.
    return entity != nullptr && !entity->IsDestroyed();
}

std::vector<Entity*> LiveEntities(const EntityList& list) {
    std::vector<Entity*> out;
    out.reserve(list.size());
    for (const Handle<Entity>& handle : list) {
        if (IsLive(handle)) {
            out.push_back(handle.Get());
        }
    }
    return out;
}

void DropDead(EntityList& list) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const Handle<Entity>& handle) { return !IsLive(handle); }),
               list.end());
}

bool Contains(const EntityList& list, const Entity& entity) {
    // Compares identity only: an entity marked for destruction is still found until its handle
    // expires.
    return std::any_of(list.begin(), list.end(),
                       [&](const Handle<Entity>& handle) { return handle.Get() == &entity; });
}

}  // namespace engine
