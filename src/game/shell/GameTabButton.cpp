#include "game/shell/GameTabButton.h"

#include "engine/core/Entity.h"
#include "engine/fields/FieldVisitor.h"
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
        tabGroup->Subscribe(*this);
    }
}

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
    isHeld_ = false;
    if (tabGroup) {
        tabGroup->ResetTabs();
    }
}

void GameTabButton::OnPointerDown() { isHeld_ = true; }

void GameTabButton::OnPointerUp() {
    const bool wasHeld = isHeld_;
    isHeld_ = false;
    if (wasHeld && tabGroup) {
        tabGroup->OnTabSelected(*this);
    }
}

}  // namespace game
