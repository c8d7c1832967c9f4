#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class FrameClock;

// Runs the delayed routines of one scene. Each routine is tied to the life of its owner: when
// the owner is torn down the routine is destroyed without resuming.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait, then keeps it until it ends or its owner dies.
    void Start(Routine routine, std::weak_ptr<const void> ownerLife);
    // Resumes every routine waiting on time or on a later frame whose wait is over.
    void ResumeDue();
    // Resumes the routines waiting for the end of this frame.
    void ResumeEndOfFrame();
    // Destroys every routine without resuming it (the scene is unloading).
    void Clear();
    // Destroys the routines whose owners have been torn down.
    void DropOrphans();

    // The game time at which a routine next needs a frame: Now() or earlier while one waits for
    // the next frame or the end of this one, infinity when none waits at all.
    double NextWake() const;
    bool IsAnyWaitingForEndOfFrame() const;

    double Now() const;
    long long Frame() const;
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        Routine::Handle handle;
        std::weak_ptr<const void> ownerLife;
        long long lastResumedFrame = -1;
    };
    void ResumeWhere(bool endOfFrame);

    const FrameClock& clock_;
    std::vector<Entry> entries_;
};

}  // namespace engine
