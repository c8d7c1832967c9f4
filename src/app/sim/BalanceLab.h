#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/LabGame.h"

namespace app {

struct LabPlan {
    std::vector<scenes::BotStrategy> strategies;
    // Games per strategy, on the seeds firstSeed, firstSeed + 1, ...
    int games = 100;
    std::uint64_t firstSeed = 1;
    int threads = 1;
    std::string contentFolder;
    LabGameSettings game;
};

// Plays every game of a plan on worker threads, one game at a time per thread. Each worker loads
// its own copy of the content and each game has its own runtime, scene and random source, so no
// two games share anything that changes; the results come back in plan order.
class BalanceLab {
public:
    // False with the error when the content cannot be loaded.
    static bool Run(const LabPlan& plan, std::vector<LabResult>& results, std::string& error);
};

}  // namespace app
