#pragma once

#include <string>

#include "game/progression/RunLog.h"

namespace game {

// What led to the end of a game, in plain words, worked out from its record: for a loss the
// running costs the firm carried and when they last rose, the holdings that failed close to the
// end, how long it had gone without a sale, the last big cheque and the turn the cash ran out;
// for a win the exit or the count that won it.
class LossChain {
public:
    static std::string Explain(const RunLog& log);
    // "one" to "twelve", then digits.
    static std::string CountWord(int count);
};

}  // namespace game
