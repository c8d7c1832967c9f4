#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/art/Rgba.h"

namespace app {

// A picture of width x height pixels, four bytes per pixel in the order R, G, B, A, rows top to
// bottom with no padding. Alpha is straight (colour channels are not multiplied by alpha), which
// is what SDL's RGBA32 surfaces expect.
class Bitmap {
public:
    // A pixel's offset from the start of its row is x * kBytesPerPixel, worked out in the
    // pointer's own width.
    static constexpr std::ptrdiff_t kBytesPerPixel = 4;

    Bitmap() = default;
    // Negative sizes count as 0.
    Bitmap(int width, int height, Rgba fill = Rgba{0, 0, 0, 0});

    int Width() const { return width; }
    int Height() const { return height; }
    // Bytes from one row to the next.
    int Pitch() const { return width * 4; }
    bool IsEmpty() const { return width == 0 || height == 0; }
    // True when every pixel is fully transparent (an empty bitmap is blank too).
    bool IsBlank() const;

    const std::uint8_t* Data() const { return pixels.data(); }
    std::uint8_t* Data() { return pixels.data(); }
    std::uint8_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * Pitch(); }
    const std::uint8_t* Row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * Pitch();
    }

    // Reading or writing outside the bitmap gives a transparent pixel / does nothing.
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba colour);
    void Fill(Rgba colour);

    // A 64-bit FNV-1a hash of the size and every byte, for telling pictures apart.
    std::uint64_t Hash() const;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace app
