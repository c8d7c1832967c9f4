#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Entity;
}

namespace game {

class GameTabButton;

// The row of tabs that switches the main game's three screens (dashboard, main table,
// portfolio): exactly one screen is shown at a time.
class GameTabGroup : public engine::Component {
public:
    // The main table's tab, where the mini-games hand the player back.
    static constexpr int mainGameTab = 1;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    // The screens, in tab order; the buttons sit under one parent in the same order.
    std::vector<engine::Entity*> objectsToSwap;
    std::vector<GameTabButton*> tabButtons;
    int tabIndex = 1;
    GameTabButton* selectedTab = nullptr;
    int selectedIndex = 1;

    void Subscribe(GameTabButton& button);
    void OnTabEnter(GameTabButton& button);
    void ResetTabs();
    void OnTabSelected(GameTabButton& button);
    void ChangeTab(int index);
    // The registered button whose tabIndex is index, or nullptr.
    GameTabButton* ButtonAt(int index) const;

protected:
    void OnStart() override;

private:
    void ShowOnly(int index);
};

}  // namespace game
