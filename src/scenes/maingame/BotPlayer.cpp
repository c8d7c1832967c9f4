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
#include "engine/widgets/Button.h"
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
    const float ceiling =
        static_cast<float>(3 * (company.productFit / 10) + company.diversityRating) + market +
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

}  // namespace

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
    slider_ = scene.Find<game::UI_InvestmentSlider>();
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
        lastProgressTime_ = GetScene().Clock().Time();
        TapButton(*takePrice_, "take the price");
    }
    return true;
}

// Works out the launch that carries the ball onto the rim from above, with the court's gravity
// and the ball's drag (v' = g - c v), and pulls back by what gives it that speed. Longer flights
// come down steeper, so the longest one the pull can give is used.
void BotPlayer::ThrowBall() {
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

    for (game::CardLogic* card : cards) {
        if (card->IsSideCard()) {
            AnswerSideCard(*card);
            return;
        }
    }

    // The pitch expected to grow the most, if it grows enough to be worth a share, has the
    // runway to reach an exit and leaves the firm its reserve: turns of running costs at what
    // they would be after the level-up this investment might bring. Otherwise the pitch with
    // the worst prospects is turned down. The earlier slot wins a tie.
    const float costs = std::max(0.0f, CostsAfterInvesting(*portfolio_));
    const float spare = (portfolio_->portfolioCash - costs * reserveTurns) * stakeOfSpare;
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
        if (isAffordable && isWorthIt && (best == nullptr || score > bestScore)) {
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
    ++rejections;
    lastAction = "reject " + card.companyName;
    const Vec2 start = card.GetEntity().Position();
    Drag(start, start - Vec2{0.0f, kRejectDrop}, kDragMove, kDragHold);
    Wait(kAfterGesture);
}

void BotPlayer::AnswerSideCard(game::CardLogic& card) {
    if (!NoteTarget(card, "answer")) {
        return;
    }
    ++sideAnswers;
    lastAction = std::string("answer a ") + card.KindName() + " card";
    const Vec2 start = card.GetEntity().Position();
    Drag(start, start + Vec2{kSideSwipe, 0.0f}, kDragMove, kDragHold);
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
