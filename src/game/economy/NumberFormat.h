#pragma once

#include <string>

namespace game {

// The one way the game writes a number: "," between thousands, "." before the decimals,
// halves rounded to even, and a leading "-" for amounts below zero.
class NumberFormat {
public:
    // Writes value with exactly `decimals` digits after the mark (0 to 9). A value that is not
    // finite reads as 0, so a corrupted amount never shows as "nan" or "inf"; an amount that
    // rounds to zero drops its minus sign.
    static std::string Format(double value, int decimals);
};

}  // namespace game
