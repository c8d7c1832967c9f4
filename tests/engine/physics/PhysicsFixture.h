/*
 * Shared ground for the physics tests: a runtime with its scene, builders for common bodies, and a
 * component that records contacts. A test creates entities, adds a ContactLog where it wants to
 * listen, advances time with Frames and then reads the log. GoogleTest builds a new fixture object
 * for each test, so bodies and leftover time do not carry over.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/SeededRandom.h"

namespace physics_test {

// Writes down every contact callback its entity receives, in order.
class ContactLog : public engine::Component {
public:
    // Name and tag are copied at the moment of the callback, so an entry stays readable after the
    // other entity is destroyed.
    struct Entry {
        std::string kind;
        // Good for comparing addresses, but it may dangle once that entity is destroyed, so don't
        // follow it later.
        const engine::Entity* other;
        std::string otherName;
        std::string otherTag;
        engine::Vec2 point;
        // Points from the entity that owns the log towards the other one.
        engine::Vec2 normal;
    };
    std::vector<Entry> entries;

    // The kinds in order with repeats folded: Enter, Stay, Stay, Exit reads Enter, Stay, Exit.
    std::vector<std::string> Sequence() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) {
            // Only neighbours are folded, so Enter, Exit, Enter, Exit keeps all four.
            if (out.empty() || out.back() != e.kind) {
                out.push_back(e.kind);
            }
        }
        return out;
    }
    // Counts raw entries without folding, which makes it the one to use for how many steps a
    // contact lasted.
    int Count(const std::string& kind) const {
        int n = 0;
        for (const Entry& e : entries) {
            n += e.kind == kind ? 1 : 0;
        }
        return n;
    }

    void OnCollisionEnter(const engine::Collision& c) override { Log("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Log("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Log("CollisionExit", c); }
    void OnTriggerEnter(const engine::Collision& c) override { Log("TriggerEnter", c); }
    void OnTriggerStay(const engine::Collision& c) override { Log("TriggerStay", c); }
    void OnTriggerExit(const engine::Collision& c) override { Log("TriggerExit", c); }

private:
    void Log(const char* kind, const engine::Collision& c) {
        entries.push_back({kind, c.other, c.other ? c.other->Name() : std::string("(gone)"),
                           c.otherTag, c.point, c.normal});
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // One physics step long, so by default each frame runs one step.
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::Runtime runtime{std::make_unique<engine::SeededRandom>(1), ""};
    // Initialised from runtime, which must therefore stay declared above it.
    engine::Scene& scene = runtime.CurrentScene();

    engine::PhysicsWorld& World() { return scene.Physics(); }

    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame(dt);
        }
    }

    // The tag is "Ball" whatever the name, and with a Rigidbody the ball falls under the world's
    // gravity.
    engine::Entity& MakeBall(const std::string& name, engine::Vec2 at, float radius = 0.25f) {
        engine::Entity& e = scene.CreateEntity(name);
        e.localPosition = at;
        e.SetTag("Ball");
        e.AddComponent<engine::Rigidbody>();
        e.AddComponent<engine::CircleCollider>(radius);
        return e;
    }

    // A block without a Rigidbody stands where its entity is.
    engine::Entity& MakeBlock(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                              const std::string& tag, bool isTrigger = false) {
        engine::Entity& e = scene.CreateEntity(name);
        e.localPosition = at;
        e.SetTag(tag);
        // The flag is set right after the collider is added, before any frame has run.
        e.AddComponent<engine::BoxCollider>(size).isTrigger = isTrigger;
        return e;
    }

    // Its top is at y = 0 and it spans x = -10 to 10, so a default ball rests with its centre at y
    // = 0.25.
    engine::Entity& MakeFloor() {
        return MakeBlock("Ground", {0.0f, -0.5f}, {20.0f, 1.0f}, "Floor");
    }
};

}  // namespace physics_test
