#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {
class Label;
class LineChart;
}  // namespace engine

namespace game {

class SectorManager;

// The market table of the dashboard: one row per sector, rebuilt every time it is shown, and
// the chart of one sector's market beside it.
class TableMarketManager : public engine::Component {
public:
    // Designer values: the row factory (its root carries a TableMarketRow), the list area, and
    // the chart with its title.
    engine::Template marketRowTemplate;
    engine::Entity* activeContent = nullptr;
    engine::LineChart* sectorChart = nullptr;
    engine::Label* chartTitle = nullptr;

    // Looked up on creation.
    SectorManager* sectorManager = nullptr;
    // The sector the chart shows; the first sector until a row is chosen.
    std::string chartSector;

    void VisitFields(engine::FieldVisitor& v) override;

    void Fill();
    // Plots the sector's chart values; an unknown name leaves the chart as it is.
    void ShowSectorChart(const std::string& sectorName);

protected:
    void OnCreate() override;
    void OnActivate() override;
};

}  // namespace game
