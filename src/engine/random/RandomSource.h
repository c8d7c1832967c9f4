#pragma once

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
};

}  // namespace engine
