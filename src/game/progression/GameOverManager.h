#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/economy/MoneyDisplay.h"
#include "game/persistence/StoreKeys.h"

namespace engine {
class Animator;
class Entity;
class Label;
}  // namespace engine

namespace game {

class CharacterBank;
class FirmStats;
class GameLogic;
class LevelLoader;
class Portfolio;
class SO_Headline;

// The end of a game, lost or won: it blocks the cards, shows the front page about the firm and
// then the score sheet, keeps the high score, and after a loss lets one rewarded advert carry the
// game on.
class GameOverManager : public engine::Component {
public:
    static constexpr float roiFloor = -1000.0f;    // percent
    static constexpr float roiCeiling = 10000.0f;  // percent
    static constexpr float cashRoundingStep = 10000.0f;

    int turns = 0;
    float cashMade = 0.0f;      // rounded to £10,000
    float cashInvested = 0.0f;  // rounded to £10,000
    int investorLevel = 0;
    int exits = 0;
    int winType = 0;
    bool gameWon = false;
    float roi = 0.0f;  // percent
    float diversity = 0.0f;

    int turnScore = 0;
    int roiScore = 0;
    int diversityScore = 0;
    int exitScore = 0;
    int totalScore = 0;
    int highScore = 0;

    int cashGamesWon = 0;
    int exitGamesWon = 0;
    int turnGamesWon = 0;
    int numGamesWon = 0;
    // Continues taken since the scene was loaded; adverts watched ever (a preference).
    int adIndex = 0;
    int adPress = 0;
    int canvasIndex = 0;
    std::string firmName;
    bool isNewGame = false;

    // Designer values: the headline lists from the content library.
    std::vector<const SO_Headline*> soCashWin;
    std::vector<const SO_Headline*> soExitWin;
    std::vector<const SO_Headline*> soTurnWin;
    std::vector<const SO_Headline*> soLose;

    // Played through the AudioSource on this entity, if any, when the end screen first opens.
    std::string winClip = "sting/win";
    std::string lossClip = "sting/loss";

    // Element 0 the headline page, element 1 the score page.
    std::vector<engine::Entity*> gameOverCanvas;
    engine::Animator* animCanvas1 = nullptr;
    engine::Entity* AdButton = nullptr;
    engine::Label* headlineText1 = nullptr;
    engine::Label* mainBodyText = nullptr;
    engine::Label* turnText = nullptr;
    engine::Label* exitText = nullptr;
    engine::Label* cashMadeText = nullptr;
    engine::Label* cashInvestedText = nullptr;
    engine::Label* playerLevelText = nullptr;
    engine::Label* turnScoreText = nullptr;
    engine::Label* roiScoreText = nullptr;
    engine::Label* diversityScoreText = nullptr;
    engine::Label* exitScoreText = nullptr;
    engine::Label* totalText = nullptr;
    engine::Label* highScoreText = nullptr;

    // Looked up on creation.
    CharacterBank* characterBank = nullptr;
    Portfolio* portfolio = nullptr;
    FirmStats* firmStats = nullptr;
    GameLogic* gameLogic = nullptr;

    // An amount to the nearest £10,000, halves to even.
    static float RoundToStep(float amount);
    // The return in percent from the rounded figures. With nothing (rounded) invested the return
    // is taken from the unrounded figures, and is 0 when nothing was invested at all.
    static float ReturnPercent(float madeRounded, float investedRounded, float madeRaw,
                               float investedRaw);
    // The save key of a goal's win counter (null outside 0 to 2).
    static const SaveKey<int>* WinCounterKey(int goal);

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void GameOver(int Turns, float CashMade, float CashInvested, int InvestorLevel, int Exits);
    void GameWon(int Turns, float CashMade, float CashInvested, int InvestorLevel, int Exits,
                 int WinType);
    void OpenGameOverCanvas();
    void CalculateScore();
    void WatchAd();
    void SandBoxMode();
    // A new firm at once (NewGame), in this scene.
    void StartNewGame();
    // The end screen's way out: the title menu, behind the scene flow's transition; a scene
    // without the scene flow starts a new firm instead.
    void LeaveToMenu();
    void BlockCardActions();
    void UnblockCardActions();

    // The scene flow, when the scene has one (test scenes of the end screen alone do not).
    LevelLoader* levelLoader = nullptr;

protected:
    void OnCreate() override;

private:
    // Books the figures of a report; `raw*` are kept for the statistics and the return.
    void TakeFigures(int Turns, float CashMade, float CashInvested, int InvestorLevel, int Exits);
    void ShowHeadlinePage();
    void ShowScorePage();
    void ShowPage(std::size_t index, bool shown);
    bool IsPageShown(std::size_t index) const;
    void PlayClip(const std::string& clip);
    int* WinCounter(int goal);
    engine::Routine MarkCards(bool blocked);

    float rawCashMade_ = 0.0f;
    float rawCashInvested_ = 0.0f;
    // The goal whose counter the headline page raised during the current win report, or -1.
    int raisedGoal_ = -1;
};

}  // namespace game
