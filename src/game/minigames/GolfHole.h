#pragma once

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

class GolfMiniGame;

// One hole of the golf course, on its trigger area (tagged "GolfHole"): a ball that comes to
// rest in it scores its multiplier, printed on its flag.
class GolfHole : public engine::Component {
public:
    static constexpr const char* tag = "GolfHole";

    float multiplier = 1.0f;
    engine::Label* flagScore = nullptr;
    GolfMiniGame* game = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;
    void HoleScored();

protected:
    void OnCreate() override;
    void OnActivate() override;
};

}  // namespace game
