/*
 * Spreads one 64-bit seed over four words of state and turns steps of that state into draws. The
 * same seed and the same order of calls repeat the same values. An empty range takes no step, and
 * an integer draw may take several.
 */
#include "engine/random/SeededRandom.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Needs k from 1 to 63, as a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (auto& s : state_) {
        // Each call advances seed by reference, so the four words differ.
        s = SplitMix(seed);
    }
}

std::uint64_t SeededRandom::Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened before subtracting, because the distance between two ints can overflow an int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw uniform when span does not divide 2^64.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r = Next();
    // For a span of 6 the limit is 2^64 - 4, a multiple of 6, so only the top four values are
    // redrawn.
    while (r >= limit) {
        r = Next();
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
    // Written as a negation so that a NaN bound also ends here.
    if (!(maxInclusive > minInclusive)) {
        return minInclusive;
    }
    // 24 bits give every float step of [0, 1], both ends included.
    const float t = static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
    const float v = minInclusive + (maxInclusive - minInclusive) * t;
    return v > maxInclusive ? maxInclusive : v;
}

}  // namespace engine
