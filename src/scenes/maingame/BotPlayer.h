#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"

namespace engine {
class Camera;
class Entity;
class SeededRandom;
}  // namespace engine

namespace game {
class BoardGame;
class CardLogic;
class GameLogic;
class GameOverManager;
class GolfMiniGame;
class HoopShoot;
class IPOManager;
class NoticeManager;
class NotificationCard;
class Portfolio;
class PowerUps;
class Startup;
class UI_InvestmentSlider;
class UI_LevelUp;
class UI_PitchDeck;
}  // namespace game

namespace scenes {

// How the bot chooses. Careful is the judgement described below; the others are the balance
// lab's yardsticks.
enum class BotStrategy {
    // Buys into the pitch expected to grow the most, keeping a reserve of running costs.
    Careful,
    // Turns down every pitch.
    NeverInvest,
    // Buys into any pitch it can afford, with nothing kept back.
    InvestInEverything,
    // Careful, and tops up holdings about to run out of cash and spends its boosts on them.
    FollowOnsAndBoosts,
    // Picks pitches, shares and answers by its own seeded dice.
    Random,
};

// A player for the main game that needs no one at the controls, for soak runs, benchmarks and
// the long determinism test. It looks at what the screen shows (the managers' public fields, the
// panels that are up, where the cards lie) and acts only through the pointer, feeding presses,
// moves and releases to the scene's input as the window would, one frame ahead:
//
// - the front page and the newspaper are closed with their buttons, the level-up panel is left
//   to slide away by itself;
// - notices are swiped off the notice card;
// - a flotation's hoop shoot gets one aimed throw, then "Take the price"; its golf gets three
//   putts up the course, then the give-up button if no hole has taken the ball;
// - of the pitches the firm can afford while keeping its reserve, the one expected to grow the
//   most is dragged up into the slider zone, held at the height that buys the share of the
//   round it can spare, and let go, if it is expected to grow enough and has the runway to
//   reach an exit; otherwise the pitch with the worst prospects is dragged down, and two
//   rejections end the turn;
// - event and story cards are swiped right; a gauntlet's cards are answered with the right-hand
//   choice button, and its screens carried on past;
// - after a loss it continues through the advert button while it is offered, else through the
//   sandbox button, so a game runs on to its last turn.
//
// It draws nothing from the scene's random source, so a seeded game plays the same every time.
// Add it to a running scene with Join; it stops by itself (IsDone) at stopAtTurns, on a win, or
// as stuck, a fault worth a look (see lastAction): when nothing has moved the game on for
// stuckSeconds, or when a card has ignored the same gesture three times in a row.
class BotPlayer : public engine::Component {
public:
    // One choice as the bot made it, enough to make it again: the pitch or holding by name, the
    // share of the round, the side of an answer (-1 left, 1 right), the follow-on's option, the
    // boost's kind, or the throw's pull.
    struct Choice {
        enum class Kind { Invest, Reject, Answer, FollowOn, Boost, Throw };
        int turn = 0;
        Kind kind = Kind::Reject;
        std::string company;
        float value = 0.0f;
        engine::Vec2 pull;
    };
    static const char* KindName(Choice::Kind kind);
    static bool ParseKind(const std::string& name, Choice::Kind& kind);

    static const char* StrategyName(BotStrategy strategy);
    static bool ParseStrategy(const std::string& name, BotStrategy& strategy);
    static const std::vector<BotStrategy>& Strategies();

    // Turns of running costs kept back from any investment, at the costs the investment's
    // level-up would bring.
    float reserveTurns = 10.0f;
    // The expected growth of a company's value in a turn (a factor) below which it is passed.
    float minGrowth = 1.1f;
    // Turns of cash a company must have left to be bought into.
    int minRunway = 3;
    // The most of the cash above that reserve that one investment may take.
    float stakeOfSpare = 0.25f;
    int stopAtTurns = 500;
    // After a win the bot stops, unless told to keep playing in the sandbox up to stopAtTurns.
    bool playsOnAfterWin = false;
    float stuckSeconds = 300.0f;

    // What the bot has done so far.
    int investments = 0;
    int rejections = 0;
    int sideAnswers = 0;
    int noticesSwiped = 0;
    int gauntletAnswers = 0;
    int papersClosed = 0;
    int throws = 0;
    int putts = 0;
    int pricesTaken = 0;
    int adverts = 0;
    int sandboxes = 0;
    // The turn of the first game over, and of the first move into the sandbox (0: never): the
    // turns before the sandbox are the real game.
    int firstLossTurn = 0;
    int sandboxTurn = 0;
    // Buttons that stayed covered at their centre for seconds and were pressed by name instead.
    int pressedByName = 0;
    bool isFinished = false;
    bool isStuck = false;
    std::string lastAction;

    BotStrategy strategy = BotStrategy::Careful;
    // The lab stops a game at its first loss instead of carrying it on.
    bool stopsAtLoss = false;
    int followOns = 0;
    int boostsUsed = 0;
    // What the flotations' hoop shoots paid: baskets, and the price multipliers taken.
    int dunks = 0;
    float multiplierSum = 0.0f;
    // Every choice made, in order.
    std::vector<Choice> choices;
    // A replay that met a table its next choice does not fit (see lastAction).
    bool isDiverged = false;

    // Chooses how to play; the random strategy rolls its own dice from the seed, never the
    // scene's.
    void UseStrategy(BotStrategy chosen, std::uint64_t seed);
    // Makes these choices in order instead of deciding, and stops when they run out.
    void Replay(std::vector<Choice> recorded);

    // Buys into any pitch it can afford, with nothing kept back: a short game then goes through
    // investments, flotations and a loss (tests that must see them).
    void PlayBoldly();

    BotPlayer();
    ~BotPlayer() override;

    // Creates the bot on an entity of its own in a scene that holds the main game's managers.
    static BotPlayer& Join(engine::Scene& scene);

    bool IsDone() const { return isFinished || isStuck; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    // One frame of the pointer: where it moves to, and whether it is pressed or released there.
    // A step with neither keeps the pointer as it was for a frame.
    struct PointerStep {
        bool hasPoint = false;
        bool isDown = false;
        bool isUp = false;
        engine::Vec2 screen;
    };

    void Decide();
    bool HandleEndScreens();
    bool HandleFlotation();
    bool HandleNotices();
    bool HandleGauntlet();
    void HandleTable();
    void ChooseFromTable(const std::vector<game::CardLogic*>& cards);
    void ReplayFromTable(const std::vector<game::CardLogic*>& cards);
    void PlayRandomly(const std::vector<game::CardLogic*>& cards);
    // A follow-on for a holding about to run dry, or a boost for the best holding; false when
    // neither is worth it.
    bool TendHoldings(float spare);
    void FollowOn(game::Startup& company, int option);
    void Boost(game::Startup& company, int kind);
    void Invest(game::CardLogic& card, float fractionOfRound);
    void Reject(game::CardLogic& card);
    void AnswerSideCard(game::CardLogic& card, int side);
    void ThrowBall();
    void Throw(engine::Vec2 pull, float flight);
    void Note(Choice::Kind kind, const std::string& company, float value, engine::Vec2 pull = {});
    void Diverge(const std::string& why);
    // The firm's cash above its reserve that one investment may take.
    float Spare() const;

    void TapButton(engine::Entity& button, const std::string& action);
    void Drag(engine::Vec2 fromWorld, engine::Vec2 toWorld, float moveSeconds, float holdSeconds);
    void Wait(float seconds);
    bool HandleGolf();
    int Frames(float seconds) const;
    engine::Vec2 WorldToScreen(engine::Vec2 world) const;
    void FeedNextStep();
    // Counts repeated gestures on one card: a card that ignores three in a row is a fault.
    bool NoteTarget(game::CardLogic& card, const std::string& action);
    void NoteProgress();

    std::deque<PointerStep> plan_;

    game::GameLogic* gameLogic_ = nullptr;
    game::Portfolio* portfolio_ = nullptr;
    game::NoticeManager* notices_ = nullptr;
    game::NotificationCard* noticeCard_ = nullptr;
    game::UI_LevelUp* levelUp_ = nullptr;
    game::GameOverManager* gameOver_ = nullptr;
    game::IPOManager* ipo_ = nullptr;
    game::HoopShoot* hoopShoot_ = nullptr;
    game::GolfMiniGame* golf_ = nullptr;
    game::BoardGame* board_ = nullptr;
    engine::Entity* gauntletRight_ = nullptr;
    game::UI_InvestmentSlider* slider_ = nullptr;
    game::UI_PitchDeck* pitchDeck_ = nullptr;
    game::PowerUps* powerUps_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::Entity* ball_ = nullptr;
    engine::Entity* newspaperClose_ = nullptr;
    engine::Entity* seeScore_ = nullptr;
    engine::Entity* sandbox_ = nullptr;
    engine::Entity* takePrice_ = nullptr;

    // The hand on the table settles before the bot plays it: the count of cards must hold still.
    std::size_t lastCardCount_ = 0;
    double cardsSteadySince_ = 0.0;
    bool hasThrown_ = false;
    double paperClosedAt_ = -1.0;
    double coveredSince_ = -1.0;
    engine::Handle<game::CardLogic> lastTarget_;
    std::string lastTargetAction_;
    int targetRepeats_ = 0;
    int lastTurns_ = -1;
    double lastProgressTime_ = 0.0;

    std::unique_ptr<engine::SeededRandom> dice_;
    std::vector<Choice> replay_;
    std::size_t replayNext_ = 0;
    bool isReplaying_ = false;
};

}  // namespace scenes
