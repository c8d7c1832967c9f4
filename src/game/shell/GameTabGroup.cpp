#include "game/shell/GameTabGroup.h"

#include "engine/core/Entity.h"
#include "engine/fields/FieldVisitor.h"
#include "game/shell/GameTabButton.h"

namespace game {

void GameTabGroup::VisitFields(engine::FieldVisitor& v) {
    v.Field("tabIndex", tabIndex);
    v.Field("selectedIndex", selectedIndex);
}

void GameTabGroup::OnStart() {
    selectedIndex = tabIndex;
    ShowOnly(tabIndex);
    selectedTab = ButtonAt(tabIndex);
    ResetTabs();
    if (selectedTab) {
        selectedTab->SetActiveLook();
    }
}

void GameTabGroup::Subscribe(GameTabButton& button) {
    for (GameTabButton* b : tabButtons) {
        if (b == &button) {
            return;
        }
    }
    tabButtons.push_back(&button);
}

GameTabButton* GameTabGroup::ButtonAt(int index) const {
    for (GameTabButton* b : tabButtons) {
        if (b->tabIndex == index) {
            return b;
        }
    }
    return nullptr;
}

void GameTabGroup::OnTabEnter(GameTabButton& button) {
    ResetTabs();
    if (&button != selectedTab) {
        button.SetActiveLook();
    }
}

void GameTabGroup::ResetTabs() {
    for (GameTabButton* b : tabButtons) {
        if (b != selectedTab) {
            b->SetInactiveLook();
        }
    }
}

void GameTabGroup::OnTabSelected(GameTabButton& button) {
    selectedTab = &button;
    ResetTabs();
    // A pointer has given the tab its active look on the way in; a key press or a tap on a
    // touch screen has not, and the chosen tab must never look unchosen.
    button.SetActiveLook();
    // The screen shown is the one at the button's place among its siblings.
    selectedIndex = static_cast<int>(button.GetEntity().SiblingIndex());
    ShowOnly(selectedIndex);
}

void GameTabGroup::ChangeTab(int index) {
    tabIndex = index;
    selectedIndex = index;
    ShowOnly(index);
}

void GameTabGroup::ShowOnly(int index) {
    for (std::size_t i = 0; i < objectsToSwap.size(); ++i) {
        if (objectsToSwap[i]) {
            objectsToSwap[i]->SetActive(static_cast<int>(i) == index);
        }
    }
}

}  // namespace game
