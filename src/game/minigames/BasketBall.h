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

class GolfPowerLine;
class HoopShoot;

// The hoop shoot's ball: the player presses anywhere, pulls back and lets go, and the ball is
// flicked the opposite way, harder the longer the pull. There is no limit on shots and the ball
// is shot from wherever it lies. Places are world units.
class BasketBall : public engine::Component {
public:
    static constexpr const char* wallTag = "STHWall";

    float power = 10.0f;
    // Per-axis bounds of the pull.
    engine::Vec2 minPower{-2.0f, -2.0f};
    engine::Vec2 maxPower{2.0f, 2.0f};
    engine::Rigidbody* rb = nullptr;
    engine::Vec2 startPos;
    engine::Vec2 dragStartPos;
    engine::Vec2 dragEndPos;
    engine::Vec2 force;
    std::string ballBounce = "ball/bounce";
    // Contacts slower than this (world units per second) make no sound.
    float quietestBounce = 0.8f;
    // Read on every activation and again at every sound.
    float sfxVolume = 0.5f;

    // Keyboard: Enter or Space takes aim, each arrow moves the aim by keyStep towards where the
    // ball should fly, and Enter or Space throws; Escape lowers the ball again.
    float keyStep = 0.25f;

    HoopShoot* game = nullptr;
    GolfPowerLine* powerLine = nullptr;
    engine::AudioSource* audioSource = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    // Puts the ball back where it started; bound to the court's button.
    void ResetBall();
    // The impulse a pull from `from` to `to` gives, each axis clamped on its own.
    engine::Vec2 ForceFor(engine::Vec2 from, engine::Vec2 to) const;
    void Shoot(engine::Vec2 from, engine::Vec2 to);

    void OnCollisionEnter(const engine::Collision& c) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnUpdate() override;

private:
    void KeyGrab();
    void KeyMove(engine::FocusDirection direction);
    void KeyDrop();
    void KeyCancel();

    bool isAiming_ = false;
    bool isKeyAiming_ = false;
};

}  // namespace game
