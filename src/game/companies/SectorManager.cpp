#include "game/companies/SectorManager.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "engine/stores/SaveStore.h"
#include "game/companies/GO_Sector.h"

namespace game {

namespace {

GO_Sector* SectorOf(engine::Entity* entity) {
    return entity ? entity->GetComponent<GO_Sector>() : nullptr;
}

}  // namespace

void SectorManager::VisitFields(engine::FieldVisitor& v) {
    v.Entities("sectors", sectors);
    v.Entities("theories", theories);
    std::string pick = sectorPick ? sectorPick->sectorName : std::string();
    if (!v.IsReading()) {
        v.Field("sectorPick", pick);
    }
    v.Field("isLoaded", isLoaded);
}

void SectorManager::OnStart() {
    isLoaded = true;
}

void SectorManager::OnAppPause(bool paused) {
    (void)paused;
    SaveAll();
}

void SectorManager::OnAppQuit() {
    SaveAll();
}

void SectorManager::ProgressTurn() {
    for (engine::Entity* entity : sectors) {
        if (GO_Sector* s = SectorOf(entity)) {
            s->ProgressTurn();
        }
    }
}

GO_Sector* SectorManager::GetSector(const std::string& sectorName) {
    for (engine::Entity* entity : sectors) {
        GO_Sector* s = SectorOf(entity);
        if (s && entity->Name() == sectorName) {
            sectorPick = s;
        }
    }
    return sectorPick;
}

std::string SectorManager::PickSector() {
    if (sectors.empty()) {
        return "";
    }
    GO_Sector* s = SectorOf(sectors[GetScene().Random().Index(sectors.size())]);
    return s ? s->sectorName : std::string();
}

void SectorManager::BoomSector(const std::string& sectorName) {
    for (engine::Entity* entity : sectors) {
        GO_Sector* s = SectorOf(entity);
        if (s && entity->Name() == sectorName) {
            sectorPick = s;
            s->Boom();
        }
    }
}

void SectorManager::BustSector(const std::string& sectorName) {
    for (engine::Entity* entity : sectors) {
        GO_Sector* s = SectorOf(entity);
        if (s && entity->Name() == sectorName) {
            sectorPick = s;
            s->Bust();
        }
    }
}

void SectorManager::SaveAll() {
    if (!isLoaded) {
        return;
    }
    engine::SaveStore& saves = GetScene().Saves();
    saves.SaveEntities("Theories", theories);
    saves.SaveEntities("Sectors", sectors);
}

}  // namespace game
