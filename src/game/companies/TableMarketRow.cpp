/*
 * Writes one sector's values into the labels of a table row, skipping labels that are not set.
 * CreateRow stores the sector's name as well as showing it, and RemoveTheory later uses that
 * stored name to find the sector through sectorManager.
 */
#include "game/companies/TableMarketRow.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Label.h"
#include "game/companies/SectorManager.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"

namespace game {

void TableMarketRow::VisitFields(engine::FieldVisitor& v) {
    v.Field("sectorName", sectorName);
    // The label texts are only handed out, never read back; sectorName is the one value that can
    // be restored here.
    if (!v.IsReading()) {
        std::string growthText = growth ? growth->text : std::string();
        std::string theoryText = theory ? theory->text : std::string();
        std::string sizeText = marketSizeText ? marketSizeText->text : std::string();
        v.Field("growth", growthText);
        v.Field("theory", theoryText);
        v.Field("marketSize", sizeText);
    }
}

std::string TableMarketRow::GrowthText(float Growth) {
    // Rounding comes before the sign test, so 0.004 becomes 0 and gets no plus, while 0.254 gives
    // "+25%". Infinite or NaN growth counts as 0.
    const double percent =
        std::isfinite(Growth) ? std::nearbyint(static_cast<double>(Growth) * 100.0) : 0.0;
    // The sign carries the direction for players who cannot tell the row colours apart.
    return (percent > 0.0 ? "+" : "") + NumberFormat::Format(percent, 0) + "%";
}

void TableMarketRow::CreateRow(const std::string& Sector, float Growth, const std::string& Theory) {
    sectorName = Sector;
    if (sectorNameText) {
        sectorNameText->text = Sector;
    }
    if (growth) {
        growth->text = GrowthText(Growth);
    }
    if (theory) {
        theory->text = Theory;
    }
}

void TableMarketRow::SetMarketSize(float marketSize) {
    if (marketSizeText) {
        marketSizeText->text = MoneyDisplay::MarketSize(marketSize, "Bn");
    }
}

void TableMarketRow::OnCreate() {
    sectorManager = Require<SectorManager>();
}

void TableMarketRow::RemoveTheory() {
    if (sectorManager != nullptr) {
        pickedSector = sectorManager->GetSector(sectorName);
    }
}

}  // namespace game
