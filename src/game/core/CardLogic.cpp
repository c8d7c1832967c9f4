/*
 * Carries one card from the deal through dragging to its answer and its exit. Each update first
 * turns the pointer or key state into a held time and the dragged and dropped flags, then moves
 * the card, then compares its offset from startPos with the zones. An answer goes through Choose
 * to the handler that Fill installed, so gestures settle nothing on a card that was never filled.
 * Keyboard play sets its own position and flags and then runs through the same steps as the
 * pointer.
 */
#include "game/core/CardLogic.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/HitArea.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "game/companies/Startup.h"
#include "game/core/GameLogic.h"
#include "game/core/GlobalEventChoice.h"
#include "game/core/OneAnswerChoice.h"
#include "game/core/PitchChoice.h"
#include "game/core/RandomEventChoice.h"
#include "game/core/UI_InvestmentSlider.h"
#include "game/events/NoticeManager.h"
#include "game/progression/UI_LevelUp.h"

namespace game {

namespace {

// Held times are sums of float frame steps: three 1/60 s frames must count as 0.05 s, not a
// hair more.
constexpr float kTimeTolerance = 1e-5f;

// Moves at most maxStep along the straight line and lands exactly on the target once it is within
// reach, so the card never overshoots. From (0, 0) to (3, 4) with a step of 1, the distance is 5
// and the result (0.6, 0.8). A zero distance returns before the division.
engine::Vec2 StepToward(engine::Vec2 from, engine::Vec2 to, float maxStep) {
    const engine::Vec2 d = to - from;
    const float distance = d.Length();
    if (distance <= maxStep || distance <= 0.0f) {
        return to;
    }
    return from + d * (maxStep / distance);
}

}  // namespace

CardLogic::CardLogic() = default;
CardLogic::~CardLogic() = default;

void CardLogic::VisitFields(engine::FieldVisitor& v) {
    // The kind, by name and as its flag, is shown to a script; a card is never saved.
    if (v.IsDump()) {
        std::string kindName = KindName();
        v.Field("kind", kindName);
    }
    v.Field("equityOnOffer", equityOnOffer);
    v.Field("costPercent", costPercent);
    v.Field("equityBought", equityBought);
    v.Field("companyName", companyName);
    std::vector<float> start{startPos.x, startPos.y};
    std::vector<float> deal{dealPos.x, dealPos.y};
    v.Field("startPos", start);
    v.Field("dealPos", deal);
    // Positions travel as lists of two numbers. If either list comes back with another length,
    // both positions keep their old values.
    if (v.IsReading() && start.size() == 2 && deal.size() == 2) {
        startPos = {start[0], start[1]};
        dealPos = {deal[0], deal[1]};
    }
    v.Field("fMoveSpeed", fMoveSpeed);
    v.Field("isMouseOver", isMouseOver);
    v.Field("heldTime", heldTime);
    v.Field("isDragged", isDragged);
    v.Field("isDropped", isDropped);
    v.Field("isLocked", isLocked);
    v.Field("dealTime", dealTime);
    v.Field("isDealt", isDealt);
    v.Field("selectedCode", selectedCode);
    v.Field("investedCode", investedCode);
    v.Field("actionIndex", actionIndex);
    v.Field("isSliderOn", isSliderOn);
    v.Field("isTutorialOverride", isTutorialOverride);
    v.Field("isRejectBlocked", isRejectBlocked);
    v.Field("isLoaded", isLoaded);
    v.Field("isGameOver", isGameOver);
    v.Field("newspaperActive", newspaperActive);
    v.Field("targetAngles", targetAngles);
    if (v.IsDump()) {
        for (const CardKindInfo& row : kCardKinds) {
            if (row.flag != nullptr) {
                bool isOfKind = row.kind == kind;
                v.Field(row.flag, isOfKind);
            }
        }
        std::vector<engine::Entity*> company;
        if (startupObject) {
            company.push_back(startupObject.Get());
        }
        v.Entities("company", company);
    }
}

// Null when no company is attached or its entity has no Startup component, so callers must test
// the result.
Startup* CardLogic::Company() const {
    return startupObject ? startupObject->GetComponent<Startup>() : nullptr;
}

void CardLogic::OnCreate() {
    gameLogic = Require<GameLogic>();
    noticeManager = Require<NoticeManager>();
    investmentSlider_ = Require<UI_InvestmentSlider>();
    anim = GetEntity().GetComponent<engine::Animator>();
    // DealCheck waits for this long, so a delay has to be set after this point to count.
    dealTime = 0.0f;
    dealPos = GetEntity().Position();
    // Cards are played with the pointer alone where a scene has no keyboard scheme.
    navigator_ = FindOptional<engine::FocusNavigator>();
    SetUpFocus();
}

void CardLogic::OnActivate() {
    isDragged = false;
    isDropped = false;
    selectedCode = 0;
    StartRoutine(DealCheck());
    // A card that has been dealt before goes back to where it was created, and Travel brings it
    // from there to startPos again.
    if (isDealt) {
        GetEntity().SetPosition(dealPos);
        if (gameLogic != nullptr) {
            gameLogic->PlayDealSFX();
        }
    }
}

void CardLogic::OnStart() {
    StartRoutine(StartInfo());
}

// Until the wait is over, isLocked keeps Travel from stepping the card to startPos. A drag still
// moves it, because Travel looks at isDragged first.
engine::Routine CardLogic::DealCheck() {
    co_await engine::WaitSeconds(dealTime);
    isLocked = false;
    isDealt = true;
}

engine::Routine CardLogic::StartInfo() {
    co_await engine::WaitSeconds(0.1f);
    if (IsPitch()) {
        SetInvestInfo();
    }
    // Front pages belong to the main game; a card in a scene without them never waits for one.
    uiNewspaper = FindOptional<UI_LevelUp>();
    // OnUpdate refreshes the flag only while there is a newspaper screen; without this reset a
    // flag left true would block the card for good.
    if (uiNewspaper == nullptr) {
        newspaperActive = false;
    }
}

// Fills a card once. A second call, the kind None or a missing handler changes nothing and returns
// false, and the Add methods store their content only on true, so the kind, the handler and the
// content stay matched.
bool CardLogic::Fill(CardKind cardKind, engine::Vec2 pos,
                     std::unique_ptr<CardKindHandler> handler) {
    if (kind != CardKind::None || cardKind == CardKind::None || handler == nullptr) {
        return false;
    }
    kind = cardKind;
    handler_ = std::move(handler);
    startPos = pos;
    if (IsSideCard()) {
        TakeFocus();
    }
    return true;
}

// A pitch has no outside owner to answer to: its handler is given only the card itself.
void CardLogic::AddPitch(engine::Entity& startupInfo, engine::Vec2 pos) {
    if (Fill(CardKind::Pitch, pos, std::make_unique<PitchChoice>(*this))) {
        startupObject = startupInfo.GetHandle();
    }
}

void CardLogic::AddStory(const SO_StoryData* storyRef, engine::Vec2 pos, CardChoiceHandler& owner) {
    if (Fill(CardKind::Story, pos, std::make_unique<OneAnswerChoice>(*this, owner))) {
        story = storyRef;
        // Switches on the tilt in OnLateUpdate. Story and gauntlet cards get it as soon as they
        // are filled; AddEnviro and AddGlobal leave the flag alone.
        isLoaded = true;
    }
}

void CardLogic::AddEnviro(const SO_RandomEvent* randomRef, engine::Vec2 pos,
                          CardChoiceHandler& owner) {
    if (Fill(CardKind::RandomEvent, pos, std::make_unique<RandomEventChoice>(*this, owner))) {
        randomEvent = randomRef;
    }
}

void CardLogic::AddGlobal(const SO_GlobalEvent* globalRef, engine::Vec2 pos,
                          CardChoiceHandler& owner) {
    if (Fill(CardKind::GlobalEvent, pos, std::make_unique<GlobalEventChoice>(*this, owner))) {
        globalEvent = globalRef;
    }
}

void CardLogic::AddGauntlet(engine::Vec2 pos, CardChoiceHandler& owner) {
    if (Fill(CardKind::Gauntlet, pos, std::make_unique<OneAnswerChoice>(*this, owner))) {
        isLoaded = true;
    }
}

// Copies the offer out of the company for the slider. Without a Startup the old figures stay.
void CardLogic::SetInvestInfo() {
    const Startup* startup = Company();
    if (startup == nullptr) {
        return;
    }
    equityOnOffer = startup->equityInRound;
    costPercent = startup->costPercent;
    companyName = startup->companyName;
}

// The order matters: the hold state decides how Travel moves the card, and the gestures then judge
// the position and the dropped flag of this same frame.
void CardLogic::OnUpdate() {
    if (uiNewspaper != nullptr) {
        newspaperActive = uiNewspaper->paperActive;
    }
    HandleHoldAndRelease();
    Travel();
    switch (InfoOf(kind).gestures) {
        case CardGestures::UpDown:
            PitchGestures();
            break;
        case CardGestures::Sideways:
            SideGestures();
            break;
        case CardGestures::None:
            break;
    }
    // A key drop takes two updates. In the first the card still counts as held and the pending
    // flag is turned into a release; the second sees that release in HandleHoldAndRelease, and
    // this line then ends it.
    isKeyReleaseFrame_ = false;
    if (isKeyDropPending_) {
        isKeyDropPending_ = false;
        isKeyHeld_ = false;
        isKeyReleaseFrame_ = true;
    }
}

bool CardLogic::IsBlockedByScreens() const {
    return (noticeManager != nullptr && noticeManager->isNoticePlaying) || newspaperActive;
}

// Counts the time while the card is held; otherwise settles a release and clears the count. A
// notice, a newspaper or an open pitch also ends the hold, so a card still pressed afterwards
// starts again from zero.
void CardLogic::HandleHoldAndRelease() {
    const engine::Input& input = GetScene().GetInput();
    const bool isPointerHeld = !isKeyHeld_ && input.GetPointer() && isMouseOver;
    const bool isPitchOpen = gameLogic != nullptr && gameLogic->isPitchOpen;
    if ((isKeyHeld_ || isPointerHeld) && !IsBlockedByScreens() && !isPitchOpen) {
        heldTime += GetScene().Clock().DeltaTime();
        // The tutorial override stops the drag but not the clock, so a long press under it still
        // ends as a drop, not as a tap.
        if (heldTime > dragHold + kTimeTolerance && !isTutorialOverride) {
            isDragged = true;
        }
        return;
    }
    const bool isReleased = isKeyReleaseFrame_ || (input.GetPointerUp() && isMouseOver);
    if (isReleased && !IsBlockedByScreens()) {
        // Must be read before heldTime is cleared below, since the length of the press is what
        // separates a tap from a drop.
        if (heldTime <= tapTime + kTimeTolerance) {
            OpenPitch();
            CloseInvestmentCanvas();
        } else {
            isDropped = true;
        }
    }
    heldTime = 0.0f;
    isDragged = false;
}

void CardLogic::Travel() {
    engine::Entity& e = GetEntity();
    if (engine::HitArea* hit = e.GetComponent<engine::HitArea>()) {
        // Raises the card in the hit order while it is dragged, so that cards it passes over do
        // not take the pointer from it.
        hit->sortingOrder = isDragged ? heldSortingOrder : 0;
    }
    if (isDragged) {
        if (isKeyHeld_) {
            e.SetPosition(keyPosition_);
            return;
        }
        engine::Scene& scene = GetScene();
        if (const engine::Camera* camera = engine::PointerDispatcher::MainCamera(scene)) {
            const engine::Input& input = scene.GetInput();
            e.SetPosition(input.ScreenToWorld(input.PointerPosition(), *camera));
        }
        return;
    }
    if (isLocked) {
        return;
    }
    // fMoveSpeed is a distance per update, not per second. On the frame of a release this step
    // comes before the gestures: a card let go 2.0 from its place with a step of 0.3 is judged at
    // 1.7.
    e.SetPosition(StepToward(e.Position(), startPos, fMoveSpeed));
    // Loaded cards get their tilt back in OnLateUpdate; the others stay upright.
    e.localRotation = 0.0f;
}

void CardLogic::PitchGestures() {
    const float y = GetEntity().Position().y - startPos.y;
    // With the keys the pointer need not be over the card, so both key states count as being over
    // it.
    const bool isOver = isMouseOver || isKeyHeld_ || isKeyReleaseFrame_;
    // While the card is held the zones only preview: high shows the investment slider, low shows
    // the bin, and the band between closes both. The early return keeps a preview from being taken
    // as an answer.
    if (isDragged && isOver && heldTime > zoneHold + kTimeTolerance) {
        if (y >= zoneHeight) {
            OpenInvestmentCanvas();
        } else if (y > -zoneHeight) {
            CloseInvestmentCanvas();
            if (gameLogic != nullptr) {
                gameLogic->CloseBinCanvas();
            }
        } else if (gameLogic != nullptr) {
            gameLogic->OpenBinCanvas();
        }
        return;
    }
    if (y >= releaseDistance && isDropped && isOver) {
        Positive();
        isDropped = false;
    } else if (y >= -releaseDistance && y < releaseDistance && isDropped) {
        // Let go near its place, the card gives no answer and just travels home with both canvases
        // closed.
        isDropped = false;
        CloseInvestmentCanvas();
        if (gameLogic != nullptr) {
            gameLogic->CloseBinCanvas();
        }
    } else if (y < -zoneHeight && isDropped && isOver) {
        NegNoPositive();
        isDropped = false;
    }
}

// Unlike a pitch, a side card need not be under the pointer when it is judged. The dropped flag
// stays set here, so the same answer is raised on later frames and Choose has to drop the repeats.
void CardLogic::SideGestures() {
    const float x = GetEntity().Position().x - startPos.x;
    if (x >= releaseDistance && isDropped) {
        Positive();
    } else if (x <= -releaseDistance && isDropped) {
        Negative();
    }
}

void CardLogic::OnLateUpdate() {
    if (!isLoaded) {
        return;
    }
    engine::Entity& e = GetEntity();
    // The tilt follows the position itself, not the offset from startPos, so a card at x = 0 is
    // upright. It replaces the zero rotation that Travel sets.
    targetAngles = {0.0f, 0.0f, tiltPerUnit * e.Position().x};
    e.localRotation = targetAngles[2];
}

// Runs for a tap on any kind of card; a handler without its own Tap does nothing.
void CardLogic::OpenPitch() {
    if (handler_ != nullptr) {
        handler_->Tap();
    }
}

void CardLogic::OpenInvestmentCanvas() {
    if (!IsPitch() || isTutorialOverride) {
        return;
    }
    // The method runs on each update in the upper zone. The canvas is opened just once, while the
    // slider values below are sent every time, with the card's current position.
    if (!isSliderOn) {
        if (gameLogic != nullptr) {
            gameLogic->OpenInvestmentCanvas();
        }
        ui_InvestmentSlider = investmentSlider_;
        isSliderOn = true;
    }
    if (ui_InvestmentSlider != nullptr) {
        ui_InvestmentSlider->SetSliderValues(equityOnOffer, costPercent, GetEntity().Position(),
                                             companyName);
    }
}

void CardLogic::CloseInvestmentCanvas() {
    if (!IsPitch()) {
        return;
    }
    if (gameLogic != nullptr) {
        gameLogic->CloseInvestmentCanvas();
    }
    // Only the working pointer is dropped; investmentSlider_ keeps the slider for the next
    // opening.
    ui_InvestmentSlider = nullptr;
    isSliderOn = false;
}

void CardLogic::Positive() {
    Choose(true);
}

void CardLogic::Negative() {
    Choose(false);
}

void CardLogic::Choose(bool isPositive) {
    if (handler_ == nullptr) {
        return;
    }
    // A side card is judged again every frame while it flies off, and a swipe may come after
    // the answer: the first one counts. A random event releases its card for the second answer.
    if (IsSideCard()) {
        if (selectedCode > 0) {
            return;
        }
        // Set before the handler runs, so an answer raised from inside it is ignored. OnActivate
        // and DelayedRelease put it back to 0. A pitch skips this gate and may be answered more
        // than once.
        selectedCode = 1;
    }
    if (isPositive) {
        handler_->Positive();
    } else {
        handler_->Negative();
    }
}

// Only a pitch's gestures lead here; the base handler's Reject does nothing.
void CardLogic::NegNoPositive() {
    if (handler_ != nullptr) {
        handler_->Reject();
    }
}

void CardLogic::SpinCard() {
    if (kind != CardKind::RandomEvent || anim == nullptr) {
        return;
    }
    anim->SetTrigger("FlipRandomCard");
    // The flip state only marks its first entry; from the second on it raises "isOn".
    if (wasFlipped_) {
        anim->SetBool("isOn", true);
    }
    wasFlipped_ = true;
}

// The card leaves the deck at once but lives 0.2 s longer, so that Travel can be seen carrying it
// off at the higher speed.
engine::Routine CardLogic::RemoveObject() {
    if (gameLogic != nullptr) {
        gameLogic->RemoveCardOnDeck(*this);
    }
    fMoveSpeed = leavingSpeed;
    co_await engine::WaitSeconds(0.2f);
    GetScene().Destroy(GetEntity());
}

void CardLogic::LeaveTable(engine::Vec2 exitPoint) {
    // The exit becomes the new resting place, and Travel does the rest. Offsets are measured from
    // startPos too: a card at x = 2 sent to x = 10 now reads as -8, a swipe to the left, and only
    // selectedCode keeps that from counting as a second answer.
    startPos = exitPoint;
    StartRoutine(RemoveObject());
}

// Gives the card half a second to travel home. Both values are cleared together: with selectedCode
// alone back at 0, the old drop could be taken as the second answer.
engine::Routine CardLogic::DelayedRelease() {
    co_await engine::WaitSeconds(0.5f);
    isDropped = false;
    selectedCode = 0;
}

// The callbacks hold a plain pointer to this card, so they must not be called once it is gone.
// Without a Focusable the card is played by pointer alone.
void CardLogic::SetUpFocus() {
    engine::Focusable* focus = GetEntity().GetComponent<engine::Focusable>();
    if (focus == nullptr) {
        return;
    }
    focus->isDraggable = true;
    focus->onGrab = [this] { KeyGrab(); };
    focus->onMove = [this](engine::FocusDirection d) { KeyMove(d); };
    focus->onDrop = [this] { KeyDrop(); };
    focus->onCancel = [this] { KeyCancel(); };
    focus->onArrow = [this](engine::FocusDirection d) { return KeyAnswer(d); };
}

void CardLogic::TakeFocus() {
    engine::Focusable* focus = GetEntity().GetComponent<engine::Focusable>();
    if (navigator_ == nullptr || focus == nullptr) {
        return;
    }
    const engine::Entity* focused = navigator_->FocusedEntity();
    // Takes the focus only when nothing has it or another card does, so a button the player has
    // reached keeps it.
    if (focused == nullptr || focused->GetComponent<CardLogic>() != nullptr) {
        navigator_->SetFocus(focus);
    }
}

// Plays a whole swipe from one arrow press: grab, one side step, drop. It settles the card only if
// keySideStep, less the one step Travel takes back on release, still reaches releaseDistance. The
// result tells the caller whether the arrow was used.
bool CardLogic::KeyAnswer(engine::FocusDirection direction) {
    const bool isSideways =
        direction == engine::FocusDirection::Left || direction == engine::FocusDirection::Right;
    if (!IsSideCard() || !isSideways || isKeyHeld_ || isTutorialOverride) {
        return false;
    }
    KeyGrab();
    // Measured from the resting place, so that a card still on its way in goes the right way.
    keyPosition_ = startPos;
    KeyMove(direction);
    KeyDrop();
    return true;
}

// Starts from where the card is now, so that it does not jump when picked up.
void CardLogic::KeyGrab() {
    isKeyHeld_ = true;
    hasKeyMoved_ = false;
    keyPosition_ = GetEntity().Position();
}

void CardLogic::KeyMove(engine::FocusDirection direction) {
    if (!isKeyHeld_) {
        return;
    }
    hasKeyMoved_ = true;
    // Inside the slider zone the steps get finer, as the card's position is what feeds the slider.
    // The small margin still counts a height that repeated float steps left a hair too low.
    const bool isInSliderZone = keyPosition_.y - startPos.y >= zoneHeight - 1e-4f;
    const float vertical = isInSliderZone ? keyFineStep : keyStep;
    switch (direction) {
        case engine::FocusDirection::Up:
            keyPosition_.y += vertical;
            break;
        case engine::FocusDirection::Down:
            keyPosition_.y -= vertical;
            break;
        case engine::FocusDirection::Left:
            keyPosition_.x -= keySideStep;
            break;
        case engine::FocusDirection::Right:
            keyPosition_.x += keySideStep;
            break;
    }
}

void CardLogic::KeyDrop() {
    if (!isKeyHeld_) {
        return;
    }
    // The card stays held for one more frame, in which the zones read where it was put down;
    // it is let go in the frame after. A card put down where it was picked up was only
    // pressed: that is a tap. One that was moved is a drag however quick the keys were.
    if (hasKeyMoved_) {
        // Twice the tolerance, because the zone test asks for more than zoneHold plus one; a
        // longer hold is kept as it is.
        heldTime = std::max(heldTime, zoneHold + 2.0f * kTimeTolerance);
    } else {
        heldTime = 0.0f;
    }
    isKeyDropPending_ = true;
}

// Puts the card down without a drop, so no zone judges it and Travel takes it home. A drop already
// pending is called off as well.
void CardLogic::KeyCancel() {
    if (!isKeyHeld_) {
        return;
    }
    isKeyHeld_ = false;
    isKeyDropPending_ = false;
    heldTime = 0.0f;
    isDragged = false;
    CloseInvestmentCanvas();
    if (gameLogic != nullptr && IsPitch()) {
        gameLogic->CloseBinCanvas();
    }
}

}  // namespace game
