/*
 * Manages ownership of a coroutine and records what it waits for. The awaiters write the wait into
 * the promise, and the scheduler reads it there to decide when to resume.
 */
#include "engine/core/Routine.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/RoutineScheduler.h"

namespace engine {

Routine Routine::promise_type::get_return_object() {
    return Routine(Handle::from_promise(*this));
}

void Routine::promise_type::unhandled_exception() noexcept {
    std::fputs("A delayed routine threw; the game cannot continue safely.\n", stderr);
    std::abort();
}

Routine::Routine(Routine&& o) noexcept : handle_(o.handle_) {
    // Two owners would destroy the same coroutine twice, so the source is emptied.
    o.handle_ = nullptr;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

Routine::Handle Routine::Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = RoutineWait::Seconds;
    // The deadline is absolute: 0.5 s asked at time 2.0 gives 2.5. Start sets the scheduler before
    // the first resume, so the clock is at hand here.
    p.resumeAt = (p.scheduler ? p.scheduler->Now() : 0.0) + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = RoutineWait::NextFrame;
    // Asked in frame 7, it is due from frame 8.
    p.resumeFrame = (p.scheduler ? p.scheduler->Frame() : 0) + 1;
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::EndOfFrame;
}

}  // namespace engine
