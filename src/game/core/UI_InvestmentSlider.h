#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

// The investment slider panel. The held pitch card is its handle: the higher the card is held
// along the track from oPoint to maxPoint, the larger the share of the funding round it buys.
class UI_InvestmentSlider : public engine::Component {
public:
    static constexpr float minShare = 0.01f;

    float equityOnOffer = 0.0f;     // fraction of the company on offer in the round
    float costPercent = 0.0f;       // pounds for one percent of the company
    float percentDistAlong = 0.0f;  // fraction of the round chosen, 0.01..1
    float cost = 0.0f;              // pounds for the chosen share
    // The bottom and the top of the track, world places set with the scene.
    engine::Vec2 oPoint;
    engine::Vec2 maxPoint;
    engine::Slider* investmentSlider = nullptr;
    engine::Label* UI_titleText = nullptr;
    engine::Label* ui_totalEquity = nullptr;
    engine::Label* ui_minEquity = nullptr;
    engine::Label* ui_cost = nullptr;

    // One panel in the scene, which the driver's state shows.
    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void SetSliderValues(float roundEquity, float cardCostPercent, engine::Vec2 cardPos,
                         const std::string& CompanyName);
    // The share of the company bought: percentDistAlong x equityOnOffer.
    float ReturnPercentage() const;
    void UpdateText();
    // Where c falls along a..b: 0 at a, 1 at b; 0 for a track of no length.
    static float GetPercentageAlong(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
};

}  // namespace game
