/*
 * Keeps a firm's cash, holdings, level and goals, and moves them on turn by turn. OnStart launches
 * a new firm, sets up the guided game or loads a saved one; after that ProgressTurn charges the
 * costs, checks for defeat and victory, advances each held company and records the history.
 * Purchases and sales between turns change the same cash and totals. Persist is the single list of
 * stored fields, shared by saving, loading and VisitFields. The stage, portfolio value and total
 * assets are not in it and are worked out again after loading.
 */
#include "game/economy/Portfolio.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityList.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Label.h"
#include "game/companies/CharacterBank.h"
#include "game/companies/Startup.h"
#include "game/core/GameLogic.h"
#include "game/core/TutorialHooks.h"
#include "game/core/UI_InvestmentNotice.h"
#include "game/events/NoticeManager.h"
#include "game/persistence/SaveArchive.h"
#include "game/persistence/SavedGame.h"
#include "game/persistence/StoreAccess.h"
#include "game/progression/GameOverManager.h"
#include "game/progression/UI_LevelUp.h"

namespace game {
namespace {

constexpr const char* kUpdateStat = "UpdateStat";
constexpr float kLevelOneCosts = 500.0f;
constexpr int kLevelOneTarget = 2;
// Added for each level past 40, on top of the costs so far: 1,100,000 at level 41, 1,200,000 at
// level 42.
constexpr float kCostsStepAboveTop = 100000.0f;
constexpr int kTopStageLevel = 40;

struct StageRow {
    int level;
    int stage;
    float runningCosts;
};

// The rows must rise by level, because StageForLevel keeps the last one reached.
constexpr StageRow kStageRows[] = {
    {10, 1, 20000.0f},
    {20, 2, 50000.0f},
    {30, 3, 100000.0f},
    {kTopStageLevel, 4, 1000000.0f},
};

// Indexed by stage. AdvertReward checks its index against stageCount and not against this array,
// so there must be at least stageCount entries.
constexpr float kAdvertRewards[] = {50000.0f, 200000.0f, 600000.0f, 5000000.0f, 0.0f};

// Takes out every handle to the entity and tells whether there was one, which RemoveFromPortfolio
// uses to decide on a refresh.
bool Remove(std::vector<engine::Handle<engine::Entity>>& list, const engine::Entity& entity) {
    const auto before = list.size();
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [&](const engine::Handle<engine::Entity>& h) { return h.Get() == &entity; }),
        list.end());
    return list.size() != before;
}

// A NaN added to the cash or a total would stay in every later sum, so amounts that come from
// companies and callers pass through here first.
float Finite(float amount) {
    return std::isfinite(amount) ? amount : 0.0f;
}

std::string NameAt(const std::vector<std::string>& names, int index) {
    // The list of names may be shorter than the number of stages; a missing name reads as empty.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
        return std::string();
    }
    return names[static_cast<std::size_t>(index)];
}

void Pulse(engine::Animator* anim) {
    if (anim != nullptr) {
        anim->Play(kUpdateStat);
    }
}

}  // namespace

float Portfolio::AdvertReward(int fundingStage) {
    if (fundingStage < 0 || fundingStage >= stageCount) {
        return 0.0f;
    }
    return kAdvertRewards[fundingStage];
}

int Portfolio::StageForLevel(int level) {
    int result = 0;
    for (const StageRow& row : kStageRows) {
        // Level 25 passes the rows for 10 and 20 and gives stage 2; levels below 10 give stage 0.
        if (level >= row.level) {
            result = row.stage;
        }
    }
    return result;
}

float Portfolio::RunningCostsAt(int level, float costs) {
    for (const StageRow& row : kStageRows) {
        // Only an exact level changes the costs, so levels 11 to 19 keep the 20,000 set at level
        // 10. The costs must therefore be carried from level to level and cannot be worked out
        // from the level alone.
        if (level == row.level) {
            return row.runningCosts;
        }
    }
    return level > kTopStageLevel ? costs + kCostsStepAboveTop : costs;
}

void Portfolio::VisitFields(engine::FieldVisitor& v) {
    // Wrapping the visitor in an archive lets Persist show its fields here too, so a newly stored
    // field is added in Persist alone.
    SaveArchive shown = SaveArchive::Showing(v);
    Persist(shown);
    v.Field("startingCash", startingCash);
    v.Field("portfolioValue", portfolioValue);
    v.Field("totalAssets", totalAssets);
    v.Field("stage", stage);
    v.Field("playerStages", playerStages);
    v.Field("playerStage", playerStage);
    // The turn count belongs to GameLogic; this is a copy, so it is given to dumps only.
    if (v.IsDump()) {
        int turns = Turns();
        v.Field("turns", turns);
    }
    v.Field("isCashWin", isCashWin);
    v.Field("isExitWin", isExitWin);
    v.Field("isTurnsWin", isTurnsWin);
    v.Field("winType", winType);
    v.Field("isGameOver", isGameOver);
    v.Field("isSandbox", isSandbox);
    v.Field("isNewGame", isNewGame);
    v.Field("isLoaded", isLoaded);
    v.Field("isTutorialOverride", isTutorialOverride);
    v.Field("assoName1", assoName1);
    v.Field("assoSurname1", assoSurname1);
    v.Field("assoImage1", assoImage1);
    v.Field("assoName2", assoName2);
    v.Field("assoSurname2", assoSurname2);
    v.Field("assoImage2", assoImage2);
}

// The same calls serve saving and loading, so a field added here travels both ways, and one left
// out has to be rebuilt in LoadAll or start afresh.
void Portfolio::Persist(SaveArchive& a) {
    a.Field(keys::FirmCash, "portfolioCash", portfolioCash);
    a.Field(keys::Exits, "exits", exits);
    a.Field(keys::PlayerLevel, "playerLevel", playerLevel);
    a.Field(keys::RunningCosts, "runningCosts", runningCosts);
    a.Entities(keys::PortfolioCompanies, "portfolioCompanies", portfolioCompanies, GetEntity());
    a.Field(keys::PortfolioCashList, "cashList", cashList);
    a.Field(keys::CashMade, "cashMade", cashMade);
    a.Field(keys::CashInvested, "cashInvested", cashInvested);
    a.Field(keys::PortfolioTotalAssetList, "totalAssetList", totalAssetList);
    a.Field(keys::Investments, "investments", investments);
    a.Field(keys::LevelUpTarget, "levelUpTarget", levelUpTarget);
    a.Field(keys::BestDeal, "bestDeal", bestDeal);
    a.Entities(keys::ExitedCompanies, "exitedCompanies", exitedCompanies, GetEntity());
}

void Portfolio::OnCreate() {
    characterBank = Require<CharacterBank>();
    gameOverManager = Require<GameOverManager>();
    noticeManager = Require<NoticeManager>();
    gameLogic = Require<GameLogic>();
    if (investNotice == nullptr) {
        investNotice = Require<UI_InvestmentNotice>();
    }
    if (ui_LevelUp == nullptr) {
        ui_LevelUp = Require<UI_LevelUp>();
    }
    if (isTutorialOverride) {
        manTutorial = Require<TutorialHooks>();
    }
    isGameOver = false;
}

void Portfolio::OnStart() {
    isNewGame = SavedGame::IsNewGame(GetScene().Saves(), isNewGame);
    if (isNewGame) {
        StartNewFirm();
    } else if (isTutorialOverride) {
        playerLevel = 1;
        portfolioCash = startingCash;
        UiValueUpdate();
    } else {
        LoadAll();
        totalAssets = portfolioCash + portfolioValue;
        UiValueUpdate();
    }
    RefreshFailFlag();
    SetTeam();
    // Set last because CanSave depends on it: a checkpoint that came earlier would write a
    // half-built firm over the saved one.
    isLoaded = true;
}

void Portfolio::StartNewFirm() {
    portfolioValue = 0.0f;
    portfolioCash = startingCash;
    // RecordHistory stores totalAssets as it stands, so it has to be set first. The history of a
    // new firm thus begins with its starting cash.
    totalAssets = portfolioCash;
    RecordHistory();
    playerLevel = 1;
    exits = 0;
    UiValueUpdate();
    if (ui_LevelUp != nullptr) {
        ui_LevelUp->FirmLaunch();
    }
}

void Portfolio::SetTeam() {
    if (characterBank == nullptr) {
        return;
    }
    // The two associates are not stored by Persist, so the bank is asked for them at every start,
    // for a resumed firm as well.
    assoName1 = characterBank->GetMaleName();
    assoSurname1 = characterBank->GetSurname();
    assoImage1 = characterBank->GetMaleSprite(0, 0);
    assoName2 = characterBank->GetFemaleName();
    assoSurname2 = characterBank->GetSurname();
    assoImage2 = characterBank->GetFemaleSprite(0, 0);
}

void Portfolio::ProgressTurn() {
    if (failFlag != nullptr) {
        failFlag->SetActive(false);
    }
    portfolioValue = 0.0f;
    // The turn cycle has counted this turn already.
    if (Turns() >= 2) {
        // Turn 1 is free of running costs; the first charge falls on turn 2.
        portfolioCash -= runningCosts;
    }
    if (portfolioCash < 0.0f) {
        // A firm playing on in sandbox has lost once already: its debts are written off and
        // play goes on, with the goals still there to be reached.
        if (!isSandbox) {
            GameOver();
        }
        // The debt is wiped whether or not the game has just been lost, so the steps below and the
        // recorded history do not see negative cash.
        portfolioCash = 0.0f;
        if (cashText != nullptr) {
            cashText->text = "£0";
        }
    }
    CheckWin();

    // The walk covers the companies held when it begins, each once: the steps below move
    // companies off the list while it is being walked.
    DropDestroyed();
    // While this is set, RemoveFromPortfolio does not call RefreshHoldings. That call would sum
    // all remaining companies into portfolioValue in the middle of the walk, and those still to
    // come would be counted twice.
    isTurnInProgress_ = true;
    const std::vector<engine::Handle<engine::Entity>> held = portfolioCompanies;
    for (const auto& handle : held) {
        engine::Entity* entity = handle.Get();
        // The handle is looked up at its turn in the walk, since an earlier company's step may
        // have destroyed this one.
        Startup* startup = entity != nullptr ? entity->GetComponent<Startup>() : nullptr;
        if (startup == nullptr) {
            continue;
        }
        if (startup->companyStageIndex > 3) {
            // The company leaves the list here, but the walk runs on a copy, so it still
            // progresses below and its value still counts for this turn.
            AddToExitList(*entity);
        }
        startup->ProgressTime();
        portfolioValue += Finite(startup->investedValue);
        if (startup->isFailing && failFlag != nullptr) {
            failFlag->SetActive(true);
        }
    }
    isTurnInProgress_ = false;

    // The total has to be renewed before RecordHistory, which stores it; UiValueUpdate would do so
    // too late.
    totalAssets = portfolioCash + portfolioValue;
    RecordHistory();
    // A sandbox firm at no cash still hears of its companies: a sale is its only way back.
    if (portfolioCash > 0.0f || isSandbox) {
        StartRoutine(CheckForUpdates());
    }
    UiValueUpdate();
}

void Portfolio::RecordHistory() {
    // Both lists grow together, so an index means the same moment in each.
    totalAssetList.push_back(totalAssets);
    cashList.push_back(portfolioCash);
}

engine::Routine Portfolio::CheckForUpdates() {
    // The wait lets ProgressTurn finish and the labels update before notices are looked for.
    co_await engine::WaitSeconds{0.2f};
    if (noticeManager != nullptr) {
        noticeManager->CheckNotice();
    }
}

void Portfolio::CheckWin() {
    if (bestDeal >= cashGoal && !isCashWin) {
        // winType is set before GameWon because GameWon passes it on. The flag beside each goal
        // lets it be reported once; if two goals are met in the same turn both are reported, and
        // the later one stays in winType.
        winType = winCash;
        GameWon();
        isCashWin = true;
    }
    if (exits >= exitGoal && !isExitWin) {
        winType = winExits;
        GameWon();
        isExitWin = true;
    }
    if (Turns() >= turnsGoal && !isTurnsWin) {
        winType = winTurns;
        GameWon();
        isTurnsWin = true;
    }
}

void Portfolio::AddToPortfolio(engine::Entity& startup, float playerCost) {
    const float cost = Finite(playerCost);
    // Another investment in a company already held counts as an investment and costs cash, but
    // must not list the company twice, or its value would be added twice.
    if (!IsHeld(startup)) {
        portfolioCompanies.push_back(startup.GetHandle());
    }
    Startup* company = startup.GetComponent<Startup>();
    ++investments;
    // The count has already gone up, so with a limit of 3 the first, second and third investments
    // qualify.
    if (investments <= beginnersLuckInvestments && company != nullptr) {
        company->isBeginnersLuck = true;
    }
    cashInvested += cost;
    // The cost is not compared with the cash here; callers decide that beforehand and use
    // InsufficientCash for the refusal.
    portfolioCash -= cost;
    if (investNotice != nullptr) {
        investNotice->LaunchNotice(company != nullptr ? company->companyName : startup.Name(),
                                   cost);
    }
    CheckPlayerLevel();
}

void Portfolio::InsufficientCash() {
    if (investNotice != nullptr) {
        investNotice->InsufficientFunds();
    }
}

void Portfolio::CheckPlayerLevel() {
    if (isTutorialOverride) {
        return;
    }
    // Level 1 gets its costs and target here at the first investment. The second investment meets
    // the target of 2 and lifts the firm to level 2, after which this block is skipped.
    if (playerLevel < 2) {
        playerLevel = 1;
        playerStage = "Seed";
        runningCosts = kLevelOneCosts;
        levelUpTarget = kLevelOneTarget;
    }
    if (investments < levelUpTarget) {
        return;
    }
    ++playerLevel;
    // The row is applied before the level-up panel is called, so the panel gets the new costs and
    // stage.
    const bool isStageUp = ApplyLevelRow(playerLevel);
    if (ui_LevelUp != nullptr) {
        ui_LevelUp->LevelUpCalled(playerLevel, isStageUp, runningCosts, stage);
    }
    // The target moves on from its old value, not from the number of investments, and by a random
    // step, so the next level-up cannot be foretold.
    levelUpTarget += GetScene().Random().Range(2, 4);
}

// Returns true only at the levels that open a stage: 10, 20, 30 and 40. Other levels may change
// the costs but leave the stage alone.
bool Portfolio::ApplyLevelRow(int level) {
    runningCosts = RunningCostsAt(level, runningCosts);
    for (const StageRow& row : kStageRows) {
        if (level == row.level) {
            stage = row.stage;
            playerStage = NameAt(playerStages, stage);
            return true;
        }
    }
    return false;
}

void Portfolio::ReInvest(float cost) {
    const float paid = Finite(cost);
    portfolioCash -= paid;
    // Unlike AddToPortfolio, this leaves the investments count as it is, so putting more into a
    // company does not bring the next level closer.
    cashInvested += paid;
    RefreshFailFlag();
    UiValueUpdate();
}

void Portfolio::RefreshFailFlag() {
    if (failFlag == nullptr) {
        return;
    }
    // The flag goes off first, so it clears once the last failing company has recovered or left.
    failFlag->SetActive(false);
    for (Startup* startup : HeldStartups()) {
        if (startup->isFailing) {
            failFlag->SetActive(true);
            return;
        }
    }
}

void Portfolio::StartupExit(float value, const std::string& companyName) {
    const float paid = Finite(value);
    portfolioCash += paid;
    cashMade += paid;
    UiValueUpdate();
    // A sale makes the record only if it beats both the floor and the best deal so far; an equal
    // one does not. The cash is paid in either case.
    if (paid > recordDealFloor && paid > bestDeal) {
        bestDeal = paid;
        engine::SaveStore& saves = GetScene().Saves();
        if (!isTutorialOverride) {
            // The record is written at once, without waiting for a checkpoint. The guided game
            // writes neither record to the store.
            StoreAccess::Write(saves, keys::BestDeal, bestDeal);
        }
        if (ui_LevelUp != nullptr) {
            ui_LevelUp->LaunchPaperDeal(bestDeal, companyName);
        }
        // The best-ever figure has its own key and is only replaced by a larger deal, so a firm
        // with smaller deals leaves it standing.
        if (!isTutorialOverride && StoreAccess::Read(saves, keys::BestEverDeal, 0.0f) < bestDeal) {
            StoreAccess::Write(saves, keys::BestEverDeal, bestDeal);
        }
    }
}

void Portfolio::AddToExitList(engine::Entity& startup) {
    // The count rises on every call, even if the company is already on the exited list, so this
    // must be called once for each exit; the exit goal is measured by it.
    ++exits;
    RemoveFromPortfolio(startup);
    if (!engine::Contains(exitedCompanies, startup)) {
        exitedCompanies.push_back(startup.GetHandle());
    }
}

void Portfolio::RemoveExitList(engine::Entity& startup) {
    Remove(exitedCompanies, startup);
}

bool Portfolio::RemoveFromPortfolio(engine::Entity& startup) {
    const bool isRemoved = Remove(portfolioCompanies, startup);
    // During a turn the walk in ProgressTurn rebuilds the value and the flag itself; outside one,
    // they are renewed here straight away.
    if (isRemoved && !isTurnInProgress_) {
        RefreshHoldings();
    }
    return isRemoved;
}

void Portfolio::RefreshHoldings() {
    // The value is summed afresh from the companies still held, not reduced by the one that left,
    // so rounding errors do not pile up.
    portfolioValue = 0.0f;
    for (const Startup* startup : HeldStartups()) {
        portfolioValue += Finite(startup->investedValue);
    }
    RefreshFailFlag();
    UiValueUpdate();
}

void Portfolio::GameOver() {
    isGameOver = true;
    if (gameLogic != nullptr) {
        // Losing blocks the cards, and AdWatchReward unblocks them; GameWon does not touch them.
        gameLogic->BlockCards();
    }
    if (gameOverManager != nullptr) {
        gameOverManager->GameOver(Turns(), cashMade, cashInvested, playerLevel, exits);
    }
}

void Portfolio::GameWon() {
    isGameOver = true;
    if (gameOverManager != nullptr) {
        gameOverManager->GameWon(Turns(), cashMade, cashInvested, playerLevel, exits, winType);
    }
}

void Portfolio::AdWatchReward() {
    if (gameLogic != nullptr) {
        gameLogic->UnblockCards();
    }
    // The reward follows the current stage: a firm at stage 1 gets 200,000.
    portfolioCash += AdvertReward(stage);
    UiValueUpdate();
}

void Portfolio::UiValueUpdate() {
    if (turnsText != nullptr) {
        turnsText->text = std::to_string(Turns());
    }
    Pulse(turnsAnim);
    // Renewed here so that callers which have changed the cash or the value need not do it
    // themselves.
    totalAssets = portfolioCash + portfolioValue;
    if (portfolioValueText != nullptr) {
        portfolioValueText->text = valueDisplay_.Format(portfolioValue, portfolioValueText->text);
    }
    Pulse(portfolioValueAnim);
    if (cashText != nullptr) {
        // The label's present text goes in with the amount, for styles that keep it when the
        // amount is past their last band.
        cashText->text = cashDisplay_.Format(portfolioCash, cashText->text);
    }
    Pulse(cashAnim);
}

int Portfolio::Turns() const {
    // Without GameLogic the count is 0, so ProgressTurn charges no running costs.
    return gameLogic != nullptr ? gameLogic->turns : 0;
}

// Skips destroyed entities and those without a Startup. The pointers are bare, so use them at once
// and do not keep them across a step that may destroy a company.
std::vector<Startup*> Portfolio::HeldStartups() const {
    std::vector<Startup*> out;
    for (const auto& handle : portfolioCompanies) {
        if (!engine::IsLive(handle)) {
            continue;
        }
        if (Startup* startup = handle->GetComponent<Startup>()) {
            out.push_back(startup);
        }
    }
    return out;
}

bool Portfolio::IsHeld(const engine::Entity& startup) const {
    return engine::Contains(portfolioCompanies, startup);
}

void Portfolio::DropDestroyed() {
    engine::DropDead(portfolioCompanies);
    engine::DropDead(exitedCompanies);
}

bool Portfolio::CanSave() const {
    // The guided game must not write over the player's saved firm.
    return isLoaded && !isTutorialOverride;
}

void Portfolio::OnCheckpoint() {
    if (CanSave()) {
        SaveAll();
    }
}

void Portfolio::SaveAll() {
    // There is no check here; OnCheckpoint asks CanSave first, and any other caller has to do the
    // same.
    SaveArchive saving = SaveArchive::Saving(GetScene().Saves());
    Persist(saving);
}

void Portfolio::LoadAll() {
    SaveArchive loading = SaveArchive::Loading(GetScene());
    Persist(loading);
    // A stored level below 1 is lifted to 1 before the stage is taken from it.
    playerLevel = std::max(1, playerLevel);
    // The lists have to be filled by Persist before their companies are adopted, and the sum below
    // comes last because it reads the restored companies.
    Startup::AdoptRestored(portfolioCompanies, GetEntity());
    Startup::AdoptRestored(exitedCompanies, GetEntity());

    // The stage is not stored; a resumed firm takes the stage of its level so that its stories,
    // advert reward and gauntlet length match where it stands.
    stage = StageForLevel(playerLevel);
    playerStage = NameAt(playerStages, stage);

    portfolioValue = 0.0f;
    for (Startup* startup : HeldStartups()) {
        portfolioValue += Finite(startup->investedValue);
    }
}

}  // namespace game
