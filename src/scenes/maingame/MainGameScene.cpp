/*
 * Assembles the main game's scene: the camera and the table in the world, the managers, the screen
 * canvas with its three tabbed screens, and the links between them. Build calls the other builders
 * in the order their results are needed, passing what one returns to a later one or wiring it up
 * near the end. The tab buttons and the group's list of screens share one order, by which a tab's
 * index stands for its screen. The links set here are plain pointers to entities and components of
 * the scene.
 */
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
#include "game/core/GameLogic.h"
#include "game/minigames/BoardGame.h"
#include "game/minigames/HoopShoot.h"
#include "game/minigames/IPOManager.h"
#include "game/persistence/SaveFormat.h"
#include "game/progression/UI_FirmStatsCanvas.h"
#include "game/shell/GameTabButton.h"
#include "game/shell/GameTabGroup.h"
#include "scenes/common/MessageNotice.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/common/ShellPieces.h"
#include "scenes/maingame/CompaniesBuilder.h"
#include "scenes/maingame/CoreBuilder.h"
#include "scenes/maingame/DashboardBuilder.h"
#include "scenes/maingame/EconomyBuilder.h"
#include "scenes/maingame/EventsBuilder.h"
#include "scenes/maingame/GolfBuilder.h"
#include "scenes/maingame/MainGameLayout.h"
#include "scenes/maingame/PortfolioBuilder.h"
#include "scenes/maingame/StoryEventsBuilder.h"

namespace scenes {

namespace {

using Style = SceneStyle;
using Layout = MainGameLayout;
using engine::Entity;
using engine::Scene;
using engine::Vec2;

// A fourth tab needs an entry in each of the arrays below and in the group's objectsToSwap in
// Build, all at the same index; an entry left out of an array would be a null pointer.
constexpr int kTabCount = 3;
constexpr const char* kTabNames[kTabCount] = {"Dashboard", "Table", "Portfolio"};
constexpr const char* kTabIcons[kTabCount] = {"icon/tab/dashboard", "icon/tab/table",
                                              "icon/tab/portfolio"};
// These are the words on the bar; kTabNames go into the entity names, so the tab named "Table"
// reads "Deals".
constexpr const char* kTabCaptions[kTabCount] = {"Dashboard", "Deals", "Firm"};

// The navigation bar, from its centre: the logo at the top, then one tab per screen.
struct NavBar {
    static constexpr Box logo{{0.0f, 472.0f}, {104.0f, 104.0f}};
    static constexpr Vec2 tabsCentre{0.0f, 90.0f};
    static constexpr float tabStep = 230.0f;
    static constexpr Vec2 tabSize{164.0f, 190.0f};
    static constexpr Box icon{{0.0f, 22.0f}, {96.0f, 96.0f}};
    static constexpr Box caption{{0.0f, -62.0f}, {160.0f, 40.0f}};
    static constexpr TextStyle captionText = Style::caption.In(Style::onDark).Bold();
};

// The table in the world: wood, with a felt mat under the pitch slots.
void BuildTable(Scene& scene) {
    const SceneKit kit(scene);
    Entity& world = scene.CreateEntity("Table");
    kit.Picture(&world, {.name = "TableTop",
                         .box = {{}, ScreenLayout::worldSize},
                         .sprite = "table/wood",
                         .keepsAspect = false});
    // A full slot step is counted for each card, 4 x 3.75 = 15, so half of the 0.55 gap between
    // cards is left outside the end ones; with the margin the mat is 15.4 by 5.22 units.
    const Vec2 slots{CoreLayout::slotSpacing * CoreLayout::slotCount, CoreLayout::cardSize.y};
    kit.Panel(&world, {.name = "Mat",
                       .box = {{CoreLayout::tableCentreX, CoreLayout::slotY},
                               slots + CoreLayout::matMargin},
                       .style = Style::Flat(Style::felt).Rounded(CoreLayout::matRadius)});
}

// A full screen of its own right of the navigation bar, shown by its tab; it hides the table
// and keeps the pointer off the cards while it is shown.
Entity& BuildScreen(Scene& scene, Entity& screens, const std::string& name) {
    const SceneKit kit(scene);
    Entity& screen = kit.Layer(&screens, {.name = name, .sortOrder = Layout::screensLayer});
    kit.Panel(&screen, {.name = name + "Backdrop",
                        .box = ScreenLayout::belowTopRow,
                        .style = Style::Flat(Style::tableDark),
                        .catchesPointer = true});
    return screen;
}

// The buttons are made before their group, so that each has registered with it by the time
// the group picks the tab to show.
std::vector<game::GameTabButton*> BuildNavigation(Scene& scene, Entity& ui) {
    const SceneKit kit(scene);
    std::vector<game::GameTabButton*> buttons;
    Entity& nav = kit.Layer(&ui, {.name = "NavBar",
                                  .box = ScreenLayout::navBar,
                                  .sortOrder = Layout::navBarLayer,
                                  .back = Style::Flat(Style::navBar),
                                  .catchesPointer = true});
    kit.Picture(&nav, {.name = "Logo", .box = NavBar::logo, .sprite = "ui/logo"});
    // The buttons sit under one parent in the order of the screens they show.
    Entity& tabs = kit.Node(&nav, {.name = "Tabs", .box = {NavBar::tabsCentre, {}}});
    for (int i = 0; i < kTabCount; ++i) {
        const std::string name = std::string("Tab") + kTabNames[i];
        // The first tab is 230 above the centre, the second on it and the third 230 below; at 190
        // high they leave 40 between them. The 1 is the middle index of three tabs.
        const float y = NavBar::tabStep * static_cast<float>(1 - i);
        Entity& tab = kit.Node(&tabs, {.name = name, .box = {{0.0f, y}, NavBar::tabSize}});
        auto& face = tab.AddComponent<engine::Image>();
        face.colour = Style::button;
        face.cornerRadius = Style::radius;
        // As large as the button's face, so it covers the face's colour while it is shown; the tab
        // button is given its entity below.
        auto& inactive = kit.Panel(
            &tab, {.name = name + "Inactive", .box = {{}, NavBar::tabSize}, .style = Style::sheet});
        kit.Picture(&tab, {.name = name + "Icon", .box = NavBar::icon, .sprite = kTabIcons[i]});
        kit.Text(&tab, {.name = name + "Caption",
                        .box = NavBar::caption,
                        .text = kTabCaptions[i],
                        .style = NavBar::captionText});
        tab.AddComponent<engine::Button>();
        auto& button = tab.AddComponent<game::GameTabButton>();
        button.tabIndex = i;
        button.backgroundGOInactive = &inactive.GetEntity();
        tab.AddComponent<engine::Focusable>().order = 1 + i;
        // The buttons leave here without a tabGroup; Build sets it once the group exists.
        buttons.push_back(&button);
    }
    return buttons;
}

}  // namespace

void MainGameScene::Build(Scene& scene, const game::ContentLibrary& library) {
    // Before any manager reads its keys.
    game::SaveFormat::Upgrade(scene.Saves());
    // First, so that the keyboard scheme sees the keys before anything else does.
    scene.CreateEntity("Keyboard").AddComponent<engine::FocusNavigator>();
    ShellPieces::EnsureMusicPlayer(scene);
    ShellPieces::BuildLevelLoader(
        scene, {.confirmScene = "Menu",
                .confirmQuestion = "Leave for the title menu? The firm is saved as it stands."});
    Entity& cameraEntity = scene.CreateEntity("Main Camera");
    auto& camera = cameraEntity.AddComponent<engine::Camera>();
    // Orthographic size is half the height in view, so 10.8 units of world give 5.4.
    camera.orthographicSize = ScreenLayout::worldSize.y * 0.5f;
    camera.background = Style::table;
    BuildTable(scene);

    Entity& managers = scene.CreateEntity("Managers");
    BuildCompanyPieces(scene, managers, library);

    Entity& ui = scene.CreateEntity("UICanvas");
    ui.AddComponent<engine::Canvas>();
    const SceneKit kit(scene);
    Entity& screens = kit.Node(&ui, {.name = "Screens"});
    Entity& dashboard = BuildScreen(scene, screens, "DashboardScreen");
    // Made first, because BuildDashboard takes the market table as an argument.
    Entity& marketTable = BuildMarketTable(scene, dashboard);
    BuildDashboard(scene, dashboard, marketTable);
    // A bare node without the backdrop of the other two screens, so the table in the world stays
    // in sight and its cards within the pointer's reach while this tab is on.
    Entity& table = kit.Node(&screens, {.name = "TableScreen"});
    Entity& portfolioScreen = BuildScreen(scene, screens, "PortfolioScreen");

    // The order follows the arguments: the story events need the game logic, and the portfolio
    // needs the power-ups and the statistics panel. The pointers core.gameLogic and
    // economy.powerUps are dereferenced without a test, so their builders must return them set.
    const CorePieces core = BuildCorePieces(scene, ui, library);
    BuildStoryEventsPieces(scene, *core.gameLogic, ui, library);
    const EconomyPieces economy = BuildEconomyPieces(scene, managers, ui, library);
    const PortfolioPieces portfolio = BuildPortfolioPieces(
        scene, portfolioScreen, ui, *economy.powerUps, economy.statsPanel, library);
    const EventsPieces events = BuildEventsPieces(scene);
    Entity& golf = BuildGolfCourse(scene);
    // The IPO manager may be null here; the golf course then just stays inactive, as it was built.
    if (events.ipoManager) {
        events.ipoManager->UICanvas = &ui;
        events.ipoManager->gameScreens = {&table};
        // The flotation games, drawn between at random.
        events.ipoManager->miniGames = {events.hoopShoot ? &events.hoopShoot->GetEntity() : nullptr,
                                        &golf};
    }

    // Has to run before the lookup below, which finds the bar by the name BuildNavigation gave it.
    const std::vector<game::GameTabButton*> buttons = BuildNavigation(scene, ui);
    // The gauntlet takes the table over: the tabs and the dealt cards go while it runs.
    portfolio.boardGame->uiTabs = ui.FindChild("NavBar");
    portfolio.boardGame->mainGameDealPos = core.gameLogic->dealPos;
    auto& group = scene.CreateEntity("GameTabGroup").AddComponent<game::GameTabGroup>();
    // Same order as kTabNames, since each button's tabIndex counts along this list.
    group.objectsToSwap = {&dashboard, &table, &portfolioScreen};
    for (game::GameTabButton* button : buttons) {
        button->tabGroup = &group;
    }
    MessageNotice::Build(scene, ui);
}

}  // namespace scenes
