#pragma once

namespace game {

// (stakeValue - investmentCost) / investmentCost as a fraction. A company the firm never paid
// for (cost 0 or less) has no return: 0, so no NaN or infinity reaches state, notices or saves.
float ReturnOnInvestment(float stakeValue, float investmentCost);

}  // namespace game
