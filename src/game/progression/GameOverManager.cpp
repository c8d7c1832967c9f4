/*
 * Runs the end of a game: it marks the save as ended, takes the final figures, opens the headline
 * page and later the score page, and hands the raw figures to the lifetime statistics. canvasIndex
 * decides which page opens, so the advert and the sandbox, which put play back, reset it to 0.
 * TakeFigures has to run before a page opens, since the score is worked out from the fields it
 * fills. A win's counter is raised while the headline page opens and written after the statistics;
 * raisedGoal_ carries the goal between those steps.
 */
#include "game/progression/GameOverManager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Label.h"
#include "game/companies/CharacterBank.h"
#include "game/content/SO_Headline.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "game/persistence/NewGame.h"
#include "game/persistence/SavedGame.h"
#include "game/persistence/StoreAccess.h"
#include "game/progression/FirmName.h"
#include "game/progression/FirmStats.h"
#include "game/shell/LevelLoader.h"

namespace game {
namespace {

constexpr const char* kTurnPage = "TurnPage";
constexpr float kCardBlockDelay = 0.2f;

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

void SetNumber(engine::Label* label, int value) {
    SetText(label, std::to_string(value));
}

// Halves go to the even number in the default rounding mode (2.5 gives 2, 3.5 gives 4). NaN and
// infinity give 0, since casting them to int is undefined.
int RoundToInt(double value) {
    return std::isfinite(value) ? static_cast<int>(std::nearbyint(value)) : 0;
}

}  // namespace

float GameOverManager::RoundToStep(float amount) {
    if (!std::isfinite(amount)) {
        return 0.0f;
    }
    // Counts whole steps and multiplies back: if the step were 1000, 2600 would be 2.6 steps,
    // round to 3 and come out as 3000.
    const double steps = std::nearbyint(static_cast<double>(amount) / cashRoundingStep);
    return static_cast<float>(steps * cashRoundingStep);
}

float GameOverManager::ReturnPercent(float madeRounded, float investedRounded, float madeRaw,
                                     float investedRaw) {
    double made = madeRounded;
    double invested = investedRounded;
    // An investment under half a step rounds to 0 and cannot be divided by. Both figures then
    // switch to the raw pair, since one rounded and one raw amount would distort the ratio.
    if (invested == 0.0) {
        made = madeRaw;
        invested = investedRaw;
    }
    // The negated comparison refuses NaN along with zero and negative investments. Otherwise 150
    // made on 100 invested gives (150 - 100) / 100 * 100 = 50 percent.
    if (!(invested > 0.0) || !std::isfinite(made) || !std::isfinite(invested)) {
        return 0.0f;
    }
    return static_cast<float>((made - invested) / invested * 100.0);
}

// Has to cover the same goals as WinCounter: GameWon dereferences this key whenever WinCounter
// returns a field.
const SaveKey<int>* GameOverManager::WinCounterKey(int goal) {
    switch (goal) {
        case Portfolio::winCash:
            return &keys::CashGamesWon;
        case Portfolio::winExits:
            return &keys::ExitGamesWon;
        case Portfolio::winTurns:
            return &keys::TurnGamesWon;
        default:
            return nullptr;
    }
}

void GameOverManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("turns", turns);
    v.Field("cashMade", cashMade);
    v.Field("cashInvested", cashInvested);
    v.Field("investorLevel", investorLevel);
    v.Field("exits", exits);
    v.Field("winType", winType);
    v.Field("gameWon", gameWon);
    v.Field("roi", roi);
    v.Field("diversity", diversity);
    v.Field("turnScore", turnScore);
    v.Field("roiScore", roiScore);
    v.Field("diversityScore", diversityScore);
    v.Field("exitScore", exitScore);
    v.Field("totalScore", totalScore);
    v.Field("highScore", highScore);
    v.Field("cashGamesWon", cashGamesWon);
    v.Field("exitGamesWon", exitGamesWon);
    v.Field("turnGamesWon", turnGamesWon);
    v.Field("numGamesWon", numGamesWon);
    v.Field("adIndex", adIndex);
    v.Field("adPress", adPress);
    v.Field("canvasIndex", canvasIndex);
    v.Field("firmName", firmName);
    v.Field("isNewGame", isNewGame);
    if (v.IsDump()) {
        bool isHeadlinePageShown = IsPageShown(0);
        bool isScorePageShown = IsPageShown(1);
        bool isAdButtonShown = AdButton != nullptr && AdButton->IsActiveInHierarchy();
        v.Field("isHeadlinePageShown", isHeadlinePageShown);
        v.Field("isScorePageShown", isScorePageShown);
        v.Field("isAdButtonShown", isAdButtonShown);
    }
}

void GameOverManager::OnCreate() {
    engine::Scene& scene = GetScene();
    characterBank = Require<CharacterBank>();
    portfolio = Require<Portfolio>();
    firmStats = Require<FirmStats>();
    gameLogic = Require<GameLogic>();
    // Scenes built for the end screen alone have no scene flow; their way out is a new firm.
    levelLoader = FindOptional<LevelLoader>();
    adPress = StoreAccess::Read(scene.Preferences(), keys::AdPresses);
    firmName = FirmName::Display(scene.Preferences());
    for (std::size_t i = 0; i < gameOverCanvas.size(); ++i) {
        ShowPage(i, false);
    }
}

void GameOverManager::GameOver(int Turns, float CashMade, float CashInvested, int InvestorLevel,
                               int Exits) {
    isNewGame = true;
    // The checkpoint requested here is taken at the end of the frame, so the statistics written
    // further down this call reach the same file.
    SavedGame::MarkEnded(GetScene().Saves());
    TakeFigures(Turns, CashMade, CashInvested, InvestorLevel, Exits);
    gameWon = false;
    OpenGameOverCanvas();
    if (gameLogic != nullptr) {
        gameLogic->GameOver();
    }
    if (firmStats != nullptr) {
        // The statistics take the cash as it was passed in, not the rounded fields, so rounding
        // does not pile up in the lifetime totals.
        firmStats->GameOver(CashMade, CashInvested, Exits, Turns, investorLevel);
    }
}

void GameOverManager::GameWon(int Turns, float CashMade, float CashInvested, int InvestorLevel,
                              int Exits, int WinType) {
    isNewGame = true;
    SavedGame::MarkEnded(GetScene().Saves());
    ++numGamesWon;
    TakeFigures(Turns, CashMade, CashInvested, InvestorLevel, Exits);
    gameWon = true;
    winType = WinType;
    // -1 means no counter was raised. Only the headline page sets a goal, so a win that opens
    // straight on the score page leaves the stored counts as they are.
    raisedGoal_ = -1;
    OpenGameOverCanvas();
    if (gameLogic != nullptr) {
        gameLogic->GameOver();
    }
    if (firmStats != nullptr) {
        firmStats->GameOver(CashMade, CashInvested, Exits, Turns, investorLevel);
    }
    // Comes after OpenGameOverCanvas, which raises the field. FirmStats treats the win counts as
    // read-only, so its save just above leaves this key alone.
    if (int* counter = WinCounter(raisedGoal_)) {
        StoreAccess::Write(GetScene().Saves(), *WinCounterKey(raisedGoal_), *counter);
    }
    raisedGoal_ = -1;
}

void GameOverManager::TakeFigures(int Turns, float CashMade, float CashInvested, int InvestorLevel,
                                  int Exits) {
    turns = Turns;
    investorLevel = InvestorLevel;
    exits = Exits;
    rawCashMade_ = CashMade;
    rawCashInvested_ = CashInvested;
    cashMade = RoundToStep(CashMade);
    cashInvested = RoundToStep(CashInvested);
    roi = ReturnPercent(cashMade, cashInvested, rawCashMade_, rawCashInvested_);
    float tally = 0.0f;
    if (characterBank != nullptr) {
        tally = characterBank->n_FemalesInvested + characterBank->n_NonWhiteInvested +
                characterBank->n_OldInvested;
    }
    diversity = static_cast<float>(RoundToInt(tally));
}

void GameOverManager::OpenGameOverCanvas() {
    StartRoutine(MarkCards(true));
    // WatchAd refuses the same two cases, a second advert and a won game, so the button and the
    // action must change together.
    if ((adIndex > 0 || gameWon) && AdButton != nullptr) {
        AdButton->SetActive(false);
    }
    if (canvasIndex == 0) {
        ShowHeadlinePage();
    } else {
        ShowScorePage();
    }
    // The first opening shows the headline, the next ones the score page, until WatchAd or
    // SandBoxMode sets the index back to 0.
    ++canvasIndex;
}

void GameOverManager::ShowHeadlinePage() {
    ShowPage(0, true);
    PlayClip(gameWon ? winClip : lossClip);
    engine::RandomSource& random = GetScene().Random();
    if (gameWon) {
        const std::vector<const SO_Headline*>* list = nullptr;
        switch (winType) {
            case Portfolio::winCash:
                list = &soCashWin;
                break;
            case Portfolio::winExits:
                list = &soExitWin;
                break;
            case Portfolio::winTurns:
                list = &soTurnWin;
                break;
            default:
                return;
        }
        // Not null here, as the switch has returned for a goal without a counter. The count starts
        // from the store, not the field: a stored 4 becomes 5 whatever the field held.
        int* counter = WinCounter(winType);
        *counter = StoreAccess::Read(GetScene().Saves(), *WinCounterKey(winType), 0) + 1;
        raisedGoal_ = winType;
        // Checked after the count is raised, so a win without headlines still counts, and no index
        // is drawn from an empty list.
        if (list->empty()) {
            return;
        }
        const SO_Headline* record = (*list)[random.Index(list->size())];
        SetText(headlineText1, record->Headline1() + firmName + " " + record->Headline2());
        SetText(mainBodyText, record->MainBody());
        return;
    }
    if (soLose.empty()) {
        return;
    }
    const SO_Headline* record = soLose[random.Index(soLose.size())];
    SetText(headlineText1, record->Headline1());
    SetText(mainBodyText, record->MainBody() + firmName + record->MainBody2());
}

void GameOverManager::ShowScorePage() {
    ShowPage(1, true);
    CalculateScore();
    SetNumber(turnText, turns);
    SetNumber(exitText, exits);
    SetNumber(playerLevelText, investorLevel);
    SetNumber(roiScoreText, roiScore);
    SetNumber(totalText, totalScore);
    SetNumber(turnScoreText, turnScore);
    SetNumber(diversityScoreText, diversityScore);
    SetNumber(exitScoreText, exitScore);
    SetNumber(highScoreText, highScore);
    if (cashMadeText != nullptr) {
        cashMadeText->text =
            MoneyDisplay::FormatOnce(MoneyVariant::FullScale, cashMade, cashMadeText->text);
    }
    if (cashInvestedText != nullptr) {
        cashInvestedText->text =
            MoneyDisplay::FormatOnce(MoneyVariant::FullScale, cashInvested, cashInvestedText->text);
    }
    if (animCanvas1 != nullptr) {
        animCanvas1->Play(kTurnPage);
    }
}

void GameOverManager::CalculateScore() {
    turnScore = turns * 5;
    // A non-finite return is replaced first, because std::clamp would hand a NaN straight back.
    roi = std::clamp(std::isfinite(roi) ? roi : 0.0f, roiFloor, roiCeiling);
    roiScore = RoundToInt(static_cast<double>(roi) * 10.0);
    diversityScore = RoundToInt(static_cast<double>(diversity) * 15.0);
    exitScore = exits * 20;
    // With 30 turns, a return of 50 percent (if the bounds admit it), a diversity of 4 and 3 exits
    // this is 60 + 60 + 150 + 500 = 770.
    totalScore = diversityScore + exitScore + turnScore + roiScore;
    engine::SaveStore& saves = GetScene().Saves();
    highScore = StoreAccess::Read(saves, keys::HighScore, 0);
    // A tie writes nothing, and with no record stored the score has to be above 0 to become one.
    if (totalScore > highScore) {
        highScore = totalScore;
        StoreAccess::Write(saves, keys::HighScore, highScore);
    }
}

void GameOverManager::WatchAd() {
    // An advert that ends after the game has carried on, or after a win, pays nothing.
    if (gameWon || adIndex > 0 || (portfolio != nullptr && !portfolio->isGameOver)) {
        return;
    }
    for (std::size_t i = 0; i < gameOverCanvas.size(); ++i) {
        ShowPage(i, false);
    }
    if (portfolio != nullptr) {
        portfolio->isGameOver = false;
    }
    isNewGame = false;
    // Undoes MarkEnded, so the carried-on game can be resumed. When it ends again, FirmStats swaps
    // in the later figures.
    SavedGame::MarkInPlay(GetScene().Saves());
    ++adPress;
    StoreAccess::Write(GetScene().Preferences(), keys::AdPresses, adPress);
    canvasIndex = 0;
    // Nothing here sets adIndex back, so the guard above lets one advert through, while adPress
    // goes on counting across games in the preferences.
    ++adIndex;
    if (portfolio != nullptr) {
        portfolio->AdWatchReward();
    }
    if (gameLogic != nullptr) {
        gameLogic->RestartFromAd();
    }
}

void GameOverManager::SandBoxMode() {
    if (portfolio != nullptr) {
        portfolio->isGameOver = false;
        portfolio->isSandbox = true;
    }
    isNewGame = false;
    // The score page lies over the front page; play goes on with neither over the table.
    for (std::size_t i = 0; i < gameOverCanvas.size(); ++i) {
        ShowPage(i, false);
    }
    canvasIndex = 0;
}

void GameOverManager::StartNewGame() {
    NewGame::Start(GetScene().GetRuntime(), GetScene().Name());
}

void GameOverManager::LeaveToMenu() {
    if (!levelLoader) {
        StartNewGame();
        return;
    }
    levelLoader->LoadScene(LevelLoader::menuScene);
}

void GameOverManager::BlockCardActions() {
    StartRoutine(MarkCards(true));
}

void GameOverManager::UnblockCardActions() {
    StartRoutine(MarkCards(false));
}

engine::Routine GameOverManager::MarkCards(bool blocked) {
    // The deck is read after the wait, so cards dealt within these 0.2 seconds are marked too;
    // cards dealt later are not touched by this routine.
    co_await engine::WaitSeconds{kCardBlockDelay};
    if (gameLogic == nullptr) {
        co_return;
    }
    for (const auto& card : gameLogic->cardsOnDeck) {
        if (CardLogic* logic = card.Get()) {
            logic->isTutorialOverride = blocked;
        }
    }
}

void GameOverManager::ShowPage(std::size_t index, bool shown) {
    if (index < gameOverCanvas.size() && gameOverCanvas[index] != nullptr) {
        gameOverCanvas[index]->SetActive(shown);
    }
}

bool GameOverManager::IsPageShown(std::size_t index) const {
    return index < gameOverCanvas.size() && gameOverCanvas[index] != nullptr &&
           gameOverCanvas[index]->IsActiveInHierarchy();
}

void GameOverManager::PlayClip(const std::string& clip) {
    auto* audio = GetEntity().GetComponent<engine::AudioSource>();
    if (audio != nullptr && !clip.empty()) {
        // The volume is read at each play, so a changed setting holds from the next clip; 0.5 is
        // the default.
        audio->PlayOneShot(clip, StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume));
    }
}

// Hands out a pointer into this object, so the caller changes the counter itself; null marks a
// goal that has none.
int* GameOverManager::WinCounter(int goal) {
    switch (goal) {
        case Portfolio::winCash:
            return &cashGamesWon;
        case Portfolio::winExits:
            return &exitGamesWon;
        case Portfolio::winTurns:
            return &turnGamesWon;
        default:
            return nullptr;
    }
}

}  // namespace game
