#include "scenes/maingame/MainGameScene.h"

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/minigames/IPOManager.h"
#include "game/progression/UI_FirmStatsCanvas.h"
#include "game/shell/GameTabButton.h"
#include "game/shell/GameTabGroup.h"
#include "scenes/common/MessageNotice.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/maingame/CompaniesBuilder.h"
#include "scenes/maingame/CoreBuilder.h"
#include "scenes/maingame/EconomyBuilder.h"
#include "scenes/maingame/EventsBuilder.h"

namespace scenes {

namespace {

using Kit = SceneKit;
using Style = SceneStyle;
using engine::Entity;
using engine::Scene;
using engine::Vec2;

constexpr int kTabCount = 3;
constexpr const char* kTabNames[kTabCount] = {"Dashboard", "Table", "Portfolio"};
constexpr const char* kTabIcons[kTabCount] = {"icon/tab/dashboard", "icon/tab/table",
                                              "icon/tab/portfolio"};
constexpr const char* kTabCaptions[kTabCount] = {"Markets", "Deals", "Firm"};

// The table in the world: wood, with a felt mat under the pitch slots.
void BuildTable(Scene& scene) {
    Entity& world = scene.CreateEntity("Table");
    auto& wood =
        Kit::Picture(scene, &world, "TableTop", {0.0f, 0.0f}, {19.2f, 10.8f}, "table/wood");
    wood.preserveAspect = false;
    wood.raycastTarget = false;
    auto& mat = Kit::Panel(
        scene, &world, "Mat", {CoreLayout::tableCentreX, CoreLayout::slotY},
        {CoreLayout::slotSpacing * CoreLayout::slotCount + 0.4f, CoreLayout::cardSize.y + 0.6f},
        Style::felt, 0.3f);
    mat.raycastTarget = false;
}

// A full screen of its own right of the navigation bar, shown by its tab; it hides the table
// and keeps the pointer off the cards while it is shown.
Entity& BuildScreen(Scene& scene, Entity& screens, const std::string& name, int sortOrder) {
    Entity& screen = Kit::Layer(scene, &screens, name, {}, {}, sortOrder);
    auto& backdrop = Kit::Panel(scene, &screen, name + "Backdrop", {1060.0f, 490.0f},
                                {1720.0f, 980.0f}, Style::tableDark, 0.0f);
    backdrop.raycastTarget = true;
    return screen;
}

void BuildPortfolioScreen(Scene& scene, Entity& screen, game::UI_FirmStatsCanvas* stats) {
    auto& panel = Kit::Panel(scene, &screen, "FirmPanel", {1060.0f, 500.0f}, {1400.0f, 820.0f},
                             Style::panel, Style::radius, true);
    Entity& body = panel.GetEntity();
    Kit::Text(scene, &body, "FirmTitle", {0.0f, 350.0f}, {1300.0f, 70.0f}, "The firm", 56.0f,
              Style::ink, true, engine::TextAlign::Centre);
    Kit::Text(scene, &body, "FirmHint", {0.0f, 290.0f}, {1300.0f, 44.0f},
              "Cash, value and turns sit along the top; the firm's growth is below.", 30.0f,
              Style::inkSoft, false, engine::TextAlign::Centre);
    BuildGrowthPicture(scene, body, {0.0f, -10.0f}, {520.0f, 520.0f});
    if (stats) {
        engine::Button& open =
            Kit::MakeButton(scene, &body, "OpenFirmStats", {0.0f, -340.0f}, {420.0f, 92.0f},
                            "Lifetime statistics", Style::button, 200);
        open.AddListener([stats] { stats->OpenPlayerStats(); });
    }
}

// The buttons are made before their group, so that each has registered with it by the time
// the group picks the tab to show.
std::vector<game::GameTabButton*> BuildNavigation(Scene& scene, Entity& ui) {
    std::vector<game::GameTabButton*> buttons;
    auto& bar =
        Kit::Panel(scene, &ui, "NavBar", {100.0f, 540.0f}, {200.0f, 1080.0f}, Style::navBar, 0.0f);
    Entity& nav = bar.GetEntity();
    auto& navCanvas = nav.AddComponent<engine::Canvas>();
    navCanvas.sortOrder = 35;
    Kit::Text(scene, &nav, "Logo", {0.0f, 470.0f}, {180.0f, 70.0f}, "CS", 48.0f, Style::gold, true,
              engine::TextAlign::Centre);
    // The buttons sit under one parent in the order of the screens they show.
    Entity& tabs = Kit::Node(scene, &nav, "Tabs", {0.0f, 90.0f});
    for (int i = 0; i < kTabCount; ++i) {
        const std::string name = std::string("Tab") + kTabNames[i];
        Entity& tab = Kit::Node(scene, &tabs, name, {0.0f, 230.0f - 230.0f * i}, {164.0f, 190.0f});
        auto& face = tab.AddComponent<engine::Image>();
        face.colour = Style::button;
        face.cornerRadius = Style::radius;
        auto& inactive = Kit::Panel(scene, &tab, name + "Inactive", {}, {164.0f, 190.0f},
                                    Style::panelDark, Style::radius);
        inactive.raycastTarget = false;
        Kit::Picture(scene, &tab, name + "Icon", {0.0f, 22.0f}, {96.0f, 96.0f}, kTabIcons[i])
            .raycastTarget = false;
        Kit::Text(scene, &tab, name + "Caption", {0.0f, -62.0f}, {160.0f, 40.0f}, kTabCaptions[i],
                  28.0f, Style::onDark, true, engine::TextAlign::Centre);
        tab.AddComponent<engine::Button>();
        auto& button = tab.AddComponent<game::GameTabButton>();
        button.tabIndex = i;
        button.backgroundGOInactive = &inactive.GetEntity();
        tab.AddComponent<engine::Focusable>().order = 1 + i;
        buttons.push_back(&button);
    }
    return buttons;
}

}  // namespace

void MainGameScene::Build(Scene& scene, const game::ContentLibrary& library) {
    // First, so that the keyboard scheme sees the keys before anything else does.
    scene.CreateEntity("Keyboard").AddComponent<engine::FocusNavigator>();
    Entity& cameraEntity = scene.CreateEntity("Main Camera");
    auto& camera = cameraEntity.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.4f;
    camera.background = Style::table;
    BuildTable(scene);

    Entity& managers = scene.CreateEntity("Managers");
    BuildCompanyPieces(scene, managers, library);

    Entity& ui = scene.CreateEntity("UICanvas");
    ui.AddComponent<engine::Canvas>();
    Entity& screens = Kit::Node(scene, &ui, "Screens", {0.0f, 0.0f});
    Entity& dashboard = BuildScreen(scene, screens, "DashboardScreen", 5);
    BuildMarketTable(scene, dashboard).localScale = {1.0f, 0.96f};
    Entity& table = Kit::Node(scene, &screens, "TableScreen", {0.0f, 0.0f});
    Entity& portfolioScreen = BuildScreen(scene, screens, "PortfolioScreen", 5);

    BuildCorePieces(scene, ui, library);
    const EconomyPieces economy = BuildEconomyPieces(scene, managers, ui, library);
    BuildPortfolioScreen(scene, portfolioScreen, economy.statsPanel);
    const EventsPieces events = BuildEventsPieces(scene);
    if (events.ipoManager) {
        events.ipoManager->UICanvas = &ui;
        events.ipoManager->gameScreens = {&table};
    }

    const std::vector<game::GameTabButton*> buttons = BuildNavigation(scene, ui);
    auto& group = scene.CreateEntity("GameTabGroup").AddComponent<game::GameTabGroup>();
    group.objectsToSwap = {&dashboard, &table, &portfolioScreen};
    for (game::GameTabButton* button : buttons) {
        button->tabGroup = &group;
    }
    MessageNotice::Build(scene, ui);
}

}  // namespace scenes
