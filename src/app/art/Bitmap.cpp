/*
 * Stores pixels in one byte array that drawing code can fill directly, with bounds-checked access
 * to single pixels, a blank test and a hash.
 */
#include "app/art/Bitmap.h"

#include <algorithm>

namespace app {

Bitmap::Bitmap(int width, int height, Rgba fill)
    : width(std::max(width, 0)), height(std::max(height, 0)) {
    // The parameters hide the members of the same name and may be negative, so the clamped members
    // are read through this. New bytes are zero, so a transparent fill needs no further pass.
    pixels.resize(static_cast<std::size_t>(this->width) * this->height * 4);
    if (fill != Rgba{0, 0, 0, 0}) {
        Fill(fill);
    }
}

bool Bitmap::IsBlank() const {
    // Byte 3 of each pixel is its alpha; colour under zero alpha is ignored.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 0) {
            return false;
        }
    }
    return true;
}

Rgba Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Rgba{0, 0, 0, 0};
    }
    const std::uint8_t* p = Row(y) + x * kBytesPerPixel;
    return Rgba{p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    std::uint8_t* p = Row(y) + x * kBytesPerPixel;
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Bitmap::Fill(Rgba colour) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = colour.r;
        pixels[i + 1] = colour.g;
        pixels[i + 2] = colour.b;
        pixels[i + 3] = colour.a;
    }
}

std::uint64_t Bitmap::Hash() const {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    // With the size mixed in, a 2 x 3 and a 3 x 2 bitmap of equal bytes start from different
    // states.
    mix(static_cast<std::uint64_t>(width));
    mix(static_cast<std::uint64_t>(height));
    for (std::uint8_t byte : pixels) {
        mix(byte);
    }
    return hash;
}

}  // namespace app
