#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/economy/MoneyDisplay.h"

namespace engine {
class Animator;
class Entity;
class Label;
}  // namespace engine

namespace game {

class CharacterBank;
class GameLogic;
class GameOverManager;
class NoticeManager;
class SaveArchive;
class Startup;
class TutorialHooks;
class UI_InvestmentNotice;
class UI_LevelUp;

// The firm's books: its cash, the companies it holds and those that have left, the running costs
// charged every turn, the investor level and funding stage, the history the charts read and the
// three goals that win the game. A firm whose cash falls below zero after a turn has lost.
class Portfolio : public engine::Component {
public:
    static constexpr int stageCount = 5;
    static constexpr int winCash = 0;
    static constexpr int winExits = 1;
    static constexpr int winTurns = 2;
    static constexpr float cashGoal = 1000000000.0f;  // one exit paying £1bn
    static constexpr int exitGoal = 200;
    static constexpr int turnsGoal = 500;
    // The first ten investments of a game get beginner's luck.
    static constexpr int beginnersLuckInvestments = 10;
    // Smaller exits never make the record-deal front page.
    static constexpr float recordDealFloor = 1000.0f;

    float portfolioCash = 0.0f;
    float startingCash = 50000.0f;  // designer value
    float portfolioValue = 0.0f;
    float totalAssets = 0.0f;
    // Designer value (a level-1 firm's costs) until the first investment sets the level-1 costs.
    float runningCosts = 0.0f;
    int playerLevel = 1;
    int levelUpTarget = 5;
    int stage = 0;
    std::vector<std::string> playerStages{"Seed", "Series A", "Series B", "Series C",
                                          "Too Big To Fail!"};
    std::string playerStage = "Seed";
    int investments = 0;
    int exits = 0;
    float cashInvested = 0.0f;
    float cashMade = 0.0f;
    float bestDeal = 0.0f;
    bool isCashWin = false;
    bool isExitWin = false;
    bool isTurnsWin = false;
    int winType = winCash;
    bool isGameOver = false;
    // Play goes on after the end screen, without a goal to chase (set by the end screen).
    bool isSandbox = false;
    bool isNewGame = true;
    bool isLoaded = false;
    // Must be set before the entity is created (the guided game sets it with the scene).
    bool isTutorialOverride = false;

    // Companies: children of this entity while held; the exit list keeps them for the tables.
    std::vector<engine::Handle<engine::Entity>> portfolioCompanies;
    std::vector<engine::Handle<engine::Entity>> exitedCompanies;
    std::vector<float> totalAssetList;
    std::vector<float> cashList;

    // The firm's two associates, drawn afresh every time the scene starts; not stored.
    std::string assoName1;
    std::string assoSurname1;
    std::string assoImage1;
    std::string assoName2;
    std::string assoSurname2;
    std::string assoImage2;

    // Designer values: the failing-holding marker, the three read-outs and their pulses.
    // investNotice and ui_LevelUp are looked up on creation when the scene leaves them unset.
    engine::Entity* failFlag = nullptr;
    engine::Label* portfolioValueText = nullptr;
    engine::Label* cashText = nullptr;
    engine::Label* turnsText = nullptr;
    engine::Animator* portfolioValueAnim = nullptr;
    engine::Animator* cashAnim = nullptr;
    engine::Animator* turnsAnim = nullptr;
    UI_InvestmentNotice* investNotice = nullptr;
    UI_LevelUp* ui_LevelUp = nullptr;

    // Looked up on creation. The turn cycle keeps the turn count (Turns()).
    GameLogic* gameLogic = nullptr;
    GameOverManager* gameOverManager = nullptr;
    NoticeManager* noticeManager = nullptr;
    CharacterBank* characterBank = nullptr;
    TutorialHooks* manTutorial = nullptr;

    // The advert reward at a funding stage: nothing at the top stage or outside the table.
    static float AdvertReward(int fundingStage);
    // The stage a level belongs to (0 below 10 ... 4 from 40).
    static int StageForLevel(int level);
    // The running costs a firm paying `costs` now pays once it reaches `level` (the next one).
    static float RunningCostsAt(int level, float costs);

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void ProgressTurn();
    void AddToPortfolio(engine::Entity& startup, float playerCost);
    void InsufficientCash();
    void ReInvest(float cost);
    void StartupExit(float value, const std::string& companyName);
    void AddToExitList(engine::Entity& startup);
    void RemoveExitList(engine::Entity& startup);
    // Takes a company off the holdings without counting an exit; false if it was not held.
    // Between turns (a forced exit, an event) the holdings' value and the failing flag follow
    // at once.
    bool RemoveFromPortfolio(engine::Entity& startup);
    void CheckWin();
    void CheckPlayerLevel();
    void GameOver();
    void GameWon();
    void AdWatchReward();
    void UiValueUpdate();
    engine::Routine CheckForUpdates();
    void SetTeam();

    // Turns played, as the turn cycle counts them (0 without one).
    int Turns() const;
    // The held companies still alive, in list order.
    std::vector<Startup*> HeldStartups() const;
    bool IsHeld(const engine::Entity& startup) const;

    void SaveAll();
    void LoadAll();
    // The books, under their save keys.
    void Persist(SaveArchive& a);

protected:
    void OnCreate() override;
    void OnStart() override;
    // Writes its share of the save (pausing and quitting write a checkpoint too).
    void OnCheckpoint() override;

private:
    void StartNewFirm();
    // Applies the level table's row for a level just reached; true on a stage-up.
    bool ApplyLevelRow(int level);
    void RefreshFailFlag();
    // The holdings' value summed afresh, with the flag and the readouts.
    void RefreshHoldings();
    void RecordHistory();
    void DropDestroyed();
    bool CanSave() const;

    // Set while a turn walks the holdings, which sums their value itself.
    bool isTurnInProgress_ = false;
    MoneyDisplay cashDisplay_{MoneyVariant::LedgerCash};
    MoneyDisplay valueDisplay_{MoneyVariant::LedgerValue};
};

}  // namespace game
