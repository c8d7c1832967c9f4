#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Entity;
class Label;
}  // namespace engine

namespace game {

class Portfolio;
class PowerUps;

// The firm's progress: the level-up panel with the new level, stage and running costs and a
// small gift of boosts, and the newspaper front page shown at the launch, at every stage-up and
// on a record deal. While the newspaper is open the cards on the table stay put.
class UI_LevelUp : public engine::Component {
public:
    static constexpr float paperDelay = 2.0f;      // seconds before a front page shows
    static constexpr float paperCloseTime = 0.5f;  // seconds of the closing animation
    static constexpr const char* panelState = "LevelUpPanel";
    static constexpr const char* closePaperState = "ClosePaper";

    bool paperActive = false;
    int stage = 0;

    int exitIndex = 0;
    int valueIndex = 0;
    int teamIndex = 0;
    int pivotIndex = 0;
    int marketIndex = 0;

    // Designer values: the gift badges and their labels, the panel and the newspaper.
    engine::Entity* exitUp = nullptr;
    engine::Entity* valueUp = nullptr;
    engine::Entity* teamUp = nullptr;
    engine::Entity* pivotUp = nullptr;
    engine::Entity* marketUp = nullptr;
    engine::Label* exitText = nullptr;
    engine::Label* valueText = nullptr;
    engine::Label* teamText = nullptr;
    engine::Label* pivotText = nullptr;
    engine::Label* marketText = nullptr;
    engine::Label* levelText = nullptr;
    engine::Label* costText = nullptr;
    engine::Entity* newsPaper = nullptr;
    engine::Animator* paperAnim = nullptr;
    engine::Label* newspaperTitle = nullptr;
    engine::Label* newspaperBody = nullptr;
    engine::Animator* anim = nullptr;

    // Played through the AudioSource on this entity, if any, when the panel opens.
    std::string levelUpClip = "levelup";

    // Looked up on creation.
    PowerUps* powerUps = nullptr;
    Portfolio* portfolio = nullptr;

    // "Seed" ... "Too big to fail"; "" outside 0 to 4.
    static const char* StageName(int stageIndex);
    // The front page of a stage: false (and nothing written) outside 0 to 4.
    static bool StagePaper(int stageIndex, const std::string& firm, int investments,
                           std::string& title, std::string& body);
    static std::string DealTitle(const std::string& firm);
    static std::string DealBody(const std::string& firm, const std::string& companyName,
                                float value);

    // One panel in the scene, which the driver's state shows.
    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void LevelUpCalled(int level, bool StageUp, float runningCosts, int Stage);
    // Draws and hands over the boost gift of a level-up.
    void PowerUp();
    void FirmLaunch();
    void LaunchPaperDeal(float value, const std::string& companyName);
    void ClosePaper();

protected:
    void OnCreate() override;

private:
    engine::Routine LaunchPaper(int stageIndex);
    engine::Routine PaperDeal(float value, std::string companyName);
    engine::Routine ClosingPaper();
    void OpenPaper();
    std::string FirmDisplayName() const;
};

}  // namespace game
