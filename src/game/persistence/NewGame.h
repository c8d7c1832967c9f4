#pragma once

#include <string>

namespace engine {
class Runtime;
class SaveStore;
}  // namespace engine

namespace game {

// Starting a new firm, from the title menu or from the end screen. The saved game is given up
// (SavedGame::MarkEnded) and the game is counted as played for the lifetime statistics; nothing
// is deleted, so every manager of the game's scene sees "new game" and starts afresh. The new
// firm is dealt from a seed of its own (Reseed), so that its run code starts this game.
class NewGame {
public:
    // Gives the saved game up and counts the new one; the caller loads the game's scene.
    static void Begin(engine::SaveStore& saves);
    // Seeds the random source afresh from itself and puts the seed into the run code.
    static void Reseed(engine::Runtime& runtime);
    // Begin and Reseed, then the game's scene is loaded afresh when the current frame ends.
    static void Start(engine::Runtime& runtime, const std::string& gameScene);
};

}  // namespace game
