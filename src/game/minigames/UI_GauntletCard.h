#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

// The face of a gauntlet card: a title and the dilemma.
class UI_GauntletCard : public engine::Component {
public:
    // Designer values.
    engine::Label* titleText = nullptr;
    engine::Label* mainText = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void SetCard(const std::string& title, const std::string& body);
};

}  // namespace game
