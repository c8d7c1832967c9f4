#include "scenes/maingame/BotPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/SeededRandom.h"
#include "engine/widgets/Button.h"
#include "game/companies/PowerUps.h"
#include "game/companies/Startup.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/core/UI_InvestmentSlider.h"
#include "game/core/UI_PitchDeck.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/Portfolio.h"
#include "game/events/NoticeManager.h"
#include "game/events/NotificationCard.h"
#include "game/minigames/BasketBall.h"
#include "game/minigames/BoardGame.h"
#include "game/minigames/GolfDragNShoot.h"
#include "game/minigames/GolfMiniGame.h"
#include "game/minigames/HoopShoot.h"
#include "game/minigames/IPOManager.h"
#include "game/progression/GameOverManager.h"
#include "game/progression/UI_LevelUp.h"

namespace scenes {

namespace {

using engine::Vec2;

// Gesture timings, in seconds. A drag lasts longer than the card's hold thresholds (0.05 s to
// start dragging, 0.2 s before the slider or the bin opens) and stays in its zone a little.
constexpr float kDragMove = 0.2f;
constexpr float kDragHold = 0.1f;
constexpr float kAfterGesture = 0.25f;
constexpr float kAfterTap = 0.1f;
// A row is dealt a card every half second; a shorter hand (an event) is taken as whole once no
// card has joined it for longer than that.
constexpr float kHandSettle = 0.6f;
// Past the card's release distance (1) and clear of its travel home in the release frame.
constexpr float kSideSwipe = 2.0f;
// Past the notice card's swipe distance (3).
constexpr float kNoticeSwipe = 4.5f;
// Below the bin line (2) by more than the card travels home in the release frame.
constexpr float kRejectDrop = 3.2f;
// A share a hair under the one worked out, so that float rounding never asks for more cash
// than the firm has.
constexpr float kShareMargin = 0.995f;
constexpr float kAfterFlight = 0.5f;
// How long a putt is left to roll before the next.
constexpr float kPuttRollSeconds = 4.0f;
constexpr int kMaxRepeats = 3;
// How long a button may stay covered (by a transition screen, say) before the bot presses it by
// name.
constexpr float kCoverPatience = 5.0f;

bool IsShown(const engine::Entity* e) {
    return e != nullptr && e->IsActiveInHierarchy();
}

bool IsResting(const game::CardLogic& card) {
    const Vec2 d = card.GetEntity().Position() - card.startPos;
    return card.isDealt && !card.isLocked && !card.isDragged && std::fabs(d.x) < 1e-3f &&
           std::fabs(d.y) < 1e-3f;
}

const game::Startup* CompanyOf(const game::CardLogic& card) {
    const engine::Entity* company = card.startupObject.Get();
    return company != nullptr ? company->GetComponent<game::Startup>() : nullptr;
}

// How much a company's value is expected to grow in a turn, from what its deck shows: a
// company's value moves by a factor drawn between 0.8 and a quarter of its growth ceiling, and
// the ceiling adds up its product fit, its team's diversity, the market it can reach, a board
// that accelerates or knows the market, and, for the firm's first investments, beginner's luck.
float ExpectedGrowth(const game::Startup& company, const game::Portfolio& portfolio) {
    const float market = company.obtainableMarket > 200.0f   ? 3.0f
                         : company.obtainableMarket > 100.0f ? 2.0f
                         : company.obtainableMarket > 50.0f  ? 1.0f
                                                             : 0.0f;
    const bool isLucky = company.isBeginnersLuck ||
                         portfolio.investments < game::Portfolio::beginnersLuckInvestments;
    const int fitTens = company.productFit / 10;  // each whole ten of product fit is worth 3
    const float ceiling = static_cast<float>(3 * fitTens + company.diversityRating) + market +
                          (company.isAccelerated ? 3.0f : 0.0f) + (isLucky ? 3.0f : 0.0f) +
                          (company.isMarketExpert ? 3.0f : 0.0f);
    const float top = ceiling * 0.25f;
    return (std::min(0.8f, top) + std::max(0.8f, top)) * 0.5f;
}

// The running costs a turn after the next level-up, were this investment to bring it.
float CostsAfterInvesting(const game::Portfolio& portfolio) {
    if (portfolio.investments + 1 < portfolio.levelUpTarget) {
        return portfolio.runningCosts;
    }
    // The firm's stages: level 10 costs £20,000 a turn, 20 £50,000, 30 £100,000, 40 £1m.
    const int next = portfolio.playerLevel + 1;
    return next >= 40   ? 1000000.0f
           : next >= 30 ? 100000.0f
           : next >= 20 ? 50000.0f
           : next >= 10 ? 20000.0f
                        : portfolio.runningCosts;
}

// The price of the whole round as the card shows it.
float RoundPrice(const game::CardLogic& card) {
    return card.costPercent * card.equityOnOffer * 100.0f;
}

std::string Percent(float fraction) {
    return game::NumberFormat::Format(fraction * 100.0f, 1) + "%";
}

// A follow-on is bought when a holding has this many turns of cash or fewer.
constexpr int kTopUpRunway = 2;
// A top-up that left the firm half of a company or more would hand it to the board game; the
// bot keeps below that.
constexpr float kBoardGameStake = 0.5f;
// The boosts the bot spends, by the panel's kinds: the exit mentor, the incubator and the market
// expert, each once per company.
constexpr int kExitMentor = game::PowerUps::exitKind;
constexpr int kIncubator = game::PowerUps::incubatorKind;
constexpr int kMarketExpert = game::PowerUps::marketKind;

struct StrategyRow {
    BotStrategy strategy;
    const char* name;
};
constexpr StrategyRow kStrategies[] = {
    {BotStrategy::NeverInvest, "never"}, {BotStrategy::InvestInEverything, "everything"},
    {BotStrategy::Careful, "careful"},   {BotStrategy::FollowOnsAndBoosts, "follow-ons"},
    {BotStrategy::Random, "random"},
};

struct KindRow {
    BotPlayer::Choice::Kind kind;
    const char* name;
};
constexpr KindRow kKinds[] = {
    {BotPlayer::Choice::Kind::Invest, "invest"}, {BotPlayer::Choice::Kind::Reject, "reject"},
    {BotPlayer::Choice::Kind::Answer, "answer"}, {BotPlayer::Choice::Kind::FollowOn, "follow-on"},
    {BotPlayer::Choice::Kind::Boost, "boost"},   {BotPlayer::Choice::Kind::Throw, "throw"},
};

}  // namespace

const char* BotPlayer::StrategyName(BotStrategy strategy) {
    for (const StrategyRow& row : kStrategies) {
        if (row.strategy == strategy) {
            return row.name;
        }
    }
    return "";
}

bool BotPlayer::ParseStrategy(const std::string& name, BotStrategy& strategy) {
    for (const StrategyRow& row : kStrategies) {
        if (name == row.name) {
            strategy = row.strategy;
            return true;
        }
    }
    return false;
}

const std::vector<BotStrategy>& BotPlayer::Strategies() {
    static const std::vector<BotStrategy> all = [] {
        std::vector<BotStrategy> list;
        for (const StrategyRow& row : kStrategies) {
            list.push_back(row.strategy);
        }
        return list;
    }();
    return all;
}

const char* BotPlayer::KindName(Choice::Kind kind) {
    for (const KindRow& row : kKinds) {
        if (row.kind == kind) {
            return row.name;
        }
    }
    return "";
}

bool BotPlayer::ParseKind(const std::string& name, Choice::Kind& kind) {
    for (const KindRow& row : kKinds) {
        if (name == row.name) {
            kind = row.kind;
            return true;
        }
    }
    return false;
}

BotPlayer::BotPlayer() = default;
BotPlayer::~BotPlayer() = default;

void BotPlayer::UseStrategy(BotStrategy chosen, std::uint64_t seed) {
    strategy = chosen;
    if (chosen == BotStrategy::InvestInEverything) {
        PlayBoldly();
    }
    dice_ = chosen == BotStrategy::Random
                ? std::make_unique<engine::SeededRandom>(seed ^ 0x9e3779b97f4a7c15ULL)
                : nullptr;
}

void BotPlayer::Replay(std::vector<Choice> recorded) {
    replay_ = std::move(recorded);
    replayNext_ = 0;
    isReplaying_ = true;
}

BotPlayer& BotPlayer::Join(engine::Scene& scene) {
    return scene.CreateEntity("BotPlayer").AddComponent<BotPlayer>();
}

void BotPlayer::PlayBoldly() {
    minGrowth = 0.0f;
    minRunway = 0;
    reserveTurns = 0.0f;
}

void BotPlayer::OnStart() {
    engine::Scene& scene = GetScene();
    gameLogic_ = scene.Find<game::GameLogic>();
    portfolio_ = scene.Find<game::Portfolio>();
    notices_ = scene.Find<game::NoticeManager>();
    noticeCard_ = scene.Find<game::NotificationCard>();
    levelUp_ = scene.Find<game::UI_LevelUp>();
    gameOver_ = scene.Find<game::GameOverManager>();
    ipo_ = scene.Find<game::IPOManager>();
    hoopShoot_ = scene.Find<game::HoopShoot>();
    golf_ = scene.Find<game::GolfMiniGame>();
    slider_ = scene.Find<game::UI_InvestmentSlider>();
    powerUps_ = scene.Find<game::PowerUps>();
    for (game::UI_PitchDeck* deck : scene.FindAll<game::UI_PitchDeck>()) {
        if (!deck->isTutorialOverride) {
            pitchDeck_ = deck;
            break;
        }
    }
    camera_ = engine::PointerDispatcher::MainCamera(scene);
    if (hoopShoot_ != nullptr) {
        auto* ball = hoopShoot_->GetEntity().GetComponentInChildren<game::BasketBall>(true);
        ball_ = ball != nullptr ? &ball->GetEntity() : nullptr;
    }
    newspaperClose_ = scene.FindEntity("NewspaperClose");
    seeScore_ = scene.FindEntity("SeeScoreButton");
    sandbox_ = scene.FindEntity("SandboxButton");
    takePrice_ = scene.FindEntity("TakePriceButton");
    board_ = scene.Find<game::BoardGame>();
    gauntletRight_ = scene.FindEntity("GauntletRight");
    lastProgressTime_ = scene.Clock().Time();
    if (gameLogic_ == nullptr || portfolio_ == nullptr || camera_ == nullptr) {
        isStuck = true;
        lastAction = "join a scene without the main game's table, firm or camera";
    }
}

void BotPlayer::OnUpdate() {
    if (!plan_.empty()) {
        FeedNextStep();
        return;
    }
    if (IsDone()) {
        return;
    }
    NoteProgress();
    if (GetScene().Clock().Time() - lastProgressTime_ > stuckSeconds) {
        isStuck = true;
        lastAction += " (then nothing moved the game on)";
        return;
    }
    Decide();
    if (!plan_.empty()) {
        FeedNextStep();
    }
}

void BotPlayer::NoteProgress() {
    if (portfolio_->Turns() != lastTurns_) {
        lastTurns_ = portfolio_->Turns();
        lastProgressTime_ = GetScene().Clock().Time();
    }
}

void BotPlayer::Decide() {
    if (HandleEndScreens() || IsDone()) {
        return;
    }
    if (portfolio_->Turns() >= stopAtTurns) {
        isFinished = true;
        return;
    }
    if (HandleFlotation()) {
        return;
    }
    // The way back from a flotation covers the view for a while.
    if (ipo_ != nullptr) {
        for (const engine::Entity* screen : ipo_->tranScreen) {
            if (IsShown(screen)) {
                return;
            }
        }
    }
    if (levelUp_ != nullptr && levelUp_->paperActive) {
        // The close button is pressed once; the paper then takes a moment to fold away.
        const double now = GetScene().Clock().Time();
        const bool isFolding = now - paperClosedAt_ < game::UI_LevelUp::paperCloseTime + 0.2f;
        if (IsShown(newspaperClose_) && !isFolding) {
            ++papersClosed;
            paperClosedAt_ = now;
            TapButton(*newspaperClose_, "close the newspaper");
        }
        return;
    }
    if (HandleGauntlet() || HandleNotices()) {
        return;
    }
    if (gameLogic_->isPitchOpen) {
        // Any press closes the deck; its close control is where a player would press.
        if (pitchDeck_ != nullptr && !pitchDeck_->isClosing && IsShown(pitchDeck_->closeControl)) {
            TapButton(*pitchDeck_->closeControl, "close the pitch deck");
        }
        return;
    }
    HandleTable();
}

bool BotPlayer::HandleEndScreens() {
    if (gameOver_ == nullptr || gameOver_->gameOverCanvas.size() < 2) {
        return false;
    }
    engine::Entity* headline = gameOver_->gameOverCanvas[0];
    engine::Entity* score = gameOver_->gameOverCanvas[1];
    if (IsShown(score)) {
        if (!gameOver_->gameWon && firstLossTurn == 0) {
            firstLossTurn = portfolio_->Turns();
        }
        if (gameOver_->gameWon && !playsOnAfterWin) {
            isFinished = true;
            lastAction = "won the game";
            return true;
        }
        if (!gameOver_->gameWon && stopsAtLoss) {
            isFinished = true;
            lastAction = "lost the game";
            return true;
        }
        engine::Entity* advert = gameOver_->AdButton;
        const engine::Button* advertButton =
            advert != nullptr ? advert->GetComponent<engine::Button>() : nullptr;
        if (IsShown(advert) && advertButton != nullptr && advertButton->isPressable) {
            ++adverts;
            TapButton(*advert, "watch the advert");
        } else if (sandbox_ != nullptr) {
            if (sandboxTurn == 0) {
                sandboxTurn = portfolio_->Turns();
            }
            ++sandboxes;
            TapButton(*sandbox_, "keep playing in the sandbox");
        }
        return true;
    }
    if (IsShown(headline)) {
        if (seeScore_ != nullptr) {
            TapButton(*seeScore_, "see the score");
        }
        return true;
    }
    return false;
}

bool BotPlayer::HandleFlotation() {
    if (ipo_ == nullptr || !ipo_->isPlaying) {
        hasThrown_ = false;
        return false;
    }
    const bool isIntroShown = !ipo_->tranScreen.empty() && IsShown(ipo_->tranScreen[0]);
    if (!isIntroShown && golf_ != nullptr && IsShown(&golf_->GetEntity())) {
        return HandleGolf();
    }
    if (hoopShoot_ == nullptr || !IsShown(&hoopShoot_->GetEntity()) || isIntroShown ||
        hoopShoot_->gameWon) {
        return true;
    }
    if (!hasThrown_ && ball_ != nullptr && hoopShoot_->hoop != nullptr) {
        hasThrown_ = true;
        ThrowBall();
        return true;
    }
    if (takePrice_ != nullptr) {
        ++pricesTaken;
        dunks += hoopShoot_->dunks;
        multiplierSum += hoopShoot_->multiplier;
        lastProgressTime_ = GetScene().Clock().Time();
        TapButton(*takePrice_, "take the price");
    }
    return true;
}

// Three putts of rising strength up the course, each left to roll out; then, if no hole has
// kept the ball, the give-up button.
bool BotPlayer::HandleGolf() {
    if (golf_->gameWon || golf_->ball == nullptr) {
        return true;
    }
    // A front page left open over the course takes the pull; it is put away first.
    if (newspaperClose_ != nullptr && IsShown(newspaperClose_)) {
        ++papersClosed;
        TapButton(*newspaperClose_, "close the newspaper over the course");
        return true;
    }
    if (golf_->ball->shots > 0) {
        const float strength =
            1.4f + 0.6f * static_cast<float>(golf_->ball->startShots - golf_->ball->shots);
        const Vec2 pull{strength, strength * 0.6f};
        const Vec2 press = camera_->GetEntity().Position();
        ++putts;
        lastProgressTime_ = GetScene().Clock().Time();
        lastAction = "putt the ball";
        Drag(press, press - pull, kDragMove, kDragHold);
        Wait(kPuttRollSeconds);
        return true;
    }
    if (engine::Entity* giveUp = golf_->loseButton; giveUp != nullptr && IsShown(giveUp)) {
        ++pricesTaken;
        lastProgressTime_ = GetScene().Clock().Time();
        TapButton(*giveUp, "give up the golf");
    }
    return true;
}

// Works out the launch that carries the ball onto the rim from above, with the court's gravity
// and the ball's drag (v' = g - c v), and pulls back by what gives it that speed. Longer flights
// come down steeper, so the longest one the pull can give is used.
void BotPlayer::ThrowBall() {
    if (isReplaying_) {
        if (replayNext_ >= replay_.size() || replay_[replayNext_].kind != Choice::Kind::Throw) {
            Diverge("a flotation came where the record has no throw");
            return;
        }
        const Choice& next = replay_[replayNext_++];
        Throw(next.pull, next.value);
        return;
    }
    auto* ball = ball_->GetComponent<game::BasketBall>();
    auto* body = ball_->GetComponent<engine::Rigidbody>();
    if (ball == nullptr || body == nullptr || ball->power <= 0.0f) {
        return;
    }
    const Vec2 from = ball_->Position();
    const Vec2 to = hoopShoot_->hoop->Position() + Vec2{0.0f, 0.15f};
    const Vec2 gravity = GetScene().Physics().Gravity() * body->gravityScale;
    const float drag = body->linearDrag;
    const float mass = body->Mass();
    Vec2 pull;
    float flight = 2.0f;
    for (float t = flight; t >= 0.5f; t -= 0.05f) {
        flight = t;
        const Vec2 d = to - from;
        Vec2 v0;
        if (drag > 1e-4f) {
            const float k = (1.0f - std::exp(-drag * t)) / drag;
            v0 = (d - gravity * (t / drag)) / k + gravity / drag;
        } else {
            v0 = (d - gravity * (0.5f * t * t)) / t;
        }
        pull = v0 * (mass / ball->power);
        const bool fits = pull.x >= ball->minPower.x && pull.x <= ball->maxPower.x &&
                          pull.y >= ball->minPower.y && pull.y <= ball->maxPower.y;
        if (fits) {
            break;
        }
    }
    Throw(pull, flight);
}

void BotPlayer::Throw(Vec2 pull, float flight) {
    Note(Choice::Kind::Throw, "", flight, pull);
    // Any press away from the court's buttons aims; the middle of the view is always clear.
    const Vec2 press = camera_->GetEntity().Position();
    ++throws;
    lastProgressTime_ = GetScene().Clock().Time();
    lastAction = "throw the ball";
    Drag(press, press - pull, kDragMove, kDragHold);
    // The price is taken once the ball has come down: a basket after it would not count.
    Wait(flight + kAfterFlight);
}

bool BotPlayer::HandleNotices() {
    if (notices_ == nullptr || !notices_->isNoticePlaying) {
        return false;
    }
    if (noticeCard_ == nullptr || !IsShown(&noticeCard_->GetEntity())) {
        return true;
    }
    engine::Entity& card = noticeCard_->GetEntity();
    const Vec2 home = card.localPosition - noticeCard_->startPos;
    if (std::fabs(home.x) > 1e-3f || std::fabs(home.y) > 1e-3f) {
        return true;
    }
    ++noticesSwiped;
    lastProgressTime_ = GetScene().Clock().Time();
    lastAction = "swipe a notice away";
    const Vec2 from = card.Position();
    Drag(from, from + Vec2{kNoticeSwipe, 0.0f}, kDragMove * 0.75f, 0.0f);
    Wait(kAfterTap);
    return true;
}

bool BotPlayer::HandleGauntlet() {
    if (board_ == nullptr) {
        return false;
    }
    if (board_->IsLoadingScreenShown()) {
        if (IsShown(board_->loadingButton)) {
            lastProgressTime_ = GetScene().Clock().Time();
            TapButton(*board_->loadingButton, "carry on past the gauntlet's screen");
        }
        return true;
    }
    // A notice over the board goes first.
    if (!board_->isPlayed || (notices_ != nullptr && notices_->isNoticePlaying)) {
        return false;
    }
    game::CardLogic* card = board_->CardOnTable();
    if (card == nullptr || !board_->IsAwaitingAnswer() || !IsResting(*card) ||
        !IsShown(gauntletRight_) || !NoteTarget(*card, "answer a gauntlet card")) {
        return true;
    }
    ++gauntletAnswers;
    lastProgressTime_ = GetScene().Clock().Time();
    TapButton(*gauntletRight_, "answer a gauntlet card");
    Wait(kAfterTap);
    return true;
}

void BotPlayer::HandleTable() {
    std::vector<game::CardLogic*> cards;
    bool isSettled = true;
    for (const auto& handle : gameLogic_->cardsOnDeck) {
        game::CardLogic* card = handle.Get();
        if (card == nullptr || card->GetEntity().IsDestroyed()) {
            continue;
        }
        cards.push_back(card);
        const bool isBlocked = card->isTutorialOverride || card->isGameOver;
        const bool hasTerms = !card->IsPitch() || !card->companyName.empty();
        if (!IsResting(*card) || isBlocked || !hasTerms) {
            isSettled = false;
        }
    }
    const double now = GetScene().Clock().Time();
    if (cards.size() != lastCardCount_) {
        lastCardCount_ = cards.size();
        cardsSteadySince_ = now;
    }
    const bool isFullRow = cards.size() >= gameLogic_->pitchCardPos.size();
    if (cards.empty() || !isSettled || (!isFullRow && now - cardsSteadySince_ < kHandSettle)) {
        return;
    }

    if (isReplaying_) {
        ReplayFromTable(cards);
    } else {
        ChooseFromTable(cards);
    }
}

float BotPlayer::Spare() const {
    const float costs = std::max(0.0f, CostsAfterInvesting(*portfolio_));
    return (portfolio_->portfolioCash - costs * reserveTurns) * stakeOfSpare;
}

void BotPlayer::ChooseFromTable(const std::vector<game::CardLogic*>& cards) {
    for (game::CardLogic* card : cards) {
        if (card->IsSideCard()) {
            AnswerSideCard(*card, dice_ != nullptr && dice_->Range(0, 2) == 0 ? -1 : 1);
            return;
        }
    }
    if (strategy == BotStrategy::Random) {
        PlayRandomly(cards);
        return;
    }

    // The pitch expected to grow the most, if it grows enough to be worth a share, has the
    // runway to reach an exit and leaves the firm its reserve: turns of running costs at what
    // they would be after the level-up this investment might bring. Otherwise the pitch with
    // the worst prospects is turned down. The earlier slot wins a tie.
    const float spare = Spare();
    if (strategy == BotStrategy::FollowOnsAndBoosts && TendHoldings(spare)) {
        return;
    }
    game::CardLogic* best = nullptr;
    float bestScore = 0.0f;
    game::CardLogic* worst = nullptr;
    float worstScore = 0.0f;
    for (game::CardLogic* card : cards) {
        const game::Startup* company = card->IsPitch() ? CompanyOf(*card) : nullptr;
        if (company == nullptr) {
            continue;
        }
        const float score = ExpectedGrowth(*company, *portfolio_);
        if (worst == nullptr || score < worstScore) {
            worst = card;
            worstScore = score;
        }
        const float price = RoundPrice(*card);
        const bool isAffordable =
            price > 0.0f && price * game::UI_InvestmentSlider::minShare <= spare;
        const bool isWorthIt = score >= minGrowth && company->turnsLeft >= minRunway;
        if (strategy != BotStrategy::NeverInvest && isAffordable && isWorthIt &&
            (best == nullptr || score > bestScore)) {
            best = card;
            bestScore = score;
        }
    }
    if (best != nullptr) {
        const float fraction = std::clamp(spare / RoundPrice(*best) * kShareMargin,
                                          game::UI_InvestmentSlider::minShare, 1.0f);
        Invest(*best, fraction);
    } else if (worst != nullptr) {
        Reject(*worst);
    }
}

// Half the pitch hands it buys into one pitch at a share it can pay for, the rest it turns one
// down; all by its own dice.
void BotPlayer::PlayRandomly(const std::vector<game::CardLogic*>& cards) {
    std::vector<game::CardLogic*> pitches;
    for (game::CardLogic* card : cards) {
        if (card->IsPitch() && CompanyOf(*card) != nullptr) {
            pitches.push_back(card);
        }
    }
    if (pitches.empty()) {
        return;
    }
    game::CardLogic* card =
        pitches[static_cast<std::size_t>(dice_->Range(0, static_cast<int>(pitches.size())))];
    const float price = RoundPrice(*card);
    const float most = price > 0.0f ? portfolio_->portfolioCash / price * kShareMargin : 0.0f;
    if (dice_->Range(0, 2) == 0 && most >= game::UI_InvestmentSlider::minShare) {
        const float top = std::min(1.0f, most);
        Invest(*card, dice_->Range(game::UI_InvestmentSlider::minShare, top));
    } else {
        Reject(*card);
    }
}

// The option the follow-on panel offers first (the second-highest rung) on a holding with two
// turns of cash or fewer, when the spare cash pays for it; else the first boost the firm holds
// that the most valuable holding lacks.
bool BotPlayer::TendHoldings(float spare) {
    for (game::Startup* company : portfolio_->HeldStartups()) {
        const int rungs = company->addRunway;
        const int option = rungs - 2;
        if (company->turnsLeft > kTopUpRunway || option < 1) {
            continue;
        }
        const float stake =
            company->equityInRound / static_cast<float>(rungs) * static_cast<float>(option);
        const float cost = company->costPercent * stake * 100.0f;
        if (cost > 0.0f && cost <= spare && company->equityPurchased + stake < kBoardGameStake) {
            FollowOn(*company, option);
            return true;
        }
    }
    if (powerUps_ == nullptr) {
        return false;
    }
    game::Startup* top = nullptr;
    for (game::Startup* company : portfolio_->HeldStartups()) {
        if (top == nullptr || company->investedValue > top->investedValue) {
            top = company;
        }
    }
    if (top == nullptr) {
        return false;
    }
    if (powerUps_->valueBoosts > 0 && !top->isAccelerated) {
        Boost(*top, kIncubator);
    } else if (powerUps_->marketBoosts > 0 && !top->isMarketExpert) {
        Boost(*top, kMarketExpert);
    } else if (powerUps_->exitBoosts > 0 && !top->isExitExpert) {
        Boost(*top, kExitMentor);
    } else {
        return false;
    }
    return true;
}

// A follow-on as the portfolio's panel buys it: option i of the ladder buys i turns of runway
// for i / addRunway of the equity on offer, at the company's price per percent.
void BotPlayer::FollowOn(game::Startup& company, int option) {
    const int rungs = std::max(1, company.addRunway);
    const float stake =
        company.equityInRound / static_cast<float>(rungs) * static_cast<float>(option);
    const float cost = company.costPercent * stake * 100.0f;
    Note(Choice::Kind::FollowOn, company.companyName, static_cast<float>(option));
    ++followOns;
    lastAction = "top up " + company.companyName;
    company.ReInvest(stake, cost, option);
}

// A boost as the boosts panel applies it, on the company chosen: the kind is selected and
// accepted, which spends one of its counter and announces it on the banner.
void BotPlayer::Boost(game::Startup& company, int kind) {
    Note(Choice::Kind::Boost, company.companyName, static_cast<float>(kind));
    ++boostsUsed;
    lastAction = "boost " + company.companyName;
    powerUps_->startup = company.GetHandle<game::Startup>();
    powerUps_->ChangeBoost(kind);
    powerUps_->PickBoost();
}

void BotPlayer::ReplayFromTable(const std::vector<game::CardLogic*>& cards) {
    if (replayNext_ >= replay_.size()) {
        isFinished = true;
        lastAction = "replayed every choice";
        return;
    }
    const Choice& next = replay_[replayNext_];
    if (next.turn != portfolio_->Turns()) {
        Diverge("the record's next choice is for turn " + std::to_string(next.turn));
        return;
    }
    ++replayNext_;
    const auto isNamed = [&next](const game::CardLogic* card) {
        return card->IsPitch() && card->companyName == next.company;
    };
    switch (next.kind) {
        case Choice::Kind::Answer:
            for (game::CardLogic* card : cards) {
                if (card->IsSideCard()) {
                    AnswerSideCard(*card, next.value < 0.0f ? -1 : 1);
                    return;
                }
            }
            break;
        case Choice::Kind::Invest:
        case Choice::Kind::Reject:
            for (game::CardLogic* card : cards) {
                if (isNamed(card)) {
                    if (next.kind == Choice::Kind::Invest) {
                        Invest(*card, next.value);
                    } else {
                        Reject(*card);
                    }
                    return;
                }
            }
            break;
        case Choice::Kind::FollowOn:
        case Choice::Kind::Boost:
            for (game::Startup* company : portfolio_->HeldStartups()) {
                if (company->companyName == next.company) {
                    if (next.kind == Choice::Kind::FollowOn) {
                        FollowOn(*company, static_cast<int>(next.value));
                    } else if (powerUps_ != nullptr) {
                        Boost(*company, static_cast<int>(next.value));
                    }
                    return;
                }
            }
            break;
        case Choice::Kind::Throw:
            break;
    }
    Diverge(std::string("the table has nothing to ") + KindName(next.kind) + " " + next.company);
}

void BotPlayer::Note(Choice::Kind kind, const std::string& company, float value, Vec2 pull) {
    Choice choice;
    choice.turn = portfolio_->Turns();
    choice.kind = kind;
    choice.company = company;
    choice.value = value;
    choice.pull = pull;
    choices.push_back(choice);
}

void BotPlayer::Diverge(const std::string& why) {
    isDiverged = true;
    isStuck = true;
    lastAction =
        "the replay left the record on turn " + std::to_string(portfolio_->Turns()) + ": " + why;
}

// The card is the slider's handle: held where its place projects onto the track at the fraction
// wanted, it asks for that fraction of the round.
void BotPlayer::Invest(game::CardLogic& card, float fractionOfRound) {
    if (!NoteTarget(card, "invest")) {
        return;
    }
    const Vec2 start = card.GetEntity().Position();
    Vec2 target = start + Vec2{0.0f, game::CardLogic::zoneHeight + 0.5f};
    if (slider_ != nullptr) {
        const Vec2 track = slider_->maxPoint - slider_->oPoint;
        const float lengthSq = track.x * track.x + track.y * track.y;
        if (lengthSq > 0.0f) {
            const Vec2 rel = start - slider_->oPoint;
            const float along = (rel.x * track.x + rel.y * track.y) / lengthSq;
            target = start + track * (fractionOfRound - along);
        }
    }
    // Never below the zone's floor, where the slider would not open.
    target.y = std::max(target.y, card.startPos.y + game::CardLogic::zoneHeight + 1e-3f);
    Note(Choice::Kind::Invest, card.companyName, fractionOfRound);
    ++investments;
    lastAction =
        "invest in " + card.companyName + " for " + Percent(fractionOfRound) + " of the round";
    Drag(start, target, kDragMove, kDragHold);
    Wait(kAfterGesture);
}

void BotPlayer::Reject(game::CardLogic& card) {
    if (!NoteTarget(card, "reject")) {
        return;
    }
    Note(Choice::Kind::Reject, card.companyName, 0.0f);
    ++rejections;
    lastAction = "reject " + card.companyName;
    const Vec2 start = card.GetEntity().Position();
    Drag(start, start - Vec2{0.0f, kRejectDrop}, kDragMove, kDragHold);
    Wait(kAfterGesture);
}

void BotPlayer::AnswerSideCard(game::CardLogic& card, int side) {
    if (!NoteTarget(card, "answer")) {
        return;
    }
    Note(Choice::Kind::Answer, "", static_cast<float>(side));
    ++sideAnswers;
    lastAction = std::string("answer a ") + card.KindName() + " card";
    const Vec2 start = card.GetEntity().Position();
    Drag(start, start + Vec2{kSideSwipe * static_cast<float>(side), 0.0f}, kDragMove, kDragHold);
    Wait(kAfterGesture);
}

bool BotPlayer::NoteTarget(game::CardLogic& card, const std::string& action) {
    const bool isSame = lastTarget_.Get() == &card && lastTargetAction_ == action;
    targetRepeats_ = isSame ? targetRepeats_ + 1 : 1;
    lastTarget_ = card.GetHandle<game::CardLogic>();
    lastTargetAction_ = action;
    if (targetRepeats_ > kMaxRepeats) {
        isStuck = true;
        lastAction = action + " " + card.companyName + " did nothing " +
                     std::to_string(kMaxRepeats) + " times";
        return false;
    }
    return true;
}

// A button is pressed where it shows; one that something else covers at its centre is pressed
// by name, as the headless driver does, and counted.
void BotPlayer::TapButton(engine::Entity& button, const std::string& action) {
    lastAction = action;
    auto* widget = button.GetComponent<engine::Button>();
    if (widget == nullptr) {
        return;
    }
    engine::Scene& scene = GetScene();
    const engine::Input& input = scene.GetInput();
    const Vec2 screen = input.CanvasToScreen(widget->WorldRect().Centre());
    const engine::Entity* hit = engine::PointerDispatcher::HitTest(scene, screen);
    if (hit != &button) {
        const double now = scene.Clock().Time();
        if (coveredSince_ < 0.0) {
            coveredSince_ = now;
        }
        if (now - coveredSince_ >= kCoverPatience) {
            coveredSince_ = -1.0;
            ++pressedByName;
            widget->Press();
        }
        Wait(kAfterTap);
        return;
    }
    coveredSince_ = -1.0;
    PointerStep down;
    down.hasPoint = true;
    down.isDown = true;
    down.screen = screen;
    plan_.push_back(down);
    PointerStep up;
    up.hasPoint = true;
    up.isUp = true;
    up.screen = screen;
    plan_.push_back(up);
    Wait(kAfterTap);
}

void BotPlayer::Drag(Vec2 fromWorld, Vec2 toWorld, float moveSeconds, float holdSeconds) {
    const Vec2 from = WorldToScreen(fromWorld);
    const Vec2 to = WorldToScreen(toWorld);
    PointerStep down;
    down.hasPoint = true;
    down.isDown = true;
    down.screen = from;
    plan_.push_back(down);
    const int moves = std::max(1, Frames(moveSeconds));
    for (int i = 1; i <= moves; ++i) {
        PointerStep move;
        move.hasPoint = true;
        move.screen = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves));
        plan_.push_back(move);
    }
    for (int i = 0; i < Frames(holdSeconds); ++i) {
        plan_.push_back(PointerStep{});
    }
    PointerStep up;
    up.hasPoint = true;
    up.isUp = true;
    up.screen = to;
    plan_.push_back(up);
}

void BotPlayer::Wait(float seconds) {
    for (int i = 0; i < Frames(seconds); ++i) {
        plan_.push_back(PointerStep{});
    }
}

int BotPlayer::Frames(float seconds) const {
    float step = GetScene().Clock().DeltaTime();
    if (!(step > 0.0f)) {
        step = 1.0f / 60.0f;
    }
    return static_cast<int>(std::ceil(seconds / step - 1e-4f));
}

Vec2 BotPlayer::WorldToScreen(Vec2 world) const {
    return GetScene().GetInput().WorldToScreen(world, *camera_);
}

void BotPlayer::FeedNextStep() {
    const PointerStep step = plan_.front();
    plan_.pop_front();
    engine::Input& input = GetScene().GetInput();
    if (step.hasPoint) {
        input.FeedPointerMove(step.screen);
    }
    if (step.isDown) {
        input.FeedPointerDown(step.screen);
    }
    if (step.isUp) {
        input.FeedPointerUp(step.screen);
    }
}

}  // namespace scenes
