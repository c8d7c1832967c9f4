#include "scenes/common/ShellPieces.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/shell/LevelLoader.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/Settings.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"

namespace scenes {

namespace {

using Style = SceneStyle;
using engine::Vec2;

// The dialog, from its centre.
struct Dialog {
    static constexpr Box panel{{960.0f, 540.0f}, {900.0f, 420.0f}};
    static constexpr Box question{{0.0f, 70.0f}, {780.0f, 160.0f}};
    static constexpr Box yep{{-190.0f, -110.0f}, {320.0f, 96.0f}};
    static constexpr Box nope{{190.0f, -110.0f}, {320.0f, 96.0f}};
};

// The settings, from the centre of their box: a caption over each slider, then the switches.
struct SettingsRows {
    static constexpr float width = 760.0f;
    static constexpr Box sfxTitle{{0.0f, 190.0f}, {width, 50.0f}};
    static constexpr Box sfxSlider{{0.0f, 130.0f}, {width, 56.0f}};
    static constexpr Box musicTitle{{0.0f, 50.0f}, {width, 50.0f}};
    static constexpr Box musicSlider{{0.0f, -10.0f}, {width, 56.0f}};
    static constexpr Box fullscreen{{-195.0f, -130.0f}, {370.0f, 92.0f}};
    static constexpr Box largerText{{195.0f, -130.0f}, {370.0f, 92.0f}};
    static constexpr Box hint{{0.0f, -220.0f}, {width, 44.0f}};
};

engine::Slider& BuildSlider(const SceneKit& kit, engine::Entity& parent, const std::string& name,
                            const Box& box, int focusOrder) {
    engine::Entity& e = kit.Node(&parent, {.name = name, .box = box});
    auto& slider = e.AddComponent<engine::Slider>();
    slider.minValue = 0.0f;
    slider.maxValue = 1.0f;
    e.AddComponent<engine::Focusable>().order = focusOrder;
    return slider;
}

}  // namespace

game::LevelLoader& ShellPieces::BuildLevelLoader(engine::Scene& scene,
                                                 const LevelLoaderDesc& desc) {
    const SceneKit kit(scene);
    engine::Entity& overlay = kit.Layer(nullptr, {.name = "SceneTransition",
                                                  .box = ScreenLayout::screen,
                                                  .sortOrder = overlayLayer});
    kit.Panel(&overlay, {.name = "SceneTransitionShade",
                         .box = {{}, ScreenLayout::size},
                         .style = Style::Flat(Style::navBar)});
    auto& overlayAnim = overlay.AddComponent<engine::Animator>();
    auto& fade = overlay.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    fade.openOn = {game::LevelLoader::loadTrigger};
    fade.closeOn = {game::LevelLoader::openState};
    fade.opensOnActivate = false;
    fade.startsOpen = true;
    fade.duration = desc.animTime * 0.8f;

    engine::Entity& e = scene.CreateEntity("LevelLoader");
    auto& loader = e.AddComponent<game::LevelLoader>();
    loader.waitTime = desc.waitTime;
    loader.animTime = desc.animTime;
    loader.sceneAnim = &overlayAnim;
    if (desc.confirmScene.empty()) {
        return loader;
    }

    engine::Entity& dialog = kit.Layer(nullptr, {.name = "AreYouSure",
                                                 .box = ScreenLayout::screen,
                                                 .sortOrder = dialogLayer,
                                                 .back = Style::Flat(Style::pageShade),
                                                 .catchesPointer = true});
    engine::Entity& card = kit.Panel(&dialog, {.name = "AreYouSurePanel",
                                               .box = Dialog::panel.Within(ScreenLayout::screen),
                                               .style = Style::card,
                                               .hasShadow = true})
                               .GetEntity();
    kit.Text(&card, {.name = "AreYouSureQuestion",
                     .box = Dialog::question,
                     .text = desc.confirmQuestion,
                     .style = Style::heading});
    const std::string target = desc.confirmScene;
    kit.Button(&card, {.name = "Yep", .box = Dialog::yep, .text = "Yes, leave", .focusOrder = 900})
        .AddListener([&loader, target] { loader.Yep(target); });
    kit.Button(&card, {.name = "Nope",
                       .box = Dialog::nope,
                       .text = "Stay",
                       .style = Style::secondaryAction,
                       .focusOrder = 901})
        .AddListener([&loader] { loader.Nope(); });
    loader.areYouSureNotice = &dialog;
    return loader;
}

void ShellPieces::EnsureMusicPlayer(engine::Scene& scene) {
    if (scene.Find<game::MusicPlayer>()) {
        return;
    }
    engine::Entity& e = scene.CreateEntity("MusicPlayer");
    auto& source = e.AddComponent<engine::AudioSource>();
    auto& player = e.AddComponent<game::MusicPlayer>();
    player.audioS = &source;
    player.tracks = {"music/0", "music/1"};
}

game::Settings& ShellPieces::BuildSettings(engine::Scene& scene, engine::Entity& parent,
                                           const Box& box, int focusOrder) {
    const SceneKit kit(scene);
    engine::Entity& root = kit.Node(&parent, {.name = "Settings", .box = box});
    kit.Text(&root, {.name = "SfxTitle",
                     .box = SettingsRows::sfxTitle,
                     .text = "Sound effects",
                     .style = Style::body.Bold().Left()});
    engine::Slider& sfx = BuildSlider(kit, root, "SfxSlider", SettingsRows::sfxSlider, focusOrder);
    kit.Text(&root, {.name = "MusicTitle",
                     .box = SettingsRows::musicTitle,
                     .text = "Music",
                     .style = Style::body.Bold().Left()});
    engine::Slider& music =
        BuildSlider(kit, root, "MusicSlider", SettingsRows::musicSlider, focusOrder + 1);

    auto& settings = root.AddComponent<game::Settings>();
    settings.sfxVolume = &sfx;
    settings.musicVolume = &music;
    engine::Button& fullscreen = kit.Button(&root, {.name = "FullscreenButton",
                                                    .box = SettingsRows::fullscreen,
                                                    .text = "Full screen",
                                                    .style = Style::secondaryAction,
                                                    .focusOrder = focusOrder + 2});
    fullscreen.AddListener([&settings] { settings.ToggleFullscreen(); });
    settings.fullscreenText =
        fullscreen.GetEntity().FindChild("FullscreenButtonLabel")->GetComponent<engine::Label>();
    engine::Button& larger = kit.Button(&root, {.name = "LargerTextButton",
                                                .box = SettingsRows::largerText,
                                                .text = "Larger text",
                                                .style = Style::secondaryAction,
                                                .focusOrder = focusOrder + 3});
    larger.AddListener([&settings] { settings.ToggleLargerText(); });
    settings.largerTextText =
        larger.GetEntity().FindChild("LargerTextButtonLabel")->GetComponent<engine::Label>();
    kit.Text(&root, {.name = "SettingsHint",
                     .box = SettingsRows::hint,
                     .text = "F11 switches full screen at any time.",
                     .style = Style::caption});
    return settings;
}

}  // namespace scenes
