#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// One market sector. Its size in £ billions wanders multiplicatively every turn, is lifted off
// the floor of 1, and is pulled back around 300 when it grows past it.
class GO_Sector : public engine::Component {
public:
    static constexpr float marketFloor = 1.0f;
    static constexpr float marketCap = 300.0f;
    static constexpr int warmUpSteps = 5;

    std::vector<engine::Entity*> attachedTheories;
    std::vector<std::string> stringTheories;
    std::string sectorName;
    float growth = 0.0f;  // fraction, designer-set
    int turns = 0;
    float marketSize = 0.0f;  // £ billions
    std::vector<float> turnValue;

    void VisitFields(engine::FieldVisitor& v) override;

    void ProgressTurn();
    // Doubles the market, capped at 300.
    void Boom();
    // Halves the market, floored at 1.
    void Bust();

protected:
    void OnStart() override;
};

}  // namespace game
