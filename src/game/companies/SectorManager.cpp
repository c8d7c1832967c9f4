/*
 * Keeps the market sectors, passes each turn on to them and lets other code find, boom or bust one
 * by name. Lookups leave their match in sectorPick, which GetSector returns even when nothing
 * matched. Saving and the field display share one routine, Persist, so both list the same
 * entities.
 */
#include "game/companies/SectorManager.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "game/companies/GO_Sector.h"
#include "game/persistence/SaveArchive.h"

namespace game {

namespace {

// Null for an empty slot or an entity without a GO_Sector; the loops skip both.
GO_Sector* SectorOf(engine::Entity* entity) {
    return entity ? entity->GetComponent<GO_Sector>() : nullptr;
}

}  // namespace

void SectorManager::VisitFields(engine::FieldVisitor& v) {
    SaveArchive shown = SaveArchive::Showing(v);
    Persist(shown);
    std::string pick = sectorPick ? sectorPick->sectorName : std::string();
    // The pick is shown by name only and is not restored when fields are read.
    if (!v.IsReading()) {
        v.Field("sectorPick", pick);
    }
    v.Field("isLoaded", isLoaded);
}

void SectorManager::OnStart() {
    isLoaded = true;
}

void SectorManager::OnCheckpoint() {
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
    // This returns the component's sectorName, while the lookups compare the entity's name, so the
    // two must agree for a picked sector to be found again.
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
    // A checkpoint that arrives before OnStart writes nothing.
    if (!isLoaded) {
        return;
    }
    SaveArchive saving = SaveArchive::Saving(GetScene().Saves());
    Persist(saving);
}

void SectorManager::Persist(SaveArchive& a) {
    a.Entities(keys::Theories, "theories", theories);
    a.Entities(keys::Sectors, "sectors", sectors);
}

}  // namespace game
