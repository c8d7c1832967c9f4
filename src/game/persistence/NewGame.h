#pragma once

#include <string>

namespace engine {
class Runtime;
class SaveStore;
}  // namespace engine

namespace game {

// Starting a new firm, from the title menu or from the end screen. The saved game is given up
// (SavedGame::MarkEnded) and the game is counted as played for the lifetime statistics; nothing
// is deleted, so every manager of the game's scene sees "new game" and starts afresh.
class NewGame {
public:
    // Gives the saved game up and counts the new one; the caller loads the game's scene.
    static void Begin(engine::SaveStore& saves);
    // Begin, then the game's scene is loaded afresh when the current frame ends.
    static void Start(engine::Runtime& runtime, const std::string& gameScene);
};

}  // namespace game
