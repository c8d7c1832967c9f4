#pragma once

#include <string>
#include <vector>

#include "app/sim/LabGame.h"

namespace app {

// The figures of one strategy over its games.
struct StrategySummary {
    scenes::BotStrategy strategy = scenes::BotStrategy::Careful;
    int games = 0;
    int cashWins = 0, exitWins = 0, turnWins = 0, losses = 0, unfinished = 0, stuck = 0;
    // Turns of the losses at the 10th, 25th, 50th, 75th and 90th percentiles (0 without any).
    int lossTurn[5] = {0, 0, 0, 0, 0};
    double meanTurns = 0, meanExits = 0, meanFlotations = 0, meanFailures = 0;
    double meanInvestments = 0, meanFollowOns = 0, meanBoosts = 0;
    double meanMiniGames = 0, dunksPerMiniGame = 0, meanMultiplier = 0;
    double meanScore = 0;
    int medianScore = 0, bestScore = 0;
    double meanRunningCosts = 0, meanLevel = 0;
    int topLevel = 0;
};

class LabReport {
public:
    static std::vector<StrategySummary> Summarise(const std::vector<LabResult>& results,
                                                  const std::vector<scenes::BotStrategy>& order);
    // One row per game, with a header. False with the error when the file cannot be written.
    static bool WriteCsv(const std::string& path, const std::vector<LabResult>& results,
                         std::string& error);
    // The summary as a Markdown table of the strategies side by side.
    static std::string Table(const std::vector<StrategySummary>& summaries);
    // Histograms of run length and score per strategy, and cash over the turns at the quartiles.
    static bool WritePlots(const std::string& folder, const std::vector<LabResult>& results,
                           const std::vector<scenes::BotStrategy>& order, std::string& error);
};

}  // namespace app
