#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/random/RandomSource.h"
#include "engine/random/SeededRandom.h"

namespace engine {

// The test double: draws return queued values in order (integers and floats in one queue, as
// the game asks for them). A queued value outside the asked range is clamped into it and
// counted as a mismatch; once the queue is empty, draws fall back to a seeded source.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t fallbackSeed = 1);

    void QueueInt(int value);
    void QueueFloat(float value);
    void QueueInts(const std::vector<int>& values);
    void QueueFloats(const std::vector<float>& values);

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    using RandomSource::Range;

    std::size_t Pending() const { return queue_.size(); }
    int Mismatches() const { return mismatches_; }
    int FallbackDraws() const { return fallbackDraws_; }
    // Every draw made so far, written as "int[a,b)=v" or "float[a,b]=v", for test messages.
    const std::vector<std::string>& Log() const { return log_; }

private:
    struct Value {
        bool isFloat;
        double value;
    };
    std::deque<Value> queue_;
    SeededRandom fallback_;
    int mismatches_ = 0;
    int fallbackDraws_ = 0;
    std::vector<std::string> log_;
};

}  // namespace engine
