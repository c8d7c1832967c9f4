#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Entity;

// A list of weak references to entities: the cards on the table, a firm's companies, queued
// notices. An entry is live while its entity is there and not on its way out this frame; the
// game's rules skip and drop the others.
using EntityList = std::vector<Handle<Entity>>;

bool IsLive(const Handle<Entity>& handle);
// The live entities of the list, in its order.
std::vector<Entity*> LiveEntities(const EntityList& list);
// Removes every entry that is not live.
void DropDead(EntityList& list);
bool Contains(const EntityList& list, const Entity& entity);

}  // namespace engine
