/*
 * Runs the Box2D simulation and keeps it matched with the entities. Advance turns frame time into
 * fixed steps; a step copies the game's changes into the bodies, moves the world, copies the
 * places back and delivers the contact events. An attached collider has a Part, whose fixtures sit
 * on the Body of its Rigidbody or on a static body of its own. Box2D's contact callbacks just
 * record into touches and events; Dispatch calls the game's components later, when the world is no
 * longer stepping and may be changed.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Entity.h"
#include "engine/physics/Collision.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Frame times are floats; a frame that is a hair short of a step still pays for it.
constexpr double kStepTolerance = 1e-6;
// Smaller boxes than this (square world units) have no usable outline.
constexpr float kMinPolygonArea = 1e-4f;

// Negative, infinite and NaN settings all become 0 before they reach Box2D.
float NonNegative(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

bool WantsSimulation(const Rigidbody& rigidbody) {
    return rigidbody.IsSimulated() && rigidbody.IsActiveAndEnabled();
}

PhysicsWorld::Impl::Part* PartOf(b2Fixture* fixture) {
    // Box2D keeps a fixture's user data as an integer wide enough for a pointer.
    return reinterpret_cast<PhysicsWorld::Impl::Part*>(  // NOLINT(performance-no-int-to-ptr)
        fixture->GetUserData().pointer);
}

Rigidbody* OwnerOf(const Collider& collider) {
    return collider.GetEntity().GetComponentInParent<Rigidbody>();
}

// True both for an entity already torn down and for one marked destroyed that can still be read.
bool IsGone(const Handle<Entity>& entity) {
    const Entity* e = entity.Get();
    return e == nullptr || e->IsDestroyed();
}

// A point of the collider's entity in the space of the body's entity: the places between the
// two, then the body entity's own scale (its place and turn are the body's).
Vec2 ToBodySpace(Vec2 p, const Entity& from, const Entity& bodyEntity) {
    // With the collider's entity at local (2, 0), unscaled, and a body entity scaled by 3, the
    // point (1, 0) becomes (3, 0) and then (9, 0). If both are the same entity the loop does not
    // run and only the scale applies.
    for (const Entity* e = &from; e != nullptr && e != &bodyEntity; e = e->Parent()) {
        p = Vec2{p.x * e->localScale.x, p.y * e->localScale.y}.Rotated(e->localRotation) +
            e->localPosition;
    }
    const Vec2 s = bodyEntity.Scale();
    return {p.x * s.x, p.y * s.y};
}

// The shoelace sum: a box of 2 by 1 adds up to 4 and gives 2. Taking the absolute value makes the
// winding direction irrelevant.
float PolygonArea(const std::vector<Vec2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

Vec2 Centre(const b2AABB& box) {
    return FromB2(box.GetCenter());
}

}  // namespace

PhysicsWorld::Impl::Impl() : world(b2Vec2(0.0f, -9.81f)) {
    world.SetContactListener(this);
}

PhysicsWorld::Impl::~Impl() {
    // No contact callback may reach this object once its members start to go.
    world.SetContactListener(nullptr);
}

PhysicsWorld::Impl::Body* PhysicsWorld::Impl::Find(const Rigidbody& rigidbody) {
    for (auto& b : bodies) {
        // The address alone is not enough: a new Rigidbody may be allocated where a dead one was,
        // while the old record still waits to be swept.
        if (b->rigidbody == &rigidbody && !b->life.expired()) {
            return b.get();
        }
    }
    return nullptr;
}

// Returns the body's record, creating it the first time, with its settings up to date. Records are
// held by pointer, so this reference and the owner in each Part stay valid when the vector grows.
PhysicsWorld::Impl::Body& PhysicsWorld::Impl::Ready(Rigidbody& rigidbody) {
    Body* found = Find(rigidbody);
    if (found == nullptr) {
        auto record = std::make_unique<Body>();
        record->rigidbody = &rigidbody;
        record->entity = &rigidbody.GetEntity();
        record->life = rigidbody.Life();
        b2BodyDef def;
        def.type = ToB2(rigidbody.type);
        def.enabled = WantsSimulation(rigidbody);
        record->body = world.CreateBody(&def);
        // Also notes the place as synced, so that Follow does not move the body again at the next
        // step.
        Teleport(*record, record->entity->Position(), record->entity->Rotation());
        bodies.push_back(std::move(record));
        found = bodies.back().get();
    }
    Apply(*found);
    return *found;
}

// Copies the Rigidbody's fields to its body; it runs before every step, so the game can change
// them freely. The mass is worked out again only when something it depends on has changed.
void PhysicsWorld::Impl::Apply(Body& b) {
    // The static body of a collider without a Rigidbody has no settings to copy.
    if (b.rigidbody == nullptr || b.life.expired()) {
        return;
    }
    const Rigidbody& rb = *b.rigidbody;
    b2Body& body = *b.body;
    const b2BodyType type = ToB2(rb.type);
    if (body.GetType() != type) {
        // Box2D recomputes the mass from the fixtures here and when fixed rotation changes, which
        // loses the mass set by hand; the flag has it set again below.
        body.SetType(type);
        b.isMassDirty = true;
    }
    if (body.IsFixedRotation() != rb.fixedRotation) {
        body.SetFixedRotation(rb.fixedRotation);
        b.isMassDirty = true;
    }
    body.SetLinearDamping(NonNegative(rb.linearDrag));
    body.SetAngularDamping(NonNegative(rb.angularDrag));
    // A negative scale is kept, and makes the body rise; only a value that is not finite falls
    // back to 1.
    body.SetGravityScale(std::isfinite(rb.gravityScale) ? rb.gravityScale : 1.0f);
    body.SetBullet(rb.isBullet);
    // Disabling a body ends its contacts, which queues their Exit events through EndContact.
    body.SetEnabled(WantsSimulation(rb));
    if (b.isMassDirty || NonNegative(rb.mass) != b.appliedMass) {
        ApplyMass(b);
    }
}

// Starts from the mass the fixtures' densities give, then scales it to the wanted mass. If the
// densities give mass 2 and inertia 0.5, a wanted mass of 4 makes the inertia 1. A wanted mass of
// 0 keeps the result of the densities.
void PhysicsWorld::Impl::ApplyMass(Body& b) {
    const float wanted = NonNegative(b.rigidbody->mass);
    // Without this the ratio below would be taken from a mass set earlier, not from the present
    // fixtures.
    b.body->ResetMassData();
    if (wanted > 0.0f && b.body->GetType() == b2_dynamicBody) {
        b2MassData data;
        b.body->GetMassData(&data);
        if (data.mass > 0.0f) {
            data.I *= wanted / data.mass;
        }
        data.mass = wanted;
        b.body->SetMassData(&data);
    }
    b.appliedMass = wanted;
    b.isMassDirty = false;
}

// Moves the body without touching its velocity. A place or angle that is not finite is ignored,
// and the synced values then stay as they were.
void PhysicsWorld::Impl::Teleport(Body& b, Vec2 position, float degrees) {
    if (!IsFinite(position) || !std::isfinite(degrees)) {
        return;
    }
    b.body->SetTransform(ToB2(position), degrees / kDegreesPerRadian);
    // A sleeping ball put back at its tee would otherwise hang in the air.
    if (b.body->GetType() == b2_dynamicBody) {
        b.body->SetAwake(true);
    }
    b.syncedPosition = position;
    b.syncedRotation = degrees;
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rigidbody) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i]->rigidbody == &rigidbody) {
            RemoveBodyAt(i);
            return;
        }
    }
}

void PhysicsWorld::Impl::RemoveBodyAt(std::size_t index) {
    Body* b = bodies[index].get();
    // The fixtures go with the body; its contacts end while the parts can still be read.
    world.DestroyBody(b->body);
    // Box2D has already freed these fixtures, so the pointers are dropped and not destroyed again.
    // A part left without an owner is bound anew by the next Rebind if its collider is still
    // active.
    for (auto& p : parts) {
        if (p->owner == b) {
            p->fixtures.clear();
            p->owner = nullptr;
            p->isBuilt = false;
        }
    }
    bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(index));
}

// Attaching the same live collider twice does nothing. Ids only go up, which gives each pair of
// parts a fixed order for its key.
void PhysicsWorld::Impl::Attach(Collider& collider) {
    for (auto& p : parts) {
        if (p->collider == &collider && !p->life.expired()) {
            return;
        }
    }
    auto part = std::make_unique<Part>();
    part->id = nextPartId++;
    part->collider = &collider;
    part->life = collider.Life();
    part->entity = collider.GetEntity().GetHandle();
    parts.push_back(std::move(part));
    Bind(*parts.back());
}

void PhysicsWorld::Impl::Detach(Collider& collider) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i]->collider == &collider) {
            // Must come before the erase: destroying the fixtures ends their contacts, and
            // EndContact reads the part through the fixture's user data.
            Unbind(*parts[i]);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

// Gives the part a body, either that of the nearest Rigidbody or a static one made for it alone,
// and then builds its fixtures there.
void PhysicsWorld::Impl::Bind(Part& part) {
    if (IsGone(part.entity)) {
        return;
    }
    if (Rigidbody* rb = OwnerOf(*part.collider)) {
        part.owner = &Ready(*rb);
    } else {
        Entity& entity = *part.entity.Get();
        part.standing = std::make_unique<Body>();
        part.standing->entity = &entity;
        part.standing->life = part.life;
        b2BodyDef def;
        def.type = b2_staticBody;
        part.standing->body = world.CreateBody(&def);
        Teleport(*part.standing, entity.Position(), entity.Rotation());
        part.owner = part.standing.get();
    }
    // The outline is expressed relative to the owner's entity, so the owner has to be set by now.
    Build(part, BodySpaceOutline(part));
}

void PhysicsWorld::Impl::Unbind(Part& part) {
    // Needs the owner and its body, so it runs before either is let go.
    ClearFixtures(part);
    if (part.standing) {
        world.DestroyBody(part.standing->body);
        part.standing.reset();
    }
    part.owner = nullptr;
    part.isBuilt = false;
}

// Catches colliders whose Rigidbody was added, removed or changed by a new parent. A collider
// standing alone matches as it is, since both its body's rigidbody and the wanted one are null.
void PhysicsWorld::Impl::Rebind() {
    for (auto& p : parts) {
        if (p->life.expired() || IsGone(p->entity) || !p->collider->IsActiveAndEnabled()) {
            continue;
        }
        Rigidbody* wanted = OwnerOf(*p->collider);
        if (p->owner != nullptr && p->owner->rigidbody == wanted) {
            continue;
        }
        Unbind(*p);
        Bind(*p);
    }
}

// The outline in the body's own space, which is what Box2D expects of a fixture.
Collider::Shape PhysicsWorld::Impl::BodySpaceOutline(const Part& part) const {
    Collider::Shape shape = part.collider->Outline();
    const Entity& from = *part.entity.Get();
    const Entity& bodyEntity = *part.owner->entity;
    for (Vec2& p : shape.points) {
        p = ToBodySpace(p, from, bodyEntity);
    }
    const Vec2 scale = from.Scale();
    // A circle cannot become an ellipse, so the larger factor wins whatever its sign: radius 0.5
    // under a scale of (2, -3) becomes 1.5.
    shape.radius *= std::max(std::fabs(scale.x), std::fabs(scale.y));
    return shape;
}

void PhysicsWorld::Impl::Build(Part& part, const Collider::Shape& shape) {
    const Collider& collider = *part.collider;
    part.builtShape = shape;
    part.builtTrigger = collider.isTrigger;
    // Set even if the outline is refused below, so one that is too small is not tried again until
    // its shape or trigger flag changes.
    part.isBuilt = true;
    part.appliedFriction = NonNegative(collider.friction);
    part.appliedRestitution = NonNegative(collider.restitution);
    part.appliedDensity = NonNegative(collider.density);

    b2FixtureDef def;
    def.friction = part.appliedFriction;
    def.restitution = part.appliedRestitution;
    def.density = part.appliedDensity;
    def.isSensor = collider.isTrigger;
    // This is how the contact callbacks get from a fixture to its part. Parts are held by pointer,
    // so the address survives growth of the vector.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&part);
    b2Body& body = *part.owner->body;

    const char* problem = nullptr;
    for (Vec2 p : shape.points) {
        if (!IsFinite(p)) {
            problem = "has a point that is not a number";
        }
    }
    if (problem == nullptr) {
        switch (shape.kind) {
            case Collider::Shape::Kind::Circle: {
                if (shape.points.empty() || !std::isfinite(shape.radius) || shape.radius <= 0.0f) {
                    problem = "has no radius";
                    break;
                }
                b2CircleShape circle;
                circle.m_p = ToB2(shape.points.front());
                circle.m_radius = shape.radius;
                // The shape may be a local variable because CreateFixture makes its own copy.
                def.shape = &circle;
                part.fixtures.push_back(body.CreateFixture(&def));
                break;
            }
            case Collider::Shape::Kind::Polygon: {
                // Measured after scaling: a box of 0.02 by 0.004 has an area of 0.00008 and is
                // refused.
                if (shape.points.size() < 3 || shape.points.size() > b2_maxPolygonVertices ||
                    PolygonArea(shape.points) < kMinPolygonArea) {
                    problem = "is too small to collide with";
                    break;
                }
                std::vector<b2Vec2> corners;
                for (Vec2 p : shape.points) {
                    corners.push_back(ToB2(p));
                }
                b2PolygonShape polygon;
                polygon.Set(corners.data(), static_cast<int32>(corners.size()));
                def.shape = &polygon;
                part.fixtures.push_back(body.CreateFixture(&def));
                break;
            }
            case Collider::Shape::Kind::Edges: {
                // Edges are two-sided, unlike chains, so a floor works whichever way it is drawn.
                std::vector<Vec2> path;
                for (Vec2 p : shape.points) {
                    // Measured from the last point kept, so closely spaced points cannot all
                    // vanish: of 0, 0.003 and 0.006 along a line, the first and last remain.
                    if (path.empty() || (p - path.back()).Length() > b2_linearSlop) {
                        path.push_back(p);
                    }
                }
                if (path.size() < 2) {
                    problem = "needs two points at least half a centimetre apart";
                    break;
                }
                // A path of n points gives n - 1 edges; a loop already ends with its first point
                // again.
                for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                    b2EdgeShape edge;
                    edge.SetTwoSided(ToB2(path[i]), ToB2(path[i + 1]));
                    def.shape = &edge;
                    part.fixtures.push_back(body.CreateFixture(&def));
                }
                break;
            }
        }
    }
    if (problem != nullptr) {
        std::fprintf(stderr, "The %s of \"%s\" %s; it takes no part in the physics.\n",
                     collider.TypeName().c_str(), collider.GetEntity().Name().c_str(), problem);
    }
    // Adding fixtures makes Box2D recompute the mass from densities, so the Rigidbody's own mass
    // has to be applied again.
    part.owner->isMassDirty = true;
    Apply(*part.owner);
}

// Destroying a fixture ends its contacts, so the Exit events are queued from here. The owner's
// mass is then worked out again without the lost fixtures.
void PhysicsWorld::Impl::ClearFixtures(Part& part) {
    if (part.owner == nullptr || part.fixtures.empty()) {
        return;
    }
    for (b2Fixture* f : part.fixtures) {
        part.owner->body->DestroyFixture(f);
    }
    part.fixtures.clear();
    part.owner->isMassDirty = true;
    Apply(*part.owner);
}

// Changes the material on the existing fixtures, so contacts go on without an Exit and a new
// Enter.
void PhysicsWorld::Impl::ApplyMaterial(Part& part) {
    const Collider& c = *part.collider;
    const float friction = NonNegative(c.friction);
    const float restitution = NonNegative(c.restitution);
    const float density = NonNegative(c.density);
    if (friction == part.appliedFriction && restitution == part.appliedRestitution &&
        density == part.appliedDensity) {
        return;
    }
    for (b2Fixture* f : part.fixtures) {
        f->SetFriction(friction);
        f->SetRestitution(restitution);
        f->SetDensity(density);
    }
    // Contacts mix the two materials when they begin; the ones under way take the new mix.
    for (b2ContactEdge* e = part.owner->body->GetContactList(); e != nullptr; e = e->next) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
    }
    if (density != part.appliedDensity) {
        // Box2D does not update the mass when a density is set; the Apply that PushToBodies runs
        // afterwards does it.
        part.owner->isMassDirty = true;
    }
    part.appliedFriction = friction;
    part.appliedRestitution = restitution;
    part.appliedDensity = density;
}

// Moves the body only if the game has moved the entity since the last sync. Teleporting at every
// step would keep bodies from ever falling asleep.
void PhysicsWorld::Impl::Follow(Body& b) {
    const Vec2 position = b.entity->Position();
    const float rotation = b.entity->Rotation();
    if (position != b.syncedPosition || rotation != b.syncedRotation) {
        Teleport(b, position, rotation);
    }
}

// Brings the simulation up to date with the game before a step. Rebind comes first so that
// outlines are taken relative to the right body, and parts come before bodies so that mass changes
// they flag are applied in the same step.
void PhysicsWorld::Impl::PushToBodies() {
    Rebind();
    for (auto& p : parts) {
        if (p->life.expired() || p->owner == nullptr || IsGone(p->entity)) {
            continue;
        }
        const Collider::Shape shape = BodySpaceOutline(*p);
        // Comparing outlines in body space notices a new size, offset or scale, and also a child
        // entity moved relative to its body. A changed trigger flag rebuilds too, so the old
        // contacts end and new ones begin as the other kind.
        if (!p->isBuilt || shape != p->builtShape || p->collider->isTrigger != p->builtTrigger) {
            ClearFixtures(*p);
            Build(*p, shape);
        } else {
            ApplyMaterial(*p);
        }
        if (p->standing) {
            Follow(*p->standing);
        }
    }
    for (auto& b : bodies) {
        if (b->life.expired() || b->entity->IsDestroyed()) {
            continue;
        }
        Apply(*b);
        Follow(*b);
    }
}

// Copies the simulated places to the entities. Static and disabled bodies are skipped, so the game
// keeps control of where those entities are.
void PhysicsWorld::Impl::PullFromBodies() {
    for (auto& b : bodies) {
        if (b->life.expired() || b->entity->IsDestroyed() || !b->body->IsEnabled() ||
            b->body->GetType() == b2_staticBody) {
            continue;
        }
        Entity& e = *b->entity;
        e.SetPosition(FromB2(b->body->GetPosition()));
        const float degrees = b->body->GetAngle() * kDegreesPerRadian;
        // Under a parent turned by 30 degrees, a body at 90 degrees gets a local rotation of 60.
        e.localRotation = e.Parent() ? degrees - e.Parent()->Rotation() : degrees;
        // Read back from the entity, not the body: rounding on the way through the hierarchy would
        // otherwise look to Follow like a move by the game.
        b->syncedPosition = e.Position();
        b->syncedRotation = e.Rotation();
    }
}

// Removes the records of components that are gone and takes destroyed entities out of the
// simulation. It only queues the resulting Exit events, so a Dispatch has to follow. Parts go
// before bodies because Unbind still uses the owner's body.
void PhysicsWorld::Impl::SweepDeparted() {
    // Components torn down without their callbacks (never active) leave their records behind.
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (parts[i]->life.expired()) {
            Unbind(*parts[i]);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Counting down means an erase does not shift records still to be visited.
    for (std::size_t i = bodies.size(); i-- > 0;) {
        if (bodies[i]->life.expired()) {
            RemoveBodyAt(i);
        }
    }
    // Entities destroyed this frame leave the simulation now, so that the others are told while
    // the entity can still be asked who it was; the teardown removes the records later.
    for (auto& b : bodies) {
        if (b->entity->IsDestroyed() && b->body->IsEnabled()) {
            b->body->SetEnabled(false);
        }
    }
    for (auto& p : parts) {
        if (!p->fixtures.empty() && IsGone(p->entity)) {
            ClearFixtures(*p);
        }
    }
}

// Builds a key that is the same whichever way round Box2D lists the fixtures. Parts 7 and 3 give
// the key 3, 7 with swapped set.
bool PhysicsWorld::Impl::Pair(b2Contact* contact, PairKey& key, bool& swapped) const {
    const Part* a = PartOf(contact->GetFixtureA());
    const Part* b = PartOf(contact->GetFixtureB());
    if (a == nullptr || b == nullptr) {
        return false;
    }
    swapped = b->id < a->id;
    key = swapped ? PairKey{b->id, a->id} : PairKey{a->id, b->id};
    return true;
}

// Works out point, normal and relative velocity from fixture A to B, then turns them to run from
// the lower id to the higher, as the touch stores them.
void PhysicsWorld::Impl::Measure(Touch& touch, b2Contact* contact, bool swapped) const {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    if (touch.isTrigger) {
        // Overlaps have no contact points: take the middle of where the two outlines overlap.
        b2AABB boxA;
        b2AABB boxB;
        fa->GetShape()->ComputeAABB(&boxA, fa->GetBody()->GetTransform(),
                                    contact->GetChildIndexA());
        fb->GetShape()->ComputeAABB(&boxB, fb->GetBody()->GetTransform(),
                                    contact->GetChildIndexB());
        b2AABB overlap;
        // Boxes spanning 0 to 2 and 1 to 4 on one axis overlap from 1 to 2, so the point lies at
        // 1.5.
        overlap.lowerBound = b2Max(boxA.lowerBound, boxB.lowerBound);
        overlap.upperBound = b2Min(boxA.upperBound, boxB.upperBound);
        touch.point = Centre(overlap);
        const Vec2 apart = Centre(boxB) - Centre(boxA);
        const float length = apart.Length();
        // Concentric outlines have no direction between them, so the normal is zero.
        touch.normal = length > 0.0f ? apart / length : Vec2{};
    } else {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const int count = contact->GetManifold()->pointCount;
        Vec2 sum;
        for (int i = 0; i < count; ++i) {
            sum += FromB2(manifold.points[i]);
        }
        // Without contact points, the middle between the two centres of mass stands in.
        touch.point = count > 0 ? sum / static_cast<float>(count)
                                : (FromB2(fa->GetBody()->GetWorldCenter()) +
                                   FromB2(fb->GetBody()->GetWorldCenter())) *
                                      0.5f;
        touch.normal = FromB2(manifold.normal);
    }
    const b2Vec2 at = ToB2(touch.point);
    // Velocities are taken at the touching point, so the spin of the bodies counts as well.
    touch.relativeVelocity = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at)) -
                             FromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
    if (swapped) {
        touch.normal = touch.normal * -1.0f;
        touch.relativeVelocity = touch.relativeVelocity * -1.0f;
    }
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    PairKey key;
    bool swapped = false;
    if (!Pair(contact, key, swapped)) {
        return;
    }
    Touch& touch = touches[key];
    // Two colliders can share several contacts, one for each pair of fixtures. A ball rolling from
    // one edge of a floor to the next takes the count from 1 to 2 and back to 1, and no event is
    // sent.
    if (touch.contacts++ > 0) {
        return;
    }
    const Part& low = *PartOf(swapped ? contact->GetFixtureB() : contact->GetFixtureA());
    const Part& high = *PartOf(swapped ? contact->GetFixtureA() : contact->GetFixtureB());
    touch.isTrigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    touch.a = low.entity;
    touch.b = high.entity;
    // Kept so that an Exit can still give the tag after the entity has been torn down.
    touch.tagA = touch.a ? touch.a->Tag() : std::string();
    touch.tagB = touch.b ? touch.b->Tag() : std::string();
    Measure(touch, contact, swapped);
    // The event carries its own copy, as the touch may be updated or erased before it is
    // delivered.
    events.push_back({EventKind::Enter, key, touch});
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    PairKey key;
    bool swapped = false;
    if (!Pair(contact, key, swapped)) {
        return;
    }
    auto it = touches.find(key);
    // Just the last contact of the pair ends the touch.
    if (it == touches.end() || --it->second.contacts > 0) {
        return;
    }
    events.push_back({EventKind::Exit, key, it->second});
    touches.erase(it);
}

// Refreshes the measurements of lasting touches and queues one Stay for each pair. A pair that met
// in this step has its Enter queued already, so Enter arrives first. With several contacts, the
// last one in the list supplies the values.
void PhysicsWorld::Impl::CollectStays() {
    for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        PairKey key;
        bool swapped = false;
        if (!c->IsTouching() || !Pair(c, key, swapped)) {
            continue;
        }
        auto it = touches.find(key);
        if (it != touches.end()) {
            Measure(it->second, c, swapped);
        }
    }
    for (const auto& [key, touch] : touches) {
        events.push_back({EventKind::Stay, key, touch});
    }
}

namespace {

void Deliver(PhysicsWorld::Impl::EventKind kind, bool isTrigger, const Collision& collision,
             Entity& target) {
    using Kind = PhysicsWorld::Impl::EventKind;
    // A callback may add components to the entity; only the ones there now are told.
    std::vector<Handle<Component>> components;
    components.reserve(target.Components().size());
    for (const auto& c : target.Components()) {
        components.push_back(c->GetHandle());
    }
    // A component removed by an earlier callback no longer resolves and is skipped.
    for (const Handle<Component>& h : components) {
        Component* c = h.Get();
        if (c == nullptr) {
            continue;
        }
        switch (kind) {
            case Kind::Enter:
                isTrigger ? c->OnTriggerEnter(collision) : c->OnCollisionEnter(collision);
                break;
            case Kind::Stay:
                isTrigger ? c->OnTriggerStay(collision) : c->OnCollisionStay(collision);
                break;
            case Kind::Exit:
                isTrigger ? c->OnTriggerExit(collision) : c->OnCollisionExit(collision);
                break;
        }
    }
}

// Tells one side of a pair about the other. The touch is stored as seen from a, so side is 1 for a
// and -1 for b, which makes the normal point away from whoever is told.
void Tell(const PhysicsWorld::Impl::Event& event, const Handle<Entity>& self,
          const Handle<Entity>& other, const std::string& otherTagThen, float side) {
    Entity* target = self.Get();
    if (target == nullptr || target->IsDestroyed() || !target->IsActiveInHierarchy()) {
        return;
    }
    Collision collision;
    collision.other = other.Get();
    // Something destroyed by an earlier callback of this step is only ever told as leaving.
    if (event.kind != PhysicsWorld::Impl::EventKind::Exit &&
        (collision.other == nullptr || collision.other->IsDestroyed())) {
        return;
    }
    // The tag of the moment is used while the other entity still exists, and the remembered one
    // after that.
    collision.otherTag = collision.other ? collision.other->Tag() : otherTagThen;
    collision.point = event.touch.point;
    collision.normal = event.touch.normal * side;
    collision.relativeVelocity = event.touch.relativeVelocity * side;
    Deliver(event.kind, event.touch.isTrigger, collision, *target);
}

}  // namespace

void PhysicsWorld::Impl::Dispatch() {
    // Callbacks may end contacts (deactivating, disabling) and so queue more events.
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Copied, because a callback that queues events can make the vector reallocate.
        const Event event = events[i];
        // An earlier callback ended this touch, so a Stay would no longer be true. Its Exit is
        // further down the queue.
        if (event.kind == EventKind::Stay && touches.find(event.key) == touches.end()) {
            continue;
        }
        Tell(event, event.touch.a, event.touch.b, event.touch.tagB, 1.0f);
        Tell(event, event.touch.b, event.touch.a, event.touch.tagA, -1.0f);
    }
    events.clear();
}

// Events go out after the places have been copied back, so callbacks see the entities where the
// step left them. The second sweep and dispatch report entities that those callbacks destroyed
// within the same step.
void PhysicsWorld::Impl::StepOnce() {
    PushToBodies();
    world.Step(kFixedStep, kVelocityIterations, kPositionIterations);
    ++stepCount;
    PullFromBodies();
    CollectStays();
    Dispatch();
    SweepDeparted();
    Dispatch();
}

void PhysicsWorld::Impl::Advance(float dt) {
    stepsLastFrame = 0;
    // What happened since the last step (deactivations, teardowns) is told first.
    SweepDeparted();
    Dispatch();
    // A frame without usable time still gets the events above but runs no step.
    if (!std::isfinite(dt) || dt <= 0.0f) {
        return;
    }
    accumulator += dt;
    // What is left over waits for the next frame: 0.04 s runs two steps and keeps about 0.0067 s.
    // The tolerance can leave the accumulator a hair below zero, which the next frame makes up.
    while (accumulator + kStepTolerance >= kFixedStep) {
        if (stepsLastFrame == kMaxStepsPerFrame) {
            // A frame of 0.2 s pays for twelve steps; five are run and the rest of the time is
            // dropped.
            accumulator = 0.0;
            break;
        }
        accumulator -= kFixedStep;
        StepOnce();
        ++stepsLastFrame;
    }
}

}  // namespace engine
