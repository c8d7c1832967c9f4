#pragma once

#include <cstddef>

namespace engine {

// Every random draw of the game goes through here. Integer ranges exclude their upper end;
// float ranges include both ends. A range whose upper end is not above its lower end yields
// the lower end, so an empty range never fails.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual int Range(int minInclusive, int maxExclusive) = 0;
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    // An "int draw a..b": both ends included.
    int RangeInclusive(int a, int b) { return Range(a, b + 1); }
    float Value() { return Range(0.0f, 1.0f); }
    // A place in a list of `count` entries, drawn as the int range 0..count-1 (0 for an empty
    // list, which the caller must not index).
    std::size_t Index(std::size_t count) {
        return static_cast<std::size_t>(Range(0, static_cast<int>(count)));
    }
};

}  // namespace engine
