#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Label;
class LineChart;
class PieChart;
}  // namespace engine

namespace game {

class Portfolio;

// The firm at a glance, worked out afresh from the portfolio every time the dashboard is
// shown: the firm's name, its active companies, exits and level, total assets, running costs,
// the return on the starting cash, a pie of portfolio against cash and a chart of the history
// of total assets and cash.
class UI_DashboardCanvas : public engine::Component {
public:
    // A history this long or shorter is charted whole; a longer one only its last chartTail.
    static constexpr int chartWhole = 40;
    static constexpr int chartTail = 20;

    engine::Label* firmNameText = nullptr;
    engine::Label* numActive = nullptr;
    engine::Label* exitText = nullptr;
    engine::Label* levelText = nullptr;
    engine::Label* assetText = nullptr;
    engine::Label* roiText = nullptr;
    engine::Label* runningCostsText = nullptr;
    engine::PieChart* pie = nullptr;
    engine::LineChart* chart = nullptr;

    Portfolio* portfolio = nullptr;
    int activeCompanies = 0;
    int exits = 0;
    int playerLevel = 0;
    float assets = 0.0f;
    float totalAssets = 0.0f;
    float startingAssets = 0.0f;
    float roi = 0.0f;
    float portfolioPercent = 0.0f;
    float cashPercent = 0.0f;
    float runningCosts = 0.0f;
    int assetIndex = 0;
    // The position in the history of the first entry charted (its x).
    int chartStart = 0;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void Refresh();
    // The entries of a history the chart shows: all of a short one, the tail of a long one.
    static int ChartStart(std::size_t historyLength);

protected:
    void OnCreate() override;
    void OnActivate() override;
};

}  // namespace game
