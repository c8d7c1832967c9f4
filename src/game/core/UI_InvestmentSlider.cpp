/*
 * Turns the place of a held card on a track into a share of a funding round and its price, and
 * shows both on the panel. SetSliderValues makes the whole pass: it stores the round's terms,
 * projects the card onto the track, clamps the result, prices it, moves the slider and ends in
 * UpdateText. UpdateText works from the stored fields, so they have to be set before it runs.
 * Widgets left unset are skipped, while the figures are still worked out.
 */
#include "game/core/UI_InvestmentSlider.h"

#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/Portfolio.h"

namespace game {

void UI_InvestmentSlider::VisitFields(engine::FieldVisitor& v) {
    v.Field("equityOnOffer", equityOnOffer);
    v.Field("costPercent", costPercent);
    v.Field("percentDistAlong", percentDistAlong);
    v.Field("cost", cost);
    // These values go out through local copies, so anything read back into them would be lost;
    // hence they are visited only when the visitor is not reading.
    if (!v.IsReading()) {
        std::vector<float> o{oPoint.x, oPoint.y};
        std::vector<float> m{maxPoint.x, maxPoint.y};
        v.Field("oPoint", o);
        v.Field("maxPoint", m);
        std::string price = ui_cost != nullptr ? ui_cost->text : std::string();
        v.Field("ui_cost", price);
        v.Field("isOverCash", isOverCash);
    }
}

void UI_InvestmentSlider::OnCreate() {
    portfolio = FindOptional<Portfolio>();
}

void UI_InvestmentSlider::SetSliderValues(float roundEquity, float cardCostPercent,
                                          engine::Vec2 cardPos, const std::string& CompanyName) {
    if (UI_titleText != nullptr) {
        UI_titleText->text = "Invest in " + CompanyName;
    }
    equityOnOffer = roundEquity;
    costPercent = cardCostPercent;
    if (investmentSlider != nullptr) {
        investmentSlider->minValue = minShare;
        investmentSlider->maxValue = 1.0f;
    }
    float t = GetPercentageAlong(oPoint, maxPoint, cardPos);
    // The share stays within 0.01..1: a card below the start of the track, or a track of no
    // length, gives 0.01, and one held past the end at 1.2 gives 1.
    if (t <= minShare) {
        t = minShare;
    } else if (t > 1.0f) {
        t = 1.0f;
    }
    percentDistAlong = t;
    cost = Price(t, equityOnOffer, costPercent);
    if (investmentSlider != nullptr) {
        investmentSlider->SetValueWithoutNotify(t);
    }
    UpdateText();
}

float UI_InvestmentSlider::ReturnPercentage() const {
    return percentDistAlong * equityOnOffer;
}

void UI_InvestmentSlider::UpdateText() {
    if (ui_totalEquity != nullptr) {
        ui_totalEquity->text = NumberFormat::Format(equityOnOffer * 100.0, 0) + "%";
    }
    if (ui_minEquity != nullptr) {
        ui_minEquity->text = NumberFormat::Format(0.1, 0) + "%";
    }
    if (ui_cost != nullptr) {
        ui_cost->text =
            MoneyDisplay::FormatSlider(cost, percentDistAlong * equityOnOffer, ui_cost->text);
    }
    // Without a portfolio there is no cash to compare with, so isOverCash and the colours stay as
    // they were, though the texts above are already written.
    if (portfolio == nullptr) {
        return;
    }
    const float cash = portfolio->portfolioCash;
    // A price equal to the cash still counts as affordable.
    isOverCash = cost > cash;
    if (ui_cost != nullptr) {
        ui_cost->colour = isOverCash ? overCashColour : priceColour;
    }
    if (ui_cash != nullptr) {
        const std::string figure = MoneyDisplay::FormatOnce(MoneyVariant::FullScale, cash, "");
        ui_cash->text =
            isOverCash ? "more than your cash (" + figure + ")" : "Your cash: " + figure;
        ui_cash->colour = isOverCash ? overCashColour : cashColour;
    }
}

float UI_InvestmentSlider::Price(float share, float equity, float costPercent) {
    // The factor 100 turns the fraction into percent, the unit costPercent is quoted in: half of a
    // 0.2 round is 10 percent, which at 20,000 a percent costs 200,000.
    return costPercent * (share * equity * 100.0f);
}

float UI_InvestmentSlider::GetPercentageAlong(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    const engine::Vec2 ab = b - a;
    const engine::Vec2 ac = c - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    if (lengthSquared <= 0.0f) {
        return 0.0f;
    }
    // The dot product drops any sideways offset from the track: with a at (0,0), b at (0,10) and c
    // at (3,4) it gives 40 / 100 = 0.4. The result is not clamped here; SetSliderValues does that.
    return (ac.x * ab.x + ac.y * ab.y) / lengthSquared;
}

}  // namespace game
