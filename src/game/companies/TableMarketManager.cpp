/*
 * Fills a sector table from the sectors held by sectorManager and draws one of them in the chart
 * beside it. Activation runs Fill, which clears the old rows, builds a row for each usable sector
 * and ends in ShowSectorChart. chartSector ties the two together: Fill sets it only while it is
 * empty, and ShowSectorChart changes it only when the name is found, so a choice outlives a
 * refill.
 */
#include "game/companies/TableMarketManager.h"

#include <vector>

#include "engine/core/Entity.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "game/companies/GO_Sector.h"
#include "game/companies/SectorManager.h"
#include "game/companies/TableMarketRow.h"

namespace game {

namespace {

// Joins with ", " and no trailing separator: {"A", "B"} gives "A, B".
std::string JoinTheories(const std::vector<std::string>& theories) {
    if (theories.empty()) {
        return "None...";
    }
    std::string out;
    for (const std::string& t : theories) {
        if (!out.empty()) {
            out += ", ";
        }
        out += t;
    }
    return out;
}

}  // namespace

void TableMarketManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("chartSector", chartSector);
    if (activeContent) {
        std::vector<engine::Entity*> rows;
        for (const auto& child : activeContent->Children()) {
            // Leaves out children already marked destroyed, so a row that Fill has dropped is not
            // visited beside its replacement.
            if (!child->IsDestroyed()) {
                rows.push_back(child.get());
            }
        }
        v.Entities("rows", rows);
    }
}

void TableMarketManager::OnCreate() {
    sectorManager = Require<SectorManager>();
}

void TableMarketManager::OnActivate() {
    Fill();
}

void TableMarketManager::Fill() {
    engine::Scene& scene = GetScene();
    if (!activeContent) {
        return;
    }
    for (const auto& child : activeContent->Children()) {
        scene.Destroy(*child);
    }
    // The old rows are gone by now, so a missing manager or template leaves an empty table and an
    // unchanged chart.
    if (!sectorManager || !marketRowTemplate) {
        return;
    }
    for (engine::Entity* entity : sectorManager->sectors) {
        GO_Sector* s = entity ? entity->GetComponent<GO_Sector>() : nullptr;
        if (!s) {
            continue;
        }
        engine::Entity& row = scene.Instantiate(marketRowTemplate, activeContent);
        if (auto* r = row.GetComponentInChildren<TableMarketRow>(true)) {
            r->CreateRow(s->sectorName, s->growth, JoinTheories(s->stringTheories));
            r->SetMarketSize(s->marketSize);
        }
        if (chartSector.empty()) {
            chartSector = s->sectorName;
        }
    }
    // Redrawn even if the choice is the same, because growth and turnValue may have changed since.
    ShowSectorChart(chartSector);
}

void TableMarketManager::ShowSectorChart(const std::string& sectorName) {
    const GO_Sector* shown = nullptr;
    if (sectorManager) {
        for (engine::Entity* entity : sectorManager->sectors) {
            const GO_Sector* s = entity ? entity->GetComponent<GO_Sector>() : nullptr;
            if (s && s->sectorName == sectorName) {
                shown = s;
            }
        }
    }
    if (!shown) {
        return;
    }
    // Fill passes chartSector itself as sectorName, so this assignment can write through the
    // parameter; the lines below read from shown instead.
    chartSector = shown->sectorName;
    if (chartTitle) {
        chartTitle->text = shown->sectorName + " market";
    }
    if (sectorChart) {
        // Zero growth takes the second colour, as a rise does.
        const engine::Colour line = shown->growth < 0.0f ? engine::Colour::Rgb(178, 74, 60)
                                                         : engine::Colour::Rgb(34, 118, 115);
        sectorChart->series.clear();
        sectorChart->series.push_back({shown->sectorName, shown->turnValue, line});
    }
}

}  // namespace game
