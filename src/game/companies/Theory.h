#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class Portfolio;
class SectorManager;
class GO_Sector;
class SO_InvestmentTheory;

// A statement about a sector, true or false from the moment it is made, proposed by one of the
// firm's two associates.
class Theory : public engine::Component {
public:
    bool isTrue = false;
    int effect = 0;
    std::string description;
    std::string sector;
    std::string associateName;
    std::string associateLastname;
    std::string associateSprite;

    Portfolio* portfolio = nullptr;
    SectorManager* sectorManager = nullptr;
    const SO_InvestmentTheory* theoryRecord = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void AddTheory(const SO_InvestmentTheory* theory);
    // 1: the firm's first associate, 2: the second; anything else changes nothing.
    void AddAssociate(int gender);
    // Hands the theory entity to the sector manager.
    void SelectTheory();
    GO_Sector* GetSector();

protected:
    void OnCreate() override;
};

}  // namespace game
