/*
 * Assembles larger pieces of a scene: the transition shade with its optional dialog, the music
 * player, the fruit machine and the settings. The widgets come from SceneKit; the game components
 * that drive them are added here. They are joined by plain pointers one way and by listeners that
 * capture references the other, so a component and its widgets must live equally long.
 */
#include "scenes/common/ShellPieces.h"

#include <cctype>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Slider.h"
#include "game/minigames/FruitMRow.h"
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
    // The two buttons span -350 to -30 and 30 to 350, which leaves 60 between them and 100 to each
    // edge of the panel.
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
    // The two switches are 370 wide with 20 between them, from -380 to 380, so together they line
    // up with the 760 of the sliders above.
    static constexpr Box fullscreen{{-195.0f, -130.0f}, {370.0f, 92.0f}};
    static constexpr Box largerText{{195.0f, -130.0f}, {370.0f, 92.0f}};
    static constexpr Box hint{{0.0f, -220.0f}, {width, 44.0f}};
};

// The fruit machine, reference pixels from its centre: a cabinet with a top sign, three reel
// windows in a row and a foot for the controls. A reel's strip is drawn in strip units
// (symbols 1.5 apart) scaled by reelScale.
struct Machine {
    static constexpr Vec2 cabinetSize{760.0f, 820.0f};
    static constexpr Box sign{{0.0f, 330.0f}, {620.0f, 110.0f}};
    static constexpr float reelY = 110.0f;
    static constexpr float reelSpacing = 200.0f;
    static constexpr Vec2 windowSize{170.0f, 150.0f};
    // At this scale symbols 1.5 apart lie 150 pixels apart, exactly the height of a window, so a
    // reel at rest shows one symbol. A symbol of 1.25 is drawn 125 pixels wide, inside a window of
    // 170. Change the scale, the spacing or the window height together.
    static constexpr float reelScale = 100.0f;
    static constexpr Vec2 symbolSize{1.25f, 1.25f};
    // The controls reach from -80 down to -380, within the foot, which runs from 35 to -410.
    static constexpr Box controls{{0.0f, -230.0f}, {700.0f, 300.0f}};
    static constexpr float frame = 14.0f;
};

// The slider works in the range 0 to 1. The Focusable gives it its place in the Tab order, which
// SceneKit::Node does not do.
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

// Makes the shade and its fade first, then the loader that holds the shade's Animator, and last
// the dialog, if one is asked for.
game::LevelLoader& ShellPieces::BuildLevelLoader(engine::Scene& scene,
                                                 const LevelLoaderDesc& desc) {
    const SceneKit kit(scene);
    // With no parent the layer is placed in screen coordinates, hence the full screen box; what is
    // put on it is placed from its centre.
    engine::Entity& overlay = kit.Layer(
        nullptr,
        {.name = "SceneTransition", .box = ScreenLayout::screen, .sortOrder = overlayLayer});
    kit.Panel(&overlay, {.name = "SceneTransitionShade",
                         .box = {{}, ScreenLayout::size},
                         .style = Style::Flat(Style::navBar)});
    auto& overlayAnim = overlay.AddComponent<engine::Animator>();
    auto& fade = overlay.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    // The load trigger opens the fade and the loader's open state closes it again. It starts open
    // and does not open by itself on activation, so the shade is already there when the scene
    // begins and is not faded in a second time.
    fade.openOn = {game::LevelLoader::loadTrigger};
    fade.closeOn = {game::LevelLoader::openState};
    fade.opensOnActivate = false;
    fade.startsOpen = true;
    // The fade takes four fifths of animTime, 0.8 for an animTime of 1, so one started together
    // with that time is finished before it runs out.
    fade.duration = desc.animTime * 0.8f;

    engine::Entity& e = scene.CreateEntity("LevelLoader");
    auto& loader = e.AddComponent<game::LevelLoader>();
    loader.waitTime = desc.waitTime;
    loader.animTime = desc.animTime;
    loader.sceneAnim = &overlayAnim;
    // An empty confirmScene means the scene needs no question before leaving: no dialog is made
    // and areYouSureNotice is not set here.
    if (desc.confirmScene.empty()) {
        return loader;
    }

    // The back catches the pointer over the whole screen, so a click beside the card does not
    // reach the scene under it.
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
    // The listener runs long after this call, when `desc` may be gone, so it captures a copy of
    // the name. The loader is a component of the scene and is captured by reference.
    const std::string target = desc.confirmScene;
    kit.Button(&card, {.name = "Yep", .box = Dialog::yep, .text = "Yes, leave", .focusOrder = 900})
        .AddListener([&loader, target] { loader.Yep(target); });
    kit.Button(&card, {.name = "Nope",
                       .box = Dialog::nope,
                       .text = "Stay",
                       .style = Style::secondaryAction,
                       .focusOrder = 901})
        .AddListener([&loader] { loader.Nope(); });
    // The loader is given the whole layer rather than the card, so the page shade and the card are
    // shown and hidden as one.
    loader.areYouSureNotice = &dialog;
    return loader;
}

// Looks for a player before making one, so a second call on the same scene adds nothing and two
// players never come from here.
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

// Stacks the machine on two layers and returns pointers to its root, its three reels and an empty
// node for the controls. The caller places the machine by `centre`, in the parent's units.
ShellPieces::FruitMachine ShellPieces::BuildFruitMachine(engine::Scene& scene,
                                                         engine::Entity& parent, Vec2 centre,
                                                         int layer) {
    const SceneKit kit(scene);
    FruitMachine out;
    engine::Entity& root = kit.Node(&parent, {.name = "FruitMachine", .box = {centre, {}}});
    out.root = &root;
    // The reels behind, the cabinet with its windows over them.
    engine::Entity& reelLayer = kit.Layer(&root, {.name = "MachineReels", .sortOrder = layer});
    // The machine uses two sort orders: with `layer` 5 the reels are on 5 and the cabinet on 6, so
    // anything meant to lie over it has to start at 7.
    engine::Entity& cabinet = kit.Layer(&root, {.name = "MachineCabinet", .sortOrder = layer + 1});
    const float halfWindow = Machine::windowSize.y * 0.5f;
    const float top = Machine::cabinetSize.y * 0.5f;
    const float bottom = -top;
    // The cabinet is built around the windows, since a solid panel would hide the reels behind it.
    // It runs from 410 to -410 and the windows from 185 to 35: the top takes 225, the posts 150
    // and the foot 445, which add up to 820.
    const float windowTop = Machine::reelY + halfWindow;
    const float windowBottom = Machine::reelY - halfWindow;
    const PanelStyle body = Style::Flat(Style::rim);
    kit.Panel(&cabinet,
              {.name = "CabinetTop",
               .box = {{0.0f, (top + windowTop) * 0.5f}, {Machine::cabinetSize.x, top - windowTop}},
               .style = body.Rounded(Style::radius)});
    kit.Panel(&cabinet, {.name = "CabinetFoot",
                         .box = {{0.0f, (windowBottom + bottom) * 0.5f},
                                 {Machine::cabinetSize.x, windowBottom - bottom}},
                         .style = body.Rounded(Style::radius)});
    // The cabinet's sides and the posts between the windows.
    const float gap = Machine::reelSpacing - Machine::windowSize.x;
    // What the windows and gaps leave is shared by the two sides: 760 less 510 for three windows
    // and 60 for two gaps of 30 is 190, so each side is 95 wide.
    const float sideWidth =
        (Machine::cabinetSize.x - 3.0f * Machine::windowSize.x - 2.0f * gap) * 0.5f;
    for (int i = 0; i < 4; ++i) {
        const bool isSide = i == 0 || i == 3;
        const float width = isSide ? sideWidth : gap;
        // The sides stand at -332.5 and 332.5, flush with the cabinet's edges; the posts stand at
        // -100 and 100, midway between window centres 200 apart.
        const float x = isSide ? (i == 0 ? -1.0f : 1.0f) * (Machine::cabinetSize.x - width) * 0.5f
                               : (i == 1 ? -0.5f : 0.5f) * Machine::reelSpacing;
        kit.Panel(&cabinet, {.name = "CabinetPost" + std::to_string(i),
                             .box = {{x, Machine::reelY}, {width, Machine::windowSize.y}},
                             .style = body});
    }
    kit.Panel(&cabinet, {.name = "MachineSign",
                         .box = Machine::sign,
                         .style = Style::Flat(Style::panelDark).Rounded(Style::radius)});
    kit.Text(&cabinet, {.name = "MachineSignText",
                        .box = Machine::sign,
                        .text = "LUCKY UNICORN",
                        .style = Style::display.Sized(Style::headlineSize)});

    // Each reel starts on a different symbol, so a fresh machine does not show three alike.
    static constexpr int kStartSymbols[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        // Centres the three windows on the machine: -200, 0 and 200.
        const float x = Machine::reelSpacing * static_cast<float>(i - 1);
        engine::Entity& window =
            kit.Panel(&reelLayer, {.name = "ReelWindow" + std::to_string(i),
                                   .box = {{x, Machine::reelY}, Machine::windowSize},
                                   .style = Style::Flat(Style::panel)})
                .GetEntity();
        // A list that never scrolls: it is here for its clip, which keeps the strip's other
        // symbols out of sight.
        window.AddComponent<engine::ScrollList>().raycastTarget = false;
        engine::Entity& holder =
            kit.Node(&window, {.name = "ReelHolder" + std::to_string(i), .box = {{}, {}}});
        // The scale sits on a holder of its own, so the strip inside it can be placed and moved in
        // strip units by FruitMRow.
        holder.localScale = {Machine::reelScale, Machine::reelScale};
        engine::Entity& strip = kit.Node(&holder, {.name = "Reel" + std::to_string(i)});
        // The loop runs one past the last symbol, and the remainder makes that extra picture the
        // first symbol again. The strip therefore looks the same at its end as at its start.
        for (int s = 0; s <= game::FruitMRow::symbolCount; ++s) {
            const int symbol = s % game::FruitMRow::symbolCount;
            std::string sprite = game::FruitMRow::symbols[symbol];
            for (char& c : sprite) {
                // The sprite names are in lower case. The cast to unsigned char is needed because
                // tolower is undefined for negative values other than EOF.
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            // Symbols hang downwards at minus their place, so raising the strip by PlaceOf(s)
            // brings symbol s to the window's centre.
            kit.Picture(&strip, {.name = "Symbol" + std::to_string(s),
                                 .box = {{0.0f, -game::FruitMRow::PlaceOf(s)}, Machine::symbolSize},
                                 .sprite = "casino/symbol/" + sprite});
        }
        auto& row = strip.AddComponent<game::FruitMRow>();
        row.SetY(game::FruitMRow::PlaceOf(kStartSymbols[i]));
        out.reels[i] = &row;
    }
    // The node belongs to the cabinet's layer, so controls put under it are drawn over the cabinet
    // and not behind it with the reels.
    out.controls = &kit.Node(&cabinet, {.name = "MachineControls", .box = Machine::controls});
    return out;
}

// Takes four places in the Tab order, from focusOrder to focusOrder + 3: with 10, the sliders get
// 10 and 11 and the switches 12 and 13. The caller's next widget should start at focusOrder + 4.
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

    // The component is added before the switches because their listeners capture it.
    auto& settings = root.AddComponent<game::Settings>();
    settings.sfxVolume = &sfx;
    settings.musicVolume = &music;
    engine::Button& fullscreen = kit.Button(&root, {.name = "FullscreenButton",
                                                    .box = SettingsRows::fullscreen,
                                                    .text = "Full screen",
                                                    .style = Style::secondaryAction,
                                                    .focusOrder = focusOrder + 2});
    fullscreen.AddListener([&settings] { settings.ToggleFullscreen(); });
    // SceneKit::Button names its label after the button and makes one only when the text is not
    // empty. The result is used directly, so renaming the button means changing this string too.
    // Settings keeps the label so that it can change the wording.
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
