#pragma once

// Private to the physics folder: the one place besides its .cpp files that sees the simulation
// library. Nothing outside src/engine/physics includes it.

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Entity;

inline constexpr float kDegreesPerRadian = 57.2957795f;

inline b2Vec2 ToB2(Vec2 v) {
    return b2Vec2(v.x, v.y);
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The simulation behind PhysicsWorld. Records live in creation order and contacts are keyed by
// creation serials, so two runs of the same game step and report in the same order.
struct PhysicsWorld::Impl : public b2ContactListener {
    // A simulated body: a Rigidbody's, or the standing body of a collider without one.
    struct Body {
        Rigidbody* rigidbody = nullptr;  // null for a collider's standing body
        Entity* entity = nullptr;        // the entity whose place the body takes
        std::weak_ptr<const void> life;  // of the component the body serves
        b2Body* body = nullptr;
        // The entity's world place as last synced: a difference means the game moved it.
        Vec2 syncedPosition;
        float syncedRotation = 0.0f;
        float appliedMass = 0.0f;
        bool isMassDirty = true;
    };

    // A collider's fixtures on the body it belongs to.
    struct Part {
        std::uint64_t id = 0;
        Collider* collider = nullptr;
        std::weak_ptr<const void> life;
        Handle<Entity> entity;
        Body* owner = nullptr;  // null until bound
        std::unique_ptr<Body> standing;
        std::vector<b2Fixture*> fixtures;
        Collider::Shape builtShape;  // in the owner's body space
        bool builtTrigger = false;
        bool isBuilt = false;
        float appliedFriction = -1.0f;
        float appliedRestitution = -1.0f;
        float appliedDensity = -1.0f;
    };

    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    // Two colliders in contact, however many fixtures of theirs touch. Side a has the lower
    // serial; the normal points from a to b, the velocity is b's relative to a's.
    struct Touch {
        int contacts = 0;
        bool isTrigger = false;
        Handle<Entity> a;
        Handle<Entity> b;
        std::string tagA;
        std::string tagB;
        Vec2 point;
        Vec2 normal;
        Vec2 relativeVelocity;
    };

    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        PairKey key;
        Touch touch;
    };

    Impl();
    ~Impl() override;

    // Finds the Rigidbody's body, making it if needed, with its settings brought up to date.
    Body& Ready(Rigidbody& rigidbody);
    Body* Find(const Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    // Moves colliders to the Rigidbody nearest above them, which may have come after them.
    void Rebind();
    void Teleport(Body& body, Vec2 position, float degrees);

    void Advance(float dt);
    void StepOnce();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    b2World world;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<std::unique_ptr<Part>> parts;
    std::map<PairKey, Touch> touches;
    std::vector<Event> events;
    std::uint64_t nextPartId = 1;
    double accumulator = 0.0;
    int stepsLastFrame = 0;
    long long stepCount = 0;

private:
    void Apply(Body& body);
    void ApplyMass(Body& body);
    void Bind(Part& part);
    void Unbind(Part& part);
    void Build(Part& part, const Collider::Shape& shape);
    void ClearFixtures(Part& part);
    void ApplyMaterial(Part& part);
    Collider::Shape BodySpaceOutline(const Part& part) const;
    void RemoveBodyAt(std::size_t index);
    void Follow(Body& body);
    void PushToBodies();
    void PullFromBodies();
    void CollectStays();
    void SweepDeparted();
    void Dispatch();
    bool Pair(b2Contact* contact, PairKey& key, bool& swapped) const;
    void Measure(Touch& touch, b2Contact* contact, bool swapped) const;
};

}  // namespace engine
