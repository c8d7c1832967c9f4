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
    CardLogic& card = card_;
    if (card.investedCode > 0 || card.isTutorialOverride || card.ui_InvestmentSlider == nullptr) {
        return;
    }
    Startup* startup = card.Company();
    if (startup == nullptr) {
        return;
    }
    const float share = card.ui_InvestmentSlider->ReturnPercentage();
    card.equityBought = share;
    startup->Invest(share, share * 100.0f * card.costPercent);
    if (!startup->inPortfolio) {
        // The refusal hid the panel; the card forgets it too, so that the next hold in the
        // zone opens it again instead of buying through a hidden slider.
        card.CloseInvestmentCanvas();
        return;
    }
    card.investedCode = 1;
    card.CloseInvestmentCanvas();
    card.LeaveTable(CardLogic::topExit);
    if (card.gameLogic != nullptr) {
        card.gameLogic->ProgressTurn();
    }
}

void PitchChoice::Negative() {
    CardLogic& card = card_;
    if (card.isTutorialOverride || card.isRejectBlocked) {
        return;
    }
    if (Startup* startup = card.Company()) {
        startup->RejectPitch();
    }
    card.LeaveTable(CardLogic::bottomExit);
}

void PitchChoice::Reject() {
    CardLogic& card = card_;
    if (card.isTutorialOverride || card.isRejectBlocked || card.selectedCode != 0) {
        return;
    }
    card.selectedCode = 1;
    // The card leaves the table first: a second rejection ends the turn, and the turn's
    // clearing must not find it there.
    card.LeaveTable(CardLogic::bottomExit);
    if (Startup* startup = card.Company()) {
        startup->RejectPitchNoInvest();
    }
}

void PitchChoice::Tap() {
    CardLogic& card = card_;
    if (card.gameLogic != nullptr) {
        card.gameLogic->OpenPitchCanvas();
    }
    if (card.isTutorialOverride) {
        return;
    }
    // The guided game has a deck of its own; the table's deck is the other one.
    for (UI_PitchDeck* deck : card.GetScene().FindAll<UI_PitchDeck>()) {
        if (!deck->isTutorialOverride) {
            card.ui_PitchDeck = deck;
            deck->OpenPitch(card.GetEntity());
            return;
        }
    }
}

}  // namespace game
