/*
 * Pins down how amounts of money become label text, variant by variant, and how the number
 * formatter beneath rounds and groups digits. A display picks a band from the amount, scales it,
 * formats it and adds the suffix; past its last band a variant keeps the label's text, clears it
 * or repeats the last text it built. That last choice gives a display memory, so the order of rows
 * is part of the test. The expected strings also fix the rounding, which sends exact halves to the
 * even digit.
 */
#include "game/economy/MoneyDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "game/economy/NumberFormat.h"

namespace game {
namespace {

using V = MoneyVariant;

// NaN and the infinities are expected to read as zero, so they do not fall into the overflow case
// even where a merely huge amount would.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// What every label shows before the call, so "the label keeps its text" is visible.
const std::string kLabelText = "label text";

// An expected kLabelText means the label was left alone, while an empty string means it was
// cleared; the two are different outcomes past the last band.
struct MoneyCase {
    MoneyVariant variant;
    float amount;
    std::string expected;
};

// Rows of one variant run in order on one display, so a label that reuses its previous text
// past the last band reads the last text built above it.
TEST(MoneyDisplayTest, EveryVariantWritesItsBandsAndOverflow) {
    // The band is chosen before rounding, so 999.5 stays in plain pounds and reads £1,000, and
    // 999,950 in LedgerValue reads £1,000K. Some variants switch early: Gauntlet reaches millions
    // at 999,900 and SliderPrice at 500,000. Negative amounts get no band, so -1500 is written out
    // in full. InvestmentBanner and HoldingsRows open with an overflow to show that nothing is
    // repeated before a first text exists.
    const std::vector<MoneyCase> cases = {
        {V::FullScale, 999.0f, "£999"},
        {V::FullScale, 1000.0f, "£1K"},
        {V::FullScale, 1500.0f, "£2K"},
        {V::FullScale, 2500.0f, "£2K"},
        {V::FullScale, 3500.0f, "£4K"},
        {V::FullScale, 999.5f, "£1,000"},
        {V::FullScale, 998.5f, "£998"},
        {V::FullScale, 999998976.0f, "£1,000M"},
        {V::FullScale, 2.5e9f, "£2Bn"},
        {V::FullScale, 1.5e12f, "£2Tn"},
        {V::FullScale, 3e15f, "£3Qn"},
        {V::FullScale, 1e18f, kLabelText},
        {V::FullScale, -1500.0f, "£-1,500"},
        {V::FullScale, -0.4f, "£0"},

        {V::LedgerCash, 2.5e6f, "£2.5M"},
        {V::LedgerCash, 1.25e6f, "£1.2M"},
        {V::LedgerCash, 1.35e6f, "£1.4M"},
        {V::LedgerCash, 1.15e6f, "£1.2M"},
        {V::LedgerCash, 2.5e9f, "£2.5Bn"},
        {V::LedgerCash, 1e12f, kLabelText},
        {V::LedgerCash, kNaN, "£0"},

        {V::LedgerValue, 999950.0f, "£1,000K"},
        {V::LedgerValue, 1e6f, "£1.0M"},
        {V::LedgerValue, 1e9f, kLabelText},

        {V::ResumeCard, 999.0f, "Cash: £999"},
        {V::ResumeCard, 50000.0f, "Cash: £50K"},
        {V::ResumeCard, 1.25e9f, "Cash: £1.2B"},
        {V::ResumeCard, 1e12f, kLabelText},

        {V::PitchDeck, 1.5e6f, "£1.5M"},
        {V::PitchDeck, 1.5e9f, ""},
        {V::PitchDeck, 2e9f, ""},

        {V::InvestmentBanner, 2e12f, ""},
        {V::InvestmentBanner, 400000.0f, "£400K"},
        {V::InvestmentBanner, 1e12f, "£400K"},
        {V::InvestmentBanner, 2.5e9f, "£2Bn"},
        {V::InvestmentBanner, 5e12f, "£2Bn"},
        {V::InvestmentBanner, kInf, "£0"},

        {V::RecordDealNewspaper, -1.0f, ""},
        {V::RecordDealNewspaper, 0.0f, "£0"},
        {V::RecordDealNewspaper, 3.5e9f, "£4Bn"},
        {V::RecordDealNewspaper, 1e12f, ""},

        {V::CompanyDeck, 1.25e6f, "£1M"},
        {V::CompanyDeck, 800000.0f, "£800K"},
        {V::CompanyDeck, 1.5e9f, "£2B"},
        {V::CompanyDeck, 1e13f, "£2B"},
        {V::CompanyDeckReturned, 3.4e6f, "£3M"},
        {V::CompanyDeckReturned, 1e13f, kLabelText},

        {V::ExitGauge, 2.5e9f, "£2.5B"},
        {V::ExitGauge, 999.0f, "£999"},
        {V::ExitGauge, 1e12f, ""},

        {V::SliderPrice, 12.5f, "£12.50 for "},
        {V::SliderPrice, 0.125f, "£0.12 for "},
        {V::SliderPrice, 999.996f, "£1,000.00 for "},
        {V::SliderPrice, 499999.0f, "£500K for "},
        {V::SliderPrice, 500000.0f, "£0.5M for "},
        {V::SliderPrice, 5e8f, "£0.5B for "},
        {V::SliderPrice, 1e12f, kLabelText},
        {V::SliderPrice, -12.5f, "£-12.50 for "},

        {V::Notices, 999899.0f, "£1,000K"},
        {V::Notices, 999950.0f, "£1.0M"},
        {V::Notices, 1e9f, "£1.0Bn"},
        {V::Notices, 1e15f, "£1,000,000.0Bn"},
        {V::Notices, -kInf, "£0"},

        {V::Gauntlet, 999899.0f, "£1,000K"},
        {V::Gauntlet, 999900.0f, "£1M"},
        {V::Gauntlet, 1e9f, ""},

        {V::HoldingsRows, 1e9f, ""},
        {V::HoldingsRows, 500000.0f, "£500K"},
        {V::HoldingsRows, 2e9f, "£500K"},
        {V::HoldingsRows, 3e9f, "£500K"},
        {V::HoldingsRows, -1500.0f, "£-1,500"},

        {V::ExitRows, 2e6f, "£2M"},
        {V::ExitRows, 999999999.0f, ""},
    };

    // One display per variant lives through the whole loop. try_emplace builds it at the variant's
    // first row and returns the same one afterwards, which is what lets a later overflow repeat an
    // earlier text.
    std::map<MoneyVariant, MoneyDisplay> displays;
    for (const MoneyCase& c : cases) {
        MoneyDisplay& display = displays.try_emplace(c.variant, c.variant).first->second;
        EXPECT_EQ(display.Format(c.amount, kLabelText), c.expected)
            << "variant " << static_cast<int>(c.variant) << ", amount " << c.amount;
    }
    // A one-off call has no earlier text to repeat, so the 2e9 that gave £500K in the table gives
    // an empty string here.
    EXPECT_EQ(MoneyDisplay::FormatOnce(V::HoldingsRows, 2e9f, kLabelText), "");
}

TEST(MoneyDisplayTest, SliderLineAndPlainAmounts) {
    EXPECT_EQ(MoneyDisplay::FormatSlider(400000.0f, 0.2f, kLabelText), "£400K for 20.0% ownership");
    EXPECT_EQ(MoneyDisplay::FormatSlider(200000.0f, 0.1f, kLabelText), "£200K for 10.0% ownership");
    // The share comes in as a fraction: 0.0025 is 0.25%, and the half goes to the even digit,
    // giving 0.2%.
    EXPECT_EQ(MoneyDisplay::FormatSlider(12.5f, 0.0025f, kLabelText), "£12.50 for 0.2% ownership");
    // An overflowing price leaves the whole line alone; no ownership part is added to the old
    // text.
    EXPECT_EQ(MoneyDisplay::FormatSlider(1e12f, 0.5f, kLabelText), kLabelText);
    EXPECT_EQ(MoneyDisplay::FormatSlider(kNaN, kNaN, kLabelText), "£0.00 for 0.0% ownership");

    EXPECT_EQ(MoneyDisplay::PlainPounds(1234567.0f), "£1,234,567");
    EXPECT_EQ(MoneyDisplay::PlainPounds(2.5f), "£2");
    EXPECT_EQ(MoneyDisplay::PlainPounds(-1500.0f), "£-1,500");
    EXPECT_EQ(MoneyDisplay::PlainPounds(kInf), "£0");

    // The amount is already in the suffix's unit, so it is rounded but not scaled, and a null
    // suffix adds nothing.
    EXPECT_EQ(MoneyDisplay::MarketSize(150.4f, "B"), "£150B");
    EXPECT_EQ(MoneyDisplay::MarketSize(1234.5f, "Bn"), "£1,234Bn");
    EXPECT_EQ(MoneyDisplay::MarketSize(150.0f, nullptr), "£150");
}

struct NumberCase {
    double value;
    int decimals;
    std::string expected;
};

TEST(NumberFormatTest, SeparatesThousandsAndRoundsHalvesToEven) {
    // Halves are judged on the decimal value, not the binary one: 1.15 is stored slightly below
    // itself yet still rounds as a tie, to 1.2. A result that rounds to zero loses its minus sign,
    // a negative count of decimals acts as zero, and 1e20 shows that grouping works beyond the
    // range of a 64-bit integer.
    const std::vector<NumberCase> cases = {
        {0.0, 0, "0"},
        {999.0, 0, "999"},
        {1000.0, 0, "1,000"},
        {1234567.891, 2, "1,234,567.89"},
        {0.05, 2, "0.05"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {0.125, 2, "0.12"},
        {1.15, 1, "1.2"},
        {0.545, 2, "0.54"},
        {1.25, 1, "1.2"},
        {1.2500001, 1, "1.3"},
        {static_cast<double>(2500000.0f) / 1e6, 1, "2.5"},
        {-1500.0, 0, "-1,500"},
        {-0.4, 0, "0"},
        {-2.75, 1, "-2.8"},
        {1e20, 1, "100,000,000,000,000,000,000.0"},
        {std::nan(""), 1, "0.0"},
        {std::numeric_limits<double>::infinity(), 0, "0"},
        {-std::numeric_limits<double>::infinity(), 0, "0"},
        {12.5, -1, "12"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.decimals), c.expected)
            << c.value << " with " << c.decimals << " decimals";
    }
}

}  // namespace
}  // namespace game
