#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Entity;
}

namespace game {

// The back of a card, on every card of the game and on each preview of the card-back chooser:
// of its designs it shows only the one the player chose ("CardIndex").
class ItemCardBack : public engine::Component {
public:
    std::string itemTitle;
    std::string itemDescription;
    // One entity per design, in the chooser's order; an empty place shows nothing.
    std::vector<engine::Entity*> cardBacks;
    int cardIndex = 0;

    void VisitFields(engine::FieldVisitor& v) override;
    // Shows the design at `index` and hides the others.
    void ShowDesign(int index);

protected:
    void OnActivate() override;
};

}  // namespace game
