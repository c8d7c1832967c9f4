/*
 * Turns lattice points into repeatable pseudo-random numbers and blends them into smooth noise.
 * Value mixes the four lattice values around a point, and Fractal adds octaves of it. FillFractal
 * does the same sum for a box of pixels, working out each octave's lattice and column fractions
 * once before it walks the rows. The two must keep the same octave seed step, weights and period
 * doubling, or their numbers drift apart.
 */
#include "app/art/Noise.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The remainder keeps the sign of value, so negatives are moved up by one period: with period 4,
// -1 becomes 3. A period of 0 or less means no repeat.
int Wrap(int value, int period) {
    if (period <= 0) {
        return value;
    }
    const int wrapped = value % period;
    return wrapped < 0 ? wrapped + period : wrapped;
}

// The slope is zero at 0 and 1, so neighbouring cells meet without a crease.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

std::uint32_t Noise::Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    // x and y enter on either side of the rotation with different multipliers, so the two
    // coordinates are not interchangeable. Unsigned overflow simply wraps.
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float Noise::Lattice(int x, int y, std::uint32_t seed) {
    // Dropping 8 bits leaves 24, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

float Noise::Value(float x, float y, std::uint32_t seed, int period) {
    // Floor, unlike a plain cast, rounds negatives down: -0.25 lies in cell -1 at fraction 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const float tx = Smooth(x - fx);
    const float ty = Smooth(y - fy);
    const int xa = Wrap(x0, period);
    const int xb = Wrap(x0 + 1, period);
    const int ya = Wrap(y0, period);
    const int yb = Wrap(y0 + 1, period);
    const float topLeft = Lattice(xa, ya, seed);
    const float bottomLeft = Lattice(xa, yb, seed);
    const float top = topLeft + (Lattice(xb, ya, seed) - topLeft) * tx;
    const float bottom = bottomLeft + (Lattice(xb, yb, seed) - bottomLeft) * tx;
    return top + (bottom - top) * ty;
}

float Noise::Fractal(float x, float y, int octaves, std::uint32_t seed, int period) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += Value(x, y, seed + static_cast<std::uint32_t>(octave) * 101u, period) * weight;
        total += weight;
        weight *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
        // The coordinates have doubled, so the period must too for the tile to keep its size.
        period *= 2;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

void Noise::FillFractal(std::vector<float>& out, int left, int top, int width, int height,
                        float cellSize, int octaves, std::uint32_t seed, int period) {
    out.assign(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), 0.0f);
    if (width <= 0 || height <= 0) {
        return;
    }
    float scale = 1.0f / std::max(cellSize, 0.01f);
    float weight = 0.5f;
    float total = 0.0f;
    std::vector<float> lattice;
    std::vector<float> columnT;
    std::vector<int> columnCell;
    for (int octave = 0; octave < octaves; ++octave) {
        const std::uint32_t octaveSeed = seed + static_cast<std::uint32_t>(octave) * 101u;
        const float u0 = (left + 0.5f) * scale;
        const float v0 = (top + 0.5f) * scale;
        const int cellX0 = static_cast<int>(std::floor(u0));
        const int cellY0 = static_cast<int>(std::floor(v0));
        // One extra for counting both end cells, one for the right-hand neighbour: cells 0 to 1
        // need columns 0, 1 and 2.
        const int cellsX = static_cast<int>(std::floor((left + width - 0.5f) * scale)) - cellX0 + 2;
        const int cellsY = static_cast<int>(std::floor((top + height - 0.5f) * scale)) - cellY0 + 2;
        lattice.resize(static_cast<std::size_t>(cellsX) * cellsY);
        for (int j = 0; j < cellsY; ++j) {
            for (int i = 0; i < cellsX; ++i) {
                lattice[static_cast<std::size_t>(j) * cellsX + i] =
                    Lattice(Wrap(cellX0 + i, period), Wrap(cellY0 + j, period), octaveSeed);
            }
        }
        // A column's cell and fraction are the same in each row, so they are worked out once per
        // octave.
        columnT.resize(width);
        columnCell.resize(width);
        for (int x = 0; x < width; ++x) {
            const float u = (left + x + 0.5f) * scale;
            const float fu = std::floor(u);
            columnCell[x] = static_cast<int>(fu) - cellX0;
            columnT[x] = Smooth(u - fu);
        }
        for (int y = 0; y < height; ++y) {
            const float v = (top + y + 0.5f) * scale;
            const float fv = std::floor(v);
            const int cellY = static_cast<int>(fv) - cellY0;
            const float ty = Smooth(v - fv);
            const float* upper = lattice.data() + static_cast<std::size_t>(cellY) * cellsX;
            const float* lower = upper + cellsX;
            float* row = out.data() + static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                const int c = columnCell[x];
                const float tx = columnT[x];
                const float a = upper[c] + (upper[c + 1] - upper[c]) * tx;
                const float b = lower[c] + (lower[c + 1] - lower[c]) * tx;
                row[x] += (a + (b - a) * ty) * weight;
            }
        }
        total += weight;
        weight *= 0.5f;
        scale *= 2.0f;
        period *= 2;
    }
    for (float& value : out) {
        value /= total;
    }
}

}  // namespace app
