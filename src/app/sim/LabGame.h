#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/maingame/BotPlayer.h"

namespace game {
class ContentLibrary;
}

namespace app {

// How one game of the balance lab ended and what it went through.
struct LabResult {
    std::uint64_t seed = 0;
    std::string runCode;
    // The replay's file, or the reason it could not be written.
    std::string replay;
    scenes::BotStrategy strategy = scenes::BotStrategy::Careful;
    // "lost", "won-cash", "won-exits", "won-turns", "unfinished" (the turn limit came first) or
    // "stuck" (the bot could not go on: a fault).
    std::string outcome;
    int turns = 0;
    int exits = 0;
    int flotations = 0;
    int failures = 0;
    int investments = 0;
    int followOns = 0;
    int boosts = 0;
    int miniGames = 0;
    int dunks = 0;
    float meanMultiplier = 0.0f;
    int score = 0;
    float runningCostsPaid = 0.0f;
    int level = 1;
    float cash = 0.0f;
    float holdingsValue = 0.0f;
    double wallSeconds = 0.0;
    std::string stuckAfter;
    // What led to the end, as the end screen's timeline tells it.
    std::string chain;
    // The firm's cash after every turn.
    std::vector<float> cashByTurn;
};

struct LabGameSettings {
    int turns = 500;
    float step = 1.0f / 60.0f;
    // Goes into each game's run code.
    std::uint32_t contentFingerprint = 0;
    // Where each game's replay is written ("" for none).
    std::string replayFolder;
};

// Plays one game of the real main game with the bot, headless, from the given content: the firm
// plays until it loses, wins or reaches the turn limit.
class LabGame {
public:
    static LabResult Play(const game::ContentLibrary& library, std::uint64_t seed,
                          scenes::BotStrategy strategy, const LabGameSettings& settings);
};

}  // namespace app
