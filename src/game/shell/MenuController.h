#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Entity;
}  // namespace engine

namespace game {

class LevelLoader;

// The title menu's tab switcher: a row of panels of which one is shown, and the animated title.
// Panel 4 is the play panel: with no saved game to resume, choosing it starts the game at once;
// with one, it opens on the resume card.
class MenuController : public engine::Component {
public:
    static constexpr int playPanel = 4;
    static constexpr const char* openPanelTrigger = "OpenPanel";

    std::vector<engine::Entity*> menuItems;
    int menuIndex = 0;
    engine::Animator* titleAnim = nullptr;
    // The strip of buttons, when the menu has one that opens and closes.
    engine::Animator* anim = nullptr;
    bool isOpen = false;
    bool mainMenuLoading = false;
    // Hidden when the play panel opens on a saved game.
    engine::Entity* uiButton = nullptr;
    bool mainMenu = false;
    engine::Entity* cardMenuButton = nullptr;
    bool isLoaded = false;
    LevelLoader* levelLoader = nullptr;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    void ChangeTab(int Index);
    void OpenButtons();

protected:
    void OnActivate() override;
    void OnStart() override;

private:
    void Show(int index, bool show);
};

}  // namespace game
