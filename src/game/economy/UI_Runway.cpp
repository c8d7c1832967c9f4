/*
 * Shows the firm's running costs and how many turns its cash covers, and warns when that gets
 * short. OnUpdate polls the portfolio each frame, but Refresh stops early unless the cash, the
 * costs or the sandbox flag changed since the last show. TurnsCovered supplies the number,
 * RunwayLine its wording, and isWarning decides the colour and the sound.
 */
#include "game/economy/UI_Runway.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/Portfolio.h"
#include "game/persistence/StoreAccess.h"

namespace game {

int UI_Runway::TurnsCovered(float cash, float costs) {
    // The negated tests also catch NaN. Costs that are zero, negative or not finite count as
    // nothing to pay, whatever the cash; unusable cash against real costs gives 0 turns.
    if (!(costs > 0.0f) || !std::isfinite(costs)) {
        return unlimited;
    }
    if (!(cash > 0.0f) || !std::isfinite(cash)) {
        return 0;
    }
    const double turns = std::floor(static_cast<double>(cash) / static_cast<double>(costs));
    // Capped before the cast, since a huge quotient would not fit an int; longRunway + 1 stands
    // for anything above longRunway. Cash of 250 against costs of 100 gives 2.5, rounded down to 2
    // full turns.
    return turns > longRunway ? longRunway + 1 : static_cast<int>(turns);
}

std::string UI_Runway::CostsLine(float costs) {
    return "Costs " + MoneyDisplay::FormatOnce(MoneyVariant::FullScale, costs, "") + " / turn";
}

std::string UI_Runway::RunwayLine(int turns) {
    // Tested first, as unlimited is a marker and not a count of turns.
    if (turns == unlimited) {
        return "Nothing to pay yet";
    }
    if (turns > longRunway) {
        return "Cash lasts 99+ turns";
    }
    switch (turns) {
        case 0:
            return "Broke next turn!";
        case 1:
            return "Cash lasts 1 turn!";
        default:
            return "Cash lasts " + std::to_string(turns) +
                   (turns < warningTurns ? " turns!" : " turns");
    }
}

void UI_Runway::VisitFields(engine::FieldVisitor& v) {
    v.Field("runningCosts", runningCosts);
    v.Field("turnsCovered", turnsCovered);
    v.Field("isWarning", isWarning);
}

void UI_Runway::OnCreate() {
    portfolio = Require<Portfolio>();
}

void UI_Runway::OnUpdate() {
    Refresh();
}

void UI_Runway::Refresh() {
    if (portfolio == nullptr) {
        return;
    }
    const float cash = portfolio->portfolioCash;
    const float costs = portfolio->runningCosts;
    const bool isSandbox = portfolio->isSandbox;
    if (isShown_ && cash == shownCash_ && costs == runningCosts && isSandbox == wasSandbox_) {
        return;
    }
    wasSandbox_ = isSandbox;
    const bool isFirstShow = !isShown_;
    isShown_ = true;
    shownCash_ = cash;
    runningCosts = costs;
    turnsCovered = TurnsCovered(cash, costs);
    // Saved before isWarning is overwritten, so the sound plays on the change into the warning and
    // not on each refresh while it lasts.
    const bool wasWarning = isWarning;
    isWarning = !isSandbox && turnsCovered != unlimited && turnsCovered < warningTurns;

    if (costsText != nullptr) {
        costsText->text = CostsLine(costs);
    }
    if (runwayText != nullptr) {
        // A sandbox game shows its own line where the warning would stand, and the pill keeps its
        // calm colour.
        runwayText->text = isSandbox && turnsCovered != unlimited && turnsCovered < warningTurns
                               ? sandboxLine
                               : RunwayLine(turnsCovered);
    }
    if (pill != nullptr) {
        pill->colour = isWarning ? warningColour : calmColour;
    }
    // The first show only sets texts and colour; a screen that starts in the warning plays neither
    // pulse nor sound.
    if (isFirstShow) {
        return;
    }
    if (pulse != nullptr) {
        pulse->Play("UpdateStat");
    }
    auto* audio = GetEntity().GetComponent<engine::AudioSource>();
    if (isWarning && !wasWarning && audio != nullptr && !warningClip.empty()) {
        audio->PlayOneShot(warningClip,
                           StoreAccess::Read(GetScene().Preferences(), keys::sfxVolume));
    }
}

}  // namespace game
