/*
 * Switches panels by menuIndex. OnStart shows or hides each panel to match it; ChangeTab hides the
 * old panel, moves the index and opens the new one. On the play panel with no game to resume, it
 * may instead prepare a new game and ask the LevelLoader for the game scene.
 */
#include "game/shell/MenuController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "game/persistence/NewGame.h"
#include "game/persistence/SavedGame.h"
#include "game/shell/LevelLoader.h"

namespace game {

void MenuController::VisitFields(engine::FieldVisitor& v) {
    v.Field("menuIndex", menuIndex);
    v.Field("isOpen", isOpen);
    v.Field("mainMenuLoading", mainMenuLoading);
    v.Field("mainMenu", mainMenu);
    v.Field("isLoaded", isLoaded);
    if (v.IsDump()) {
        std::vector<std::string> shown;
        for (engine::Entity* item : menuItems) {
            if (item && item->IsActiveSelf()) {
                shown.push_back(item->Name());
            }
        }
        v.Field("panelsShown", shown);
    }
}

void MenuController::OnActivate() {
    if (mainMenu && cardMenuButton) {
        cardMenuButton->SetActive(true);
    }
}

void MenuController::OnStart() {
    for (int i = 0; i < static_cast<int>(menuItems.size()); ++i) {
        Show(i, i == menuIndex);
    }
    // isLoaded is a visited field, so a controller that starts with it already true does not play
    // the title again.
    if (!isLoaded && titleAnim) {
        titleAnim->Play("MainTitle");
    }
    isLoaded = true;
    levelLoader = Require<LevelLoader>();
}

void MenuController::Show(int index, bool show) {
    if (index < 0 || index >= static_cast<int>(menuItems.size())) {
        return;
    }
    if (engine::Entity* item = menuItems[static_cast<std::size_t>(index)]) {
        item->SetActive(show);
    }
}

void MenuController::ChangeTab(int Index) {
    // Has to come before menuIndex changes, or the old panel would stay on screen. Choosing the
    // current tab hides it and shows it again.
    Show(menuIndex, false);
    menuIndex = Index;
    auto open = [this](int index) {
        Show(index, true);
        const auto at = static_cast<std::size_t>(index);
        // Show ignores a bad index by itself, but the lookup here indexes the list directly and
        // needs its own check.
        if (index >= 0 && at < menuItems.size() && menuItems[at]) {
            if (auto* panelAnim = menuItems[at]->GetComponent<engine::Animator>()) {
                panelAnim->SetTrigger(openPanelTrigger);
            }
        }
    };
    // Panel 4 is special only while mainMenuLoading is set; otherwise it opens like the others.
    if (Index != playPanel || !mainMenuLoading) {
        open(Index);
        if (Index == 0 && titleAnim) {
            titleAnim->Play("MainTitleIdle");
        }
    } else if (SavedGame::IsNewGame(GetScene().Saves(), true)) {
        // Nothing to resume: the game starts at once. It is a new firm, so it is counted.
        NewGame::Begin(GetScene().Saves());
        NewGame::Reseed(GetScene().GetRuntime());
        if (levelLoader) {
            levelLoader->LoadScene(LevelLoader::gameScene);
        }
    } else {
        if (uiButton) {
            uiButton->SetActive(false);
        }
        open(Index);
    }
    // A tab change also toggles the strip, so choosing a tab while it is open closes it.
    if (anim) {
        OpenButtons();
    }
}

void MenuController::OpenButtons() {
    if (!anim) {
        return;
    }
    anim->SetTrigger(isOpen ? "ButtonsClose" : "ButtonsOpen");
    isOpen = !isOpen;
}

}  // namespace game
