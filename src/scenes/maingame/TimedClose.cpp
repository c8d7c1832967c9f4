/*
 * Closes a panel a set time after it opened, by looking at the animator's last change on every
 * late update.
 */
#include "scenes/maingame/TimedClose.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"

namespace scenes {

void TimedClose::OnLateUpdate() {
    auto* animator = GetEntity().GetComponent<engine::Animator>();
    auto* motion = GetEntity().GetComponent<engine::AnimatorMotion>();
    if (animator == nullptr || motion == nullptr) {
        return;
    }
    // Comparing times as well as names lets a repeated opening restart the wait: opened at 10 and
    // again at 12, the panel closes at 15.
    if (animator->LastChange() == openName && animator->LastChangeTime() != seenTime_) {
        seenTime_ = animator->LastChangeTime();
        closeAt_ = seenTime_ + holdSeconds;
    }
    if (closeAt_ >= 0.0 && GetScene().Clock().Time() >= closeAt_) {
        closeAt_ = -1.0;
        motion->Close();
    } else if (closeAt_ >= 0.0) {
        // Requests a frame for the deadline, so the close does not depend on something else
        // causing one.
        GetScene().RequestFrameAt(closeAt_);
    }
}

}  // namespace scenes
