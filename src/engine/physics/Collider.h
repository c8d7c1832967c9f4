#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// The outline an entity takes part in the physics with. It belongs to the nearest Rigidbody on
// its entity or above it; without one it stands still where its entity is (walls, floors,
// the hoop's trigger area) and follows the entity when the game moves it. A trigger reports
// overlaps and pushes nothing. Changes to the fields take effect at the next physics step;
// a disabled or deactivated collider takes no part at all.
class Collider : public Component {
public:
    // An outline in the entity's own units, before its place, turn and scale.
    struct Shape {
        enum class Kind { Circle, Polygon, Edges };
        Kind kind = Kind::Circle;
        // The centre of a circle, the corners of a polygon, the path of a run of edges.
        std::vector<Vec2> points;
        float radius = 0.0f;
        bool operator==(const Shape&) const = default;
    };

    bool isTrigger = false;
    float friction = 0.4f;
    float restitution = 0.0f;  // bounciness: 0 stops dead, 1 bounces back as fast
    float density = 1.0f;      // kilograms per square world unit

    virtual Shape Outline() const = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace engine
