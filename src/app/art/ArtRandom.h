#pragma once

#include <cstdint>

namespace app {

// The art's own small random source (a splitmix sequence): scattered stars, confetti and grain
// come out the same on every run and every platform, unlike the standard distributions.
class ArtRandom {
public:
    explicit ArtRandom(std::uint64_t seed);

    std::uint64_t Next();
    // lo..hi, both ends included.
    float Uniform(float lo, float hi);
    // 0..count-1; 0 when count is 0 or less.
    int Below(int count);

private:
    std::uint64_t state;
};

}  // namespace app
