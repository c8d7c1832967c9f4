/*
 * Writes float amounts as short money texts by looking up a style for each kind of label. An
 * amount first passes Readable, then FitsBands decides between WriteInBands and the style's
 * overflow rule. The styles are constant data in kStyles, found by the enum's value, so the table
 * and the enum must keep the same order. The one piece of state is lastText, which Format stores
 * for styles that repeat their previous text; FormatOnce and FormatSlider work without any
 * history.
 */
#include "game/economy/MoneyDisplay.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <limits>

#include "game/economy/NumberFormat.h"

namespace game {
namespace {

constexpr const char* kPound = "£";

// Unchanged gives back the text the caller passed in, Previous the text the display built last,
// and Empty no text at all.
enum class Overflow { Unchanged, Previous, Empty };

// Edges are floats because amounts are: a float amount of 10^12 is the float nearest to it,
// which sits just below the exact number, and it must still reach the 10^12 edge.
struct Band {
    // The edge is inclusive and separate from the divisor, because a band may start before its own
    // unit: the slider's millions start at 500,000 but divide by 1,000,000, so 600,000 reads as
    // 0.6M.
    float lowerEdge;
    double divisor;
    const char* suffix;
    int decimals;
};

// FullScale fills all five places; a style with a sixth band needs this raised, or MakeBands will
// not compile.
constexpr std::size_t kMaxBands = 5;

struct BandList {
    std::array<Band, kMaxBands> items;
    // Places past count hold zeroed bands whose edge of 0 would match any amount from zero up, so
    // loops must stop at count and not at the array's size.
    std::size_t count;
};

// Bands must be passed from the lowest edge to the highest, since WriteInBands takes the last one
// the amount reaches. Nothing checks that order.
template <typename... Bands>
constexpr BandList MakeBands(Bands... bands) {
    static_assert(sizeof...(bands) >= 1 && sizeof...(bands) <= kMaxBands);
    return BandList{{bands...}, sizeof...(bands)};
}

// Readable leaves only finite amounts, and each of those is below infinity, so a style with this
// edge never overflows.
constexpr float kNoUpperEdge = std::numeric_limits<float>::infinity();
constexpr float kNoLowerLimit = -std::numeric_limits<float>::infinity();

// Each band ends where the next begins and the last at the style's upper edge. Amounts below
// `lowestAmount` or at or above `upperEdge` take the overflow rule instead.
struct VariantStyle {
    MoneyVariant variant;
    BandList bands;
    float upperEdge = kNoUpperEdge;
    Overflow overflow = Overflow::Unchanged;
    const char* prefix = kPound;
    // The base fields apply to amounts that reach no band, negative ones included.
    int baseDecimals = 0;
    const char* baseSuffix = "";
    float lowestAmount = kNoLowerLimit;
};

// The digit ending each name is the band's number of decimals: 2,340,000 is "2M" with kM0 and
// "2.3M" with kM1.
constexpr Band kK0{1e3f, 1e3, "K", 0};
constexpr Band kM0{1e6f, 1e6, "M", 0};
constexpr Band kM1{1e6f, 1e6, "M", 1};
// Notices and the gauntlet switch to millions a little early, so a value that would round up
// to "£1,000K" reads "£1.0M" instead.
constexpr Band kEarlyM0{999900.0f, 1e6, "M", 0};
constexpr Band kEarlyM1{999900.0f, 1e6, "M", 1};
constexpr Band kB0{1e9f, 1e9, "B", 0};
constexpr Band kB1{1e9f, 1e9, "B", 1};
constexpr Band kBn0{1e9f, 1e9, "Bn", 0};
constexpr Band kBn1{1e9f, 1e9, "Bn", 1};
constexpr Band kTn0{1e12f, 1e12, "Tn", 0};
constexpr Band kQn0{1e15f, 1e15, "Qn", 0};
// These suffixes run on into the ownership text that FormatSlider adds. Millions start at half a
// million, so 499,000 gives "£499K for " and 500,000 gives "£0.5M for ".
constexpr Band kSliderK{1e3f, 1e3, "K for ", 0};
constexpr Band kSliderM{5e5f, 1e6, "M for ", 1};
constexpr Band kSliderB{5e8f, 1e9, "B for ", 1};

// A field left out of a row takes the default from VariantStyle: a "£" prefix, no decimals below
// the first band, no lower limit, and no upper edge, as for Notices.
constexpr std::array kStyles = {
    VariantStyle{.variant = MoneyVariant::FullScale,
                 .bands = MakeBands(kK0, kM0, kBn0, kTn0, kQn0),
                 .upperEdge = 1e18f,
                 .overflow = Overflow::Unchanged},
    VariantStyle{.variant = MoneyVariant::LedgerCash,
                 .bands = MakeBands(kK0, kM1, kBn1),
                 .upperEdge = 1e12f,
                 .overflow = Overflow::Unchanged},
    VariantStyle{.variant = MoneyVariant::LedgerValue,
                 .bands = MakeBands(kK0, kM1),
                 .upperEdge = 1e9f,
                 .overflow = Overflow::Unchanged},
    VariantStyle{.variant = MoneyVariant::ResumeCard,
                 .bands = MakeBands(kK0, kM1, kB1),
                 .upperEdge = 1e12f,
                 .overflow = Overflow::Unchanged,
                 .prefix = "Cash: £"},
    VariantStyle{.variant = MoneyVariant::PitchDeck,
                 .bands = MakeBands(kK0, kM1),
                 .upperEdge = 1e9f,
                 .overflow = Overflow::Empty},
    VariantStyle{.variant = MoneyVariant::InvestmentBanner,
                 .bands = MakeBands(kK0, kM0, kBn0),
                 .upperEdge = 1e12f,
                 .overflow = Overflow::Previous},
    // A record deal that lost money is no headline: below zero the amount reads empty too.
    VariantStyle{.variant = MoneyVariant::RecordDealNewspaper,
                 .bands = MakeBands(kK0, kM0, kBn0),
                 .upperEdge = 1e12f,
                 .overflow = Overflow::Empty,
                 .lowestAmount = 0.0f},
    VariantStyle{.variant = MoneyVariant::CompanyDeck,
                 .bands = MakeBands(kK0, kM0, kB0),
                 .upperEdge = 1e12f,
                 .overflow = Overflow::Previous},
    VariantStyle{.variant = MoneyVariant::CompanyDeckReturned,
                 .bands = MakeBands(kK0, kM0, kB0),
                 .upperEdge = 1e12f,
                 .overflow = Overflow::Unchanged},
    VariantStyle{.variant = MoneyVariant::ExitGauge,
                 .bands = MakeBands(kK0, kM1, kB1),
                 .upperEdge = 1e12f,
                 .overflow = Overflow::Empty},
    VariantStyle{.variant = MoneyVariant::SliderPrice,
                 .bands = MakeBands(kSliderK, kSliderM, kSliderB),
                 .upperEdge = 1e12f,
                 .overflow = Overflow::Unchanged,
                 .baseDecimals = 2,
                 .baseSuffix = " for "},
    VariantStyle{.variant = MoneyVariant::Notices, .bands = MakeBands(kK0, kEarlyM1, kBn1)},
    VariantStyle{.variant = MoneyVariant::Gauntlet,
                 .bands = MakeBands(kK0, kEarlyM0),
                 .upperEdge = 1e9f,
                 .overflow = Overflow::Empty},
    VariantStyle{.variant = MoneyVariant::HoldingsRows,
                 .bands = MakeBands(kK0, kM0),
                 .upperEdge = 1e9f,
                 .overflow = Overflow::Previous},
    VariantStyle{.variant = MoneyVariant::ExitRows,
                 .bands = MakeBands(kK0, kM0),
                 .upperEdge = 1e9f,
                 .overflow = Overflow::Empty},
};

// The size test counts up to ExitRows, so that must stay the enum's last value; a variant added
// after it without a style would pass this check and index past the table.
constexpr bool StylesFollowVariantOrder() {
    for (std::size_t i = 0; i < kStyles.size(); ++i) {
        if (static_cast<std::size_t>(kStyles[i].variant) != i) {
            return false;
        }
    }
    return kStyles.size() == static_cast<std::size_t>(MoneyVariant::ExitRows) + 1;
}
static_assert(StylesFollowVariantOrder(), "one style per money variant, in the enum's order");

const VariantStyle& StyleOf(MoneyVariant variant) {
    const auto index = static_cast<std::size_t>(variant);
    // The assert is gone in builds with NDEBUG, where only the compile-time check above and a
    // valid enum value keep the index in range.
    assert(index < kStyles.size() && "unknown money variant");
    return kStyles[index];
}

// This has to come before FitsBands: NaN fails both comparisons there and infinity passes the top
// edge, so either would take the overflow rule and not read as zero.
float Readable(float amount) {
    return std::isfinite(amount) ? amount : 0.0f;
}

bool FitsBands(const VariantStyle& style, float amount) {
    // The lower limit is included and the upper edge is not: under PitchDeck 1e9 already
    // overflows, while for RecordDealNewspaper 0 still fits.
    return amount >= style.lowestAmount && amount < style.upperEdge;
}

std::string OverflowText(const VariantStyle& style, const std::string& currentText,
                         const std::string& previousText) {
    if (style.overflow == Overflow::Unchanged) {
        return currentText;
    }
    if (style.overflow == Overflow::Previous) {
        return previousText;
    }
    return std::string();
}

std::string WriteInBands(const VariantStyle& style, float amount) {
    const Band* holder = nullptr;
    for (std::size_t i = 0; i < style.bands.count; ++i) {
        // The loop does not stop at the first match, so the highest band reached wins: under
        // LedgerCash 2,500,000 passes the K edge, then the M edge, and reads "£2.5M". Amounts such
        // as 999 or -1,500 reach none and are written whole.
        if (amount >= style.bands.items[i].lowerEdge) {
            holder = &style.bands.items[i];
        }
    }
    if (holder == nullptr) {
        return style.prefix + NumberFormat::Format(amount, style.baseDecimals) + style.baseSuffix;
    }
    return style.prefix +
           NumberFormat::Format(static_cast<double>(amount) / holder->divisor, holder->decimals) +
           holder->suffix;
}

}  // namespace

MoneyDisplay::MoneyDisplay(MoneyVariant variant) : variant(variant) {}

std::string MoneyDisplay::Format(float amount, const std::string& currentText) {
    const VariantStyle& style = StyleOf(variant);
    const float readable = Readable(amount);
    if (!FitsBands(style, readable)) {
        // lastText is left alone here, so several overflowing amounts in a row still bring back
        // the last text that fitted.
        return OverflowText(style, currentText, lastText);
    }
    lastText = WriteInBands(style, readable);
    return lastText;
}

std::string MoneyDisplay::FormatOnce(MoneyVariant variant, float amount,
                                     const std::string& currentText) {
    // The temporary display has an empty lastText and is gone after the call, so nothing carries
    // over to the next one.
    return MoneyDisplay(variant).Format(amount, currentText);
}

std::string MoneyDisplay::FormatSlider(float price, float shareFraction,
                                       const std::string& currentText) {
    const VariantStyle& style = StyleOf(MoneyVariant::SliderPrice);
    const float readable = Readable(price);
    if (!FitsBands(style, readable)) {
        // This returns before the ownership part is added, so the label keeps its whole earlier
        // line, share included.
        return OverflowText(style, currentText, std::string());
    }
    // A price of 200,000 and a fraction of 0.1 give "£200K for 10.0% ownership"; a price of 750
    // reaches no band and starts "£750.00 for ".
    return WriteInBands(style, readable) +
           NumberFormat::Format(static_cast<double>(shareFraction) * 100.0, 1) + "% ownership";
}

std::string MoneyDisplay::PlainPounds(float amount) {
    // No bands apply, so 1,250,000 is written out as "£1,250,000".
    return kPound + NumberFormat::Format(amount, 0);
}

std::string MoneyDisplay::MarketSize(float billions, const char* suffix) {
    // The amount is already in billions and is not scaled: 1200 with "B" gives "£1,200B". A null
    // suffix adds nothing.
    return kPound + NumberFormat::Format(billions, 0) + (suffix != nullptr ? suffix : "");
}

}  // namespace game
