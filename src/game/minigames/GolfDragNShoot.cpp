/*
 * Turns a pointer pull or a keyboard aim into an impulse on the golf ball, and times its rest in a
 * hole. Both kinds of input end in Shoot, which spends a shot and starts the game's clock;
 * CanShoot closes them once the shots are gone or the game has ended. The pointer's pull is
 * tracked by isAiming_, the keyboard's by keyState_, and OnUpdate serves the keyboard first so
 * that the two do not mix. Physics callbacks run the rest timer and pass a score to the hole.
 */
#include "game/minigames/GolfDragNShoot.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/GolfHole.h"
#include "game/minigames/GolfMiniGame.h"
#include "game/minigames/GolfPowerLine.h"
#include "game/persistence/StoreAccess.h"

namespace game {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

}  // namespace

void GolfDragNShoot::VisitFields(engine::FieldVisitor& v) {
    v.Field("shots", shots);
    v.Field("power", power);
    v.Field("time", time);
    v.Field("inHole", inHole);
    v.Field("aimDegrees", aimDegrees);
    v.Field("keyPower", keyPower);
    if (v.IsDump()) {
        const engine::Vec2 at = GetEntity().Position();
        std::vector<float> place{at.x, at.y};
        v.Field("position", place);
    }
}

void GolfDragNShoot::OnCreate() {
    engine::Entity& e = GetEntity();
    // References that are already set are kept; only empty ones are looked up.
    if (!rb) {
        rb = e.GetComponent<engine::Rigidbody>();
    }
    if (!audioSource) {
        audioSource = e.GetComponent<engine::AudioSource>();
    }
    if (!game) {
        game = e.GetComponentInParent<GolfMiniGame>();
    }
    // The position at creation is the tee that ResetBall returns to.
    startPos = e.Position();
    engine::Focusable::MakeDraggable(
        e, [this] { KeyGrab(); }, [this](engine::FocusDirection d) { KeyMove(d); },
        [this] { KeyDrop(); }, [this] { KeyCancel(); });
}

void GolfDragNShoot::OnActivate() {
    shots = startShots;
    time = restSeconds;
    inHole = false;
    ResetBall();
}

void GolfDragNShoot::ResetBall() {
    isAiming_ = false;
    keyState_ = KeyState::Idle;
    keyPower = 0.0f;
    if (powerLine) {
        powerLine->EndLine();
    }
    if (rb) {
        // The velocities are cleared along with the position, or the ball would roll on from the
        // tee.
        rb->SetPosition(startPos);
        rb->SetVelocity({});
        rb->SetAngularVelocity(0.0f);
    } else {
        GetEntity().SetPosition(startPos);
    }
}

bool GolfDragNShoot::CanShoot() const {
    // gameWon also covers a game ended by time or by giving up. Without a game, only the shots
    // count.
    return shots > 0 && !(game && game->gameWon);
}

void GolfDragNShoot::OnUpdate() {
    if (!CanShoot()) {
        return;
    }
    engine::Scene& scene = GetScene();
    const engine::Input& input = scene.GetInput();
    if (keyState_ == KeyState::Charging) {
        if (input.GetKey(engine::Key::Space) || input.GetKey(engine::Key::Enter)) {
            // Power grows with the time held: at 1.2 s for a full swing, 0.6 s gives 0.5. It stays
            // at 1 after that.
            keyPower = std::min(1.0f, keyPower + scene.Clock().DeltaTime() / chargeSeconds);
            DrawKeyAim();
            return;
        }
        // The key has been let go, so this frame swings. The end point lies behind the ball, which
        // makes from - to equal KeyPull and sends the ball along the aim.
        keyState_ = KeyState::Idle;
        const engine::Vec2 at = GetEntity().Position();
        Shoot(at, at - KeyPull());
        return;
    }
    // While the keyboard aims, pointer presses are ignored.
    if (keyState_ == KeyState::Aiming) {
        return;
    }
    // A press on the course's buttons is not a pull.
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

engine::Vec2 GolfDragNShoot::ForceFor(engine::Vec2 from, engine::Vec2 to) const {
    const engine::Vec2 pull = from - to;
    // The ball flies against the pull, and each axis is limited separately. A drag from (0, 0) to
    // (-5, -1) gives (3, 1), which a power of 10 turns into an impulse of (30, 10); past the limit
    // the direction therefore changes too.
    return {std::clamp(pull.x, minPower.x, maxPower.x), std::clamp(pull.y, minPower.y, maxPower.y)};
}

void GolfDragNShoot::Shoot(engine::Vec2 from, engine::Vec2 to) {
    // Checked again here because Shoot is public and can be called without going through OnUpdate.
    if (!CanShoot()) {
        return;
    }
    dragStartPos = from;
    dragEndPos = to;
    if (rb) {
        rb->AddImpulse(ForceFor(from, to) * power);
    }
    if (powerLine) {
        powerLine->EndLine();
    }
    --shots;
    if (game) {
        // Lets GolfMiniGame's countdown run; later shots set it again without effect.
        game->gameStarted = true;
    }
    if (audioSource && !swingSFX.empty()) {
        audioSource->PlayOneShot(swingSFX,
                                 StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume));
    }
}

void GolfDragNShoot::OnCollisionStay(const engine::Collision& c) {
    if (c.otherTag == floorTag && rb) {
        rb->angularDrag = floorAngularDrag;
    }
}

void GolfDragNShoot::OnCollisionExit(const engine::Collision&) {
    // Losing any contact, whatever its tag, restarts the rest time, so a bouncing ball has to
    // settle again before it scores.
    inHole = false;
    time = restSeconds;
}

void GolfDragNShoot::OnTriggerStay(const engine::Collision& c) {
    // inHole keeps a ball that stays put from scoring again on each further call.
    if (c.otherTag != GolfHole::tag || inHole || !c.other) {
        return;
    }
    time -= GetScene().Clock().DeltaTime();
    if (time <= 0.0f) {
        if (auto* hole = c.other->GetComponent<GolfHole>()) {
            hole->HoleScored();
        }
        inHole = true;
    }
}

// The keyboard's pull: the full pull of the bounds' corner, scaled by the power held, in the
// aim's direction.
engine::Vec2 GolfDragNShoot::KeyPull() const {
    const engine::Vec2 direction{std::cos(aimDegrees * kDegrees), std::sin(aimDegrees * kDegrees)};
    // Taking the smaller limit keeps the pull within both upper bounds at any angle, so with
    // mirrored lower bounds ForceFor leaves the aim unbent. Half power at 45 degrees gives about
    // (1.06, 1.06).
    const float reach = std::min(maxPower.x, maxPower.y);
    return direction * (reach * keyPower);
}

void GolfDragNShoot::DrawKeyAim() {
    if (!powerLine) {
        return;
    }
    // The line shows the aim even before any power is held.
    const engine::Vec2 at = GetEntity().Position();
    const engine::Vec2 direction{std::cos(aimDegrees * kDegrees), std::sin(aimDegrees * kDegrees)};
    // The length runs from 0.6 without power to 3.0 at full power, and the line points where the
    // ball will go.
    powerLine->RenderLine(at, at + direction * (0.6f + 2.4f * keyPower));
}

void GolfDragNShoot::KeyGrab() {
    if (!CanShoot()) {
        return;
    }
    // Drops a pointer pull in progress, so that its release does not shoot as well.
    isAiming_ = false;
    keyState_ = KeyState::Aiming;
    keyPower = 0.0f;
    DrawKeyAim();
}

void GolfDragNShoot::KeyMove(engine::FocusDirection direction) {
    if (keyState_ != KeyState::Aiming) {
        return;
    }
    const bool isAnticlockwise =
        direction == engine::FocusDirection::Up || direction == engine::FocusDirection::Left;
    aimDegrees += isAnticlockwise ? aimStep : -aimStep;
    // Adding a full turn first keeps the angle from going negative: 0 - 5 becomes 355, and 355 + 5
    // becomes 0.
    aimDegrees = std::fmod(aimDegrees + 360.0f, 360.0f);
    DrawKeyAim();
}

void GolfDragNShoot::KeyDrop() {
    if (keyState_ != KeyState::Aiming) {
        return;
    }
    // From here OnUpdate fills the power while the key is held and swings on its release.
    keyState_ = KeyState::Charging;
    keyPower = 0.0f;
}

void GolfDragNShoot::KeyCancel() {
    // Ends aiming or charging without spending a shot; the angle is kept for the next try.
    keyState_ = KeyState::Idle;
    keyPower = 0.0f;
    if (powerLine) {
        powerLine->EndLine();
    }
}

}  // namespace game
