#include "app/art/Noise.h"

#include <cmath>

namespace app {

namespace {

int Wrap(int value, int period) {
    if (period <= 0) {
        return value;
    }
    const int wrapped = value % period;
    return wrapped < 0 ? wrapped + period : wrapped;
}

float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

std::uint32_t Noise::Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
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
    return static_cast<float>(Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

float Noise::Value(float x, float y, std::uint32_t seed, int period) {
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
        period *= 2;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace app
