#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Entity;
class Label;
}  // namespace engine

namespace game {

class NoticeManager;

// Hosts the flotation mini-games: it picks one at random, takes the view from the table to the
// game behind a transition screen, and when the game reports its multiplier it brings the view
// back and hands the multiplier to the notice manager, which prices and pays the flotation.
class IPOManager : public engine::Component {
public:
    static constexpr float introSeconds = 2.0f;
    static constexpr float introCoverSeconds = 0.1f;
    static constexpr float returnSeconds = 3.0f;

    // The mini-game entities in designer order; each entity's name is the game's display name.
    // An empty place stands for a game this build does not have: drawing it plays the first
    // game of the list instead, so the draw stays the same whichever games are built.
    std::vector<engine::Entity*> miniGames;
    int gameIndex = 0;
    // The table's screen widgets, hidden while a game runs.
    engine::Entity* UICanvas = nullptr;
    engine::Label* gameSelectedText = nullptr;
    // Exactly two: 0 introduces a game, 1 covers the way back.
    std::vector<engine::Entity*> tranScreen;
    // The main game's panels: all hidden when a game starts, element 0 shown on the way back.
    std::vector<engine::Entity*> gameScreens;
    // Exactly two camera places: 0 looks at the table, 1 at the mini-game area.
    std::vector<engine::Entity*> camPos;
    float companyValue = 0.0f;
    bool isPlaying = false;

    // Looked up on creation.
    NoticeManager* noticeManager = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Routine PlayMiniGame(float value);
    void PlayGame(float value);
    void EndGame(float multiplier);

    // The game being played, after an empty place has been stood in for; null if none.
    engine::Entity* ChosenGame() const;

protected:
    void OnCreate() override;

private:
    engine::Routine ReturnToTable(float multiplier);
    void MoveCamera(std::size_t place);
    static void Show(engine::Entity* entity, bool show);
};

}  // namespace game
