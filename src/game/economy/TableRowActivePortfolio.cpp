/*
 * Fills the labels of one held company's row and passes the row's taps on to the table manager.
 * CreateRow writes everything once and keeps a handle to the company; nothing here refreshes the
 * labels afterwards, so a changed company needs another CreateRow. InvestMore and OpenDeck resolve
 * that handle at tap time and do nothing when the company is gone or no manager was found.
 */
#include "game/economy/TableRowActivePortfolio.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "game/companies/Startup.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/TableManagerPortfolio.h"

namespace game {

namespace {

std::string LabelText(const engine::Label* label) {
    return label != nullptr ? label->text : std::string();
}

}  // namespace

void TableRowActivePortfolio::VisitFields(engine::FieldVisitor& v) {
    // The values come from the labels through local copies, so there is nothing to restore on
    // reading.
    if (v.IsReading()) {
        return;
    }
    std::string name = LabelText(companyName);
    std::string invested = LabelText(investedValue);
    std::string current = LabelText(currentValue);
    std::string runway = LabelText(turnsLeft);
    bool isInvestShown = investButton != nullptr && investButton->IsActiveSelf();
    v.Field("companyName", name);
    v.Field("investedValue", invested);
    v.Field("currentValue", current);
    v.Field("turnsLeft", runway);
    v.Field("isInvestShown", isInvestShown);
}

void TableRowActivePortfolio::OnCreate() {
    tableMan = Require<TableManagerPortfolio>();
}

std::string TableRowActivePortfolio::StakeText(float equityOwned) {
    // Whole percents would turn a stake of 0.004 into "(0%)"; two decimals give "(0.40%)".
    const int decimals = equityOwned < 0.01f ? 2 : 0;
    return "(" + NumberFormat::Format(static_cast<double>(equityOwned) * 100.0, decimals) + "%)";
}

std::string TableRowActivePortfolio::GrowthText(float value, float startingValue) {
    // A company founded at no value counts as zero growth, which avoids the division and reads
    // "(+0%)". A fall from 100 to 80 gives -20, whose minus comes from the number itself; only the
    // plus is added by hand.
    const double growth = startingValue > 0.0f
                              ? (static_cast<double>(value) - startingValue) / startingValue * 100.0
                              : 0.0;
    const std::string percent = NumberFormat::Format(growth, 0);
    return (growth >= 0.0 ? "(+" : "(") + percent + "%)";
}

// The capitalised parameters differ from the label members only in the first letter: TurnsLeft is
// the count, turnsLeft the label. Value and growth are read from Pitch itself.
void TableRowActivePortfolio::CreateRow(const std::string& CompanyName, float InvestedValue,
                                        float EquityOwned, int TurnsLeft, Startup& Pitch) {
    startup = Pitch.GetHandle<Startup>();
    if (companyName != nullptr) {
        companyName->text = CompanyName;
    }
    if (investedValue != nullptr) {
        investedValue->text = MoneyDisplay::FormatOnce(MoneyVariant::HoldingsRows, InvestedValue,
                                                       investedValue->text) +
                              " " + StakeText(EquityOwned);
    }
    if (currentValue != nullptr) {
        currentValue->text =
            MoneyDisplay::FormatOnce(MoneyVariant::HoldingsRows, Pitch.value, currentValue->text) +
            " " + GrowthText(Pitch.value, Pitch.startingValue);
        currentValue->colour = Pitch.value >= Pitch.startingValue ? gainColour : lossColour;
    }
    if (turnsLeft != nullptr) {
        turnsLeft->text = std::to_string(TurnsLeft);
    }
    if (investButton != nullptr) {
        // Set both ways, so a refill also hides a button shown earlier: two turns left show it,
        // three hide it.
        investButton->SetActive(TurnsLeft < shortRunway);
    }
}

void TableRowActivePortfolio::InvestMore() {
    if (Startup* s = startup.Get(); s != nullptr && tableMan != nullptr) {
        tableMan->OpenInvestPanel(*s);
    }
}

void TableRowActivePortfolio::OpenDeck() {
    if (Startup* s = startup.Get(); s != nullptr && tableMan != nullptr) {
        tableMan->OpenPortfolioDeck(*s);
    }
}

}  // namespace game
