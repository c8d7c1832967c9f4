#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/maingame/BotPlayer.h"

namespace engine {
class Scene;
}

namespace scenes {

// A played game as a file: its seed, frame step and turn limit, every choice in order and the
// state the game ended in. Playing the choices again on the same seed and step ends in the same
// state. The file is text, one entry a line; amounts are written exactly (hexadecimal floats).
class ReplayFile {
public:
    struct FinalState {
        int turns = 0;
        float cash = 0.0f;
        float holdingsValue = 0.0f;
        int investments = 0;
        int exits = 0;
        int level = 0;
        int holdings = 0;

        bool operator==(const FinalState&) const = default;
        std::string Describe() const;
    };

    std::string runCode;
    std::uint64_t seed = 0;
    float step = 1.0f / 60.0f;
    int stopAtTurns = 500;
    bool stopsAtLoss = true;
    std::string strategy;
    std::vector<BotPlayer::Choice> choices;
    FinalState final;

    // The state of a main game scene as the file keeps it.
    static FinalState StateOf(engine::Scene& scene);

    bool Write(const std::string& path, std::string& error) const;
    // False with the line and what is wrong with it when the file cannot be used; nothing of a
    // damaged file is taken.
    static bool Read(const std::string& path, ReplayFile& replay, std::string& error);
};

}  // namespace scenes
