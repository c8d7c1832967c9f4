#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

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
    // A card dealt face down turns its face up this long after it comes into play, through the
    // trigger faceUpTrigger on its Animator; 0 leaves the card as it is (the chooser's previews).
    float faceDownSeconds = 0.0f;
    // For a card that does not flip over: the back's designs, hidden when the face comes up.
    engine::Entity* cover = nullptr;
    static constexpr const char* faceUpTrigger = "ShowFace";

    void VisitFields(engine::FieldVisitor& v) override;
    // Shows the design at `index` and hides the others.
    void ShowDesign(int index);

protected:
    void OnActivate() override;

private:
    engine::Routine TurnFaceUp();
};

}  // namespace game
