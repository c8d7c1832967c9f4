/*
 * Links one tab's pointer and click events to its group, which decides the looks and the screen
 * shown. The button only applies the look it is told to, and without a group its events do
 * nothing.
 */
#include "game/shell/GameTabButton.h"

#include "engine/core/Entity.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/shell/GameTabGroup.h"

namespace game {

void GameTabButton::VisitFields(engine::FieldVisitor& v) {
    v.Field("tabIndex", tabIndex);
    v.Field("hasActiveLook", hasActiveLook_);
}

void GameTabButton::OnStart() {
    background = GetEntity().GetComponent<engine::Image>();
    if (tabGroup) {
        // Subscribing twice is harmless, as the group skips a button it already holds.
        tabGroup->Subscribe(*this);
    }
    if (auto* button = GetEntity().GetComponent<engine::Button>()) {
        button->AddListener([this] {
            if (tabGroup) {
                tabGroup->OnTabSelected(*this);
            }
        });
    }
}

// A sprite swap takes precedence; the overlay entity is touched only when there is no image or no
// sprite name.
void GameTabButton::SetActiveLook() {
    hasActiveLook_ = true;
    if (background && !backgroundActive.empty()) {
        background->sprite = backgroundActive;
    } else if (backgroundGOInactive) {
        backgroundGOInactive->SetActive(false);
    }
}

void GameTabButton::SetInactiveLook() {
    hasActiveLook_ = false;
    if (background && !backgroundInactive.empty()) {
        background->sprite = backgroundInactive;
    } else if (backgroundGOInactive) {
        backgroundGOInactive->SetActive(true);
    }
}

void GameTabButton::TabSwitch() {
    if (tabGroup) {
        tabGroup->ChangeTab(tabIndex);
    }
}

void GameTabButton::OnPointerEnter() {
    if (tabGroup) {
        tabGroup->OnTabEnter(*this);
    }
}

void GameTabButton::OnPointerExit() {
    if (tabGroup) {
        // The group leaves its selected tab out of the reset, so the chosen one keeps its active
        // look.
        tabGroup->ResetTabs();
    }
}

}  // namespace game
