/*
 * Turns a seed into a repeatable sequence that Uniform and Below draw on, so adding or reordering
 * calls changes the later results.
 */
#include "app/art/ArtRandom.h"

namespace app {

ArtRandom::ArtRandom(std::uint64_t seed) : state(seed) {}

std::uint64_t ArtRandom::Next() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float ArtRandom::Uniform(float lo, float hi) {
    // The top 24 bits fit a float exactly; dividing by 2^24 - 1 lets t reach 1.
    const float t = static_cast<float>(Next() >> 40) * (1.0f / 16777215.0f);
    return lo + (hi - lo) * t;
}

int ArtRandom::Below(int count) {
    if (count <= 0) {
        return 0;
    }
    return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

}  // namespace app
