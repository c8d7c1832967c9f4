#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class Startup;

// The face of a dealt pitch card: the company's name, stage, founders, summary, sector and the
// size of its round.
class UICompanyCard : public engine::Component {
public:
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

protected:
    void OnStart() override;

private:
    engine::Routine FillAfterDeal();

    Startup* startup_ = nullptr;
};

}  // namespace game
