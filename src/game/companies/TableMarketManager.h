#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace game {

class SectorManager;

// The market table of the dashboard: one row per sector, rebuilt every time it is shown.
class TableMarketManager : public engine::Component {
public:
    // Designer values: the row factory (its root carries a TableMarketRow) and the list area.
    engine::Template marketRowTemplate;
    engine::Entity* activeContent = nullptr;

    SectorManager* sectorManager = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void Fill();

protected:
    void OnActivate() override;
};

}  // namespace game
