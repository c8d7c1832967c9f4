#pragma once

#include <memory>

#include "engine/core/Coroutine.h"

namespace engine {

class RoutineScheduler;

// What a suspended routine is waiting for.
enum class RoutineWait { None, Seconds, NextFrame, EndOfFrame };

// A delayed routine: a coroutine that a component starts and the scene resumes once per frame,
// after the per-frame callbacks, when its wait is over. Write it as a member function returning
// Routine and `co_await WaitSeconds(0.2f)`, `co_await NextFrame()` or `co_await EndOfFrame()`.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineWait wait = RoutineWait::None;
        double resumeAt = 0.0;      // seconds of game time, for Seconds
        long long resumeFrame = 0;  // frame number, for NextFrame

        Routine get_return_object();
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept;
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to a scheduler; the Routine object is empty afterwards.
    Handle Release();

private:
    Handle handle_;
};

struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
