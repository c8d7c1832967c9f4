#pragma once

#include <string>

namespace engine {
class Runtime;
}  // namespace engine

namespace game {

// Starting a new firm: the end screen's way out does it today, and the title menu will. The
// saved game is given up (SavedGame::MarkEnded), the game is counted as played for the lifetime
// statistics, and the game's scene is loaded afresh when the current frame ends.
class NewGame {
public:
    static void Start(engine::Runtime& runtime, const std::string& gameScene);
};

}  // namespace game
