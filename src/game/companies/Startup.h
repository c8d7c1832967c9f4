#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class Portfolio;
class GameLogic;
class CompanyTeam;
class NoticeManager;
class SectorManager;
class GO_Sector;
class SO_StartupData;
class ContentLibrary;

// A company in play: its stage, valuation, funding round, runway and exit. It is simulated every
// turn whether it sits on a pitch card, in the rejected pile or in the firm's portfolio, and it
// leaves the game by being sold, floated or going broke.
class Startup : public engine::Component {
public:
    static constexpr int stageCount = 7;
    static constexpr int stageAcquired = 4;
    static constexpr int stagePublic = 5;
    static constexpr int stageBroke = 6;
    static constexpr int exitTrading = 0;
    static constexpr int exitAcquired = 1;
    static constexpr int exitFloated = 2;
    static constexpr int exitBroke = 3;
    static constexpr int zombieTrait = 1;
    // A company that keeps growing for hundreds of turns would overflow a float and turn every
    // sum it joins into infinity; valuations stop here instead (£1 quintillion).
    static constexpr float valueCeiling = 1.0e18f;

    // The business model named by a draw 0..9 ("" outside it).
    static const char* BusinessModelName(int index);

    // Looked up on creation (not stored).
    Portfolio* portfolio = nullptr;
    GameLogic* gameLogic = nullptr;
    CompanyTeam* companyTeam = nullptr;
    NoticeManager* noticeManager = nullptr;
    SectorManager* sectorManager = nullptr;
    GO_Sector* go_Sector = nullptr;
    // Stored under "StartupData" and the company name, resolved through contentLibrary.
    const SO_StartupData* companyData = nullptr;

    std::vector<int> traits;
    std::string businessModel;
    std::vector<int> ipOwned;
    std::string companyName;
    std::string companySummary;
    std::string sector;
    float startingValue = 0.0f;
    float value = 0.0f;
    float investedValue = 0.0f;
    float growthLastTurn = 0.0f;  // percent
    int productFit = 0;
    float equityInRound = 0.0f;
    float costPercent = 0.0f;
    float totalInvestmentCost = 0.0f;
    float investmentCost = 0.0f;
    float equityPurchased = 0.0f;
    bool inPortfolio = false;
    bool isFailing = false;
    float investable = 0.0f;
    int addRunway = 0;
    float productModifier = 0.0f;
    float exitModifier = 0.0f;
    float modMax = 0.0f;
    bool isBeginnersLuck = false;
    bool isAccelerated = false;
    bool isExitExpert = false;
    bool isMarketExpert = false;
    bool isZombie = false;
    float obtainableMarket = 0.0f;  // £ billions
    float marketMod = 0.0f;
    int turnsActive = 0;
    int turnsLeft = 0;
    int incubatorTurns = 5;
    float returnOnInvestment = 0.0f;
    bool isPreventExit = false;
    int exit = exitTrading;
    int diversityRating = 0;
    bool isLoaded = false;
    std::vector<std::string> companyStages{"Seed",     "Series A", "Series B", "Series C",
                                           "Acquired", "Public",   "Broke"};
    std::string companyStage = "Seed";
    int companyStageIndex = 0;
    int playerLevel = 0;

    // Designer value set by the company template: resolves the stored pitch record.
    const ContentLibrary* contentLibrary = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void SetTeam();
    void SetCompany();
    void SetCompanystage();
    void SetTraits();
    void SetBoard();
    void SetIP();
    void SetBusinessModel();
    void CheckMarket();

    void ProgressTime();
    engine::Routine ExitRoll();
    void InvestRoll();
    void NewInvestmentRound();
    void EvaluateStage();
    void ChangeCompanyStage(int index);

    void Invest(float PurchasedEquity, float playerInvestment);
    void ReInvest(float equitySelected, float cost, int runway);
    void RejectPitch();
    void RejectPitchNoInvest();

    void SendToAcquire();
    void SendToIPO();
    void GoBroke();
    void ExitCompany();
    void BrokeCompany();
    void IPOChangeValue(float multiplier);
    void IPOCompany(float ipoValue);

    float GetValue() const { return investedValue; }
    void SetStartupInfo(const SO_StartupData* pitchRef);
    void Save();
    void LoadCompanyData();

    // Companies a manager has just brought back from the save under `holder`: the entries that
    // did not come back are dropped, and each company is kept under the holder and marked
    // restored, so that it sets itself up from its stored state instead of drawing a new one.
    static void AdoptRestored(std::vector<engine::Handle<engine::Entity>>& companies,
                              engine::Entity& holder);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void LookUpManagers();
    // A company outside the portfolio that exits or fails: its record goes back to the pitch
    // pool and the entity leaves the game.
    void LeaveGame();
    void UpdateReturn(float stakeValue);
};

}  // namespace game
