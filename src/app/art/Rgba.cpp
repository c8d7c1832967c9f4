/*
 * Mixes colours; lightening and darkening are mixes towards a fixed colour given this colour's own
 * alpha, so they use the plain equal-alpha branch and keep transparency unchanged.
 */
#include "app/art/Rgba.h"

#include <algorithm>

namespace app {

namespace {

std::uint8_t ToByte(float value) {
    // Clamping comes first, so adding a half rounds to nearest and 255 becomes 255.5, which still
    // truncates to 255.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

}  // namespace

Rgba Rgba::Mix(Rgba from, Rgba to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (from.a == to.a) {
        const auto lerp = [t](std::uint8_t f, std::uint8_t g) {
            return static_cast<std::uint8_t>(f + (g - f) * t + 0.5f);
        };
        return Rgba{lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), from.a};
    }
    const float fromAlpha = from.a * (1.0f - t);
    const float toAlpha = to.a * t;
    const float alpha = fromAlpha + toAlpha;
    // Both weights are zero, as when t is 1 and the target's alpha is 0, so the division below
    // must be skipped.
    if (alpha <= 0.0f) {
        return Rgba{0, 0, 0, 0};
    }
    const auto channel = [&](std::uint8_t f, std::uint8_t g) {
        return ToByte((f * fromAlpha + g * toAlpha) / alpha);
    };
    return Rgba{channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), ToByte(alpha)};
}

Rgba Rgba::WithAlpha(float alpha) const {
    return Rgba{r, g, b, ToByte(alpha * 255.0f)};
}

Rgba Rgba::Lighter(float t) const {
    return Mix(*this, Rgba{255, 255, 255, a}, t);
}

Rgba Rgba::Darker(float t) const {
    return Mix(*this, Rgba{30, 18, 24, a}, t);
}

}  // namespace app
