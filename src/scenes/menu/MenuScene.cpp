/*
 * Assembles the title menu's entities, wires each button to the component that does its work, and
 * leaves all behaviour to those components. Build first makes the scene-wide pieces and the
 * controller, then the tabs, then six panels, each made by one shared helper and filled by its own
 * builder. A panel's index ties everything together: it picks the name and tab label, is what a
 * tab passes to ChangeTab, and is the panel's place in menu.menuItems. Components are connected by
 * raw pointers and by listeners that capture references, so what is pointed at has to live as long
 * as what uses it.
 */
#include "scenes/menu/MenuScene.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "game/content/ContentLibrary.h"
#include "game/minigames/FruitMControl.h"
#include "game/minigames/FruitMRow.h"
#include "game/persistence/StoreKeys.h"
#include "game/shell/ItemCardBack.h"
#include "game/shell/LevelLoader.h"
#include "game/shell/MenuCardBack.h"
#include "game/shell/MenuController.h"
#include "game/shell/Menu_LoadingScreen.h"
#include "game/shell/RateAndFeedback.h"
#include "game/shell/TextInputSave.h"
#include "game/shell/TimeNow.h"
#include "game/shell/TxtInputFirm.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/common/ShellPieces.h"

namespace scenes {

namespace {

using Style = SceneStyle;
using engine::Entity;
using engine::Scene;
using engine::Vec2;

// The panels, in tab order; the play panel is the controller's panel 4.
constexpr int kPanelCount = 6;
// Position is the panel's index throughout the file: BuildPanel takes it as a number, tab i opens
// it, and menu.menuItems lists the panels in the same order. Moving or inserting a panel means
// changing both arrays, the indices in Build, the menuItems list and the controller's playPanel
// together. The names also prefix entity names, so index 0 yields "HomePanel", "HomePanelHeading"
// and "TabHomePanel".
constexpr const char* kPanelNames[kPanelCount] = {"HomePanel",     "FirmPanel", "CardBackPanel",
                                                  "SettingsPanel", "PlayPanel", "ArcadePanel"};
// Runs parallel to kPanelNames. If kPanelCount grows without a new entry here, the compiler
// accepts it and fills the gap with a null pointer, which must not reach the text of a tab.
constexpr const char* kTabLabels[kPanelCount] = {"Home",     "Your firm", "Card backs",
                                                 "Settings", "Play",      "Arcade"};

// The card backs of the chooser, in the art's order.
struct CardBackText {
    // Both strings are handed to the ItemCardBack on the matching preview picture.
    const char* title;
    const char* description;
};
// An entry's position is also its sprite number: "Seed Round" is entry 3 and gets "card/back/3".
// Reordering the entries would put the words under the wrong picture, and a new entry needs a
// sprite with the next number. The length is deduced, so the loop in BuildCardBacks follows by
// itself.
constexpr CardBackText kCardBacks[] = {
    {"Midnight Ledger", "Deep plum with gold trim: the back the firm's first deck came in."},
    {"Soho Neon", "Pink and blue, for partners who pitch after dark."},
    {"Square Mile", "Pinstripes and brass, as worn by money that is very old."},
    {"Seed Round", "Green shoots on cream paper, hopeful to a fault."},
    {"Unicorn Dust", "A shimmer of lilac for the firm that believes in magic."},
};

// The menu, reference pixels: the title along the top, the tabs under it and the panels below.
struct Menu {
    // A box is its centre followed by its size, with y growing upwards: this one spans 925 to 1045
    // in height.
    static constexpr Box title{{960.0f, 985.0f}, {900.0f, 120.0f}};
    static constexpr Box clock{{1700.0f, 995.0f}, {340.0f, 56.0f}};
    static constexpr Box day{{1700.0f, 950.0f}, {340.0f, 40.0f}};
    // With a height of 84 the tabs reach from 823 to 907, between the title's lower edge at 925
    // and the panel's upper edge at 780.
    static constexpr float tabY = 865.0f;
    static constexpr Vec2 tabSize{270.0f, 84.0f};
    // Distance between tab centres, so it has to exceed the tab width: 290 less 270 leaves a gap
    // of 20. Six tabs take 5 * 290 + 270 = 1720 units in all.
    static constexpr float tabStep = 290.0f;
    static constexpr Box panel{{960.0f, 420.0f}, {1600.0f, 720.0f}};
};

// Inside a panel, from its centre.
struct PanelRows {
    static constexpr Box heading{{0.0f, 290.0f}, {1400.0f, 80.0f}};
    static constexpr Box text{{0.0f, 190.0f}, {1300.0f, 110.0f}};
};

// Offsets from the panel's centre. The rate and feedback buttons share a row: the first ends at
// -80 + 180 = 100 and the second starts at 320 - 180 = 140, a gap of 40.
struct Home {
    static constexpr Box logo{{-520.0f, -20.0f}, {300.0f, 300.0f}};
    static constexpr Box play{{120.0f, 60.0f}, {560.0f, 110.0f}};
    static constexpr Box rate{{-80.0f, -110.0f}, {360.0f, 90.0f}};
    static constexpr Box feedback{{320.0f, -110.0f}, {360.0f, 90.0f}};
    static constexpr Box share{{120.0f, -230.0f}, {560.0f, 90.0f}};
};

// The first title's upper edge is 110 + 25 = 135, exactly the lower edge of PanelRows::text, so an
// introduction could be added to this panel without covering the rows.
struct FirmRows {
    static constexpr Box firmTitle{{0.0f, 110.0f}, {900.0f, 50.0f}};
    static constexpr Box firmInput{{0.0f, 40.0f}, {900.0f, 86.0f}};
    static constexpr Box playerTitle{{0.0f, -70.0f}, {900.0f, 50.0f}};
    static constexpr Box playerInput{{0.0f, -140.0f}, {900.0f, 86.0f}};
    static constexpr Box hint{{0.0f, -250.0f}, {1100.0f, 50.0f}};
};

// The preview box places the parent node; the pictures inside reuse only its size and sit at the
// node's centre.
struct CardBacks {
    static constexpr Box preview{{-380.0f, -40.0f}, {300.0f, 433.0f}};
    static constexpr Box title{{260.0f, 90.0f}, {760.0f, 70.0f}};
    static constexpr Box description{{260.0f, -10.0f}, {760.0f, 120.0f}};
    static constexpr Box next{{260.0f, -160.0f}, {420.0f, 96.0f}};
};

// These boxes have four different origins. card and options are measured from the panel's centre,
// the card rows from the card's centre, and resume and newGame from the options node. loading is
// in screen coordinates, and the quote, reference and loadingLine are measured from the loading
// sheet. Moving a parent box therefore carries its rows along.
struct Play {
    static constexpr Box card{{-330.0f, -40.0f}, {620.0f, 480.0f}};
    static constexpr Box cardTitle{{0.0f, 200.0f}, {560.0f, 44.0f}};
    static constexpr Box cardName{{0.0f, 150.0f}, {560.0f, 64.0f}};
    static constexpr Box cardName2{{0.0f, 105.0f}, {560.0f, 40.0f}};
    static constexpr Box cardCash{{0.0f, 35.0f}, {560.0f, 60.0f}};
    static constexpr Box cardLevel{{0.0f, -40.0f}, {560.0f, 50.0f}};
    static constexpr Box cardTurns{{0.0f, -100.0f}, {560.0f, 50.0f}};
    static constexpr Box cardExits{{0.0f, -160.0f}, {560.0f, 50.0f}};
    static constexpr Box options{{400.0f, -40.0f}, {560.0f, 480.0f}};
    static constexpr Box resume{{0.0f, 90.0f}, {480.0f, 110.0f}};
    static constexpr Box newGame{{0.0f, -60.0f}, {480.0f, 100.0f}};
    static constexpr Box loading{{960.0f, 540.0f}, {1400.0f, 620.0f}};
    static constexpr Box quote{{0.0f, 60.0f}, {1200.0f, 320.0f}};
    static constexpr Box reference{{0.0f, -160.0f}, {1200.0f, 60.0f}};
    static constexpr Box loadingLine{{0.0f, -250.0f}, {1200.0f, 50.0f}};
};

// machine, title and rules are measured from the panel's centre, while spin, coins and prize are
// placed under the machine's own controls entity.
struct Arcade {
    static constexpr Vec2 machine{-380.0f, 0.0f};
    static constexpr float machineScale = 0.84f;
    static constexpr Box spin{{0.0f, 40.0f}, {360.0f, 96.0f}};
    static constexpr Box coins{{-230.0f, -70.0f}, {200.0f, 60.0f}};
    static constexpr Box prize{{110.0f, -70.0f}, {420.0f, 60.0f}};
    static constexpr Box title{{430.0f, 280.0f}, {640.0f, 80.0f}};
    static constexpr Box rules{{430.0f, -20.0f}, {640.0f, 500.0f}};
};

constexpr int kMachineLayer = 20;

// Makes the frame shared by all six panels and returns its entity for a builder to fill. The index
// must be below kPanelCount, since it reads kPanelNames unchecked. An empty heading still creates
// a heading entity, whereas an empty text creates nothing.
Entity& BuildPanel(const SceneKit& kit, Entity& panels, int index, const std::string& heading,
                   const std::string& text) {
    // Menu::panel is in screen coordinates, so Within converts it to an offset for the child. The
    // rows added later need no such step, being offsets already.
    Entity& panel = kit.Panel(&panels, {.name = kPanelNames[index],
                                        .box = Menu::panel.Within(ScreenLayout::screen),
                                        .style = Style::card,
                                        .hasShadow = false})
                        .GetEntity();
    panel.AddComponent<engine::Animator>();
    auto& slide = panel.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    // The trigger name comes from the controller's own constant, so the fade and the code that
    // opens panels cannot drift apart in spelling.
    slide.openOn = {game::MenuController::openPanelTrigger};
    slide.duration = 0.25f;
    kit.Text(&panel, {.name = std::string(kPanelNames[index]) + "Heading",
                      .box = PanelRows::heading,
                      .text = heading,
                      .style = Style::title.Sized(Style::pageTitleSize)});
    // Only the home panel passes an introduction; the others use this space for their own content
    // or leave it free.
    if (!text.empty()) {
        kit.Text(&panel, {.name = std::string(kPanelNames[index]) + "Text",
                          .box = PanelRows::text,
                          .text = text,
                          .style = Style::largeBody.In(Style::inkSoft)});
    }
    return panel;
}

// Puts the background image, the text input and the focus stop on one entity, and returns the
// input so the caller can add the component that stores its value to the same entity. Both name
// fields come through here, so the limit of 24 characters applies to each.
engine::TextInput& BuildInput(const SceneKit& kit, Entity& parent, const std::string& name,
                              const Box& box, const std::string& placeholder, int focusOrder) {
    Entity& e = kit.Node(&parent, {.name = name, .box = box});
    auto& field = e.AddComponent<engine::Image>();
    field.colour = Style::inputField;
    field.cornerRadius = Style::smallRadius;
    auto& input = e.AddComponent<engine::TextInput>();
    input.placeholder = placeholder;
    input.characterLimit = 24;
    input.fontSize = Style::largeBodySize;
    input.colour = Style::ink;
    // Added by hand because this entity is a plain node; buttons pass their focusOrder to the kit
    // instead.
    e.AddComponent<engine::Focusable>().order = focusOrder;
    return input;
}

// Needs the controller and the outward component to exist already, because its listeners hold
// references to them. The focus orders 20 to 23 follow the tabs, which take 1 to 6.
void BuildHome(const SceneKit& kit, Entity& panel, game::MenuController& menu,
               game::RateAndFeedback& outward) {
    kit.Picture(&panel, {.name = "HomeLogo", .box = Home::logo, .sprite = "shell/logo"});
    engine::Button& play = kit.Button(&panel, {.name = "HomePlayButton",
                                               .box = Home::play,
                                               .text = "Play",
                                               .style = Style::pill,
                                               .focusOrder = 20});
    // Play does not start a game; it goes through the same ChangeTab call as the tabs. Although
    // menu is a reference parameter, capturing it by reference binds to the component itself, so
    // the listener stays valid after this function returns.
    play.AddListener([&menu] { menu.ChangeTab(game::MenuController::playPanel); });
    menu.uiButton = &play.GetEntity();
    kit.Button(&panel, {.name = "RateButton",
                        .box = Home::rate,
                        .text = "Rate Capstake",
                        .style = Style::secondaryAction,
                        .focusOrder = 21})
        .AddListener([&outward] { outward.RateMe(); });
    kit.Button(&panel, {.name = "FeedbackButton",
                        .box = Home::feedback,
                        .text = "Send feedback",
                        .style = Style::secondaryAction,
                        .focusOrder = 22})
        .AddListener([&outward] { outward.SendFeedback(); });
    kit.Button(&panel, {.name = "ShareButton",
                        .box = Home::share,
                        .text = "Share a screenshot",
                        .style = Style::secondaryAction,
                        .focusOrder = 23})
        .AddListener([&outward] { outward.ShareGameFromMenu(); });
}

// Two title and input pairs, focus orders 30 and 31, that differ in how they are stored: the
// firm's name has a component of its own, while the player's name uses a general one that is told
// its key.
void BuildFirm(const SceneKit& kit, Entity& panel) {
    kit.Text(&panel, {.name = "FirmNameTitle",
                      .box = FirmRows::firmTitle,
                      .text = "Your firm's name (every paper adds \"Capstake\")",
                      .style = Style::body.Bold().Left()});
    engine::TextInput& firm =
        BuildInput(kit, panel, "FirmNameInput", FirmRows::firmInput, "Name your firm", 30);
    // The component sits on the input's own entity but still needs its field pointer set.
    firm.GetEntity().AddComponent<game::TxtInputFirm>().mainInputField = &firm;
    kit.Text(&panel, {.name = "PlayerNameTitle",
                      .box = FirmRows::playerTitle,
                      .text = "Your own name",
                      .style = Style::body.Bold().Left()});
    engine::TextInput& player =
        BuildInput(kit, panel, "PlayerNameInput", FirmRows::playerInput, "Your name", 31);
    auto& saver = player.GetEntity().AddComponent<game::TextInputSave>();
    saver.mainInputField = &player;
    // Takes the address of the key, so the key must be an object that outlives this component; a
    // temporary would leave the pointer dangling.
    saver.playerPrefsEntry = &game::keys::PlayerName;
    kit.Text(&panel, {.name = "FirmHint",
                      .box = FirmRows::hint,
                      .text = "Press Enter to keep a name; an empty name keeps the old one.",
                      .style = Style::caption});
}

// Builds one picture for each design, stacked in the same place, and registers them with the
// chooser on the panel. The two texts are made blank and handed to the chooser by pointer, as the
// words differ with the design.
void BuildCardBacks(const SceneKit& kit, Entity& panel) {
    auto& chooser = panel.AddComponent<game::MenuCardBack>();
    Entity& previews = kit.Node(&panel, {.name = "CardBackPreviews", .box = CardBacks::preview});
    int design = 0;
    // design counts along with the loop and gives both the entity name and the sprite number.
    // Since each pass also adds one entry to chooser.menuItems, index n there is the picture of
    // "card/back/n".
    for (const CardBackText& back : kCardBacks) {
        auto& picture = kit.Picture(&previews, {.name = "CardBackPreview" + std::to_string(design),
                                                .box = {{}, CardBacks::preview.size},
                                                .sprite = "card/back/" + std::to_string(design)});
        auto& item = picture.GetEntity().AddComponent<game::ItemCardBack>();
        item.itemTitle = back.title;
        item.itemDescription = back.description;
        chooser.menuItems.push_back(&picture.GetEntity());
        ++design;
    }
    chooser.titleText = &kit.Text(
        &panel, {.name = "CardBackTitle", .box = CardBacks::title, .style = Style::heading.Left()});
    chooser.mainText = &kit.Text(&panel, {.name = "CardBackDescription",
                                          .box = CardBacks::description,
                                          .style = Style::largeBody.In(Style::inkSoft).Left()});
    // The animator and its pulse belong to the parent of the previews, so a single "ChangeCard"
    // trigger scales whichever design is showing and no picture needs an animator of its own.
    chooser.anim = &previews.AddComponent<engine::Animator>();
    auto& pulse = previews.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Pulse);
    pulse.pulseOn = {"ChangeCard"};
    pulse.pulseScale = 1.05f;
    kit.Button(&panel, {.name = "NextCardBackButton",
                        .box = CardBacks::next,
                        .text = "Next design",
                        .style = Style::pill,
                        .focusOrder = 40})
        .AddListener([&chooser] { chooser.IncreaseIndex(); });
}

// Fills the play panel with the saved game's card and the two options, and builds the loading
// screen that belongs to them. One Menu_LoadingScreen component on the panel is given pointers to
// all these pieces, and both buttons call it. ui is passed in because the loading screen hangs
// from the canvas rather than from the panel.
void BuildPlay(const SceneKit& kit, Entity& panel, Entity& ui,
               const game::ContentLibrary& library) {
    auto& play = panel.AddComponent<game::Menu_LoadingScreen>();
    Entity& card = kit.Panel(&panel, {.name = "SavedGameCard",
                                      .box = Play::card,
                                      .style = Style::sheet,
                                      .hasShadow = true})
                       .GetEntity();
    // The component receives the card as a whole as well as its single lines. The lines that
    // depend on the saved game are created without text; only the title is fixed here.
    play.savedGameCard = &card;
    kit.Text(&card, {.name = "ResumeTitle",
                     .box = Play::cardTitle,
                     .text = "Your saved firm",
                     .style = Style::caption.In(Style::panelEdge)});
    play.nameText = &kit.Text(
        &card,
        {.name = "ResumeName", .box = Play::cardName, .style = Style::heading.In(Style::gold)});
    play.name2Text = &kit.Text(&card, {.name = "ResumeName2",
                                       .box = Play::cardName2,
                                       .style = Style::caption.In(Style::panelEdge)});
    play.cashText = &kit.Text(
        &card,
        {.name = "ResumeCash", .box = Play::cardCash, .style = Style::figure.In(Style::onDark)});
    play.levelText = &kit.Text(&card, {.name = "ResumeLevel",
                                       .box = Play::cardLevel,
                                       .style = Style::largeBody.In(Style::onDark)});
    play.turnsText = &kit.Text(&card, {.name = "ResumeTurns",
                                       .box = Play::cardTurns,
                                       .style = Style::largeBody.In(Style::onDark)});
    play.exitText = &kit.Text(&card, {.name = "ResumeExits",
                                      .box = Play::cardExits,
                                      .style = Style::largeBody.In(Style::onDark)});

    // Both buttons hang from this node, so they can be moved or animated as a group.
    Entity& options = kit.Node(&panel, {.name = "CardOptions", .box = Play::options});
    play.cardOptions = &options.AddComponent<engine::Animator>();
    kit.Button(&options, {.name = "ResumeButton",
                          .box = Play::resume,
                          .text = "Resume the firm",
                          .style = Style::pill,
                          .focusOrder = 50})
        .AddListener([&play] { play.LoadGame(); });
    kit.Button(&options, {.name = "NewGameButton",
                          .box = Play::newGame,
                          .text = "Start a new firm",
                          .style = Style::secondaryPill,
                          .focusOrder = 51})
        .AddListener([&play] { play.NewGame(); });

    // The quotation covers the menu while the game loads.
    Entity& loading = kit.Layer(&ui, {.name = "LoadingScreen",
                                      .box = ScreenLayout::screen.Within(ScreenLayout::screen),
                                      .sortOrder = 100,
                                      .back = Style::Flat(Style::pageShade),
                                      .catchesPointer = true});
    // The sheet is a child of the full-screen layer, so its box is converted from screen
    // coordinates, while the texts on it use offsets from its centre.
    Entity& sheet =
        kit.Panel(&loading, {.name = "LoadingSheet",
                             .box = Play::loading.Within(ScreenLayout::screen),
                             .style = Style::Flat(Style::newsprint).Rounded(Style::radius),
                             .hasShadow = true})
            .GetEntity();
    play.shufflingAnim = &sheet.AddComponent<engine::Animator>();
    auto& fade = sheet.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    fade.duration = 0.6f;
    // Quotations differ in length, so this style may shrink from heading size down to caption size
    // to fit the 1200 by 320 box.
    play.quoteText = &kit.Text(&sheet, {.name = "QuoteText",
                                        .box = Play::quote,
                                        .style = Style::heading.ShrinksTo(Style::captionSize)});
    play.refText = &kit.Text(&sheet, {.name = "QuoteReference",
                                      .box = Play::reference,
                                      .style = Style::largeBody.In(Style::inkSoft)});
    kit.Text(&sheet, {.name = "LoadingLine",
                      .box = Play::loadingLine,
                      .text = "Shuffling the deck...",
                      .style = Style::caption});
    // This is the whole layer, shade included, not just the sheet that carries the animator.
    play.loadingPanel = &loading;
    play.quotesList = library.Quotes();
}

// The machine itself comes from ShellPieces; this adds the game control, the spin button, the two
// readouts and the rules beside it. The title is written here because the shared heading is
// centred on the panel, while this one has to stand to the right of the machine.
void BuildArcade(Scene& scene, const SceneKit& kit, Entity& panel) {
    const ShellPieces::FruitMachine machine =
        ShellPieces::BuildFruitMachine(scene, panel, Arcade::machine, kMachineLayer);
    // Scaling the root shrinks the machine as a unit, so the sizes given for parts beneath it are
    // in unscaled units.
    machine.root->localScale = {Arcade::machineScale, Arcade::machineScale};
    auto& control = machine.root->AddComponent<game::FruitMControl>();
    // Reels are handed over in index order, so rows[0] is reels[0].
    control.rows = {machine.reels[0], machine.reels[1], machine.reels[2]};
    kit.Button(machine.controls, {.name = "SpinButton",
                                  .box = Arcade::spin,
                                  .text = "Spin (£1)",
                                  .style = Style::pill,
                                  .focusOrder = 60})
        .AddListener([&control] { control.StartGame(); });
    control.coinText = &kit.Text(
        machine.controls,
        {.name = "CoinText", .box = Arcade::coins, .style = Style::figure.In(Style::gold)});
    control.prizeText = &kit.Text(
        machine.controls,
        {.name = "PrizeText", .box = Arcade::prize, .style = Style::figure.In(Style::onDark)});
    kit.Text(&panel, {.name = "ArcadeTitle",
                      .box = Arcade::title,
                      .text = "The Lucky Unicorn",
                      .style = Style::title.Sized(Style::pageTitleSize).Left()});
    kit.Text(&panel, {.name = "ArcadeRules",
                      .box = Arcade::rules,
                      .text = "Five coins, one spin each (Space spins too). Two of a kind win: "
                              "Diamonds £10, Crowns £20, Melons £30, Bars £40, Sevens £50, "
                              "Cherries £60, Lemons £70, and three Lemons £100,000. The "
                              "winnings are for bragging only: the firm's books never see them.",
                      .style = Style::largeBody.Left().Top()});
}

}  // namespace

// The order of the steps matters. The controller and the outward component are made before the
// tabs and the home panel, whose listeners refer to them, and menuItems is filled last because it
// needs all six panel entities.
void MenuScene::Build(Scene& scene, const game::ContentLibrary& library) {
    scene.CreateEntity("Keyboard").AddComponent<engine::FocusNavigator>();
    ShellPieces::EnsureMusicPlayer(scene);
    auto& camera = scene.CreateEntity("Main Camera").AddComponent<engine::Camera>();
    camera.background = Style::table;
    const SceneKit kit(scene);
    game::LevelLoader& loader = ShellPieces::BuildLevelLoader(scene, {});
    (void)loader;

    Entity& ui = kit.Layer(nullptr, {.name = "MenuCanvas", .box = ScreenLayout::screen});
    kit.Picture(&ui, {.name = "MenuTable",
                      .box = {{}, ScreenLayout::size},
                      .sprite = "table/wood",
                      .keepsAspect = false});
    Entity& title =
        kit.Node(&ui, {.name = "MenuTitle", .box = Menu::title.Within(ScreenLayout::screen)});
    kit.Text(&title, {.name = "MenuTitleText",
                      .box = {{}, Menu::title.size},
                      .text = "Capstake",
                      .style = Style::display.Sized(92.0f)});
    // The animator is on the title's node, the parent of the text, so the pulse scales the words
    // with it. The controller reaches it later through menu.titleAnim.
    auto& titleAnim = title.AddComponent<engine::Animator>();
    auto& titlePulse = title.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Pulse);
    // Either trigger starts the same pulse, so the names have to match those set on this animator
    // exactly.
    titlePulse.pulseOn = {"MainTitle", "MainTitleIdle"};
    titlePulse.pulseScale = 1.08f;
    titlePulse.duration = 0.8f;

    Entity& clock = kit.Node(&ui, {.name = "Clock"});
    auto& timeNow = clock.AddComponent<game::TimeNow>();
    timeNow.timeText = &kit.Text(&clock, {.name = "ClockTime",
                                          .box = Menu::clock.Within(ScreenLayout::screen),
                                          .style = Style::heading.In(Style::onDark).Right()});
    timeNow.dayText = &kit.Text(&clock, {.name = "ClockDay",
                                         .box = Menu::day.Within(ScreenLayout::screen),
                                         .style = Style::caption.In(Style::panelEdge).Right()});

    // Has no parent, which keeps the controllers outside the canvas and its panels, so they do not
    // depend on any panel being shown.
    Entity& managers = kit.Node(nullptr, {.name = "MenuManagers"});
    auto& menu = managers.AddComponent<game::MenuController>();
    menu.titleAnim = &titleAnim;
    menu.mainMenu = true;
    menu.mainMenuLoading = true;
    auto& outward = managers.AddComponent<game::RateAndFeedback>();

    Entity& tabs = kit.Node(&ui, {.name = "MenuTabs"});
    for (int i = 0; i < kPanelCount; ++i) {
        // Centres the row whatever the count: the index is measured from the middle, (6 - 1) * 0.5
        // = 2.5. Tab 0 lies 2.5 * 290 = 725 left of the screen's centre, tabs 2 and 3 lie 145
        // either side of it, and tab 5 lies 725 to the right.
        const float x = ScreenLayout::centre.x +
                        Menu::tabStep * (static_cast<float>(i) - (kPanelCount - 1) * 0.5f);
        engine::Button& tab = kit.Button(
            &tabs,
            {.name = std::string("Tab") + kPanelNames[i],
             .box = Box{{x, Menu::tabY}, Menu::tabSize}.Within(ScreenLayout::screen),
             .text = kTabLabels[i],
             .style = i == game::MenuController::playPanel ? Style::pill : Style::secondaryPill,
             .focusOrder = 1 + i});
        // i is captured by value because the loop variable changes and then ends, while the click
        // comes much later; menu refers to a component that stays in the scene.
        tab.AddListener([&menu, i] { menu.ChangeTab(i); });
        // 2 is the index of "CardBackPanel" in kPanelNames and has to follow it if the order
        // changes.
        if (i == 2) {
            menu.cardMenuButton = &tab.GetEntity();
        }
    }

    Entity& panels = kit.Node(&ui, {.name = "MenuPanels"});
    // The number passed to BuildPanel and the panel's place in menuItems below must agree, or the
    // tab would open a panel under another's name.
    Entity& home = BuildPanel(kit, panels, 0, "Welcome to the table",
                              "Your firm, your rules. Pick a tab, or press Play.");
    BuildHome(kit, home, menu, outward);
    Entity& firm = BuildPanel(kit, panels, 1, "The firm", "");
    BuildFirm(kit, firm);
    Entity& cardBacks = BuildPanel(kit, panels, 2, "Card backs", "");
    BuildCardBacks(kit, cardBacks);
    Entity& settings = BuildPanel(kit, panels, 3, "Settings", "");
    ShellPieces::BuildSettings(scene, settings, {{0.0f, -30.0f}, {900.0f, 520.0f}}, 70);
    Entity& play = BuildPanel(kit, panels, 4, "Play", "");
    // Passes the canvas too, so that the loading screen covers the title and tabs and not merely
    // this panel.
    BuildPlay(kit, play, ui, library);
    // Both strings are empty: BuildArcade writes its own title and rules to the right of the
    // machine.
    Entity& arcade = BuildPanel(kit, panels, 5, "", "");
    BuildArcade(scene, kit, arcade);
    // Must list the panels in index order, as ChangeTab receives these indices. play is fifth,
    // index 4, which is the panel the home page's Play button asks for.
    menu.menuItems = {&home, &firm, &cardBacks, &settings, &play, &arcade};
}

}  // namespace scenes
