/*
 * Turns a pull, made with the pointer or the arrow keys, into one impulse on the ball. Both ways
 * of aiming share dragStartPos and dragEndPos and end in Shoot, which clamps the pull through
 * ForceFor, pushes the body and marks the game as started. While the keys are aiming, the pointer
 * is ignored. ResetBall drops either kind of aim and puts the ball back at rest, and bounces off
 * the tagged walls are heard if they are hard enough.
 */
#include "game/minigames/BasketBall.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/GolfPowerLine.h"
#include "game/minigames/HoopShoot.h"
#include "game/persistence/StoreAccess.h"

namespace game {

namespace {

// A place as the field walk lists it: [x, y].
void VecField(engine::FieldVisitor& v, const char* name, engine::Vec2& place) {
    // The field is handed a temporary list, so the place changes only when reading and only if
    // exactly two numbers came back; a list of another length leaves it as it was.
    std::vector<float> xy{place.x, place.y};
    v.Field(name, xy);
    if (v.IsReading() && xy.size() == 2) {
        place = {xy[0], xy[1]};
    }
}

}  // namespace

void BasketBall::VisitFields(engine::FieldVisitor& v) {
    v.Field("power", power);
    VecField(v, "minPower", minPower);
    VecField(v, "maxPower", maxPower);
    VecField(v, "startPos", startPos);
    VecField(v, "force", force);
    v.Field("sfxVolume", sfxVolume);
}

void BasketBall::OnCreate() {
    engine::Entity& e = GetEntity();
    if (!rb) {
        rb = e.GetComponent<engine::Rigidbody>();
    }
    if (!audioSource) {
        audioSource = e.GetComponent<engine::AudioSource>();
    }
    if (!game) {
        game = e.GetComponentInParent<HoopShoot>();
    }
    if (!powerLine && game) {
        powerLine = game->GetEntity().GetComponentInChildren<GolfPowerLine>(true);
    }
    // Taken before any shot, this is the spot ResetBall returns to.
    startPos = e.Position();
    engine::Focusable::MakeDraggable(
        e, [this] { KeyGrab(); }, [this](engine::FocusDirection d) { KeyMove(d); },
        [this] { KeyDrop(); }, [this] { KeyCancel(); });
}

void BasketBall::OnActivate() {
    ResetBall();
    sfxVolume = StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume);
}

void BasketBall::ResetBall() {
    isAiming_ = false;
    isKeyAiming_ = false;
    if (powerLine) {
        powerLine->EndLine();
    }
    if (rb) {
        rb->SetPosition(startPos);
        // Moving the body alone would let it carry on with its old speed and spin from the start
        // position.
        rb->SetVelocity({});
        rb->SetAngularVelocity(0.0f);
    } else {
        GetEntity().SetPosition(startPos);
    }
}

void BasketBall::OnUpdate() {
    // Without this, a click during a keyboard aim would overwrite dragStartPos and fire a second
    // shot.
    if (isKeyAiming_) {
        return;
    }
    engine::Scene& scene = GetScene();
    const engine::Input& input = scene.GetInput();
    // A press on the court's buttons is not a pull.
    if (input.GetPointerDown() && !scene.Pointer().IsPointerOverWidget()) {
        dragStartPos = engine::PointerDispatcher::PointerWorld(scene);
        isAiming_ = true;
    }
    if (!isAiming_) {
        return;
    }
    if (input.GetPointer() && powerLine) {
        powerLine->RenderLine(dragStartPos, engine::PointerDispatcher::PointerWorld(scene));
    }
    if (input.GetPointerUp()) {
        dragEndPos = engine::PointerDispatcher::PointerWorld(scene);
        isAiming_ = false;
        Shoot(dragStartPos, dragEndPos);
    }
}

engine::Vec2 BasketBall::ForceFor(engine::Vec2 from, engine::Vec2 to) const {
    // A pull from (0, 0) to (-3, 1) gives (3, -1), which the default bounds turn into (2, -1).
    // Because each axis is cut separately, a long slanted pull can change direction as well as
    // strength.
    const engine::Vec2 pull = from - to;
    return {std::clamp(pull.x, minPower.x, maxPower.x), std::clamp(pull.y, minPower.y, maxPower.y)};
}

void BasketBall::Shoot(engine::Vec2 from, engine::Vec2 to) {
    // The stored force is the clamped pull before power is applied: (2, -1) with the default power
    // of 10 becomes an impulse of (20, -10).
    force = ForceFor(from, to);
    if (rb) {
        rb->AddImpulse(force * power);
    }
    if (powerLine) {
        powerLine->EndLine();
    }
    if (game) {
        game->gameStarted = true;
    }
}

void BasketBall::OnCollisionEnter(const engine::Collision& c) {
    if (c.otherTag != wallTag || audioSource == nullptr || ballBounce.empty()) {
        return;
    }
    // A ball settling on the floor touches it again and again; only real bounces are heard.
    if (c.relativeVelocity.Length() >= quietestBounce) {
        sfxVolume = StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume);
        audioSource->PlayOneShot(ballBounce, sfxVolume);
    }
}

void BasketBall::KeyGrab() {
    // A pointer pull in progress is given up here, so that its release cannot shoot after the
    // keyboard aim ends.
    isAiming_ = false;
    isKeyAiming_ = true;
    dragStartPos = GetEntity().Position();
    // Both ends start at the ball, so a drop without any arrow press is a pull of zero, though it
    // still goes through Shoot and starts the game.
    dragEndPos = dragStartPos;
}

// The arrows say where the ball should fly; the pull point moves the other way, as a finger
// pulling back would.
void BasketBall::KeyMove(engine::FocusDirection direction) {
    engine::Vec2 aim;
    switch (direction) {
        case engine::FocusDirection::Up:
            aim = {0.0f, keyStep};
            break;
        case engine::FocusDirection::Down:
            aim = {0.0f, -keyStep};
            break;
        case engine::FocusDirection::Left:
            aim = {-keyStep, 0.0f};
            break;
        case engine::FocusDirection::Right:
            aim = {keyStep, 0.0f};
            break;
    }
    // Two presses of Up from (0, 0) put the pull point at (0, -0.5), which ForceFor reads as (0,
    // 0.5). The point itself has no limit; presses beyond the bounds add nothing to the throw but
    // must be undone before the aim weakens.
    dragEndPos -= aim;
    if (powerLine) {
        powerLine->RenderLine(dragStartPos, dragEndPos);
    }
}

void BasketBall::KeyDrop() {
    isKeyAiming_ = false;
    Shoot(dragStartPos, dragEndPos);
}

// Leaves without calling Shoot, so the ball stays put and a game not yet started remains so.
void BasketBall::KeyCancel() {
    isKeyAiming_ = false;
    if (powerLine) {
        powerLine->EndLine();
    }
}

}  // namespace game
