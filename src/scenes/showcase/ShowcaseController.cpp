/*
 * Holds the showcase's cash, stake, counters and panel state, and carries out what the controls
 * ask. Methods that change cash or stake then call ShowCash or ShowStake, which rewrite the labels
 * and decide whether the invest button can be pressed. TogglePanel only starts the slide; OnUpdate
 * takes the panel out of the scene after it has closed. Deal leaves the cards to a routine that
 * sends them out one at a time.
 */
#include "scenes/showcase/ShowcaseController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/RandomSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/economy/MoneyDisplay.h"
#include "scenes/showcase/ShowcaseCard.h"
#include "scenes/showcase/ShowcaseLamp.h"

namespace scenes {

void ShowcaseController::OnCreate() {
    audio_ = GetEntity().GetComponent<engine::AudioSource>();
    if (!audio_) {
        audio_ = &GetEntity().AddComponent<engine::AudioSource>();
    }
    cash_ = startingCash;
    ShowCash();
    // Needs cash_ to be set first, because the button's state compares the price with it.
    ShowStake();
}

void ShowcaseController::OnUpdate() {
    engine::Input& input = GetScene().GetInput();
    if (isPanelOpen_ && input.GetKeyDown(engine::Key::Escape)) {
        // Consumed so that the same press does not also act on something else.
        input.ConsumeKey(engine::Key::Escape);
        TogglePanel();
    }
    // A closed panel leaves the scene once it has slid away, so that its buttons are neither
    // clicked nor tabbed to where it no longer shows.
    if (panel && !isPanelOpen_ && panel->IsActiveSelf()) {
        const auto* motion = panel->GetComponent<engine::AnimatorMotion>();
        // A panel without a motion is hidden at once; otherwise both tests must hold, since a
        // panel that has just begun to close is still open.
        if (!motion || (!motion->IsMoving() && motion->Openness() <= 0.0f)) {
            panel->SetActive(false);
        }
    }
}

void ShowcaseController::Invest() {
    const float price = stake_ * roundSize;
    // With the default numbers each investment costs 100000, so 250000 pays for two and the third
    // is refused. Cash cannot go below zero here.
    if (price > cash_) {
        return;
    }
    cash_ -= price;
    ++investments_;
    ShowCash();
    // The price is the same, but less cash may make the button unpressable.
    ShowStake();
    if (cashAnimator) {
        cashAnimator->SetTrigger("Pulse");
    }
    PlaySound("coins");
}

void ShowcaseController::Pass() {
    ++passes_;
    PlaySound("ui/click");
}

void ShowcaseController::TogglePanel() {
    if (!panel) {
        return;
    }
    // Flipped first, because the label and the sound below are chosen from the new state.
    isPanelOpen_ = !isPanelOpen_;
    if (isPanelOpen_) {
        // Shown again, the panel slides in by itself (its motion opens on activation).
        panel->SetActive(true);
        if (auto* animator = panel->GetComponent<engine::Animator>()) {
            animator->Play("Open");
        }
    } else if (auto* animator = panel->GetComponent<engine::Animator>()) {
        animator->Play("Close");
    }
    if (panelButtonLabel) {
        panelButtonLabel->text = isPanelOpen_ ? "Hide notices" : "Show notices";
    }
    PlaySound(isPanelOpen_ ? "ui/open" : "ui/close");
}

void ShowcaseController::Kick() {
    if (!ball) {
        return;
    }
    ++kicks_;
    // Always towards the goal, by a drawn amount: sometimes short, sometimes over it.
    float sideways = GetScene().Random().Range(kickSideways * 0.4f, kickSideways);
    if (lamp && lamp->GetEntity().Position().x < ball->Position().x) {
        sideways = -sideways;
    }
    ball->WakeUp();
    // Multiplying by the mass makes the numbers a change of speed: the ball gains 6.5 units per
    // second upwards whatever it weighs.
    ball->AddImpulse(engine::Vec2{sideways, kickUp} * ball->Mass());
    PlaySound("golf/swing");
}

void ShowcaseController::Deal() {
    ++deals_;
    // Only the cash starts afresh; the stake and the counters stay.
    cash_ = startingCash;
    ShowCash();
    ShowStake();
    StartRoutine(DealInTurn());
}

engine::Routine ShowcaseController::DealInTurn() {
    static const char* const kDealSounds[] = {"card/deal", "card/deal2", "card/deal3"};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // SendFrom ignores a held card, but its sound and its wait still take their turn.
        cards[i]->SendFrom(deckPlace);
        PlaySound(kDealSounds[i % 3]);
        co_await engine::WaitSeconds(0.12f);
    }
}

void ShowcaseController::SetStake(float fraction) {
    stake_ = fraction;
    ShowStake();
}

void ShowcaseController::SetFirmName(const std::string& name) {
    const std::size_t first = name.find_first_not_of(' ');
    // An empty name keeps the old one, as the game's own firm name does.
    if (first == std::string::npos) {
        return;
    }
    // "  Ada Ltd " has its first letter at 2 and its last at 8, so 7 characters are kept. Only
    // spaces are trimmed.
    firmName_ = name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (firmLabel) {
        firmLabel->text = firmName_ + " Capstake";
    }
}

void ShowcaseController::PlaySound(const std::string& clip, float volume) {
    // Noted even when there is no audio source, so VisitFields can still report it.
    lastSound_ = clip;
    if (audio_) {
        audio_->PlayOneShot(clip, volume);
    }
}

void ShowcaseController::ShowCash() {
    if (cashLabel) {
        cashLabel->text = game::MoneyDisplay::PlainPounds(cash_);
    }
}

void ShowcaseController::ShowStake() {
    const float price = stake_ * roundSize;
    if (stakeLabel) {
        stakeLabel->text = game::MoneyDisplay::FormatSlider(price, stake_, stakeLabel->text);
    }
    if (investButton) {
        if (auto* button = investButton->GetComponent<engine::Button>()) {
            // The same limit as in Invest: a price equal to the cash is allowed.
            button->isPressable = price <= cash_;
        }
    }
}

void ShowcaseController::VisitFields(engine::FieldVisitor& visitor) {
    // The fields are for output only; a reading visitor changes nothing.
    if (visitor.IsReading()) {
        return;
    }
    int pickUps = 0;
    int flips = 0;
    for (const ShowcaseCard* card : cards) {
        pickUps += card->PickUps();
        flips += card->Flips();
    }
    int goals = lamp ? lamp->Arrivals() : 0;
    bool isGoalLit = lamp && lamp->IsLit();
    visitor.Field("cash", cash_);
    visitor.Field("stake", stake_);
    visitor.Field("firmName", firmName_);
    visitor.Field("isPanelOpen", isPanelOpen_);
    visitor.Field("investments", investments_);
    visitor.Field("passes", passes_);
    visitor.Field("kicks", kicks_);
    visitor.Field("deals", deals_);
    visitor.Field("cardPickUps", pickUps);
    visitor.Field("cardFlips", flips);
    visitor.Field("goals", goals);
    visitor.Field("isGoalLit", isGoalLit);
    visitor.Field("lastSound", lastSound_);
}

}  // namespace scenes
