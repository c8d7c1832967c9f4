#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "engine/input/Focusable.h"
#include "game/core/CardKind.h"

namespace engine {
class Animator;
class Entity;
class FocusNavigator;
}  // namespace engine

namespace game {

class CardChoiceHandler;
class CardKindHandler;
class GameLogic;
class NoticeManager;
class SO_GlobalEvent;
class SO_RandomEvent;
class SO_StoryData;
class Startup;
class UI_InvestmentSlider;
class UI_LevelUp;
class UI_PitchDeck;

// A card on the table. It travels to its resting place, lets the player tap, hold, drag and let
// it go, and turns the gesture into a choice: invest in a pitch or reject it, answer a story, an
// event or a gauntlet card, or launch a global event. The card has one kind, and the kind's
// handler settles the choice, usually with the manager that owns the card's content.
//
// Heights and sideways places are measured from startPos in world units; a pitch held 2 above
// its slot is in the slider zone, 2 below in the bin zone.
class CardLogic : public engine::Component {
public:
    static constexpr float dragHold = 0.05f;   // seconds held before a drag starts
    static constexpr float tapTime = 0.15f;    // a release at or under this is a tap
    static constexpr float zoneHold = 0.2f;    // seconds held before the slider or bin opens
    static constexpr float zoneHeight = 2.0f;  // slider zone at +2, bin zone at -2
    static constexpr float releaseDistance = 1.0f;
    static constexpr float tiltPerUnit = -0.5f;  // degrees per world unit sideways
    static constexpr float leavingSpeed = 0.5f;  // world units per frame while leaving
    static constexpr engine::Vec2 topExit{0.0f, 15.0f};
    static constexpr engine::Vec2 bottomExit{0.0f, -15.0f};

    // Pitch terms, copied from the company before the card's first frame.
    float equityOnOffer = 0.0f;
    float costPercent = 0.0f;
    float equityBought = 0.0f;
    std::string companyName;
    engine::Handle<engine::Entity> startupObject;
    const SO_StoryData* story = nullptr;
    const SO_RandomEvent* randomEvent = nullptr;
    const SO_GlobalEvent* globalEvent = nullptr;

    engine::Vec2 startPos;
    engine::Vec2 dealPos;
    float fMoveSpeed = 0.45f;  // world units per frame, not per second
    bool isMouseOver = false;
    float heldTime = 0.0f;
    bool isDragged = false;
    bool isDropped = false;
    bool isLocked = false;
    float dealTime = 0.0f;
    bool isDealt = false;
    int selectedCode = 0;
    int investedCode = 0;
    int actionIndex = 0;
    bool isSliderOn = false;
    bool isTutorialOverride = false;
    bool isRejectBlocked = false;
    bool isLoaded = false;
    bool isGameOver = false;
    bool newspaperActive = false;
    std::vector<float> targetAngles{0.0f, 0.0f, 0.0f};

    // Fixed by the filling; the dump also shows it as the kind's flag ("startupCard", ...).
    CardKind kind = CardKind::None;

    GameLogic* gameLogic = nullptr;
    NoticeManager* noticeManager = nullptr;
    engine::Animator* anim = nullptr;
    UI_InvestmentSlider* ui_InvestmentSlider = nullptr;
    UI_PitchDeck* ui_PitchDeck = nullptr;
    UI_LevelUp* uiNewspaper = nullptr;

    // Keyboard: a vertical arrow moves a held card by keyStep, or by keyFineStep while it is in
    // the slider zone so that the share of the round can be chosen finely; a sideways arrow
    // moves it by keySideStep, enough for one press to answer a side card.
    float keyStep = 1.0f;
    float keyFineStep = 0.2f;
    float keySideStep = 1.5f;
    // A held card is drawn and hit above the others.
    int heldSortingOrder = 10;

    CardLogic();
    ~CardLogic() override;

    void VisitFields(engine::FieldVisitor& v) override;

    // Filling, right after creation; each fixes the card's kind and its handler, and sends the
    // card to rest at `pos`. The managers that own stories, events and the gauntlet pass
    // themselves as the owner of the card's answers. A card is filled once: a second filling
    // is ignored.
    void AddPitch(engine::Entity& startupInfo, engine::Vec2 pos);
    void AddStory(const SO_StoryData* storyRef, engine::Vec2 pos, CardChoiceHandler& owner);
    void AddEnviro(const SO_RandomEvent* randomRef, engine::Vec2 pos, CardChoiceHandler& owner);
    void AddGlobal(const SO_GlobalEvent* globalRef, engine::Vec2 pos, CardChoiceHandler& owner);
    void AddGauntlet(engine::Vec2 pos, CardChoiceHandler& owner);
    // What every filling comes down to, open to a new kind of card: its row of kCardKinds and
    // its handler are all it needs. False, and nothing changed, if the card was filled before.
    bool Fill(CardKind cardKind, engine::Vec2 pos, std::unique_ptr<CardKindHandler> handler);

    void Positive();
    void Negative();
    void NegNoPositive();
    void OpenPitch();
    void OpenInvestmentCanvas();
    void CloseInvestmentCanvas();
    void LockMovement() { isLocked = true; }
    void UnlockMovement() { isLocked = false; }
    void AllowPivot() { isLoaded = true; }
    void StopPivot() { isLoaded = false; }
    void SpinCard();
    void GoToUpPos() { startPos = topExit; }
    void GoToDealPos() { startPos = bottomExit; }
    void SetInvestInfo();
    engine::Routine RemoveObject();
    engine::Routine DelayedRelease();
    // Targets an exit point and leaves the table (RemoveObject).
    void LeaveTable(engine::Vec2 exitPoint);

    bool IsPitch() const { return kind == CardKind::Pitch; }
    bool IsSideCard() const { return InfoOf(kind).gestures == CardGestures::Sideways; }
    // What the state dump and the card face show: "pitch", "story", "event", "global",
    // "gauntlet", or "" before filling.
    const char* KindName() const { return InfoOf(kind).name; }
    // The company a pitch carries; null for other kinds and once it has gone.
    Startup* Company() const;

    void OnPointerEnter() override { isMouseOver = true; }
    void OnPointerExit() override { isMouseOver = false; }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    // A side card takes one answer; a pitch's handler judges its own choices.
    void Choose(bool isPositive);
    // The scene's slider panel, looked up on creation; ui_InvestmentSlider holds it while open.
    UI_InvestmentSlider* investmentSlider_ = nullptr;
    engine::Routine DealCheck();
    engine::Routine StartInfo();
    void HandleHoldAndRelease();
    void Travel();
    void PitchGestures();
    void SideGestures();
    bool IsBlockedByScreens() const;

    // Keyboard gestures through the card's Focusable: a grab holds the card as a pointer held
    // over it would, the arrows move it, a drop lets it go there, and a grab dropped without a
    // move is a tap.
    void SetUpFocus();
    void KeyGrab();
    void KeyMove(engine::FocusDirection direction);
    void KeyDrop();
    void KeyCancel();
    // Left and Right on a focused side card answer it at once, as a grab, a move and a drop.
    bool KeyAnswer(engine::FocusDirection direction);
    // A side card is the hand's one card: it takes the focus ring unless a control other than
    // a card holds it, so that the keys answer it straight away.
    void TakeFocus();

    // The keyboard scheme, looked up on creation; a scene may have none.
    engine::FocusNavigator* navigator_ = nullptr;

    bool isKeyHeld_ = false;
    bool isKeyReleaseFrame_ = false;
    bool isKeyDropPending_ = false;
    bool hasKeyMoved_ = false;
    engine::Vec2 keyPosition_;
    bool wasFlipped_ = false;
    std::unique_ptr<CardKindHandler> handler_;
};

}  // namespace game
