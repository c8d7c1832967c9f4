#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Entity;
class Label;
}  // namespace engine

namespace game {

// The card-back chooser: one preview per design, of which the chosen one is shown with its
// title and description. Each step to the next design is stored at once ("CardIndex"), and
// every card of the game follows it.
class MenuCardBack : public engine::Component {
public:
    // Each preview carries an ItemCardBack with its texts.
    std::vector<engine::Entity*> menuItems;
    int cardIndex = 0;
    engine::Label* titleText = nullptr;
    engine::Label* mainText = nullptr;
    engine::Animator* anim = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

    void IncreaseIndex();

protected:
    void OnStart() override;

private:
    void ShowCurrent();
};

}  // namespace game
