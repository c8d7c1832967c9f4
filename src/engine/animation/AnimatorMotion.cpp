#include "engine/animation/AnimatorMotion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// The pulse spends this share of its time growing, the rest settling.
constexpr float kPulsePeak = 0.35f;
// How much a flipping card lifts towards the player at the middle of the turn.
constexpr float kFlipLift = 0.05f;

float EaseOutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

bool Names(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Vec2 AnimatorMotion::Offset() const {
    if (kind != MotionKind::Slide) {
        return {};
    }
    return closedOffset * (1.0f - openness_);
}

float AnimatorMotion::Alpha() const {
    return kind == MotionKind::Fade ? openness_ : 1.0f;
}

Vec2 AnimatorMotion::ScaleFactor() const {
    if (kind == MotionKind::Flip && isFlipping_) {
        const float turn = kPi * flipTime_;
        return {std::fabs(std::cos(turn)), 1.0f + kFlipLift * std::sin(turn)};
    }
    if (kind == MotionKind::Pulse && isPulsing_) {
        const float s = PulseAt(pulseTime_);
        return {s, s};
    }
    return {1.0f, 1.0f};
}

bool AnimatorMotion::IsMoving() const {
    return openness_ != target_ || isFlipping_ || isPulsing_;
}

void AnimatorMotion::Open() {
    SetTarget(1.0f);
}

void AnimatorMotion::Close() {
    SetTarget(0.0f);
}

void AnimatorMotion::Flip() {
    isTouched_ = true;
    if (isFlipping_) {
        ++pendingFlips_;
        return;
    }
    isFlipping_ = true;
    flipTime_ = 0.0f;
}

void AnimatorMotion::Pulse() {
    isTouched_ = true;
    if (isPulsing_ && pulseTime_ < kPulsePeak) {
        return;
    }
    // Restart from the size shown now, so that a read-out that changes again while it settles
    // grows on from where it is instead of snapping back first.
    float start = 0.0f;
    if (isPulsing_ && pulseScale != 1.0f) {
        const float x = std::clamp((PulseAt(pulseTime_) - 1.0f) / (pulseScale - 1.0f), 0.0f, 1.0f);
        start = (1.0f - std::cbrt(1.0f - x)) * kPulsePeak;
    }
    isPulsing_ = true;
    pulseTime_ = start;
}

void AnimatorMotion::Finish() {
    openness_ = target_;
    from_ = target_;
    if (isFlipping_) {
        const int turns = pendingFlips_ + (flipTime_ < 0.5f ? 1 : 0);
        if (turns % 2 == 1) {
            isShowingBack_ = !isShowingBack_;
        }
        isFlipping_ = false;
        pendingFlips_ = 0;
        flipTime_ = 0.0f;
    }
    isPulsing_ = false;
    pulseTime_ = 0.0f;
}

void AnimatorMotion::OnActivate() {
    Prime();
    // What the animator was told while the entity was hidden is history: a panel closed, hidden,
    // then shown again must not replay the old close. What arrives this frame still counts.
    lastFrame_ = GetScene().Clock().FrameCount() - 1;
    seenAtLastFrame_ = std::numeric_limits<std::size_t>::max();
}

void AnimatorMotion::OnStart() {
    // Fields set after the component was added but before its first frame still decide how it
    // starts, unless it was already told to move.
    if (!isTouched_) {
        isPrimed_ = false;
        Prime();
    }
}

void AnimatorMotion::Prime() {
    if (opensOnActivate) {
        openness_ = 0.0f;
        from_ = 0.0f;
        target_ = 1.0f;
        elapsed_ = 0.0f;
    } else if (!isPrimed_) {
        openness_ = startsOpen ? 1.0f : 0.0f;
        from_ = openness_;
        target_ = openness_;
    }
    if (!isPrimed_ && kind == MotionKind::Flip) {
        isShowingBack_ = startsShowingBack;
    }
    isPrimed_ = true;
}

void AnimatorMotion::OnLateUpdate() {
    ReadAnimator();
    Advance(GetScene().Clock().DeltaTime());
    if (IsMoving()) {
        GetScene().RequestFrame();
    }
}

void AnimatorMotion::ReadAnimator() {
    const long long frame = GetScene().Clock().FrameCount();
    if (!animator_) {
        animator_ = GetEntity().GetComponent<Animator>();
    }
    const Animator* animator = animator_;
    std::size_t seenNow = 0;
    if (animator) {
        std::size_t atLastFrame = 0;
        for (const Animator::Record& r : animator->History()) {
            if (r.frame == frame) {
                ++seenNow;
            }
            if (r.frame < lastFrame_) {
                continue;
            }
            if (r.frame == lastFrame_ && ++atLastFrame <= seenAtLastFrame_) {
                continue;
            }
            if (r.kind != Animator::Record::Kind::Flag) {
                React(r.name);
            }
        }
    }
    lastFrame_ = frame;
    seenAtLastFrame_ = seenNow;
}

void AnimatorMotion::React(const std::string& name) {
    switch (kind) {
        case MotionKind::Slide:
        case MotionKind::Fade:
            if (Names(openOn, name)) {
                Open();
            } else if (Names(closeOn, name)) {
                Close();
            }
            break;
        case MotionKind::Flip:
            if (Names(flipOn, name)) {
                Flip();
            }
            break;
        case MotionKind::Pulse:
            if (Names(pulseOn, name)) {
                Pulse();
            }
            break;
    }
}

void AnimatorMotion::Advance(float dt) {
    if (!(dt > 0.0f)) {
        return;
    }
    const bool isInstant = !(duration > 0.0f);
    if (openness_ != target_) {
        const float span = std::fabs(target_ - from_);
        elapsed_ += dt;
        const float u =
            isInstant || span <= 0.0f ? 1.0f : std::min(1.0f, elapsed_ / (duration * span));
        openness_ = u >= 1.0f ? target_ : from_ + (target_ - from_) * EaseOutCubic(u);
    }
    if (isFlipping_) {
        const float before = flipTime_;
        flipTime_ = isInstant ? 1.0f : flipTime_ + dt / duration;
        if (before < 0.5f && flipTime_ >= 0.5f) {
            isShowingBack_ = !isShowingBack_;
        }
        if (flipTime_ >= 1.0f) {
            flipTime_ = 0.0f;
            if (pendingFlips_ > 0) {
                --pendingFlips_;
            } else {
                isFlipping_ = false;
            }
        }
    }
    if (isPulsing_) {
        pulseTime_ = isInstant ? 1.0f : pulseTime_ + dt / duration;
        if (pulseTime_ >= 1.0f) {
            isPulsing_ = false;
            pulseTime_ = 0.0f;
        }
    }
}

void AnimatorMotion::SetTarget(float target) {
    isTouched_ = true;
    if (target == target_) {
        return;
    }
    from_ = openness_;
    target_ = target;
    elapsed_ = 0.0f;
}

float AnimatorMotion::PulseAt(float t) const {
    const float amount = pulseScale - 1.0f;
    if (t < kPulsePeak) {
        return 1.0f + amount * EaseOutCubic(t / kPulsePeak);
    }
    // Settles with one small dip below the resting size, like a bounce that dies out.
    const float u = std::min(1.0f, (t - kPulsePeak) / (1.0f - kPulsePeak));
    return 1.0f + amount * (1.0f - u) * (1.0f - u) * std::cos(1.5f * kPi * u);
}

}  // namespace engine
