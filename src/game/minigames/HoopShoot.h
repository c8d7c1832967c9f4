#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"

namespace engine {
class AudioSource;
class Entity;
class Label;
}  // namespace engine

namespace game {

class IPOManager;

// The hoop-shoot flotation game: the player flicks the ball at the hoop, every basket raises the
// multiplier on the company's pre-market value and moves the hoop, and the clock starts with the
// first shot. When time is up (or the player takes the price) the result shows for 3 s and goes
// to the IPO host, once.
class HoopShoot : public engine::Component {
public:
    static constexpr float gameSeconds = 20.0f;
    static constexpr float startMultiplier = 0.5f;
    static constexpr float resultSeconds = 3.0f;

    float time = gameSeconds;
    float multiplier = startMultiplier;
    int dunks = 0;
    bool gameStarted = false;
    bool gameWon = false;

    // Where the hoop can stand (world places), the hoop itself and the place chosen last.
    std::vector<engine::Vec2> hoopPositions;
    engine::Entity* hoop = nullptr;
    engine::Vec2 hoopPos;
    int preHoop = 0;

    engine::Label* multiplierText = nullptr;
    engine::Label* timeText = nullptr;
    engine::Label* dunksText = nullptr;
    engine::Label* finalText = nullptr;
    engine::Entity* notifyWindow = nullptr;
    std::string hoopScoredFX = "ball/basket";

    // Read on creation and again at every sound.
    float sfxVolume = 0.5f;
    IPOManager* ipoManager = nullptr;
    engine::AudioSource* audioSource = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void HoopScored();
    // Takes the price now; bound to the court's button.
    void GameOver();
    engine::Routine EndGame();
    engine::Routine SetHoop();

    // The multiplier as the labels write it: the shortest decimal form, "0.5", "2", "6".
    static std::string MultiplierString(float multiplier);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnUpdate() override;

private:
    void StartEnd();
    void RefreshLabels();
};

}  // namespace game
