/*
 * Keeps the clock, the multiplier and the ending of a golf game. A scored hole, the clock and the
 * give-up button all lead to StartEnd, which freezes the result and starts the routine that shows
 * it and then reports it to the IPO host. The shots are counted by the ball and only read here.
 * Despite its name, gameWon means that the game has ended, in whatever way.
 */
#include "game/minigames/GolfMiniGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/FocusNavigator.h"
#include "engine/widgets/Label.h"
#include "game/economy/NumberFormat.h"
#include "game/minigames/GolfDragNShoot.h"
#include "game/minigames/HoopShoot.h"
#include "game/minigames/IPOManager.h"
#include "game/persistence/StoreAccess.h"

namespace game {

void GolfMiniGame::VisitFields(engine::FieldVisitor& v) {
    v.Field("time", time);
    v.Field("multiplier", multiplier);
    v.Field("gameStarted", gameStarted);
    v.Field("gameWon", gameWon);
    // These values are derived or private, so only a dump gets them.
    if (v.IsDump()) {
        int shots = ball ? ball->shots : 0;
        v.Field("shots", shots);
        bool isLoseShown = loseButton && loseButton->IsActiveSelf();
        v.Field("isLoseButtonShown", isLoseShown);
        v.Field("hasReported", hasReported_);
    }
}

void GolfMiniGame::OnCreate() {
    ipoManager = Require<IPOManager>();
    if (!audioSource) {
        audioSource = GetEntity().GetComponent<engine::AudioSource>();
    }
}

void GolfMiniGame::OnActivate() {
    time = gameSeconds;
    multiplier = startMultiplier;
    ShowMultiplier();
    if (notifyWindow) {
        notifyWindow->SetActive(false);
    }
    if (loseButton) {
        loseButton->SetActive(false);
    }
    gameStarted = false;
    gameWon = false;
    // Reopens the report for a new game, since EndGame sends it only while this is false.
    hasReported_ = false;
    ball = GetEntity().GetComponentInChildren<GolfDragNShoot>(true);
    // Keyboard players find the ball ready to address. Without the keyboard scheme there is no
    // focus to move.
    auto* navigator = FindOptional<engine::FocusNavigator>();
    auto* focusable = ball ? ball->GetEntity().GetComponent<engine::Focusable>() : nullptr;
    if (navigator && focusable) {
        navigator->SetFocus(focusable);
    }
}

void GolfMiniGame::ShowMultiplier() {
    if (multiplierText) {
        multiplierText->text = "Multiplier: " + HoopShoot::MultiplierString(multiplier) + "x";
    }
}

void GolfMiniGame::OnUpdate() {
    if (timeText) {
        timeText->text = "Time: " + NumberFormat::Format(time, 0) + "s";
    }
    if (gameStarted && !gameWon) {
        time -= GetScene().Clock().DeltaTime();
        if (time <= 0.0f) {
            // No hole has scored by now, so the multiplier is still the starting 0.5.
            StartEnd();
            gameStarted = false;
        }
    }
    const int shots = ball ? ball->shots : 0;
    if (shotsLeft) {
        shotsLeft->text = "Shots left: " + std::to_string(shots);
    }
    // The last shot does not end the game: the button offers to give up while the clock runs on
    // and the ball may still drop into a hole.
    if (shots <= 0) {
        if (loseButton && !gameWon) {
            loseButton->SetActive(true);
        }
        if (shotsLeft) {
            shotsLeft->text.clear();
        }
    }
}

void GolfMiniGame::HoleScored(float multi) {
    // The price is fixed once the result shows: a ball still rolling changes nothing.
    if (gameWon) {
        return;
    }
    // Must be set before StartEnd, which writes the multiplier into the result text.
    multiplier = multi;
    ShowMultiplier();
    StartEnd();
    if (audioSource && !holeSFX.empty()) {
        audioSource->PlayOneShot(holeSFX,
                                 StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume));
    }
}

void GolfMiniGame::GameOver() {
    StartEnd();
}

void GolfMiniGame::StartEnd() {
    // Lets only the first ending through, so a second call cannot start another EndGame routine.
    if (gameWon) {
        return;
    }
    if (finalText) {
        finalText->text = "The sell price will be " + HoopShoot::MultiplierString(multiplier) +
                          "x the pre-market value";
    }
    gameStarted = false;
    // Also stops the countdown, further shots and later scores, so the multiplier shown is the one
    // EndGame reads after its wait.
    gameWon = true;
    if (notifyWindow) {
        notifyWindow->SetActive(true);
    }
    if (loseButton) {
        loseButton->SetActive(false);
    }
    StartRoutine(EndGame());
}

engine::Routine GolfMiniGame::EndGame() {
    co_await engine::WaitSeconds{resultSeconds};
    if (!hasReported_ && ipoManager) {
        // Set before the call, so that HasReported is already true while the host handles the
        // result.
        hasReported_ = true;
        ipoManager->EndGame(multiplier);
    }
    if (notifyWindow) {
        notifyWindow->SetActive(false);
    }
}

}  // namespace game
