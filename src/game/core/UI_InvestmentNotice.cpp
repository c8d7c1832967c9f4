/*
 * Shows a short message on an animated banner and hides it after showSeconds. Investment and
 * refusal messages both go through Show, which sets the text, plays the entry state and starts a
 * timed routine to play the hidden state.
 */
#include "game/core/UI_InvestmentNotice.h"

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "game/progression/FirmName.h"

namespace game {

void UI_InvestmentNotice::VisitFields(engine::FieldVisitor& v) {
    // The label's text is given out but not restored on reading.
    if (!v.IsReading()) {
        std::string text = noticeText != nullptr ? noticeText->text : std::string();
        v.Field("noticeText", text);
    }
    v.Field("companyName", companyName);
    v.Field("value", value);
    v.Field("valueText", valueText);
    v.Field("firmName", firmName);
}

void UI_InvestmentNotice::OnCreate() {
    if (anim == nullptr) {
        anim = GetEntity().GetComponent<engine::Animator>();
    }
}

void UI_InvestmentNotice::LaunchNotice(const std::string& CompanyName, float Value) {
    firmName = FirmName::Display(GetScene().Preferences());
    companyName = CompanyName;
    value = Value;
    valueText = amountDisplay_.Format(Value, valueText);
    Show(firmName + " invests " + valueText + " in " + CompanyName);
}

// Leaves companyName, value and the other fields at the last investment announced.
void UI_InvestmentNotice::InsufficientFunds() {
    Show("Insufficient funds to invest!");
}

void UI_InvestmentNotice::Show(const std::string& text) {
    if (noticeText != nullptr) {
        noticeText->text = text;
    }
    if (anim != nullptr) {
        anim->Play(noticeState);
    }
    shownCount_ += 1;
    StartRoutine(HideLater(shownCount_));
}

engine::Routine UI_InvestmentNotice::HideLater(int shown) {
    // With 2.5 seconds and messages at 0 and 1, the first routine wakes at 2.5, finds count 2
    // instead of its 1 and does nothing; the second hides the banner at 3.5.
    co_await engine::WaitSeconds(showSeconds);
    // A newer message keeps the banner up for its own full time.
    if (shown == shownCount_ && anim != nullptr) {
        anim->Play(hiddenState);
    }
}

}  // namespace game
