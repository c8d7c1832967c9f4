#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class Entity;
class Label;
}  // namespace engine

namespace game {

class FruitMRow;

// The firm's origin story: a run of story screens in which the player, with five pound coins,
// plays a fruit machine that is fixed: the first two coins lose, the third wins the £50,000
// the firm starts with. Screen 2 is the machine (shown again with screen 5) and screen 8 the
// front page about the new firm.
class CutsceneManager : public engine::Component {
public:
    static constexpr int machineScreen = 2;
    static constexpr int secondMachineScreen = 5;
    static constexpr int newspaperScreen = 8;
    static constexpr int startCoins = 5;
    static constexpr float screenCloseSeconds = 0.5f;

    std::vector<engine::Entity*> scenes;
    int sceneIndex = 0;
    int coinIndex = startCoins;
    engine::Entity* transitionPanel = nullptr;
    engine::Animator* anim = nullptr;
    engine::Animator* animFM = nullptr;
    engine::Animator* coinAnim = nullptr;
    engine::Animator* resultTextAnim = nullptr;
    engine::Entity* insertButton = nullptr;
    engine::Entity* nextButton = nullptr;
    engine::Label* coinText = nullptr;
    engine::Label* winLossText = nullptr;
    engine::Label* buttonText = nullptr;
    engine::Label* titleText = nullptr;
    engine::Label* bodyText = nullptr;
    engine::AudioSource* audioSource = nullptr;
    std::string cashClip = "coins";
    std::string lossClip = "sting/loss";
    bool isPlaying = false;
    // The machine's reels, which the scripted rolls turn to their fixed symbols.
    std::vector<FruitMRow*> reels;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void IncreaseIndex();
    void InsertCoin();
    bool IsLastScreen() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine ShowScreen();
    engine::Routine Outcome(float wait, bool isWin, engine::Entity* thenShown);
    void Roll(const int (&symbols)[3]);
    void PlayEffect(const std::string& clip);
};

}  // namespace game
