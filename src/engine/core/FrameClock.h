#pragma once

namespace engine {

// Game time: the real frame time in the window, a fixed step in headless runs and tests.
class FrameClock {
public:
    // Starts a new frame that lasts dt seconds; time is the total including this frame.
    void Advance(float dt);
    // Time that passes without a frame: the window waited for the player with nothing moving.
    // The next frame's step stays a frame long, so nothing that counts frame time (a held
    // press, a countdown) sees the wait.
    void Skip(double seconds);
    void Reset();

    double Time() const { return time_; }
    float DeltaTime() const { return deltaTime_; }
    long long FrameCount() const { return frameCount_; }

private:
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    long long frameCount_ = 0;
};

}  // namespace engine
