/*
 * Runs delayed routines against the frame clock. Start runs a routine up to its first wait and
 * stores it if it has not finished; ResumeDue and ResumeEndOfFrame then continue those whose wait
 * is over. The scheduler owns the stored coroutines and destroys them when they finish, when their
 * owner's life expires, or on Clear.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/FrameClock.h"

namespace engine {

namespace {
// Frame times are sums of float steps; a wait of exactly twelve 1/60 s frames must end on the
// twelfth frame, not the thirteenth, whatever the rounding of the sum.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler(const FrameClock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

double RoutineScheduler::Now() const {
    return clock_.Time();
}

double RoutineScheduler::NextWake() const {
    double wake = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (!e.handle || e.ownerLife.expired()) {
            continue;
        }
        const auto& p = e.handle.promise();
        if (p.wait == RoutineWait::Seconds) {
            wake = std::min(wake, p.resumeAt);
        } else {
            // Frame-based waits need the very next frame, so the answer is now; infinity means
            // that nothing is waiting.
            return clock_.Time();
        }
    }
    return wake;
}

bool RoutineScheduler::IsAnyWaitingForEndOfFrame() const {
    for (const Entry& e : entries_) {
        if (e.handle && !e.ownerLife.expired() &&
            e.handle.promise().wait == RoutineWait::EndOfFrame) {
            return true;
        }
    }
    return false;
}

long long RoutineScheduler::Frame() const {
    return clock_.FrameCount();
}

void RoutineScheduler::Start(Routine routine, std::weak_ptr<const void> ownerLife) {
    Routine::Handle h = routine.Release();
    if (!h) {
        return;
    }
    // Must precede the first resume, because the awaiters read the time and frame through this
    // pointer.
    h.promise().scheduler = this;
    h.resume();
    if (h.done()) {
        // A finished coroutine stays suspended at its end, so its memory has to be released by
        // hand.
        h.destroy();
        return;
    }
    entries_.push_back({h, std::move(ownerLife), clock_.FrameCount()});
}

void RoutineScheduler::ResumeDue() {
    ResumeWhere(false);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere(true);
}

void RoutineScheduler::ResumeWhere(bool endOfFrame) {
    const double now = clock_.Time();
    const long long frame = clock_.FrameCount();
    // Routines started while this pass runs wait for their own turn; index-based so that
    // appends during the loop are safe.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.handle || e.ownerLife.expired()) {
            continue;
        }
        auto& p = e.handle.promise();
        bool due = false;
        if (endOfFrame) {
            // This pass ignores lastResumedFrame, so a routine resumed earlier in the frame can
            // still run at its end.
            due = p.wait == RoutineWait::EndOfFrame;
        } else if (e.lastResumedFrame != frame) {
            due = (p.wait == RoutineWait::Seconds && now + kTimeTolerance >= p.resumeAt) ||
                  (p.wait == RoutineWait::NextFrame && frame >= p.resumeFrame);
        }
        if (!due) {
            continue;
        }
        // The resumed routine may start others, and that append can move entries_, so e is not
        // used after this point.
        Routine::Handle h = e.handle;
        entries_[i].lastResumedFrame = frame;
        // Cleared before resuming, because the routine writes its next wait during the call.
        p.wait = RoutineWait::None;
        h.resume();
        if (h.done()) {
            h.destroy();
            entries_[i].handle = nullptr;
        }
    }
    // Entries are removed only after the loop, which keeps its indexes valid.
    DropOrphans();
}

void RoutineScheduler::DropOrphans() {
    for (Entry& e : entries_) {
        if (e.handle && e.ownerLife.expired()) {
            // Destroying a suspended coroutine runs the destructors of its locals, but none of its
            // remaining steps.
            e.handle.destroy();
            e.handle = nullptr;
        }
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
        entries_.end());
}

void RoutineScheduler::Clear() {
    for (Entry& e : entries_) {
        if (e.handle) {
            e.handle.destroy();
        }
    }
    entries_.clear();
}

}  // namespace engine
