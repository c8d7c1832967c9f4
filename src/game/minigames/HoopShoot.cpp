/*
 * Runs the hoop game: each score raises the multiplier and moves the hoop, until the clock or the
 * button ends the game. StartEnd shows the final price and sets gameWon, which refuses further
 * scores and endings; the EndGame routine then reports to the IPO host after a pause. The
 * multiplier formatting is shared with the golf game.
 */
#include "game/minigames/HoopShoot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/FocusNavigator.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Label.h"
#include "game/economy/NumberFormat.h"
#include "game/minigames/BasketBall.h"
#include "game/minigames/IPOManager.h"
#include "game/persistence/StoreAccess.h"

namespace game {

std::string HoopShoot::MultiplierString(float value) {
    // Infinity and NaN would not print as a usable number.
    if (!std::isfinite(value)) {
        return "0";
    }
    // Large enough for the biggest float, which has 39 digits before the point, with nine decimals
    // after it.
    char buffer[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
        // Stops at the fewest decimals that read back as the same float: 2 gives "2", while 0.5
        // fails as "0" and passes as "0.5". If none does, the nine-decimal text stands.
        if (std::strtof(buffer, nullptr) == value) {
            break;
        }
    }
    return buffer;
}

void HoopShoot::VisitFields(engine::FieldVisitor& v) {
    v.Field("time", time);
    v.Field("multiplier", multiplier);
    v.Field("dunks", dunks);
    v.Field("gameStarted", gameStarted);
    v.Field("gameWon", gameWon);
    v.Field("preHoop", preHoop);
    std::vector<float> place{hoopPos.x, hoopPos.y};
    v.Field("hoopPos", place);
    // The position travels as a list of two numbers; a list of any other length leaves hoopPos as
    // it was.
    if (v.IsReading() && place.size() == 2) {
        hoopPos = {place[0], place[1]};
    }
}

void HoopShoot::OnCreate() {
    ipoManager = Require<IPOManager>();
    sfxVolume = StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume);
    if (!audioSource) {
        audioSource = GetEntity().GetComponent<engine::AudioSource>();
    }
}

void HoopShoot::OnActivate() {
    dunks = 0;
    time = gameSeconds;
    multiplier = startMultiplier;
    // Comes after the resets, because the labels are written from dunks and multiplier.
    RefreshLabels();
    gameStarted = false;
    gameWon = false;
    if (notifyWindow) {
        notifyWindow->SetActive(false);
    }
    // Keyboard players find the ball ready to aim.
    // Without the keyboard scheme there is no focus to move.
    auto* navigator = FindOptional<engine::FocusNavigator>();
    auto* ball = GetEntity().GetComponentInChildren<BasketBall>();
    auto* focusable = ball ? ball->GetEntity().GetComponent<engine::Focusable>() : nullptr;
    if (navigator && focusable) {
        navigator->SetFocus(focusable);
    }
}

void HoopShoot::OnUpdate() {
    if (timeText) {
        timeText->text = "Time: " + NumberFormat::Format(time, 0) + "s";
    }
    if (gameStarted && !gameWon) {
        time -= GetScene().Clock().DeltaTime();
        if (time <= 0.0f) {
            StartEnd();
            gameStarted = false;
        } else {
            // Asks for another frame as long as the countdown is running.
            GetScene().RequestFrame();
        }
    }
}

void HoopShoot::RefreshLabels() {
    if (multiplierText) {
        multiplierText->text = MultiplierString(multiplier) + "x";
    }
    if (dunksText) {
        dunksText->text = "Dunks: " + std::to_string(dunks);
    }
}

void HoopShoot::HoopScored() {
    // Once the price is shown it is the price paid.
    if (time < 0.0f || gameWon) {
        return;
    }
    ++dunks;
    // The first two dunks count singly, and from the third on each counts double, the earlier ones
    // included: 1, 2, 6, 8, 10.
    multiplier = static_cast<float>(dunks <= 2 ? dunks : 2 * dunks);
    RefreshLabels();
    if (audioSource && !hoopScoredFX.empty()) {
        // The effects volume as it is now: the settings may have moved it since the game began.
        sfxVolume = StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume);
        audioSource->PlayOneShot(hoopScoredFX, sfxVolume);
    }
    StartRoutine(SetHoop());
}

engine::Routine HoopShoot::SetHoop() {
    // Moves the hoop a frame later, not while the score is still being handled.
    co_await engine::NextFrame{};
    if (hoopPositions.empty()) {
        co_return;
    }
    engine::RandomSource& random = GetScene().Random();
    const int count = static_cast<int>(hoopPositions.size());
    int index = random.Range(0, count);
    // Draws once more on a repeat, which makes staying put rarer but not impossible: with five
    // evenly drawn positions it drops from 1 in 5 to 1 in 25. A loop would hang if there were only
    // one position.
    if (index == preHoop) {
        index = random.Range(0, count);
    }
    preHoop = index;
    hoopPos = hoopPositions[static_cast<std::size_t>(index)];
    if (hoop) {
        hoop->SetPosition(hoopPos);
    }
}

void HoopShoot::GameOver() {
    StartEnd();
}

// The end is reported once per game, however often the clock or the button asks for it.
void HoopShoot::StartEnd() {
    if (gameWon) {
        return;
    }
    if (finalText) {
        finalText->text =
            "The sell price will be " + MultiplierString(multiplier) + "x the pre-market value";
    }
    gameStarted = false;
    // Set before the routine starts, so the multiplier cannot change during the pause and the
    // amount reported matches the text.
    gameWon = true;
    if (notifyWindow) {
        notifyWindow->SetActive(true);
    }
    StartRoutine(EndGame());
}

engine::Routine HoopShoot::EndGame() {
    co_await engine::WaitSeconds{resultSeconds};
    if (ipoManager) {
        ipoManager->EndGame(multiplier);
    }
    // The window closes even when there is no host to report to.
    if (notifyWindow) {
        notifyWindow->SetActive(false);
    }
}

}  // namespace game
