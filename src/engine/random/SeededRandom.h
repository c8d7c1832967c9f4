#pragma once

#include <cstdint>

#include "engine/random/RandomSource.h"

namespace engine {

// A reproducible source: the same seed gives the same game.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    using RandomSource::Range;

    std::uint64_t Next();

private:
    std::uint64_t state_[4];
};

}  // namespace engine
