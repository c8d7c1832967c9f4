#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Entity;
class Image;
class Label;
}  // namespace engine

namespace game {

class Portfolio;
class Startup;

// The face of a dealt pitch card: the company's name, stage, founders, summary, sector and the
// size of its round. A pitch offered again after a rejection wears the face of its own colour,
// and a pitch whose smallest stake costs more than the firm's cash is stamped "out of reach".
class UICompanyCard : public engine::Component {
public:
    bool isReoffered = false;
    bool isOutOfReach = false;
    // Designer values: the card's face picture, the face of a re-offered pitch, and the stamp.
    engine::Image* face = nullptr;
    std::string reofferedFace;
    engine::Entity* outOfReach = nullptr;
    // Looked up on creation; without a firm (the showcase) nothing is out of reach.
    Portfolio* portfolio = nullptr;

    engine::Label* companyName = nullptr;
    engine::Label* companyStage = nullptr;
    engine::Label* ceoFirstName = nullptr;
    engine::Label* cooFirstName = nullptr;
    engine::Label* ctoFirstName = nullptr;
    engine::Label* companySummary = nullptr;
    engine::Label* investmentCost = nullptr;
    engine::Label* marketSector = nullptr;
    engine::Image* ceoSpriteR = nullptr;
    engine::Image* cooSpriteR = nullptr;
    engine::Image* ctoSpriteR = nullptr;
    float cost = 0.0f;

    void VisitFields(engine::FieldVisitor& v) override;

    // Fills the labels from the card's company; the card's start routine runs it once the deal
    // has set the company up.
    void FillLabels();
    // Shows the face of a pitch offered again; called by the deal.
    void MarkReoffered();
    // The smallest stake the slider sells against the firm's cash, as it stands now.
    void RefreshReach();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Routine FillAfterDeal();

    Startup* startup_ = nullptr;
};

}  // namespace game
