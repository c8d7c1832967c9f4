#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

namespace game {

class Portfolio;

// A picture of a plant that grows with the firm's return on its starting cash, set once when
// its screen first starts.
class ROISlider : public engine::Component {
public:
    engine::Image* image = nullptr;
    // Sprite names of the four growth stages, set with the scene.
    std::array<std::string, 4> plantGrowth;
    int successIndex = 0;
    Portfolio* portfolio = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    // The growth stage of a return r in percent: 0 up to 0, 1 up to 300, 2 up to 1,000, else 3.
    static int SuccessIndexFor(float returnPercent);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine ShowGrowth();
};

}  // namespace game
