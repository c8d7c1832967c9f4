#pragma once

#include <cstdint>

#include "engine/core/Vec2.h"

namespace app {

// One colour with straight (not premultiplied) alpha, 0..255 per channel. Straight alpha keeps
// the named colours readable and lets the renderer upload bitmaps with the usual blend mode.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // 0xRRGGBB, fully opaque.
    static constexpr Rgba Hex(std::uint32_t rgb);
    // The engine's colour (0..1 per channel), rounded to the nearest byte; a colour made with
    // engine::Colour::Rgb comes back with the bytes it was made from.
    static constexpr Rgba From(engine::Colour colour);
    // Linear mix in premultiplied space, so a mix towards transparent does not darken; t is 0..1.
    static Rgba Mix(Rgba from, Rgba to, float t);

    // alpha is 0..1 and replaces the colour's own.
    Rgba WithAlpha(float alpha) const;
    // Mixes towards white (Lighter) or towards a warm near-black (Darker) by t, 0..1.
    Rgba Lighter(float t) const;
    Rgba Darker(float t) const;

    friend constexpr bool operator==(Rgba, Rgba) = default;
};

constexpr Rgba Rgba::Hex(std::uint32_t rgb) {
    return Rgba{static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                static_cast<std::uint8_t>((rgb >> 8) & 0xFF), static_cast<std::uint8_t>(rgb & 0xFF),
                255};
}

constexpr Rgba Rgba::From(engine::Colour colour) {
    const auto byte = [](float value) {
        const float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
        return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
    };
    return Rgba{byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

}  // namespace app
