#include "game/core/UI_InvestmentSlider.h"

#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"

namespace game {

void UI_InvestmentSlider::VisitFields(engine::FieldVisitor& v) {
    v.Field("equityOnOffer", equityOnOffer);
    v.Field("costPercent", costPercent);
    v.Field("percentDistAlong", percentDistAlong);
    v.Field("cost", cost);
    if (!v.IsReading()) {
        std::vector<float> o{oPoint.x, oPoint.y};
        std::vector<float> m{maxPoint.x, maxPoint.y};
        v.Field("oPoint", o);
        v.Field("maxPoint", m);
        std::string price = ui_cost != nullptr ? ui_cost->text : std::string();
        v.Field("ui_cost", price);
    }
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
    if (t <= minShare) {
        t = minShare;
    } else if (t > 1.0f) {
        t = 1.0f;
    }
    percentDistAlong = t;
    cost = costPercent * (t * equityOnOffer * 100.0f);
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
}

float UI_InvestmentSlider::GetPercentageAlong(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    const engine::Vec2 ab = b - a;
    const engine::Vec2 ac = c - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    if (lengthSquared <= 0.0f) {
        return 0.0f;
    }
    return (ac.x * ab.x + ac.y * ab.y) / lengthSquared;
}

}  // namespace game
