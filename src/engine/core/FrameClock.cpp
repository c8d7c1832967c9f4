/*
 * Adds up game time; Advance and Skip both move the total, but only Advance counts a frame.
 */
#include "engine/core/FrameClock.h"

namespace engine {

void FrameClock::Advance(float dt) {
    deltaTime_ = dt;
    time_ += dt;
    ++frameCount_;
}

void FrameClock::Skip(double seconds) {
    if (seconds > 0.0) {
        time_ += seconds;
    }
}

void FrameClock::Reset() {
    time_ = 0.0;
    deltaTime_ = 0.0f;
    frameCount_ = 0;
}

}  // namespace engine
