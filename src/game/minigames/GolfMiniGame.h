#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Entity;
class Label;
}  // namespace engine

namespace game {

class GolfDragNShoot;
class IPOManager;

// The golf flotation game: three shots to putt the ball into one of the holes, each with its
// own multiplier on the company's pre-market value. A ball must rest in a hole for half a
// second to score it; the first hole scored ends the game with its multiplier. The clock (20 s)
// starts with the first shot; running out of time, or giving up after the third shot, ends it
// at 0.5. The result shows for 3 s and goes to the IPO host, once.
class GolfMiniGame : public engine::Component {
public:
    static constexpr float gameSeconds = 20.0f;
    static constexpr float startMultiplier = 0.5f;
    static constexpr float resultSeconds = 3.0f;

    float time = gameSeconds;
    float multiplier = startMultiplier;
    bool gameStarted = false;
    bool gameWon = false;
    engine::Label* multiplierText = nullptr;
    engine::Label* timeText = nullptr;
    engine::Label* shotsLeft = nullptr;
    engine::Label* finalText = nullptr;
    engine::Entity* notifyWindow = nullptr;
    engine::Entity* loseButton = nullptr;
    std::string holeSFX = "golf/hole";
    GolfDragNShoot* ball = nullptr;
    IPOManager* ipoManager = nullptr;
    engine::AudioSource* audioSource = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void HoleScored(float multi);
    // Gives up: bound to the give-up button.
    void GameOver();
    bool HasReported() const { return hasReported_; }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnUpdate() override;

private:
    void StartEnd();
    engine::Routine EndGame();
    void ShowMultiplier();

    bool hasReported_ = false;
};

}  // namespace game
