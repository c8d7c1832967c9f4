/*
 * Measures what a stake has gained or lost relative to its cost.
 */
#include "game/companies/ReturnOnInvestment.h"

#include <cmath>

namespace game {

float ReturnOnInvestment(float stakeValue, float investmentCost) {
    // The negated comparison also catches a NaN cost, which a plain test for 0 or less would let
    // through.
    if (!(investmentCost > 0.0f) || !std::isfinite(stakeValue) || !std::isfinite(investmentCost)) {
        return 0.0f;
    }
    return (stakeValue - investmentCost) / investmentCost;
}

}  // namespace game
