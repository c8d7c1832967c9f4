/*
 * Fills and shows the panel of lifetime figures. Opening reloads the inherited totals, writes them
 * into the labels, fires the open trigger and activates the panel; closing fires the close trigger
 * and deactivates it. Labels, animator and panel may each be null, and that part is then skipped.
 */
#include "game/progression/UI_FirmStatsCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Label.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"
#include "game/persistence/SaveArchive.h"
#include "game/progression/FirmName.h"

namespace game {
namespace {

void SetText(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

void SetCount(engine::Label* label, int count) {
    SetText(label, NumberFormat::Format(count, 0));
}

// The label's present text is an input to the formatting too, so the null check has to come before
// the call.
void SetMoney(engine::Label* label, float amount) {
    if (label != nullptr) {
        label->text = MoneyDisplay::FormatOnce(MoneyVariant::FullScale, amount, label->text);
    }
}

}  // namespace

// With 150 made on 100 invested this is (150 - 100) / 100 * 100, shown as "50%". When nothing was
// made the early return gives "0%", not "-100%".
std::string UI_FirmStatsCanvas::ReturnText(float made, float invested) {
    // Nothing invested has no return to show, whatever was made.
    if (made == 0.0f || invested == 0.0f) {
        return "0%";
    }
    // Widened before the subtraction, so the difference of two large floats is not rounded to
    // float precision.
    const double made64 = made;
    const double invested64 = invested;
    return NumberFormat::Format((made64 - invested64) / invested64 * 100.0, 0) + "%";
}

void UI_FirmStatsCanvas::VisitFields(engine::FieldVisitor& v) {
    SaveArchive shown = SaveArchive::Showing(v);
    PersistTotals(shown);
}

void UI_FirmStatsCanvas::OnCreate() {
    if (playerStatCanvas != nullptr) {
        playerStatCanvas->SetActive(false);
    }
}

void UI_FirmStatsCanvas::OpenPlayerStats() {
    // Has to come first: the labels below are written from the fields this reloads.
    LoadTotals(GetScene());
    const std::string firm = FirmName::Display(GetScene().Preferences());
    SetText(companyTitleSmall, firm);
    SetText(companyTitleLarge, firm);
    SetCount(gamesPlayedText, gamesPlayed);
    SetCount(exitsText, exitsTotal);
    SetCount(turnsText, turnsTotal);
    SetText(highestLevelText, std::to_string(highestLevel));
    SetMoney(cashMadeText, cashMadeTotal);
    SetMoney(cashInvestedText, cashInvestedTotal);
    SetText(returnOnInvestmentText, ReturnText(cashMadeTotal, cashInvestedTotal));
    SetCount(lifestyleWinsText, turnGamesWon);
    SetCount(cashWinsText, cashGamesWon);
    SetCount(exitWinsText, exitGamesWon);
    if (anim != nullptr) {
        anim->SetTrigger(openTrigger);
    }
    if (playerStatCanvas != nullptr) {
        playerStatCanvas->SetActive(true);
    }
}

void UI_FirmStatsCanvas::ClosePlayerStats() {
    if (anim != nullptr) {
        anim->SetTrigger(closeTrigger);
    }
    if (playerStatCanvas != nullptr) {
        playerStatCanvas->SetActive(false);
    }
}

}  // namespace game
