/*
 * Recomputes the dashboard's figures from the portfolio and pushes them into labels, a pie and a
 * line chart. OnCreate only fetches the portfolio; each activation calls Refresh, which copies the
 * numbers into fields, derives the percentages and rebuilds both charts from empty. Widgets that
 * are not set are skipped. The fields keep the results of the last Refresh, and VisitFields
 * reports them.
 */
#include "game/shell/UI_DashboardCanvas.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/PieChart.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/Portfolio.h"
#include "game/progression/FirmName.h"

namespace game {

namespace {

constexpr engine::Colour kPortfolioSlice = engine::Colour::Rgb(130, 173, 136);
constexpr engine::Colour kCashSlice = engine::Colour::Rgb(64, 96, 101);
constexpr engine::Colour kAssetsLine = engine::Colour::Rgb(34, 118, 115);
constexpr engine::Colour kCashLine = engine::Colour::Rgb(130, 173, 136);
constexpr engine::Colour kGain{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Colour kLoss{1.0f, 0.0f, 0.0f, 1.0f};

// A share of the whole in per cent; nothing of nothing is 0, not a NaN on the chart.
float Percent(float part, float whole) {
    // 30 of 120 gives 25. A zero whole gives NaN or infinity in floating point, and the finite
    // check turns both into 0.
    const float p = part / whole * 100.0f;
    return std::isfinite(p) ? p : 0.0f;
}

std::vector<float> Tail(const std::vector<float>& history, int start) {
    // The start must lie between 0 and the history's size; ChartStart guarantees that when given
    // the size of the same history.
    return std::vector<float>(history.begin() + start, history.end());
}

void SetText(engine::Label* label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

}  // namespace

int UI_DashboardCanvas::ChartStart(std::size_t historyLength) {
    const int length = static_cast<int>(historyLength);
    // 40 entries start at 0 and are charted whole; 41 start at 21, which leaves the last 20.
    return length <= chartWhole ? 0 : length - chartTail;
}

void UI_DashboardCanvas::VisitFields(engine::FieldVisitor& v) {
    v.Field("activeCompanies", activeCompanies);
    v.Field("exits", exits);
    v.Field("playerLevel", playerLevel);
    v.Field("assets", assets);
    v.Field("totalAssets", totalAssets);
    v.Field("startingAssets", startingAssets);
    v.Field("roi", roi);
    v.Field("portfolioPercent", portfolioPercent);
    v.Field("cashPercent", cashPercent);
    v.Field("runningCosts", runningCosts);
    v.Field("assetIndex", assetIndex);
    v.Field("chartStart", chartStart);
    if (v.IsDump()) {
        // Taken from the widgets themselves, so a dump shows what the labels and chart hold, not a
        // fresh calculation.
        std::string roiShown = roiText ? roiText->text : "";
        v.Field("roiText", roiShown);
        std::string name = firmNameText ? firmNameText->text : "";
        v.Field("firmNameText", name);
        std::vector<std::string> series;
        if (chart) {
            for (const auto& s : chart->series) {
                // Reads as label and number of points, such as "Cash x20".
                series.push_back(s.label + " x" + std::to_string(s.values.size()));
            }
        }
        v.Field("chartSeries", series);
    }
}

void UI_DashboardCanvas::OnCreate() {
    portfolio = Require<Portfolio>();
}

void UI_DashboardCanvas::OnActivate() {
    Refresh();
}

void UI_DashboardCanvas::Refresh() {
    if (!portfolio) {
        return;
    }
    startingAssets = portfolio->startingCash;
    activeCompanies = static_cast<int>(portfolio->HeldStartups().size());
    exits = portfolio->exits;
    playerLevel = portfolio->playerLevel;
    const std::vector<float>& totalAssetList = portfolio->totalAssetList;
    const std::vector<float>& cashList = portfolio->cashList;
    // Index of the newest history entry, or -1 while the history is empty.
    assetIndex = static_cast<int>(totalAssetList.size()) - 1;
    totalAssets = portfolio->totalAssets;
    runningCosts = portfolio->runningCosts;

    SetText(runningCostsText, MoneyDisplay::PlainPounds(runningCosts));
    // The return is measured on the newest history entry, while the asset label and the pie use
    // the portfolio's own totalAssets. With no history the starting cash stands in, which makes
    // the return 0.
    assets = totalAssetList.empty() ? startingAssets : totalAssetList.back();
    // Starting with 1000, assets of 1250 give 25 and assets of 800 give -20.
    roi = Percent(assets - startingAssets, startingAssets);
    SetText(numActive, std::to_string(activeCompanies));
    SetText(exitText, std::to_string(exits));
    SetText(levelText, std::to_string(playerLevel));
    SetText(assetText, MoneyDisplay::PlainPounds(totalAssets));
    if (roiText) {
        // The colour is not the only sign: a loss reads with its minus.
        roiText->text = NumberFormat::Format(roi, 0) + "%";
        // Chosen from the unformatted return; exactly 0 counts as a gain.
        roiText->colour = roi >= 0.0f ? kGain : kLoss;
    }

    // Both slices are shares of totalAssets and are not scaled to fit each other, so they add up
    // to 100 only if value and cash together make that total.
    portfolioPercent = Percent(portfolio->portfolioValue, totalAssets);
    cashPercent = Percent(portfolio->portfolioCash, totalAssets);
    if (pie) {
        // Emptied first, as Refresh runs on every activation and would otherwise pile up slices.
        pie->slices.clear();
        pie->slices.push_back({"Portfolio", portfolioPercent, kPortfolioSlice});
        pie->slices.push_back({"Cash", cashPercent, kCashSlice});
    }

    if (chart) {
        chart->series.clear();
        chartStart = ChartStart(totalAssetList.size());
        chart->series.push_back({"Total Assets", Tail(totalAssetList, chartStart), kAssetsLine});
        // Each history gets a start from its own length, since Tail needs one that fits; the
        // chartStart field records the one for total assets.
        chart->series.push_back({"Cash", Tail(cashList, ChartStart(cashList.size())), kCashLine});
        chart->lineWidth = 1.0f;
        chart->fillBelow = true;
    }
    SetText(firmNameText, FirmName::Display(GetScene().Preferences()));
}

}  // namespace game
