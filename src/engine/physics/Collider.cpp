/*
 * Puts a collider into its scene's simulation when it becomes active and takes it out when it
 * stops being so.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

void Collider::OnActivate() {
    GetScene().Physics().Internals().Attach(*this);
}

void Collider::OnDeactivate() {
    GetScene().Physics().Internals().Detach(*this);
}

}  // namespace engine
