/*
 * Builds the casino story as nine canvases in one scene, wired to a single CutsceneManager. Build
 * makes the loader and the manager first, because the screen builders store widget pointers in the
 * manager and their button listeners hold references to both. Each finished screen goes into a
 * list whose position is its story index, and that list is handed to the manager once all but the
 * first have been switched off. Continue buttons step the manager's index, the last screen's
 * button asks the loader for the next scene, and Skip goes through the loader's dialog.
 */
#include "scenes/cutscene/CutsceneCasinoScene.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "game/minigames/CutsceneManager.h"
#include "game/minigames/FruitMRow.h"
#include "game/shell/LevelLoader.h"
#include "game/shell/TxtInputFirm.h"
#include "game/tutorial/CutscenePanel.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/common/ShellPieces.h"

namespace scenes {

namespace {

using Style = SceneStyle;
using engine::Entity;
using engine::Scene;
using engine::Vec2;

// One story screen: its picture and its two captions, typed after their delays.
struct StoryScreen {
    // Sprite name for the full-screen picture; read only for screens that BuildStoryScreen makes.
    const char* picture;
    const char* caption0;
    // Must point at a string, never null: AddCaptions reads its first character to decide whether
    // to build a second label.
    const char* caption1;
    // Launch time given to caption1, in the same unit as the fixed 0.3 that every caption0 gets.
    float delay1;
};

// Screens 2 (the machine) and 8 (the front page) are built apart; 5 is a caption over the
// machine.
const StoryScreen kScreens[] = {
    {"casino/night", "Soho, a wet Tuesday night. You have five pound coins and no plan.",
     "The Lucky Unicorn's door is open. It smells of carpet and optimism.", 1.4f},
    {"casino/interior", "Inside, the machines blink like a pitch deck: all promise, no revenue.",
     "One of them winks at you. Probably.", 1.2f},
    {"", "", "", 0.0f},
    {"casino/interior", "Two pounds down. The machine hums as if it knows something you don't.",
     "Three coins left. A sensible person would go home.", 1.2f},
    {"casino/night", "You step outside. The rain has stopped. It feels like a sign.",
     "You go back in, obviously.", 1.2f},
    {"", "Third time lucky?", "", 0.0f},
    {"casino/interior", "£50,000! The machine empties itself into your pockets.",
     "What does a sensible person do with a windfall?", 1.2f},
    {"table/wood", "Start a venture capital firm, of course.",
     "Every firm needs a name. Yours will be on the front page by morning.", 1.0f},
};

// Boxes are a centre and a size, with y pointing up and the origin mid-screen. The picture is
// raised by 60, so its lower edge is at 60 - 540 = -480; the caption band spans -540 to -240 and
// so covers the strip left bare at the bottom.
struct Story {
    static constexpr Box picture{{0.0f, 60.0f}, {1920.0f, 1080.0f}};
    static constexpr Box captionBand{{0.0f, -390.0f}, {1920.0f, 300.0f}};
    static constexpr Box caption0{{0.0f, -330.0f}, {1600.0f, 90.0f}};
    static constexpr Box caption1{{0.0f, -420.0f}, {1600.0f, 80.0f}};
    static constexpr Box next{{780.0f, -470.0f}, {300.0f, 90.0f}};
    static constexpr Box firmInput{{0.0f, 60.0f}, {900.0f, 100.0f}};
    static constexpr Box firmTitle{{0.0f, 160.0f}, {900.0f, 60.0f}};
    static constexpr Box firmHint{{0.0f, -20.0f}, {900.0f, 44.0f}};
    // Near the top, 425 to 515, because the machine takes up the middle of the view while this
    // caption shows.
    static constexpr Box machineCaption{{0.0f, 470.0f}, {1000.0f, 90.0f}};
};

// Two coordinate spaces share this struct: insert, coins and next are placed relative to the
// machine's controls node, while slot, result and help are relative to the separate side canvas.
// Moving the machine does not move the second group.
struct MachineScreen {
    static constexpr Vec2 machine{-420.0f, -30.0f};
    static constexpr float machineScale = 0.78f;
    static constexpr Box insert{{0.0f, 40.0f}, {420.0f, 96.0f}};
    static constexpr Box coins{{-220.0f, -70.0f}, {200.0f, 60.0f}};
    static constexpr Box next{{140.0f, -70.0f}, {360.0f, 80.0f}};
    static constexpr Box slot{{480.0f, 120.0f}, {160.0f, 160.0f}};
    static constexpr Box result{{480.0f, -80.0f}, {760.0f, 140.0f}};
    static constexpr Box help{{480.0f, -260.0f}, {760.0f, 120.0f}};
};

// The page spans x from -380 to 380 and the button starts at 700 - 190 = 510, so the two stay
// clear of each other. Title, sheet and next-to-last numbers below are not all in one space: title
// and sheet are relative to the page, body to the sheet, and the button to the screen.
struct FrontPage {
    static constexpr Box page{{0.0f, 20.0f}, {760.0f, 1010.0f}};
    static constexpr Box title{{0.0f, 250.0f}, {660.0f, 200.0f}};
    // The story is printed on a plain sheet over the page's own columns.
    static constexpr Box sheet{{0.0f, -40.0f}, {680.0f, 330.0f}};
    // Leaves a margin inside the sheet: (680 - 620) / 2 = 30 at each side and (330 - 290) / 2 = 20
    // above and below.
    static constexpr Box body{{0.0f, 0.0f}, {620.0f, 290.0f}};
    static constexpr Box next{{700.0f, -440.0f}, {380.0f, 96.0f}};
};

// Sort orders must keep this sequence: story screens at 10, the machine from 20 up with its side
// canvas at 22, screen 5's caption at 40 and the Skip button at 41. All stay below ShellPieces'
// dialog (190) and overlay (200).
constexpr int kScreenLayer = 10;
constexpr int kMachineLayer = 20;
constexpr int kOverMachineLayer = 40;

// With no parent, each story screen is a root canvas of its own, so one can be switched off
// without touching the others.
Entity& BuildScreenRoot(const SceneKit& kit, const std::string& name, int layer) {
    return kit.Layer(nullptr, {.name = name, .box = ScreenLayout::screen, .sortOrder = layer});
}

// Puts the panel, its Animator and its AudioSource on the screen entity itself, so they are
// switched on and off with the screen. The labels are built without text; the words go to the
// panel, which gets pointers to the labels to type into. Label names come from the screen's name,
// which keeps them distinct between screens.
game::CutscenePanel& AddCaptions(const SceneKit& kit, Entity& screen, const StoryScreen& story,
                                 const Box& first, const Box& second) {
    // This reference is used after two more components join the same entity, so it relies on
    // component references staying valid as others are added.
    auto& panel = screen.AddComponent<game::CutscenePanel>();
    screen.AddComponent<engine::Animator>();
    screen.AddComponent<engine::AudioSource>();
    panel.text0 = story.caption0;
    panel.text1 = story.caption1;
    panel.launchTimeText0 = 0.3f;
    panel.launchTimeText1 = story.delay1;
    panel.TextBox0 = &kit.Text(&screen, {.name = screen.Name() + "Caption0",
                                         .box = first,
                                         .style = Style::heading.In(Style::onDark)});
    // An empty second caption builds no label, and TextBox1 is then left at the panel's own
    // default.
    if (*story.caption1 != '\0') {
        panel.TextBox1 = &kit.Text(&screen, {.name = screen.Name() + "Caption1",
                                             .box = second,
                                             .style = Style::largeBody.In(Style::gold)});
    }
    return panel;
}

// Index must be a valid position in kScreens; it is not checked here. It also names the screen, so
// index 3 gives "StoryScreen3" with "StoryScreen3Caption0" beneath it.
Entity& BuildStoryScreen(const SceneKit& kit, int index, game::CutsceneManager& manager) {
    const StoryScreen& story = kScreens[index];
    Entity& screen = BuildScreenRoot(kit, "StoryScreen" + std::to_string(index), kScreenLayer);
    kit.Picture(&screen, {.name = screen.Name() + "Picture",
                          .box = Story::picture,
                          .sprite = story.picture,
                          .keepsAspect = false});
    kit.Panel(&screen, {.name = screen.Name() + "Band",
                        .box = Story::captionBand,
                        .style = Style::Flat(Style::pageShade)});
    AddCaptions(kit, screen, story, Story::caption0, Story::caption1);
    // The listener keeps a reference to the manager, which therefore has to live as long as this
    // button does.
    kit.Button(&screen, {.name = screen.Name() + "Next",
                         .box = Story::next,
                         .text = "Continue",
                         .style = Style::pill,
                         .focusOrder = 1})
        .AddListener([&manager] { manager.IncreaseIndex(); });
    return screen;
}

// Besides building the screen, this fills the manager's machine fields: reels, buttons, labels and
// the three Animators for the cabinet, the coin and the result text. The manager works the machine
// through these pointers, so a widget removed here needs its field dealt with there.
Entity& BuildMachineScreen(Scene& scene, const SceneKit& kit, game::CutsceneManager& manager) {
    Entity& screen = BuildScreenRoot(kit, "StoryScreen2", kScreenLayer);
    kit.Picture(&screen, {.name = "MachineBackdrop",
                          .box = Story::picture,
                          .sprite = "casino/interior",
                          .keepsAspect = false});
    kit.Panel(&screen, {.name = "MachineDim",
                        .box = {{}, ScreenLayout::size},
                        .style = Style::Flat(Style::deckDim)});
    // The machine hangs under this screen but draws on its own canvases from kMachineLayer up,
    // which puts it over the backdrop and the dimming panel at layer 10.
    const ShellPieces::FruitMachine machine =
        ShellPieces::BuildFruitMachine(scene, screen, MachineScreen::machine, kMachineLayer);
    // Scaling the root shrinks everything beneath it together, so sizes inside stay in unscaled
    // units: a child 100 wide shows as 78.
    machine.root->localScale = {MachineScreen::machineScale, MachineScreen::machineScale};
    manager.reels = {machine.reels[0], machine.reels[1], machine.reels[2]};
    manager.animFM = &machine.root->AddComponent<engine::Animator>();

    engine::Button& insert = kit.Button(machine.controls, {.name = "InsertButton",
                                                           .box = MachineScreen::insert,
                                                           .text = "Insert a coin",
                                                           .style = Style::pill,
                                                           .focusOrder = 1});
    insert.AddListener([&manager] { manager.InsertCoin(); });
    manager.insertButton = &insert.GetEntity();
    manager.coinText = &kit.Text(
        machine.controls,
        {.name = "CoinText", .box = MachineScreen::coins, .style = Style::figure.In(Style::gold)});
    engine::Button& next = kit.Button(machine.controls, {.name = "MachineNextButton",
                                                         .box = MachineScreen::next,
                                                         .text = "Walk away",
                                                         .style = Style::secondaryPill,
                                                         .focusOrder = 2});
    next.AddListener([&manager] { manager.IncreaseIndex(); });
    manager.nextButton = &next.GetEntity();
    // The label is found by the button's name with "Label" added, so the two strings must be
    // renamed together; the child found is used straight away.
    manager.buttonText =
        next.GetEntity().FindChild("MachineNextButtonLabel")->GetComponent<engine::Label>();

    // A canvas beside the cabinet rather than inside it, so the coin, result and help text keep
    // their full size. Its order, 22, is above the machine's base layer and still under screen 5's
    // caption.
    Entity& side = kit.Layer(&screen, {.name = "MachineSide", .sortOrder = kMachineLayer + 2});
    Entity& slot =
        kit.Picture(&side,
                    {.name = "CoinSlot", .box = MachineScreen::slot, .sprite = "casino/coin"})
            .GetEntity();
    manager.coinAnim = &slot.AddComponent<engine::Animator>();
    // Like the other motions here, this one is added after an Animator on the same entity. The
    // names in pulseOn have to match the triggers raised on that Animator.
    auto& drop = slot.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Pulse);
    drop.pulseOn = {"InsertCoin"};
    Entity& resultBox = kit.Node(&side, {.name = "ResultBox", .box = MachineScreen::result});
    manager.winLossText = &kit.Text(
        &resultBox,
        {.name = "WinLossText", .box = {{}, MachineScreen::result.size}, .style = Style::display});
    manager.resultTextAnim = &manager.winLossText->GetEntity().AddComponent<engine::Animator>();
    auto& pop = manager.winLossText->GetEntity().AddComponent<engine::AnimatorMotion>(
        engine::MotionKind::Pulse);
    // One pulse serves both outcomes, a win and a loss.
    pop.pulseOn = {"FruitMachineWin", "FruitMachineLossText"};
    pop.pulseScale = 1.25f;
    pop.duration = 0.6f;
    // Hidden only after its components are in place; showing it is left to the manager, which
    // holds the pointer.
    manager.winLossText->GetEntity().SetActive(false);
    kit.Text(&side, {.name = "MachineHelp",
                     .box = MachineScreen::help,
                     .text = "Keys: Tab to the button, Enter to press it.",
                     .style = Style::caption.In(Style::panelEdge)});
    return screen;
}

// The title and body labels are built empty and passed to the manager to fill. This is the one
// story screen that needs the loader, because its button leaves the scene instead of stepping the
// index.
Entity& BuildFrontPage(const SceneKit& kit, game::CutsceneManager& manager,
                       game::LevelLoader& loader) {
    Entity& screen = BuildScreenRoot(kit, "StoryScreen8", kScreenLayer);
    kit.Panel(&screen, {.name = "FrontPageBackdrop",
                        .box = {{}, ScreenLayout::size},
                        .style = Style::Flat(Style::tableDark)});
    Entity& page = kit.Picture(&screen, {.name = "FrontPage",
                                         .box = FrontPage::page,
                                         .sprite = "newspaper/page",
                                         .keepsAspect = false})
                       .GetEntity();
    page.AddComponent<engine::Animator>();
    auto& drop = page.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Slide);
    drop.duration = 0.6f;
    manager.titleText = &kit.Text(&page, {.name = "FrontPageTitle",
                                          .box = FrontPage::title,
                                          .style = Style::title.Sized(Style::headlineSize)});
    Entity& sheet = kit.Panel(&page, {.name = "FrontPageSheet",
                                      .box = FrontPage::sheet,
                                      .style = Style::Flat(Style::newsprint)})
                        .GetEntity();
    manager.bodyText = &kit.Text(
        &sheet,
        {.name = "FrontPageBody", .box = FrontPage::body, .style = Style::largeBody.Left().Top()});
    kit.Button(&screen, {.name = "ToTheMenuButton",
                         .box = FrontPage::next,
                         .text = "Open for business",
                         .style = Style::pill,
                         .focusOrder = 1})
        .AddListener([&loader] { loader.Next(); });
    return screen;
}

}  // namespace

void CutsceneCasinoScene::Build(Scene& scene) {
    scene.CreateEntity("Keyboard").AddComponent<engine::FocusNavigator>();
    ShellPieces::EnsureMusicPlayer(scene);
    auto& camera = scene.CreateEntity("Main Camera").AddComponent<engine::Camera>();
    camera.background = Style::navBar;
    const SceneKit kit(scene);
    // The confirm scene is what makes BuildLevelLoader add the dialog, and the Skip button below
    // depends on it. The reference is kept by two button listeners, so the loader must exist
    // before they are built.
    game::LevelLoader& loader = ShellPieces::BuildLevelLoader(
        scene,
        {.confirmScene = "Menu", .confirmQuestion = "Skip the story and go to the title menu?"});

    Entity& managerEntity = scene.CreateEntity("CutsceneManager");
    managerEntity.AddComponent<engine::Animator>();
    managerEntity.AddComponent<engine::AudioSource>();
    // Must come before the screens: their builders write into this component and their listeners
    // refer to it.
    auto& manager = managerEntity.AddComponent<game::CutsceneManager>();

    std::vector<Entity*> screens;
    // Runs over exactly the eight entries of kScreens, so a new entry needs this bound changed.
    // Each pass adds one screen, whichever branch it takes; a pass that added none would shift
    // every later screen to the wrong index.
    for (int i = 0; i < 8; ++i) {
        // The two special indices come from the manager, so both sides agree on them, but the
        // names "StoryScreen2" and "StoryScreen5" are written out and would have to follow a
        // change.
        if (i == game::CutsceneManager::machineScreen) {
            screens.push_back(&BuildMachineScreen(scene, kit, manager));
            continue;
        }
        if (i == game::CutsceneManager::secondMachineScreen) {
            Entity& over = BuildScreenRoot(kit, "StoryScreen5", kOverMachineLayer);
            // Both captions are given the same box, so a second caption on this screen would lie
            // over the first.
            AddCaptions(kit, over, kScreens[i], Story::machineCaption, Story::machineCaption);
            screens.push_back(&over);
            continue;
        }
        Entity& screen = BuildStoryScreen(kit, i, manager);
        // The last looped screen is an ordinary story screen, with picture, captions and Continue,
        // plus the field for the firm's name.
        if (i == 7) {
            kit.Text(&screen, {.name = "FirmNameTitle",
                               .box = Story::firmTitle,
                               .text = "Your firm's name",
                               .style = Style::heading.In(Style::onDark)});
            // A bare node, so the background, text entry, focus and firm-name handling are each
            // added by hand.
            Entity& field = kit.Node(&screen, {.name = "FirmNameInput", .box = Story::firmInput});
            auto& back = field.AddComponent<engine::Image>();
            back.colour = Style::inputField;
            back.cornerRadius = Style::smallRadius;
            auto& input = field.AddComponent<engine::TextInput>();
            input.placeholder = "Type a name, then Enter";
            // Limits only what the player types; the word the papers add comes on top of these 24
            // characters.
            input.characterLimit = 24;
            input.fontSize = Style::headingSize;
            input.colour = Style::ink;
            // Comes before the Continue button's order of 1, so the field is first in line for the
            // keyboard.
            field.AddComponent<engine::Focusable>().order = 0;
            field.AddComponent<game::TxtInputFirm>().mainInputField = &input;
            kit.Text(&screen, {.name = "FirmNameHint",
                               .box = Story::firmHint,
                               .text = "The papers will add \"Capstake\" to it.",
                               .style = Style::caption.In(Style::panelEdge)});
        }
        screens.push_back(&screen);
    }
    // Added after the loop, so it lands at index 8, the ninth and last screen.
    screens.push_back(&BuildFrontPage(kit, manager, loader));
    // Only the first screen is up when the story starts, so that no other types its captions
    // before it is shown.
    for (std::size_t i = 1; i < screens.size(); ++i) {
        screens[i]->SetActive(false);
    }
    manager.scenes = screens;
    // The same entity as the first in the list, the only one still active.
    manager.transitionPanel = screens.front();

    // Skipping the story is always one press away, behind the dialog.
    Entity& skipLayer = kit.Layer(
        nullptr,
        {.name = "SkipLayer", .box = ScreenLayout::screen, .sortOrder = kOverMachineLayer + 1});
    // Order 50 puts Skip behind the story's own controls, which use 0 to 2. Its canvas has no
    // parent, so it stays up while the story screens are switched on and off.
    kit.Button(&skipLayer, {.name = "SkipStoryButton",
                            .box = {{-820.0f, 490.0f}, {220.0f, 70.0f}},
                            .text = "Skip",
                            .style = Style::secondaryPill,
                            .focusOrder = 50})
        .AddListener([&loader] { loader.SendMeSomewhere(); });
}

}  // namespace scenes
