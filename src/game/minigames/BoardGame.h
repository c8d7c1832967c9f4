#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "game/core/CardChoiceHandler.h"
#include "game/minigames/GauntletLauncher.h"

namespace engine {
class Animator;
class Entity;
class Image;
class Label;
}  // namespace engine

namespace game {

class CardLogic;
class GameLogic;
class GameTabGroup;
class NoticeManager;
class Portfolio;
class SO_BoardGame;
class Startup;
class UI_PortfolioDeck;

// The gauntlet: a run of two-way decision cards the player must survive when they end up
// running a company, after buying control of it or when an event hands it to them. The company
// has four meters (morale, finances, rating and penetration) and a running value; each answer
// moves the meters and multiplies the value. A meter at zero sinks the company; answering the
// cards asked for sells it, or floats it when its rating and penetration are both high.
class BoardGame : public engine::Component, public CardChoiceHandler, public GauntletLauncher {
public:
    static constexpr float meterLow = 0.4f;
    static constexpr float meterHigh = 0.6f;
    // Rating and penetration at or above this at the end float the company.
    static constexpr float floatMeter = 0.9f;
    static constexpr int cardsAboveStage = 3;
    static constexpr const char* loadingOpenState = "BoardGameLoadingPanelOpen";
    static constexpr const char* loadingCloseState = "BoardGameLoadingPanelClose";

    engine::Handle<Startup> startup;
    float morale = 0.0f;
    float finances = 0.0f;
    float rating = 0.0f;
    float penetration = 0.0f;
    int gauntletIndex = 0;
    int maxGauntletIndex = 6;
    float value = 0.0f;
    bool gameWon = false;
    bool isPlayed = false;
    // Designer value: the gauntlet's cards. The working deck is a fresh copy for every game.
    std::vector<const SO_BoardGame*> cardBank;
    std::vector<const SO_BoardGame*> cards;
    int randomCard = 0;
    const SO_BoardGame* soBoard = nullptr;
    int gameState = 0;
    std::string titleText;
    std::string bodyText;

    // Designer values: the loading screen with its animation and labels, the board's panel, the
    // four meters (their fill shows the meter), the read-outs and choice labels, the card
    // template and its two places, and what the table hides during a game.
    engine::Entity* loadingScreen = nullptr;
    engine::Animator* loadAnim = nullptr;
    engine::Label* loadingTitleText = nullptr;
    engine::Label* loadingBodyText = nullptr;
    // The loading screen's button; it takes the keyboard focus while the screen is up.
    engine::Entity* loadingButton = nullptr;
    engine::Entity* boardGameUI = nullptr;
    engine::Image* moraleIcon = nullptr;
    engine::Image* financeIcon = nullptr;
    engine::Image* ratingIcon = nullptr;
    engine::Image* penetrationIcon = nullptr;
    // The meters as whole percentages beside their bars; may be unassigned.
    engine::Label* moraleText = nullptr;
    engine::Label* financeText = nullptr;
    engine::Label* ratingText = nullptr;
    engine::Label* penetrationText = nullptr;
    engine::Label* gIndexText = nullptr;
    engine::Label* mIndexText = nullptr;
    engine::Label* valueText = nullptr;
    engine::Label* leftText = nullptr;
    engine::Label* rightText = nullptr;
    engine::Template gauntletCardTemplate;
    engine::Entity* startPos = nullptr;
    engine::Entity* deckPos = nullptr;
    engine::Entity* uiTabs = nullptr;
    engine::Entity* mainGameDealPos = nullptr;
    engine::Entity* storyCanvas = nullptr;
    engine::Entity* randomCanvas = nullptr;

    // Looked up on creation.
    UI_PortfolioDeck* portfolioDeck = nullptr;
    Portfolio* portfolio = nullptr;
    GameLogic* gameLogic = nullptr;
    NoticeManager* noticeManager = nullptr;
    GameTabGroup* gameTabGroup = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    // After a follow-on round that leaves the firm owning half the company or more.
    void StartGame(Startup& companyRef);
    // For a company event that hands the firm the wheel.
    void LaunchFromRandom(Startup& companyRef) override;
    bool IsRunning() const override { return isPlayed || IsLoadingScreenShown(); }
    // The card on the table swiped right and left.
    void Positive() override;
    void Negative() override;
    // Bound to the loading screen's button.
    void CloseLoadingScreen();
    // Bound to the two choice buttons beside the card: the card goes as if swiped that way.
    void ChooseLeft();
    void ChooseRight();
    void DealCard(int index);
    void EndGame();

    // The card on the table, or null between cards.
    CardLogic* CardOnTable() const { return card_.Get(); }
    // Whether a card waits for its answer.
    bool IsAwaitingAnswer() const { return isAwaitingAnswer_; }
    bool IsLoadingScreenShown() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Both starts share everything but the loading screen's text and the deck view's closing.
    bool Begin(Startup& companyRef, const std::string& body);
    engine::Routine StartBoard(bool closesDeck);
    void SetUpBoard();
    engine::Routine SelectCard();
    void Answer(bool isRight);
    void ShowMeters();
    bool MetersAlive() const;
    engine::Routine ReturnToTable();
    void ShowLoadingScreen(const std::string& title, const std::string& body);
    engine::Routine PutLoadingScreenAway();
    void Focus(engine::Entity* target);
    // Whether the player answers from the keyboard, as the focus ring showed at their last move.
    void NoteKeyboardPlay();

    engine::Handle<CardLogic> card_;
    bool isAwaitingAnswer_ = false;
    bool isAnswered_ = false;
    bool isKeyboardPlay_ = false;
};

}  // namespace game
