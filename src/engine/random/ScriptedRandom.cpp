/*
 * Answers draws from a queue of prepared values and logs each result. Both Range overloads pop the
 * same queue, so values must be queued in the order the game will draw them. An empty queue passes
 * the draw to the seeded fallback and counts it, which lets a test notice that its script ran
 * short.
 */
#include "engine/random/ScriptedRandom.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScriptedRandom::ScriptedRandom(std::uint64_t fallbackSeed) : fallback_(fallbackSeed) {}

void ScriptedRandom::QueueInt(int value) {
    queue_.push_back({false, static_cast<double>(value)});
}

void ScriptedRandom::QueueFloat(float value) {
    queue_.push_back({true, value});
}

void ScriptedRandom::QueueInts(const std::vector<int>& values) {
    for (int v : values) {
        QueueInt(v);
    }
}

void ScriptedRandom::QueueFloats(const std::vector<float>& values) {
    for (float v : values) {
        QueueFloat(v);
    }
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    int result;
    if (queue_.empty()) {
        ++fallbackDraws_;
        result = fallback_.Range(minInclusive, maxExclusive);
    } else {
        const Value v = queue_.front();
        queue_.pop_front();
        // The range [2, 5) gives 4. An empty range gives its lower end, since std::clamp must not
        // get an upper bound below the lower one.
        const int hi = maxExclusive > minInclusive ? maxExclusive - 1 : minInclusive;
        result = static_cast<int>(std::lround(v.value));
        // A queued float of 2.6 is rounded and returned as 3 if that fits, yet still counts as a
        // mismatch.
        if (v.isFloat || result < minInclusive || result > hi) {
            ++mismatches_;
        }
        result = std::clamp(result, minInclusive, hi);
    }
    log_.push_back("int[" + std::to_string(minInclusive) + "," + std::to_string(maxExclusive) +
                   ")=" + std::to_string(result));
    return result;
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    float result;
    if (queue_.empty()) {
        ++fallbackDraws_;
        result = fallback_.Range(minInclusive, maxInclusive);
    } else {
        const Value v = queue_.front();
        queue_.pop_front();
        const float hi = std::max(minInclusive, maxInclusive);
        result = static_cast<float>(v.value);
        // A queued integer is used for a float draw too, but counts as a mismatch even when in
        // range.
        if (!v.isFloat || result < minInclusive || result > hi) {
            ++mismatches_;
        }
        result = std::clamp(result, minInclusive, hi);
    }
    log_.push_back("float[" + std::to_string(minInclusive) + "," + std::to_string(maxInclusive) +
                   "]=" + std::to_string(result));
    return result;
}

}  // namespace engine
