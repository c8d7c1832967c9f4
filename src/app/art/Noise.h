#pragma once

#include <cstdint>

namespace app {

// Value noise from an integer hash: the same seed and place always give the same number, on
// every machine, with no tables to build.
class Noise {
public:
    // A well-mixed 32-bit hash of a lattice point.
    static std::uint32_t Hash(int x, int y, std::uint32_t seed);
    // 0..1 at a lattice point.
    static float Lattice(int x, int y, std::uint32_t seed);
    // Smoothly interpolated noise, 0..1, with lattice cells one unit wide. A period above 0 makes
    // it repeat every `period` units in both directions, for textures that tile.
    static float Value(float x, float y, std::uint32_t seed, int period = 0);
    // Several octaves of Value, each half as strong and twice as fine; 0..1.
    static float Fractal(float x, float y, int octaves, std::uint32_t seed, int period = 0);
};

}  // namespace app
