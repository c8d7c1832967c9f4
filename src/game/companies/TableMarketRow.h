#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

class GO_Sector;
class SectorManager;

// One sector's line in the market table: name, market size, growth and theories.
class TableMarketRow : public engine::Component {
public:
    // Designer values.
    engine::Label* sectorNameText = nullptr;
    engine::Label* growth = nullptr;
    engine::Label* theory = nullptr;
    engine::Label* marketSizeText = nullptr;

    std::string sectorName;
    GO_Sector* pickedSector = nullptr;
    // Looked up on creation.
    SectorManager* sectorManager = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void CreateRow(const std::string& Sector, float Growth, const std::string& Theory);
    // Shows the market size of the sector in the money format of market sizes.
    void SetMarketSize(float marketSize);
    // Bound to the row's button: looks the row's sector up and keeps it.
    void RemoveTheory();

    // The growth as the table writes it: the whole percent with its sign ("+25%", "-10%").
    static std::string GrowthText(float Growth);

protected:
    void OnCreate() override;
};

}  // namespace game
