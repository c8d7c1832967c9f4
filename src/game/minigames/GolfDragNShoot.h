#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/input/Focusable.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

class GolfMiniGame;
class GolfPowerLine;

// The golf ball: pull back and let go to putt it, three times a game. While it touches the
// floor it spins down quickly, so it rolls to a stop; resting half a second in a hole scores
// the hole. Keyboard: Space (or Enter) addresses the ball, the arrows turn the aim, then hold
// Space for power and let go to swing; Escape steps back.
class GolfDragNShoot : public engine::Component {
public:
    static constexpr int startShots = 3;
    static constexpr float restSeconds = 0.5f;
    static constexpr const char* floorTag = "Floor";
    static constexpr float floorAngularDrag = 5.0f;

    int shots = startShots;
    float power = 10.0f;
    engine::Vec2 minPower{-3.0f, -3.0f};
    engine::Vec2 maxPower{3.0f, 3.0f};
    float time = restSeconds;
    bool inHole = false;
    engine::Rigidbody* rb = nullptr;
    engine::Vec2 startPos;
    engine::Vec2 dragStartPos;
    engine::Vec2 dragEndPos;
    std::string swingSFX = "golf/swing";

    // Keyboard aiming: the aim's angle (degrees from the right, anticlockwise), its step per
    // arrow, and how long Space is held for a full-power swing.
    float aimDegrees = 45.0f;
    float aimStep = 5.0f;
    float chargeSeconds = 1.2f;
    float keyPower = 0.0f;

    GolfMiniGame* game = nullptr;
    GolfPowerLine* powerLine = nullptr;
    engine::AudioSource* audioSource = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void ResetBall();
    engine::Vec2 ForceFor(engine::Vec2 from, engine::Vec2 to) const;
    void Shoot(engine::Vec2 from, engine::Vec2 to);
    bool CanShoot() const;

    void OnCollisionStay(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;
    void OnTriggerStay(const engine::Collision& c) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnUpdate() override;

private:
    enum class KeyState { Idle, Aiming, Charging };

    engine::Vec2 KeyPull() const;
    void DrawKeyAim();
    void KeyGrab();
    void KeyMove(engine::FocusDirection direction);
    void KeyDrop();
    void KeyCancel();

    bool isAiming_ = false;
    KeyState keyState_ = KeyState::Idle;
};

}  // namespace game
