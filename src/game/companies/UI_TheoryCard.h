#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Label;
class Image;
}  // namespace engine

namespace game {

class Theory;

// Shows the theory found among the card's children: who proposes it and what it says.
class UI_TheoryCard : public engine::Component {
public:
    // Designer values.
    engine::Label* associateNameText = nullptr;
    engine::Image* associateImage = nullptr;
    engine::Label* headingText = nullptr;
    engine::Label* descriptionText = nullptr;

    Theory* theory = nullptr;

protected:
    void OnStart() override;

private:
    engine::Routine Fill();
};

}  // namespace game
