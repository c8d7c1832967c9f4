/*
 * Builds the first screen a player can act on: a sheet over the table with the logo, the title, a
 * line of introduction and a single button. The button is joined to a level loader, which decides
 * where to go when it is pressed. Setting the keyboard focus comes last, since it needs the
 * finished button.
 */
#include "scenes/opening/OpeningScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/shell/LevelLoader.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/common/ShellPieces.h"

namespace scenes {

namespace {

using Style = SceneStyle;

// The sheet is in screen coordinates and the rest are offsets from its centre, with y growing
// upwards. The sheet's half height is 380, and the lowest row ends at -335 - 22 = -357, so 23
// units remain beneath it.
struct Opening {
    static constexpr Box sheet{{960.0f, 540.0f}, {1100.0f, 760.0f}};
    static constexpr Box logo{{0.0f, 190.0f}, {260.0f, 260.0f}};
    static constexpr Box title{{0.0f, 15.0f}, {1000.0f, 110.0f}};
    static constexpr Box line{{0.0f, -100.0f}, {960.0f, 100.0f}};
    static constexpr Box start{{0.0f, -240.0f}, {440.0f, 110.0f}};
    static constexpr Box keys{{0.0f, -335.0f}, {960.0f, 44.0f}};
};

}  // namespace

void OpeningScene::Build(engine::Scene& scene) {
    // The reference is kept because the navigator is needed again at the end, once there is a
    // button to focus.
    auto& navigator = scene.CreateEntity("Keyboard").AddComponent<engine::FocusNavigator>();
    ShellPieces::EnsureMusicPlayer(scene);
    auto& camera = scene.CreateEntity("Main Camera").AddComponent<engine::Camera>();
    camera.background = Style::table;
    const SceneKit kit(scene);
    engine::Entity& ui = kit.Layer(nullptr, {.name = "OpeningCanvas", .box = ScreenLayout::screen});
    kit.Picture(&ui, {.name = "OpeningTable",
                      .box = {{}, ScreenLayout::size},
                      .sprite = "table/wood",
                      .keepsAspect = false});
    engine::Entity& sheet = kit.Panel(&ui, {.name = "OpeningSheet",
                                            .box = Opening::sheet.Within(ScreenLayout::screen),
                                            .style = Style::sheet,
                                            .hasShadow = true})
                                .GetEntity();
    kit.Picture(&sheet, {.name = "OpeningLogo", .box = Opening::logo, .sprite = "shell/logo"});
    kit.Text(&sheet, {.name = "OpeningTitle",
                      .box = Opening::title,
                      .text = "Capstake",
                      .style = Style::display.Sized(90.0f)});
    kit.Text(&sheet, {.name = "OpeningLine",
                      .box = Opening::line,
                      .text = "Back London's boldest startups, dodge its worst, and turn a "
                              "lucky £50,000 into a billion.",
                      .style = Style::largeBody.In(Style::onDark)});
    // Made before the button, whose listener refers to it.
    game::LevelLoader& loader = ShellPieces::BuildLevelLoader(scene, {});
    // The focusOrder matters even with one button: the last line looks up the Focusable on this
    // entity.
    engine::Button& start = kit.Button(&sheet, {.name = "StartButton",
                                                .box = Opening::start,
                                                .text = "Tap to begin",
                                                .style = Style::pill,
                                                .focusOrder = 1});
    // loader is itself a reference, so the capture binds to the component in the scene and
    // outlasts this function.
    start.AddListener([&loader] { loader.Next(); });
    kit.Text(&sheet, {.name = "OpeningKeys",
                      .box = Opening::keys,
                      .text = "Keys: Enter to begin",
                      .style = Style::caption.In(Style::panelEdge)});
    // Enter begins at once: the one button wears the focus from the start.
    navigator.SetFocus(start.GetEntity().GetComponent<engine::Focusable>());
}

}  // namespace scenes
