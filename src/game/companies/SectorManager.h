#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class GO_Sector;
class SaveArchive;

// Holds the market sectors (child entities named after their sector, each with a GO_Sector) and
// steps their markets once a turn; global events boom or crash them by name.
class SectorManager : public engine::Component {
public:
    // Designer order; each entity carries a GO_Sector.
    std::vector<engine::Entity*> sectors;
    std::vector<engine::Entity*> theories;
    // The sector of the last successful lookup, boom or crash; null before the first.
    GO_Sector* sectorPick = nullptr;
    bool isLoaded = false;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void ProgressTurn();
    // Exact, case-sensitive name; the last match wins, and no match keeps the previous pick.
    GO_Sector* GetSector(const std::string& sectorName);
    // "" when there are no sectors.
    std::string PickSector();
    void BoomSector(const std::string& sectorName);
    void BustSector(const std::string& sectorName);
    void SaveAll();
    // The theories and the sectors, written for the record: every start begins from the
    // designed markets, so they are never read back.
    void Persist(SaveArchive& a);

protected:
    void OnStart() override;
    // Writes its share of the save (pausing and quitting write a checkpoint too).
    void OnCheckpoint() override;
};

}  // namespace game
