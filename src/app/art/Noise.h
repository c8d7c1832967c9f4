#pragma once

#include <cstdint>
#include <vector>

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
    // Fractal at every pixel centre of a width x height box whose top-left pixel is (left, top),
    // with lattice cells of cellSize pixels, written row by row into `out`. Gives the same
    // numbers as calling Fractal at (x + 0.5) / cellSize, much faster: each lattice value is
    // hashed once instead of once per pixel.
    static void FillFractal(std::vector<float>& out, int left, int top, int width, int height,
                            float cellSize, int octaves, std::uint32_t seed, int period = 0);
};

}  // namespace app
