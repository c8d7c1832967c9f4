#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

class Animator;

enum class MotionKind {
    Slide,  // open/close: eases between closedOffset and the entity's own place
    Fade,   // open/close: alpha 0 (closed) to 1 (open)
    Flip,   // card flip: horizontal scale 1 -> 0 -> 1, the face changes at the middle
    Pulse,  // a read-out grows and settles back when triggered
};

// How an entity moves when its Animator is sent one of the named states or triggers. The scene
// builder picks the motion per entity; an entity may carry several (a panel that slides and
// fades). The motion is visual only: the renderer applies offset, alpha, scale and the shown
// face to the entity and everything under it, while the entity's own place, the hit areas and
// the game's fields stay as they are.
//
// Open/close motions start closed and open when the entity is activated (opensOnActivate), so a
// panel that is simply shown slides in; set it to false for a panel that stays active and is
// opened by its Animator, and startsOpen for one that is open from the start.
class AnimatorMotion : public Component {
public:
    AnimatorMotion() = default;
    explicit AnimatorMotion(MotionKind motionKind) : kind(motionKind) {}

    MotionKind kind = MotionKind::Fade;
    // Animator states or triggers (either counts) that start the motion.
    std::vector<std::string> openOn;
    std::vector<std::string> closeOn;
    std::vector<std::string> flipOn;
    std::vector<std::string> pulseOn;
    float duration = 0.3f;  // seconds for a full open, close, flip or pulse
    bool opensOnActivate = true;
    bool startsOpen = false;
    // Flip: the entity starts showing its back (a card dealt face down).
    bool startsShowingBack = false;
    Vec2 closedOffset{0.0f, -1080.0f};  // Slide: where the closed entity sits, canvas units
    float pulseScale = 1.18f;           // Pulse: the peak size
    // Flip: the names of the two child entities that hold each face; the renderer shows the
    // back child and hides the front one while showingBack, and the other way round.
    std::string frontChild = "Front";
    std::string backChild = "Back";

    // What the renderer applies.
    Vec2 Offset() const;
    float Alpha() const;
    Vec2 ScaleFactor() const;
    bool IsShowingBack() const { return isShowingBack_; }

    // 0 closed .. 1 open, eased; open/close motions only.
    float Openness() const { return openness_; }
    bool IsOpen() const { return target_ >= 1.0f; }
    // Whether anything is still moving (a slide under way, a flip, a pulse).
    bool IsMoving() const;

    // Starts a motion directly, as the matching state or trigger would.
    void Open();
    void Close();
    void Flip();
    void Pulse();
    // Jumps to the end of whatever is moving.
    void Finish();

protected:
    void OnActivate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void Prime();
    void ReadAnimator();
    void React(const std::string& name);
    void Advance(float dt);
    void SetTarget(float target);
    float PulseAt(float t) const;

    // The entity's own controller; components are never taken off an entity, so it stays valid.
    const Animator* animator_ = nullptr;
    bool isPrimed_ = false;
    bool isTouched_ = false;  // told to move before its first frame
    // The animator records already read: everything before lastFrame_, and the first
    // seenAtLastFrame_ of that frame's. Frames count, not positions, because the history is
    // capped and may be cleared.
    long long lastFrame_ = -1;
    std::size_t seenAtLastFrame_ = 0;

    float target_ = 0.0f;
    float from_ = 0.0f;
    float elapsed_ = 0.0f;
    float openness_ = 0.0f;

    bool isFlipping_ = false;
    bool isShowingBack_ = false;
    float flipTime_ = 0.0f;
    int pendingFlips_ = 0;

    bool isPulsing_ = false;
    float pulseTime_ = 0.0f;
};

}  // namespace engine
