/*
 * Turns each state, trigger and flag request into a record stamped with the scene's frame number.
 * AnimatorMotion reads these records in its late update and uses the stamps to tell new ones from
 * old.
 */
#include "engine/animation/Animator.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
constexpr std::size_t kHistoryLimit = 256;
}

void Animator::Play(const std::string& state) {
    currentState_ = state;
    Note(Record::Kind::State, state, true);
}

void Animator::SetTrigger(const std::string& trigger) {
    // A trigger moves the controller to the state of the same name.
    currentState_ = trigger;
    Note(Record::Kind::Trigger, trigger, true);
}

void Animator::SetBool(const std::string& flag, bool value) {
    flags_[flag] = value;
    Note(Record::Kind::Flag, flag, value);
}

bool Animator::GetBool(const std::string& flag) const {
    auto it = flags_.find(flag);
    // A flag that was never set reads as false.
    return it != flags_.end() && it->second;
}

bool Animator::WasTriggered(const std::string& trigger) const {
    // Searches only the records still held, so a trigger dropped by the limit or by ClearHistory
    // no longer counts.
    for (const Record& r : history_) {
        if (r.kind == Record::Kind::Trigger && r.name == trigger) {
            return true;
        }
    }
    return false;
}

void Animator::Note(Record::Kind kind, const std::string& name, bool value) {
    const FrameClock& clock = GetScene().Clock();
    if (kind != Record::Kind::Flag) {
        lastChange_ = name;
        lastChangeTime_ = clock.Time();
    }
    // Dropping the oldest record before adding keeps the history at 256 or fewer.
    if (history_.size() >= kHistoryLimit) {
        history_.erase(history_.begin());
    }
    history_.push_back({kind, name, value, clock.FrameCount()});
}

}  // namespace engine
