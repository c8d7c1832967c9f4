/*
 * Runs a timing gauge that decides how a company leaves the portfolio. Opening the panel binds a
 * company and clears the display; one press sets the level sweeping up and down frame by frame,
 * and a second press on the same handler stops it and turns the level into an outcome. Three flags
 * keep the stages apart: running, already played, and closing. The win count outlives a single
 * game and scales the sweep, so earlier results change how hard the next one is.
 */
#include "game/minigames/ExitGame.h"

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/companies/Startup.h"
#include "game/core/TutorialHooks.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/UI_PortfolioDeck.h"
#include "game/events/NoticeManager.h"
#include "game/shell/GameTabButton.h"
#include "game/shell/GameTabGroup.h"

namespace game {

namespace {

constexpr float kCloseSeconds = 1.2f;

struct SpeedBand {
    float from;
    float speed;
};
// From the top down: the first band whose floor the level reaches.
constexpr SpeedBand kSpeedBands[] = {
    {90.0f, 600.0f}, {80.0f, 500.0f}, {70.0f, 300.0f}, {30.0f, 200.0f}};
constexpr float kBottomSpeed = 100.0f;

// The colour is reset to the shared zone colour every time, so only the alpha tells a lit zone
// from an unlit one.
void SetAlpha(engine::Image* image, float alpha) {
    if (image != nullptr) {
        image->colour = ExitGame::zoneColour;
        image->colour.a = alpha;
    }
}

void SetShown(engine::Entity* entity, bool shown) {
    if (entity != nullptr) {
        entity->SetActive(shown);
    }
}

void Recompute(Startup& s) {
    s.investedValue = s.value * s.equityPurchased;
    s.returnOnInvestment =
        s.investmentCost != 0.0f ? (s.investedValue - s.investmentCost) / s.investmentCost : 0.0f;
}

}  // namespace

// The bands must stay in descending order, because the first match wins: a level of 75 misses 90
// and 80, reaches 70 and gives 300. Anything under 30 falls through to the bottom speed.
float ExitGame::ZoneSpeed(float level) {
    for (const SpeedBand& band : kSpeedBands) {
        if (level >= band.from) {
            return band.speed;
        }
    }
    return kBottomSpeed;
}

void ExitGame::VisitFields(engine::FieldVisitor& v) {
    v.Field("amtPower", amtPower);
    v.Field("isDirectionUp", isDirectionUp);
    v.Field("powerSpeed", powerSpeed);
    v.Field("winCount", winCount);
    v.Field("isActive", isActive);
    v.Field("isPlayed", isPlayed);
    v.Field("gameWon", gameWon);
    v.Field("isTutorialOverride", isTutorialOverride);
    v.Field("prize", prize);
    if (v.IsDump()) {
        std::string company = startup ? startup->companyName : std::string();
        bool isShown = GetEntity().IsActiveInHierarchy();
        v.Field("startup", company);
        v.Field("isShown", isShown);
    }
}

void ExitGame::OnCreate() {
    noticeManager = Require<NoticeManager>();
    // Only one of the two is looked up, and Closing branches on the same flag, so the flag has to
    // be set before creation.
    if (isTutorialOverride) {
        manTutorial = Require<TutorialHooks>();
    } else {
        gameTabGroup = Require<GameTabGroup>();
    }
    if (anim == nullptr) {
        anim = GetEntity().GetComponent<engine::Animator>();
    }
}

void ExitGame::PlayExitGame(Startup& item) {
    // A company already on its way out has no exit left to force.
    if (item.exit != Startup::exitTrading || isActive) {
        return;
    }
    // The company has to be bound before the reset, which ends by writing its name and value to
    // the panel.
    startup = item.GetHandle<Startup>();
    ResetGame();
    isPlayed = false;
    isClosing_ = false;
    if (anim != nullptr) {
        anim->Play(openState);
    }
    Focus(openButton);
}

// Clears what the panel shows but leaves winCount alone, so the difficulty carries over from one
// exit to the next.
void ExitGame::ResetGame() {
    SetShown(openButton, true);
    for (engine::Image* zone : {iPO, acquire2, acquire, value, bust}) {
        SetAlpha(zone, 0.0f);
    }
    prize = "-";
    if (prizeText != nullptr) {
        prizeText->text = prize;
    }
    amtPower = 0.0f;
    if (imagePowerUp != nullptr) {
        imagePowerUp->SetValueWithoutNotify(amtPower);
    }
    ResetCompanyStats();
}

void ExitGame::ResetCompanyStats() {
    const Startup* s = startup.Get();
    if (s == nullptr) {
        return;
    }
    if (companyName != nullptr) {
        companyName->text = s->companyName;
    }
    // The stake is held as a fraction, so 0.25 is shown as 25% after the value.
    if (currentValueT != nullptr) {
        currentValueT->text =
            MoneyDisplay::FormatOnce(MoneyVariant::ExitGauge, s->value, std::string()) + " (" +
            NumberFormat::Format(static_cast<double>(s->equityPurchased) * 100.0, 0) + "%)";
    }
}

// Serves both presses. The second one settles the gauge, and since isPlayed stays set, the check
// below then returns instead of starting another sweep. Only closing or reopening the panel clears
// isPlayed, which allows one outcome per opening.
void ExitGame::StartGauge() {
    if (isActive && isPlayed) {
        EndGauge();
    }
    if (isPlayed || isClosing_ || !startup) {
        return;
    }
    isPlayed = true;
    isActive = true;
    isDirectionUp = true;
    amtPower = 0.0f;
    // No way out while the gauge runs: the second press settles it first.
    SetShown(closeButton, false);
}

void ExitGame::OnUpdate() {
    if (isActive) {
        PowerActive();
    }
    engine::Input& input = GetScene().GetInput();
    // Tests the same flags as CloseEnd, so Escape is not consumed at a moment when closing would
    // be refused.
    if (!isActive && !isClosing_ && input.GetKeyDown(engine::Key::Escape)) {
        input.ConsumeKey(engine::Key::Escape);
        CloseEnd();
    }
}

// Moves by frame time, so the sweep doesn't depend on the frame rate. Overshoot at either end is
// cut off before the direction turns, which keeps the level between zero and topLevel. The speed
// is worked out after the move and applies from the next frame.
void ExitGame::PowerActive() {
    const float step = GetScene().Clock().DeltaTime() * powerSpeed;
    if (isDirectionUp) {
        amtPower += step;
        if (amtPower >= topLevel) {
            amtPower = topLevel;
            isDirectionUp = false;
        }
    } else {
        amtPower -= step;
        if (amtPower <= 0.0f) {
            amtPower = 0.0f;
            isDirectionUp = true;
        }
    }
    ChangeSpeed();
    if (imagePowerUp != nullptr) {
        imagePowerUp->SetValueWithoutNotify(amtPower);
    }
}

void ExitGame::ChangeSpeed() {
    // At a level of 75 the band speed is 300, so a win count of 1 gives 100 a second and a count
    // of 3 gives the full 300. A count of zero would stop the gauge dead.
    powerSpeed = winCount / 3.0f * ZoneSpeed(amtPower);
}

void ExitGame::EndGauge() {
    isActive = false;
    Startup* s = startup.Get();
    if (s == nullptr) {
        return;
    }
    const float level = amtPower;
    bool isWin = true;
    if (level >= floatLevel) {
        // The tutorial's top zone doubles the value without sending the company to an exit, so the
        // stake's figures are refreshed here.
        if (isTutorialOverride) {
            s->value *= 2.0f;
            Recompute(*s);
            Light(acquire2, "Acquired & value x2!");
        } else {
            s->SendToIPO();
            Light(iPO, "IPO!");
        }
    } else if (level >= doubleLevel) {
        // Only the value doubles: the sale settles on the stake as it stood.
        s->value *= 2.0f;
        s->SendToAcquire();
        Light(acquire2, "Acquired & value x2!");
    } else if (level >= acquireLevel) {
        s->SendToAcquire();
        Light(acquire, "Company acquired!");
    } else if (level >= halveLevel) {
        // A loss without an exit: the company keeps half its value and no sale or bankruptcy is
        // called.
        s->value *= 0.5f;
        Light(value, "Value halved!");
        isWin = false;
    } else {
        s->GoBroke();
        Light(bust, "Bust!");
        isWin = false;
    }
    if (isWin) {
        winCount += 1.0f;
        gameWon = true;
    } else {
        // A whole count that starts at one or more never drops below one, so the gauge keeps
        // moving after any run of losses.
        if (winCount > 1.0f) {
            winCount -= 1.0f;
        }
        gameWon = false;
    }
    // Runs after the outcome so the panel shows the doubled or halved value.
    ResetCompanyStats();
    SetShown(openButton, false);
    SetShown(closeButton, true);
    // The open button has just been hidden, so keyboard focus moves to the close button, once that
    // is visible.
    Focus(closeButton);
}

void ExitGame::Light(engine::Image* zone, const char* prizeWon) {
    SetAlpha(zone, 1.0f);
    prize = prizeWon;
    if (prizeText != nullptr) {
        prizeText->text = prize;
    }
}

void ExitGame::CloseEnd() {
    // The gauge settles before the panel can go, and closes once.
    if (isActive || isClosing_) {
        return;
    }
    // Stays set until the closing routine ends, which blocks a second close and a new gauge during
    // the wait.
    isClosing_ = true;
    isPlayed = false;
    if (anim != nullptr) {
        anim->Play(closeState);
    }
    StartRoutine(Closing());
}

engine::Routine ExitGame::Closing() {
    if (portfolioDeck != nullptr) {
        portfolioDeck->ClosePitch();
    }
    co_await engine::WaitSeconds{kCloseSeconds};
    // The tutorial is told the result and takes over from there; a normal game goes back to the
    // main table before notices are checked.
    if (isTutorialOverride) {
        if (manTutorial != nullptr) {
            manTutorial->ExitGamePlayed(gameWon);
        }
    } else {
        if (gameTabGroup != nullptr) {
            if (GameTabButton* table = gameTabGroup->ButtonAt(GameTabGroup::mainGameTab)) {
                gameTabGroup->OnTabSelected(*table);
            }
        }
        if (noticeManager != nullptr) {
            noticeManager->CheckNotice();
        }
    }
    isClosing_ = false;
    GetEntity().SetActive(false);
}

void ExitGame::Focus(engine::Entity* control) {
    // Without the keyboard scheme there is no focus to move; a pointer player keeps none.
    engine::FocusNavigator* navigator = FindOptional<engine::FocusNavigator>();
    if (navigator == nullptr || navigator->FocusedEntity() == nullptr || control == nullptr) {
        return;
    }
    if (auto* focus = control->GetComponent<engine::Focusable>()) {
        navigator->SetFocus(focus);
    }
}

}  // namespace game
