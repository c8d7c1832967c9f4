/*
 * Builds a still screen from the back forwards: a camera cleared to the felt colour, one canvas
 * layer, then the felt panel, logo and two texts as children of that layer. The boxes are
 * constants in screen coordinates, and each passes through Within(ScreenLayout::screen), the box
 * of the layer it goes on. The level loader is set up last.
 */
#include "scenes/splash/SplashScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/common/ShellPieces.h"

namespace scenes {

namespace {

using Style = SceneStyle;

// The three boxes share x = 960, so shifting the column sideways means changing all of them.
struct Splash {
    static constexpr Box logo{{960.0f, 610.0f}, {380.0f, 380.0f}};
    static constexpr Box title{{960.0f, 340.0f}, {1200.0f, 110.0f}};
    static constexpr Box line{{960.0f, 260.0f}, {1200.0f, 60.0f}};
};

}  // namespace

void SplashScene::Build(engine::Scene& scene) {
    ShellPieces::EnsureMusicPlayer(scene);
    auto& camera = scene.CreateEntity("Main Camera").AddComponent<engine::Camera>();
    camera.background = Style::felt;
    const SceneKit kit(scene);
    engine::Entity& ui = kit.Layer(nullptr, {.name = "SplashCanvas", .box = ScreenLayout::screen});
    // Its colour matches the camera background, so no seam shows where the panel ends.
    kit.Panel(
        &ui,
        {.name = "SplashFelt", .box = {{}, ScreenLayout::size}, .style = Style::Flat(Style::felt)});
    kit.Picture(&ui, {.name = "SplashLogo",
                      .box = Splash::logo.Within(ScreenLayout::screen),
                      .sprite = "shell/logo"});
    kit.Text(&ui, {.name = "SplashTitle",
                   .box = Splash::title.Within(ScreenLayout::screen),
                   .text = "Capstake",
                   .style = Style::display.Sized(96.0f)});
    kit.Text(&ui, {.name = "SplashLine",
                   .box = Splash::line.Within(ScreenLayout::screen),
                   .text = "Venture capital, one card at a time",
                   .style = Style::largeBody.In(Style::onDark)});
    ShellPieces::BuildLevelLoader(scene, {});
}

}  // namespace scenes
