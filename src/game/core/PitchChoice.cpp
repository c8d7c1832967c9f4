#include "game/core/PitchChoice.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/companies/Startup.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/core/UI_InvestmentSlider.h"
#include "game/core/UI_PitchDeck.h"

namespace game {

void PitchChoice::Positive() {
    if (card_.investedCode > 0 || card_.isTutorialOverride ||
        card_.ui_InvestmentSlider == nullptr) {
        return;
    }
    Startup* startup = card_.Company();
    if (startup == nullptr) {
        return;
    }
    const float share = card_.ui_InvestmentSlider->ReturnPercentage();
    card_.equityBought = share;
    startup->Invest(share, share * 100.0f * card_.costPercent);
    if (!startup->inPortfolio) {
        // The refusal hid the panel; the card forgets it too, so that the next hold in the
        // zone opens it again instead of buying through a hidden slider.
        card_.CloseInvestmentCanvas();
        return;
    }
    card_.investedCode = 1;
    card_.CloseInvestmentCanvas();
    card_.LeaveTable(CardLogic::topExit);
    if (card_.gameLogic != nullptr) {
        card_.gameLogic->ProgressTurn();
    }
}

void PitchChoice::Negative() {
    if (card_.isTutorialOverride || card_.isRejectBlocked) {
        return;
    }
    if (Startup* startup = card_.Company()) {
        startup->RejectPitch();
    }
    card_.LeaveTable(CardLogic::bottomExit);
}

void PitchChoice::Reject() {
    if (card_.isTutorialOverride || card_.isRejectBlocked || card_.selectedCode != 0) {
        return;
    }
    card_.selectedCode = 1;
    // The card leaves the table first: a second rejection ends the turn, and the turn's
    // clearing must not find it there.
    card_.LeaveTable(CardLogic::bottomExit);
    if (Startup* startup = card_.Company()) {
        startup->RejectPitchNoInvest();
    }
}

void PitchChoice::Tap() {
    if (card_.gameLogic != nullptr) {
        card_.gameLogic->OpenPitchCanvas();
    }
    if (card_.isTutorialOverride) {
        return;
    }
    // The guided game has a deck of its own; the table's deck is the other one.
    for (UI_PitchDeck* deck : card_.GetScene().FindAll<UI_PitchDeck>()) {
        if (!deck->isTutorialOverride) {
            card_.ui_PitchDeck = deck;
            deck->OpenPitch(card_.GetEntity());
            return;
        }
    }
}

}  // namespace game
