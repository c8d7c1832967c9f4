#include "game/economy/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace game {
namespace {

constexpr int kMaxDecimals = 9;

// From 2^52 up every double is a whole number: there is no fraction left to round.
constexpr double kWholeNumbersFrom = 4503599627370496.0;

// A double holds about 15 significant digits, so 1.15 is stored a hair below 1.15 and
// 1,150,000 / 1,000,000 lands there too. Such a value still reads to the player as a half
// and rounds to even, so a value this close to a half, relative to its size, counts as one.
// Above the limit the slack would be as coarse as the fractions themselves.
constexpr double kHalfSlack = 4.0 * DBL_EPSILON;
constexpr double kHalfSlackLimit = 1099511627776.0;

double RoundHalfEven(double units) {
    const double whole = std::floor(units);
    const double offsetFromHalf = units - whole - 0.5;
    const double slack = units < kHalfSlackLimit ? units * kHalfSlack : 0.0;
    if (std::fabs(offsetFromHalf) <= slack) {
        return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
    }
    return offsetFromHalf < 0.0 ? whole : whole + 1.0;
}

// Digits of a whole, non-negative double. "%.0f" writes no decimal mark, so the C locale's
// number settings cannot leak into the text.
std::string WholeDigits(double whole) {
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.0f", whole);
    if (length <= 0) {
        return "0";
    }
    return std::string(buffer.data(),
                       std::min(static_cast<std::size_t>(length), buffer.size() - 1));
}

std::string GroupThousands(const std::string& digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::string NumberFormat::Format(double value, int decimals) {
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    const auto fractionDigits = static_cast<std::size_t>(std::clamp(decimals, 0, kMaxDecimals));
    const double magnitude = std::fabs(value);

    std::string wholePart;
    std::string fraction;
    bool isZero = false;
    if (magnitude >= kWholeNumbersFrom) {
        wholePart = WholeDigits(magnitude);
        fraction.assign(fractionDigits, '0');
    } else {
        double scale = 1.0;
        for (std::size_t i = 0; i < fractionDigits; ++i) {
            scale *= 10.0;
        }
        const double units = RoundHalfEven(magnitude * scale);
        isZero = units == 0.0;
        std::string digits = WholeDigits(units);
        if (digits.size() <= fractionDigits) {
            digits.insert(0, fractionDigits + 1 - digits.size(), '0');
        }
        wholePart = digits.substr(0, digits.size() - fractionDigits);
        fraction = digits.substr(digits.size() - fractionDigits);
    }

    std::string text = (value < 0.0 && !isZero) ? "-" : "";
    text += GroupThousands(wholePart);
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text;
}

}  // namespace game
