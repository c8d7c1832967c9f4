/*
 * Fills one row for a company that has left the portfolio and opens its exit deck on a tap.
 * CreateRow does all the set-up, including the manager lookup, so it has to run before OpenDeck
 * can do anything. OpenDeck then resolves the stored handle and ignores the tap if the company is
 * gone.
 */
#include "game/economy/TableRowExit.h"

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

std::string ExitMoney(float amount, const engine::Label* label) {
    return MoneyDisplay::FormatOnce(MoneyVariant::ExitRows, amount, LabelText(label));
}

}  // namespace

void TableRowExit::VisitFields(engine::FieldVisitor& v) {
    // Only local copies of the label texts are visited, so reading has nothing to restore.
    if (v.IsReading()) {
        return;
    }
    std::string name = LabelText(companyName);
    std::string type = LabelText(exitType);
    std::string invested = LabelText(investedValue);
    std::string atExit = LabelText(valueAtExit);
    v.Field("companyName", name);
    v.Field("exitType", type);
    v.Field("investedValue", invested);
    v.Field("valueAtExit", atExit);
}

std::string TableRowExit::StakeText(float equityPurchased) {
    const int decimals = equityPurchased <= 0.01f ? 1 : 0;
    return "(" + NumberFormat::Format(static_cast<double>(equityPurchased) * 100.0, decimals) +
           "%)";
}

void TableRowExit::CreateRow(Startup& item) {
    startup = item.GetHandle<Startup>();
    tableMan = Require<TableManagerPortfolio>();
    if (companyName != nullptr) {
        companyName->text = item.companyName;
    }
    if (exitType != nullptr) {
        exitType->text = "'" + item.companyStage + "'";
    }
    // The names cross here: the investedValue label shows the company's investmentCost, what was
    // paid, while the company's own investedValue goes to the valueAtExit label below.
    if (investedValue != nullptr) {
        investedValue->text =
            ExitMoney(item.investmentCost, investedValue) + " " + StakeText(item.equityPurchased);
    }
    if (valueAtExit != nullptr) {
        // The return is a fraction: 0.35 reads "(+35%)" and -1 reads "(-100%)", the minus coming
        // from the number. An infinite or NaN return counts as 0 and takes the gain colour.
        const float roi = std::isfinite(item.returnOnInvestment) ? item.returnOnInvestment : 0.0f;
        const std::string percent = NumberFormat::Format(static_cast<double>(roi) * 100.0, 0);
        const bool isLoss = roi < 0.0f;
        valueAtExit->text =
            ExitMoney(item.investedValue, valueAtExit) + (isLoss ? " (" : " (+") + percent + "%)";
        valueAtExit->colour = isLoss ? lossColour : gainColour;
    }
}

void TableRowExit::OpenDeck() {
    if (Startup* s = startup.Get(); s != nullptr && tableMan != nullptr) {
        tableMan->OpenExitDeck(*s);
    }
}

}  // namespace game
