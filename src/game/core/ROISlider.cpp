/*
 * Turns the firm's return on its starting cash into one of four plant pictures. Creation fetches
 * the portfolio; start launches a routine that waits half a second, works out the return, stores
 * the stage and sets the sprite once.
 */
#include "game/core/ROISlider.h"

#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Image.h"
#include "game/economy/Portfolio.h"

namespace game {

void ROISlider::VisitFields(engine::FieldVisitor& v) {
    v.Field("successIndex", successIndex);
}

int ROISlider::SuccessIndexFor(float returnPercent) {
    // The negated comparison also sends a NaN return to stage 0.
    if (!(returnPercent > 0.0f)) {
        return 0;
    }
    if (returnPercent <= 300.0f) {
        return 1;
    }
    if (returnPercent <= 1000.0f) {
        return 2;
    }
    return 3;
}

void ROISlider::OnCreate() {
    portfolio = Require<Portfolio>();
}

void ROISlider::OnStart() {
    StartRoutine(ShowGrowth());
}

engine::Routine ROISlider::ShowGrowth() {
    co_await engine::WaitSeconds(0.5f);
    // A firm that started with nothing has no return to grow on.
    float r = 0.0f;
    if (portfolio != nullptr && portfolio->startingCash > 0.0f) {
        // Starting with 100 and now worth 450 gives 350 percent, which is stage 2.
        r = (portfolio->totalAssets - portfolio->startingCash) / portfolio->startingCash * 100.0f;
    }
    successIndex = SuccessIndexFor(r);
    if (image != nullptr) {
        image->sprite = plantGrowth[static_cast<std::size_t>(successIndex)];
    }
}

}  // namespace game
