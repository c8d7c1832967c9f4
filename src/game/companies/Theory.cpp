/*
 * Holds one theory, its sector and the associate who proposes it. OnCreate finds the managers and
 * draws isTrue; AddTheory and AddAssociate then copy in the content, so both depend on OnCreate
 * having run. The sector is kept by name and looked up when asked for.
 */
#include "game/companies/Theory.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "game/companies/SectorManager.h"
#include "game/content/SO_InvestmentTheory.h"
#include "game/economy/Portfolio.h"

namespace game {

void Theory::VisitFields(engine::FieldVisitor& v) {
    v.Field("isTrue", isTrue);
    v.Field("effect", effect);
    v.Field("description", description);
    v.Field("sector", sector);
    v.Field("associateName", associateName);
    v.Field("associateLastname", associateLastname);
    v.Field("associateSprite", associateSprite);
}

void Theory::OnCreate() {
    portfolio = Require<Portfolio>();
    sectorManager = Require<SectorManager>();
    // Of the ten values 0 to 9, the five from 5 to 9 make the theory true.
    isTrue = GetScene().Random().RangeInclusive(0, 9) >= 5;
}

void Theory::AddTheory(const SO_InvestmentTheory* theory) {
    if (sectorManager) {
        sector = sectorManager->PickSector();
    }
    // A null record still replaces theoryRecord, but effect and description keep their earlier
    // values.
    theoryRecord = theory;
    if (theory) {
        effect = theory->Effect();
        description = theory->TheoryDescription();
    }
}

void Theory::AddAssociate(int gender) {
    if (!portfolio) {
        return;
    }
    if (gender == 1) {
        associateName = portfolio->assoName1;
        associateLastname = portfolio->assoSurname1;
        associateSprite = portfolio->assoImage1;
    } else if (gender == 2) {
        associateName = portfolio->assoName2;
        associateLastname = portfolio->assoSurname2;
        associateSprite = portfolio->assoImage2;
    }
}

void Theory::SelectTheory() {
    if (sectorManager) {
        GetEntity().SetParent(&sectorManager->GetEntity());
    }
}

// Resolved by name on each call, so no sector pointer has to be kept or restored.
GO_Sector* Theory::GetSector() {
    return sectorManager ? sectorManager->GetSector(sector) : nullptr;
}

}  // namespace game
