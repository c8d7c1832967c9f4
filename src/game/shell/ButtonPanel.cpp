/*
 * Shows and hides one entity on request, hiding it at start; without a panel, nothing happens.
 */
#include "game/shell/ButtonPanel.h"

#include "engine/core/Entity.h"

namespace game {

void ButtonPanel::OnStart() {
    ClosePanel();
}

void ButtonPanel::OpenPanel() {
    if (panel) {
        panel->SetActive(true);
    }
}

void ButtonPanel::ClosePanel() {
    if (panel) {
        panel->SetActive(false);
    }
}

}  // namespace game
