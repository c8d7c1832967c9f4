#pragma once

#include <string>

namespace game {

// The kinds of money label in the game. Each one fixes its prefix, its bands (where "K", "M",
// "B"/"Bn", "Tn" and "Qn" start and how many decimals each shows) and what a label does with
// an amount past its last band.
enum class MoneyVariant {
    FullScale,
    LedgerCash,
    LedgerValue,
    ResumeCard,
    PitchDeck,
    InvestmentBanner,
    RecordDealNewspaper,
    CompanyDeck,
    CompanyDeckReturned,
    ExitGauge,
    SliderPrice,
    Notices,
    Gauntlet,
    HoldingsRows,
    ExitRows,
};

// Writes an amount of money for one label: the prefix ("£", or "Cash: £" on the resume card),
// the amount scaled into its band with the band's decimals, and the band's suffix. Amounts
// below the first band are written whole with thousands separators, negative ones as
// "£-1,500". A label owns its display because some labels, given an amount past their last
// band, show again the text their display built last.
class MoneyDisplay {
public:
    explicit MoneyDisplay(MoneyVariant variant);

    // The label's new text for `amount`. `currentText` is what the label shows now; labels
    // that keep their text past the last band get it back. Amounts that are not finite read
    // as 0.
    std::string Format(float amount, const std::string& currentText);

    // For a label that builds its text once: a display with nothing built yet, so a "show the
    // previous text" label past its last band reads empty.
    static std::string FormatOnce(MoneyVariant variant, float amount,
                                  const std::string& currentText);

    // The investment slider's price line, "£400K for 20.0% ownership": the price in the
    // slider bands, then `shareFraction` (0.2 is 20 %) with one decimal.
    static std::string FormatSlider(float price, float shareFraction,
                                    const std::string& currentText);

    // "£" and the whole amount with thousands separators: running costs, total assets, card
    // prices.
    static std::string PlainPounds(float amount);

    // "£", the market size in billions as a whole number with thousands separators, then
    // `suffix` ("B" or "Bn").
    static std::string MarketSize(float billions, const char* suffix);

private:
    MoneyVariant variant;
    std::string lastText;
};

}  // namespace game
