/*
 * Builds the firm's portfolio tab and the views opened from it: a table each for held and exited
 * companies, a deck for each kind, the follow-on panel, and the boost panel with its banner. The
 * builders create widgets and store pointers to them in the table manager, the decks and PowerUps;
 * button listeners then call back into those same components. The tables hang under the tab's
 * screen, while the decks, panels and banner hang under the canvas root and start inactive.
 * BuildPortfolioPieces fixes the order: the table manager first, then the decks, then the parts
 * that need links to them.
 */
#include "scenes/maingame/PortfolioBuilder.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Slider.h"
#include "game/companies/PowerUps.h"
#include "game/economy/TableManagerPortfolio.h"
#include "game/economy/TableRowActivePortfolio.h"
#include "game/economy/TableRowExit.h"
#include "game/economy/UI_PortfolioDeck.h"
#include "game/minigames/BoardGame.h"
#include "game/minigames/ExitGame.h"
#include "game/progression/UI_FirmStatsCanvas.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/maingame/CoreBuilder.h"
#include "scenes/maingame/ExitGaugeBuilder.h"
#include "scenes/maingame/GauntletBuilder.h"
#include "scenes/maingame/TimedClose.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Scene;
using engine::Vec2;
using Style = SceneStyle;
using Layout = MainGameLayout;

// Sets how many badges each deck creates and so which pictures are asked for: 11 gives
// icon/trait/0 to icon/trait/10. Raising it needs a picture for each new number.
constexpr int kTraitBadges = 11;
// Works the same way for the officers' specialisms: 4 gives icon/specialism/0 to
// icon/specialism/3, in that order in the deck's list.
constexpr int kSpecialisms = 4;
// Keyboard order: the rows after the tabs, the panels' controls after the rows.
constexpr int kRowFocus = 40;
// The close control of a deck takes 119 and the three actions take 120 to 122, so up to 17 more
// numbers are free before the panels begin at 140.
constexpr int kDeckFocus = 120;
// The follow-on panel uses 140 to 142; the boost panel uses 150 to 154 for the kinds and 160 and
// 161 for its two foot buttons. Keep new controls out of those ranges.
constexpr int kPanelFocus = 140;

// The base style for the cells of both tables. Company names and amounts vary in length, so the
// text may shrink, down to the shared minimum size, to stay inside its column.
constexpr TextStyle kCellText = Style::body.ShrinksTo(Style::minTextSize);
constexpr TextStyle kHeading = Style::caption.Bold();
constexpr TextStyle kCaption = Style::label.Left();
constexpr TextStyle kFigure = Style::figure.Left();

// The Firm tab, from its panel's centre: the tables on the left, the firm on the right.
struct Tables {
    // The width of one row, and of the section titles. The lists are 20 wider, which leaves 10 on
    // each side of a row.
    static constexpr float width = 1260.0f;
    // The centre of both tables on the panel. Rows span -825 to 435, which leaves the space from
    // 500 rightwards to the firm column. Heading adds this value too, so moving the tables moves
    // their headings with them.
    static constexpr float x = -195.0f;
    static constexpr Column title{x - width * 0.5f, width};
    static constexpr Row heldTitle{430.0f, 60.0f};
    static constexpr Row heldHeader{378.0f, 40.0f};
    // Y grows upwards, so this list runs from 355 down to -15, starting just below the header row,
    // whose lower edge is at 358. Change the header and the list together.
    static constexpr Box heldList{{x, 170.0f}, {width + 20.0f, 370.0f}};
    static constexpr Row exitTitle{-55.0f, 56.0f};
    static constexpr Row exitHeader{-105.0f, 40.0f};
    static constexpr Box exitList{{x, -290.0f}, {width + 20.0f, 350.0f}};
    // Five rows with their gaps take 5 * 62 + 4 * 8 = 342, which fits the height of both lists
    // (370 and 350). A taller row lowers the number seen without scrolling.
    static constexpr float rowHeight = 62.0f;
    static constexpr float rowSpacing = 8.0f;
    // Gives 52, so a cell keeps 5 clear above and below inside its row.
    static constexpr float textHeight = rowHeight - 10.0f;
    // Columns of a held row, from the row's centre.
    static constexpr Column name{-610.0f, 380.0f};
    // Measured from the row's centre, like the other cell columns: the name ends at -230, this one
    // runs from -220 to 60 and the next starts at 60. Widening one means shifting its neighbours.
    static constexpr Column paid{-220.0f, 280.0f};
    static constexpr Column worth{60.0f, 330.0f};
    static constexpr Column runway{405.0f, 110.0f};
    static constexpr Column topUp{480.0f, 125.0f};
    // Columns of an exit row.
    static constexpr Column how{-220.0f, 210.0f};
    // The exit row has no top-up button, so its two amounts can run further right: this one from 0
    // to 290 and the next from 300 to 610, which leaves 20 to the row's edge at 630.
    static constexpr Column exitPaid{0.0f, 290.0f};
    static constexpr Column atExit{300.0f, 310.0f};

    // Starts 65 to the right of the rows' edge at 435. The picture, the hint and the statistics
    // button are all placed in this one column.
    static constexpr Column firm{500.0f, 330.0f};
    static constexpr Row firmTitle{430.0f, 60.0f};
    static constexpr Row growth{150.0f, 320.0f};
    static constexpr Row hint{-90.0f, 150.0f};
    static constexpr Row stats{-250.0f, 88.0f};
};

// A deck view, from its centre: the name along the top, three columns (the company and what
// the firm holds; the market; the team) and the actions along the foot.
struct Deck {
    // Three columns of 460 with 30 between them make 1440, centred on the deck: they start at
    // -720, -230 and 260, and the last one ends at 720.
    static constexpr ColumnGrid columns{-720.0f, 460.0f, 30.0f};
    static constexpr Row nameRow{385.0f, 66.0f};
    static constexpr Row stageRow{385.0f, 44.0f};
    static constexpr Column name{-720.0f, 900.0f};
    // Runs from 200 to 600 on the same line as the name, which ends at 180. The close control
    // covers 662 to 738 there, so a wider stage title would soon run into it.
    static constexpr Column stage{200.0f, 400.0f};
    static constexpr Row summaryRow{300.0f, 90.0f};
    static constexpr float firstFigureY = 200.0f;
    // Rows of figures sit at 200, 108, 16 and -76. The last figure reaches down to -113, above the
    // boost caption, so a fifth row at this step would land on the boosts.
    static constexpr float figureStep = 92.0f;
    static constexpr Row boostCaption{-215.0f, 34.0f};
    static constexpr Row boostRow{-272.0f, 72.0f};
    static constexpr Row chartCaption{-10.0f, 34.0f};
    static constexpr Row chartRow{-110.0f, 160.0f};
    static constexpr Row ipCaption{-215.0f, 34.0f};
    static constexpr Row ipRow{-272.0f, 72.0f};
    static constexpr float officerTopY = 170.0f;
    // Portraits are 96 tall, so a step of 112 leaves 16 between one officer and the next.
    static constexpr float officerStep = 112.0f;
    static constexpr float officerFace = 96.0f;
    static constexpr Row traitCaption{-215.0f, 34.0f};
    static constexpr Row traitRow{-272.0f, 68.0f};
    static constexpr Vec2 traitSize{64.0f, 64.0f};
    // Icons are as wide as their row is tall. In the 72-high boost and property rows a pitch of 90
    // therefore leaves 18 between icons.
    static constexpr float iconPitch = 90.0f;
    static constexpr Row actions{-380.0f, 90.0f};
    static constexpr ColumnGrid actionColumns{-690.0f, 440.0f, 40.0f};
    static constexpr Box close{{700.0f, 390.0f}, {76.0f, 76.0f}};
    // Figure places the caption this far above the row's y and the value valueDrop below it. For
    // the row at 200 the caption is centred at 224 and the value at 186.
    static constexpr float captionRise = 24.0f;
    static constexpr float valueDrop = 14.0f;
};

// Places for the follow-on panel, measured from the sheet's centre and listed from top to bottom.
// The slider and the line of end labels under it share a width of 700, so "Less" and "More" line
// up with the ends of the slider.
struct FollowOn {
    static constexpr Box title{{0.0f, 220.0f}, {860.0f, 60.0f}};
    static constexpr Box growth{{0.0f, 160.0f}, {860.0f, 44.0f}};
    static constexpr Box invest{{0.0f, 80.0f}, {860.0f, 60.0f}};
    static constexpr Box slider{{0.0f, -10.0f}, {700.0f, 60.0f}};
    static constexpr Box ends{{0.0f, -62.0f}, {700.0f, 36.0f}};
    static constexpr Box turns{{0.0f, -115.0f}, {860.0f, 50.0f}};
    static constexpr Box hint{{0.0f, -160.0f}, {860.0f, 36.0f}};
    static constexpr Box buy{{-190.0f, -225.0f}, {340.0f, 84.0f}};
    static constexpr Box close{{190.0f, -225.0f}, {340.0f, 84.0f}};
};

// Places for the boost panel, from the sheet's centre. A step of 200 with buttons 180 wide leaves
// 20 between them, so five kinds cover -490 to 490 and just fit the 1000-wide lines of text. The
// icon and the count are measured from their own button's centre instead.
struct Boosts {
    static constexpr Box title{{0.0f, 245.0f}, {1000.0f, 60.0f}};
    static constexpr Box company{{0.0f, 190.0f}, {1000.0f, 44.0f}};
    static constexpr float kindsY = 55.0f;
    static constexpr float kindStep = 200.0f;
    static constexpr Vec2 kindSize{180.0f, 180.0f};
    static constexpr Box kindIcon{{0.0f, 22.0f}, {96.0f, 96.0f}};
    static constexpr Box kindCount{{0.0f, -58.0f}, {160.0f, 40.0f}};
    static constexpr Box selected{{0.0f, -90.0f}, {1000.0f, 52.0f}};
    static constexpr Box status{{0.0f, -140.0f}, {1000.0f, 40.0f}};
    static constexpr Box accept{{-190.0f, -230.0f}, {340.0f, 84.0f}};
    static constexpr Box reject{{190.0f, -230.0f}, {340.0f, 84.0f}};
};

// Three lines of the boost banner, measured from the banner's own centre because the labels are
// its direct children.
struct Banner {
    static constexpr Box title{{0.0f, 48.0f}, {1140.0f, 52.0f}};
    static constexpr Box body{{0.0f, -6.0f}, {1140.0f, 52.0f}};
    static constexpr Box effect{{0.0f, -56.0f}, {1140.0f, 40.0f}};
};

// Gives an entity an animator and a fade lasting 0.3 seconds. The fade gets the state names that
// open it and those that close it, and opensOnActivate ties the opening to the entity becoming
// active, so a caller can pass no open names. The returned animator is what the table manager and
// PowerUps keep; a deck's is not stored here.
engine::Animator& Fades(Entity& e, std::vector<std::string> openOn,
                        std::vector<std::string> closeOn, bool opensOnActivate) {
    auto& animator = e.AddComponent<engine::Animator>();
    auto& fade = e.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    fade.openOn = std::move(openOn);
    fade.closeOn = std::move(closeOn);
    fade.opensOnActivate = opensOnActivate;
    fade.duration = 0.3f;
    return animator;
}

// A modal panel: a dimmer over the whole screen that keeps the pointer off what is under it,
// and the panel itself at `box`.
Entity& Modal(const SceneKit& kit, Entity& canvasRoot, const std::string& name, const Box& box,
              int layer, const PanelStyle& style) {
    // The root fills the screen and carries the dimmer, with the sheet as its child. Callers
    // attach the fade to the root and switch the root on and off, so that both parts go together.
    Entity& root = kit.Layer(&canvasRoot, {.name = name,
                                           .box = ScreenLayout::screen,
                                           .sortOrder = layer,
                                           .back = Style::Flat(Style::deckDim),
                                           .catchesPointer = true});
    // SheetOf finds the panel by this name, so the "Sheet" suffix must be the same in both places.
    // The sheet catches the pointer as well as the dimmer behind it.
    kit.Panel(&root, {.name = name + "Sheet",
                      .box = box.Within(ScreenLayout::screen),
                      .style = style,
                      .hasShadow = true,
                      .catchesPointer = true});
    return root;
}

// Gets the panel inside a root made by Modal. The result is dereferenced unchecked, so pass only
// such a root, and do not rename it or its sheet beforehand.
Entity& SheetOf(Entity& modal) {
    return *modal.FindChild(modal.Name() + "Sheet");
}

// Makes an empty label centred on the row's height; the caller stores it in the row component.
// Columns are measured from the row's centre, which is why no table offset is added here.
engine::Label& Cell(const SceneKit& kit, Entity& row, const std::string& name, const Column& column,
                    const TextStyle& style) {
    return kit.Text(&row,
                    {.name = name, .box = column.At({0.0f, Tables::textHeight}), .style = style});
}

// Returns a function that builds one held row under a given parent each time it is called. It
// captures nothing: the scene arrives as an argument, and colours and places are constants, so the
// table manager can keep the template after this builder has returned.
engine::Template HeldRowTemplate() {
    return [](Scene& scene, Entity* parent) -> Entity& {
        const SceneKit kit(scene);
        Entity& row = kit.Panel(parent, {.name = "HoldingRow",
                                         .box = {{}, {Tables::width, Tables::rowHeight}},
                                         .style = Style::paper})
                          .GetEntity();
        // Both listeners below hold a reference to this component. It lives on the row itself, so
        // it lasts as long as the row's button, but it must not be moved or replaced while the row
        // exists.
        auto& r = row.AddComponent<game::TableRowActivePortfolio>();
        r.gainColour = Style::gain;
        r.lossColour = Style::loss;
        // The whole row is a button that opens the company's deck, while the top-up button is a
        // child with its own listener that calls InvestMore instead.
        row.AddComponent<engine::Button>().AddListener([&r] { r.OpenDeck(); });
        // Held rows all share 40 and their top-up buttons 41. The order comes from the kind of
        // control, not from the row's place in the table.
        row.AddComponent<engine::Focusable>().order = kRowFocus;
        r.companyName = &Cell(kit, row, "CompanyName", Tables::name, kCellText.Bold().Left());
        r.investedValue = &Cell(kit, row, "InvestedValue", Tables::paid, kCellText.Right());
        r.currentValue = &Cell(kit, row, "CurrentValue", Tables::worth, kCellText.Bold().Right());
        r.turnsLeft = &Cell(kit, row, "TurnsLeft", Tables::runway, kCellText.Bold());
        engine::Button& topUp =
            kit.Button(&row, {.name = "TopUpButton",
                              .box = Tables::topUp.At({0.0f, Tables::rowHeight - 8.0f}),
                              .text = "Top up",
                              .style = {Style::button, false, Style::labelSize},
                              .focusOrder = kRowFocus + 1});
        topUp.AddListener([&r] { r.InvestMore(); });
        // The row keeps the button's entity, not the Button component, unlike investButton in the
        // table manager.
        r.investButton = &topUp.GetEntity();
        return row;
    };
}

// Follows the same pattern as the held row, with a dark panel and light text to set the two tables
// apart. An exited company cannot be topped up, so a click on the row to open its deck is the only
// action.
engine::Template ExitRowTemplate() {
    return [](Scene& scene, Entity* parent) -> Entity& {
        const SceneKit kit(scene);
        Entity& row =
            kit.Panel(parent, {.name = "ExitRow",
                               .box = {{}, {Tables::width, Tables::rowHeight}},
                               .style = Style::Flat(Style::panelDark).Rounded(Style::smallRadius)})
                .GetEntity();
        auto& r = row.AddComponent<game::TableRowExit>();
        row.AddComponent<engine::Button>().AddListener([&r] { r.OpenDeck(); });
        row.AddComponent<engine::Focusable>().order = kRowFocus + 2;
        const TextStyle light = kCellText.In(Style::onDark);
        r.companyName = &Cell(kit, row, "CompanyName", Tables::name, light.Bold().Left());
        r.exitType = &Cell(kit, row, "ExitType", Tables::how, light.Left());
        r.investedValue = &Cell(kit, row, "InvestedValue", Tables::exitPaid, light.Right());
        r.valueAtExit = &Cell(kit, row, "ValueAtExit", Tables::atExit, light.Bold().Right());
        return row;
    };
}

void Heading(const SceneKit& kit, Entity& parent, const std::string& name, const Column& column,
             float y, const std::string& text, bool isRight) {
    // Cell columns are relative to a row's centre but headings sit on the panel, so the table's
    // centre is added. The company column at -610 becomes -805 here, right above the names.
    const Column place{Tables::x + column.left, column.width};
    kit.Text(&parent, {.name = name,
                       .box = place.At({y, Tables::heldHeader.height}),
                       .text = text,
                       .style = isRight ? kHeading.Right() : kHeading.Left()});
}

// A list with its rows under "<name>Rows"; returns the rows' container.
Entity& List(Scene& scene, Entity& parent, const std::string& name, const Box& box,
             const std::string& emptyText, Entity*& emptyNote) {
    // The note is a sibling of the list, not one of its rows, so clearing or scrolling the rows
    // leaves it alone. It is handed back through emptyNote, while the returned container is the
    // one the list scrolls.
    const SceneKit kit(scene);
    Entity& listEntity = kit.Node(&parent, {.name = name, .box = box});
    auto& list = listEntity.AddComponent<engine::ScrollList>();
    Entity& rows = scene.CreateEntity(name + "Rows", &listEntity);
    list.content = &rows;
    list.spacing = Tables::rowSpacing;
    emptyNote = &kit.Text(&parent, {.name = name + "Empty",
                                    .box = box.Resized({box.size.x, 60.0f}),
                                    .text = emptyText,
                                    .style = Style::body.In(Style::inkSoft)})
                     .GetEntity();
    return rows;
}

void BuildTables(Scene& scene, Entity& screen, game::TableManagerPortfolio& tables,
                 game::UI_FirmStatsCanvas* stats) {
    const SceneKit kit(scene);
    Entity& panel = kit.Panel(&screen, {.name = "PortfolioPanel",
                                        .box = Layout::portfolioPanel,
                                        .style = Style::card,
                                        .hasShadow = true})
                        .GetEntity();
    kit.Text(&panel, {.name = "HoldingsTitle",
                      .box = Tables::title.At(Tables::heldTitle),
                      .text = "Holdings",
                      .style = Style::heading.Left()});
    const float held = Tables::heldHeader.y;
    Heading(kit, panel, "HoldingsCompanyHeading", Tables::name, held, "Company", false);
    Heading(kit, panel, "HoldingsPaidHeading", Tables::paid, held, "Paid (stake)", true);
    Heading(kit, panel, "HoldingsValueHeading", Tables::worth, held, "Value (growth)", true);
    // This heading is wider than its cell, 150 against 110. Starting 20 further left keeps both
    // centred on 460, so shift it along with the runway column.
    Heading(kit, panel, "HoldingsRunwayHeading", {Tables::runway.left - 20.0f, 150.0f}, held,
            "Runway", false);
    tables.activeContent =
        &List(scene, panel, "HoldingsList", Tables::heldList,
              "No holdings yet: invest in a pitch on the Deals tab.", tables.activeEmptyNote);

    kit.Text(&panel, {.name = "ExitsTitle",
                      .box = Tables::title.At(Tables::exitTitle),
                      .text = "Exits",
                      .style = Style::heading.Left()});
    const float exits = Tables::exitHeader.y;
    Heading(kit, panel, "ExitsCompanyHeading", Tables::name, exits, "Company", false);
    Heading(kit, panel, "ExitsHowHeading", Tables::how, exits, "How it left", false);
    Heading(kit, panel, "ExitsPaidHeading", Tables::exitPaid, exits, "Paid (stake)", true);
    Heading(kit, panel, "ExitsValueHeading", Tables::atExit, exits, "At exit (return)", true);
    tables.exitContent =
        &List(scene, panel, "ExitsList", Tables::exitList,
              "No exits yet: sold, floated and broke companies land here.", tables.exitEmptyNote);
    // Rows are not built here. The manager receives the two templates along with the two
    // containers, so each template must stay paired with its own list: held rows with
    // activeContent, exit rows with exitContent.
    tables.portfolioRowTemplate = HeldRowTemplate();
    tables.exitRowTemplate = ExitRowTemplate();

    // The firm beside the tables.
    kit.Text(&panel, {.name = "FirmTitle",
                      .box = Tables::firm.At(Tables::firmTitle),
                      .text = "The firm",
                      .style = Style::heading});
    BuildGrowthPicture(scene, panel, Tables::firm.At(Tables::growth));
    kit.Text(&panel, {.name = "FirmHint",
                      .box = Tables::firm.At(Tables::hint),
                      .text = "Open a company to top it up, boost it or force an exit.",
                      .style = Style::caption});
    // The statistics canvas is optional. Without it the button is left out altogether, so the
    // listener never holds a null pointer; with it, the canvas must live as long as the button.
    if (stats != nullptr) {
        kit.Button(&panel, {.name = "OpenFirmStats",
                            .box = Tables::firm.At(Tables::stats),
                            .text = "Lifetime statistics",
                            .focusOrder = 200})
            .AddListener([stats] { stats->OpenPlayerStats(); });
    }
}

// A caption over a figure; returns the figure.
engine::Label& Figure(const SceneKit& kit, Entity& body, const std::string& name,
                      const Column& column, float y, const std::string& caption) {
    kit.Text(&body, {.name = name + "Caption",
                     .box = column.At({y + Deck::captionRise, 32.0f}),
                     .text = caption,
                     .style = kCaption});
    return kit.Text(
        &body, {.name = name, .box = column.At({y - Deck::valueDrop, 46.0f}), .style = kFigure});
}

engine::Image& Icon(const SceneKit& kit, Entity& body, const std::string& name,
                    const Column& column, Row row, int index, const std::string& sprite = "") {
    // The index shifts the icon right by one pitch each time: in the company column, which starts
    // at -720, icons 0, 1 and 2 start at -720, -630 and -540.
    const Column place{column.left + Deck::iconPitch * static_cast<float>(index), row.height};
    return kit.Picture(&body, {.name = name, .box = place.At(row), .sprite = sprite});
}

// Builds either deck from one layout. Most fields are set for both, but returnedText and roiText
// are set only on the exit deck, and runwayText and productFit only on the held one. The labels
// inside have the same names in both decks, so a search by name has to start from the deck's own
// root.
game::UI_PortfolioDeck& BuildDeck(Scene& scene, Entity& canvasRoot, const std::string& name,
                                  bool isExitDeck, game::PowerUps& powerUps) {
    const SceneKit kit(scene);
    Entity& panel = kit.Layer(&canvasRoot, {.name = name,
                                            .box = ScreenLayout::screen,
                                            .sortOrder = Layout::deckLayer,
                                            .back = Style::Flat(Style::deckDim),
                                            .catchesPointer = true});
    Fades(panel, {"OpenDeck"}, {"CloseDeck"}, true);
    auto& deck = panel.AddComponent<game::UI_PortfolioDeck>();
    deck.isExitDeck = isExitDeck;
    // The name goes into the card and the close control as well, so these stay distinct between
    // the two decks. Content is parented to this card and measured from its centre.
    Entity& body = kit.Panel(&panel, {.name = name + "Card",
                                      .box = Layout::companyDeck.Within(ScreenLayout::screen),
                                      .style = Style::paperCard,
                                      .catchesPointer = true})
                       .GetEntity();

    deck.companyName = &kit.Text(
        &body, {.name = "DeckCompanyName",
                .box = Deck::name.At(Deck::nameRow),
                .style = Style::title.Sized(Style::nameSize).Left().ShrinksTo(Style::captionSize)});
    deck.stageTitle = &kit.Text(&body, {.name = "DeckStageTitle",
                                        .box = Deck::stage.At(Deck::stageRow),
                                        .style = Style::body.In(Style::pitch).Bold().Right()});
    deck.valuePropText =
        &kit.Text(&body, {.name = "DeckValueProp",
                          .box = Column{-720.0f, 1360.0f}.At(Deck::summaryRow),
                          .style = Style::body.Left().ShrinksTo(Style::paragraphMinTextSize)});

    // The company and the firm's stake.
    const Column company = Deck::columns[0];
    // The company column is split into two halves with 20 between them for the short figures; the
    // value and the price paid keep the full width.
    const Column left = company.Part(0, 2, 20.0f);
    const Column right = company.Part(1, 2, 20.0f);
    // Turns a row number into a height: 0, 1, 2 and 3 give 200, 108, 16 and -76. The company and
    // market columns both use it, so their figures line up across the deck.
    auto y = [](int i) { return Deck::firstFigureY - Deck::figureStep * static_cast<float>(i); };
    deck.currentValue = &Figure(kit, body, "DeckCurrentValue", company, y(0), "Value (growth)");
    deck.investedText = &Figure(kit, body, "DeckInvested", company, y(1),
                                isExitDeck ? "The firm paid" : "The firm paid (its stake)");
    // Both branches fill the same two places in row 2, so neither kind of deck has a gap there. A
    // new figure for one kind needs a counterpart, or its own free place.
    if (isExitDeck) {
        deck.returnedText = &Figure(kit, body, "DeckReturned", left, y(2), "Returned");
        deck.roiText = &Figure(kit, body, "DeckRoi", right, y(2), "Return");
    } else {
        deck.runwayText = &Figure(kit, body, "DeckRunway", left, y(2), "Cash left (turns)");
        deck.productFit = &Figure(kit, body, "DeckProductFit", right, y(2), "Product fit / 10");
    }
    deck.businessTurns = &Figure(kit, body, "DeckTurns", left, y(3), "Trading for");
    deck.modelText = &Figure(kit, body, "DeckModel", right, y(3), "Business model");
    kit.Text(&body, {.name = "DeckBoostCaption",
                     .box = company.At(Deck::boostCaption),
                     .text = "Boosts",
                     .style = kCaption});
    deck.accelerator =
        &Icon(kit, body, "DeckAccelerator", company, Deck::boostRow, 0, "icon/boost/value");
    deck.exitExpert =
        &Icon(kit, body, "DeckExitExpert", company, Deck::boostRow, 1, "icon/boost/exit");
    deck.sectorBoost =
        &Icon(kit, body, "DeckSectorBoost", company, Deck::boostRow, 2, "icon/boost/market");

    // The market.
    const Column market = Deck::columns[1];
    deck.marketSector = &Figure(kit, body, "DeckSector", market, y(0), "Sector");
    deck.marketSizeText =
        &Figure(kit, body, "DeckMarketSize", market.Part(0, 2, 20.0f), y(1), "Sector market");
    deck.obtainableMarketText =
        &Figure(kit, body, "DeckObtainable", market.Part(1, 2, 20.0f), y(1), "Reachable market");
    kit.Text(&body, {.name = "DeckChartCaption",
                     .box = market.At(Deck::chartCaption),
                     .text = "Sector history",
                     .style = kCaption});
    auto& chart = kit.Node(&body, {.name = "DeckChart", .box = market.At(Deck::chartRow)})
                      .AddComponent<engine::LineChart>();
    chart.fillBelow = true;
    deck.chart = &chart;
    kit.Text(&body, {.name = "DeckIpCaption",
                     .box = market.At(Deck::ipCaption),
                     .text = "Intellectual property",
                     .style = kCaption});
    // The two property icons get no picture name here; the deck receives the possible names in
    // ipImages below.
    deck.ip1 = &Icon(kit, body, "DeckIp1", market, Deck::ipRow, 0);
    deck.ip2 = &Icon(kit, body, "DeckIp2", market, Deck::ipRow, 1);

    // The team and its traits.
    const Column team = Deck::columns[2];
    deck.teamLvl = &Figure(kit, body, "DeckTeamLvl", team, y(0) + 20.0f, "Founding team");
    // Pairs an officer's names with the addresses of the deck's pointer fields, so that one loop
    // can build all three and write each new widget straight into the right field. A fourth
    // officer needs a new entry, a new loop limit and room below.
    struct Officer {
        const char* name;
        const char* role;
        engine::Label** firstName;
        engine::Label** lvl;
        engine::Image** portrait;
        engine::Image** spec;
    };
    const Officer officers[3] = {
        {"DeckCeo", "CEO", &deck.ceoFirstName, &deck.ceoLvl, &deck.ceoSpriteR, &deck.ceoSpec},
        {"DeckCoo", "COO", &deck.cooFirstName, &deck.cooLvl, &deck.cooSpriteR, &deck.cooSpec},
        {"DeckCso", "CSO", &deck.csoFirstName, &deck.csoLvl, &deck.csoSpriteR, &deck.csoSpec},
    };
    for (int i = 0; i < 3; ++i) {
        const Officer& o = officers[i];
        const std::string officer = o.name;
        // The centres come out at 140, 28 and -84. The extra 30 leaves room for the founding
        // team's figure above the first portrait.
        const float oy = Deck::officerTopY - Deck::officerStep * static_cast<float>(i) - 30.0f;
        *o.portrait = &kit.Picture(
            &body, {.name = officer + "Portrait",
                    .box = Column{team.left, Deck::officerFace}.At({oy, Deck::officerFace})});
        // Text starts 112 into the column, after the 96-wide portrait and a gap of 16. With 200
        // for the name and 80 for the level it ends at 392, just before the specialism icon at
        // 396.
        const Column text{team.left + Deck::officerFace + 16.0f, 200.0f};
        kit.Text(&body, {.name = officer + "Role",
                         .box = text.At({oy + 24.0f, 32.0f}),
                         .text = o.role,
                         .style = kCaption});
        *o.firstName = &kit.Text(&body, {.name = officer + "FirstName",
                                         .box = text.At({oy - 14.0f, 44.0f}),
                                         .style = Style::largeBody.Bold().Left()});
        *o.lvl = &kit.Text(&body, {.name = officer + "Lvl",
                                   .box = Column{text.Right(), 80.0f}.At({oy - 14.0f, 44.0f}),
                                   .style = Style::caption.In(Style::ink).Left()});
        *o.spec = &kit.Picture(&body, {.name = officer + "Spec",
                                       .box = Column{team.Right() - 64.0f, 64.0f}.At({oy, 64.0f})});
    }
    kit.Text(&body, {.name = "DeckTraitCaption",
                     .box = team.At(Deck::traitCaption),
                     .text = "Traits",
                     .style = kCaption});
    Entity& badges = kit.Node(&body, {.name = "DeckTraits", .box = team.At(Deck::traitRow)});
    badges.AddComponent<engine::LayoutGroup>().spacing = 10.0f;
    for (int i = 0; i < kTraitBadges; ++i) {
        engine::Image& badge = kit.Picture(&badges, {.name = "DeckTrait" + std::to_string(i),
                                                     .box = {{}, Deck::traitSize},
                                                     .sprite = "icon/trait/" + std::to_string(i)});
        // Each badge is created up front and hidden. Its position in traits equals the number in
        // its picture name, so keep the order when adding badges.
        badge.GetEntity().SetActive(false);
        deck.traits.push_back(&badge.GetEntity());
    }
    for (int i = 0; i < kSpecialisms; ++i) {
        deck.specialitySprites.push_back("icon/specialism/" + std::to_string(i));
    }
    // These pictures are numbered from 1, unlike the traits and specialisms, so entry 0 of the
    // list is icon/ip/1.
    deck.ipImages = {"icon/ip/1", "icon/ip/2", "icon/ip/3"};

    // The actions of a held company.
    if (!isExitDeck) {
        // The index picks both the column and the focus number, so the keyboard order follows the
        // buttons from left to right. Exit decks skip this block and have no actions besides
        // closing.
        auto action = [&](int i, const std::string& button, const std::string& text) {
            return &kit.Button(&body, {.name = button,
                                       .box = Deck::actionColumns[i].At(Deck::actions),
                                       .text = text,
                                       .style = Style::pill,
                                       .focusOrder = kDeckFocus + i});
        };
        action(0, "DeckInvestMore", "Invest more")->AddListener([&deck] { deck.InvestMore(); });
        // The boost panel belongs to PowerUps, not to the deck, so this listener holds a reference
        // to it, and PowerUps must outlive the deck's buttons.
        action(1, "DeckBoosts", "Boosts")->AddListener([&powerUps] { powerUps.OpenBoosts(true); });
        action(2, "DeckExitGame", "Force an exit")->AddListener([&deck] { deck.OpenExitGame(); });
    }
    Entity& close = kit.Node(&body, {.name = name + "Close", .box = Deck::close});
    close.AddComponent<engine::Button>();
    close.AddComponent<engine::Image>("icon/close").colour = Style::ink;
    // One below the first action, so the close control comes before the actions in the keyboard
    // order.
    close.AddComponent<engine::Focusable>().order = kDeckFocus - 1;
    // No listener is attached in this function; the deck is handed the control through this field.
    deck.closeControl = &close;
    // Hidden only after everything is built and linked. The fade was told to open on activation,
    // so switching the panel on later is enough to start it.
    panel.SetActive(false);
    return deck;
}

void BuildFollowOnPanel(Scene& scene, Entity& canvasRoot, game::TableManagerPortfolio& tables) {
    const SceneKit kit(scene);
    Entity& modal = Modal(kit, canvasRoot, "FollowOnPanel", Layout::followOnPanel,
                          Layout::companyPanelsLayer, Style::sheet);
    // There are no open names: the panel fades in when it is activated, and only the manager's
    // close state fades it out.
    tables.reinvestAnim = &Fades(modal, {}, {game::TableManagerPortfolio::closeState}, true);
    Entity& sheet = SheetOf(modal);
    tables.investPanel = &modal;
    tables.titleText = &kit.Text(&sheet, {.name = "FollowOnTitle",
                                          .box = FollowOn::title,
                                          .style = Style::heading.In(Style::onDark)});
    tables.growthText = &kit.Text(&sheet, {.name = "FollowOnGrowth",
                                           .box = FollowOn::growth,
                                           .style = Style::body.In(Style::panelShade)});
    tables.investText = &kit.Text(
        &sheet, {.name = "FollowOnInvest",
                 .box = FollowOn::invest,
                 .style = Style::body.Sized(Style::subtitleSize).In(Style::priceInk).Bold()});
    Entity& sliderEntity = kit.Node(&sheet, {.name = "FollowOnSlider", .box = FollowOn::slider});
    auto& slider = sliderEntity.AddComponent<engine::Slider>();
    // A step stands for one turn of runway, so the slider must not stop between whole numbers. The
    // manager gets it through investSlider and reads as a whole panel with the labels around it.
    slider.wholeNumbers = true;
    sliderEntity.AddComponent<engine::Focusable>().order = kPanelFocus;
    tables.investSlider = &slider;
    // Both end labels use the same box and differ only in alignment, so one sits at each end of
    // it.
    kit.Text(&sheet, {.name = "FollowOnFewer",
                      .box = FollowOn::ends,
                      .text = "Less",
                      .style = Style::caption.In(Style::panelShade).Left()});
    kit.Text(&sheet, {.name = "FollowOnMore",
                      .box = FollowOn::ends,
                      .text = "More",
                      .style = Style::caption.In(Style::panelShade).Right()});
    tables.roundsUpText = &kit.Text(
        &sheet, {.name = "FollowOnTurns",
                 .box = FollowOn::turns,
                 .style = Style::body.Sized(Style::readoutSize).In(Style::onDark).Bold()});
    kit.Text(&sheet, {.name = "FollowOnHint",
                      .box = FollowOn::hint,
                      .text = "Each step buys a turn of runway; the arrow keys move the slider.",
                      .style = Style::caption.In(Style::panelShade)});
    engine::Button& buy = kit.Button(&sheet, {.name = "FollowOnBuy",
                                              .box = FollowOn::buy,
                                              .text = "Invest",
                                              .style = Style::pill,
                                              .focusOrder = kPanelFocus + 1});
    // The manager lives on the tab's screen and the panel under the canvas root, so the manager
    // must still exist whenever this button can be pressed.
    buy.AddListener([&tables] { tables.ReInvest(); });
    tables.investButton = &buy;
    kit.Button(&sheet, {.name = "FollowOnClose",
                        .box = FollowOn::close,
                        .text = "Not now",
                        .style = Style::secondaryPill,
                        .focusOrder = kPanelFocus + 2})
        .AddListener([&tables] { tables.ClosePanel(); });
    modal.SetActive(false);
}

// Boost kinds in the panel's order, with their pictures and counter labels.
struct BoostButton {
    // Names the button; the icon and the counter label add "Icon" and "Count" to it.
    const char* name;
    // A pointer to a member says which PowerUps field receives the counter label, which lets the
    // loop fill five different fields with one statement.
    engine::Label* game::PowerUps::*count;
};
// The position in this array is the number passed to ChangeBoost and used in the picture name, so
// reordering it changes what each button does. It needs one full entry for each kind: any left out
// would be zeroed, with no name and no field to fill.
constexpr BoostButton kBoostButtons[game::PowerUps::kindCount] = {
    {"BoostPivot", &game::PowerUps::pivotCount},     {"BoostExit", &game::PowerUps::exitCount},
    {"BoostIncubator", &game::PowerUps::valueCount}, {"BoostTeam", &game::PowerUps::teamCount},
    {"BoostMarket", &game::PowerUps::marketCount},
};

void BuildBoostPanel(Scene& scene, Entity& canvasRoot, game::PowerUps& powerUps) {
    const SceneKit kit(scene);
    Entity& modal = Modal(kit, canvasRoot, "BoostPanel", Layout::boostPanel,
                          Layout::companyPanelsLayer, Style::card);
    powerUps.anim = &Fades(modal, {game::PowerUps::openState}, {game::PowerUps::closeState}, true);
    powerUps.powerupPanel = &modal;
    Entity& sheet = SheetOf(modal);
    kit.Text(&sheet, {.name = "BoostTitle",
                      .box = Boosts::title,
                      .text = "Spend a boost",
                      .style = Style::heading});
    // A node of no size that only moves the origin to the row of buttons, so the buttons need just
    // an x. PowerUps keeps it as boostPanel, apart from the whole modal in powerupPanel.
    Entity& kinds = kit.Node(&sheet, {.name = "BoostKinds", .box = {{0.0f, Boosts::kindsY}, {}}});
    powerUps.boostPanel = &kinds;
    for (int i = 0; i < game::PowerUps::kindCount; ++i) {
        const BoostButton& b = kBoostButtons[i];
        // Centres five buttons by counting from the middle one: kinds 0 to 4 land at -400, -200,
        // 0, 200 and 400. The 2 holds for five kinds only.
        const float x = Boosts::kindStep * static_cast<float>(i - 2);
        engine::Button& button = kit.Button(&kinds, {.name = b.name,
                                                     .box = {{x, 0.0f}, Boosts::kindSize},
                                                     .style = Style::secondaryAction,
                                                     .focusOrder = kPanelFocus + 10 + i});
        // The number is captured by value because the loop variable is gone by the time the button
        // is pressed.
        button.AddListener([&powerUps, i] { powerUps.ChangeBoost(i); });
        kit.Picture(&button.GetEntity(), {.name = std::string(b.name) + "Icon",
                                          .box = Boosts::kindIcon,
                                          .sprite = "icon/boost/" + std::to_string(i)});
        // The member access b.count binds first, then .* applies it to powerUps. For kind 0 this
        // line sets powerUps.pivotCount.
        powerUps.*b.count =
            &kit.Text(&button.GetEntity(), {.name = std::string(b.name) + "Count",
                                            .box = Boosts::kindCount,
                                            .style = Style::caption.In(Style::ink).Bold()});
    }
    powerUps.boostText = &kit.Text(&sheet, {.name = "BoostText",
                                            .box = Boosts::selected,
                                            .style = Style::heading.Sized(Style::subtitleSize)});
    powerUps.statusText =
        &kit.Text(&sheet, {.name = "BoostStatus", .box = Boosts::status, .style = Style::caption});
    engine::Button& accept = kit.Button(&sheet, {.name = "BoostAccept",
                                                 .box = Boosts::accept,
                                                 .text = "Use it",
                                                 .style = Style::pill,
                                                 .focusOrder = kPanelFocus + 20});
    accept.AddListener([&powerUps] { powerUps.PickBoost(); });
    powerUps.acceptButton = &accept.GetEntity();
    engine::Button& reject = kit.Button(&sheet, {.name = "BoostReject",
                                                 .box = Boosts::reject,
                                                 .text = "Close",
                                                 .style = Style::secondaryPill,
                                                 .focusOrder = kPanelFocus + 21});
    reject.AddListener([&powerUps] { powerUps.CloseBoosts(); });
    powerUps.rejectButton = &reject.GetEntity();
    modal.SetActive(false);

    // The banner is a layer of its own under the canvas root, not part of the modal, so it can
    // show after the panel has closed. It sits one layer above the exit gauge and, unlike the
    // modals, does not ask to catch the pointer.
    Entity& banner = kit.Layer(&canvasRoot, {.name = "BoostBanner",
                                             .box = Layout::boostBanner,
                                             .sortOrder = Layout::exitGaugeLayer + 1,
                                             .back = Style::darkStrip});
    // Activating the banner does not open it; only the banner state does. No close name is given
    // either, as the closing is left to the timer below.
    powerUps.bannerAnim = &Fades(banner, {game::PowerUps::bannerState}, {}, false);
    auto& timer = banner.AddComponent<TimedClose>();
    // Must be the same state name that opens the fade, because the timer uses it to recognise the
    // opening. The hold is set to 3 seconds, ten times the length of the fade.
    timer.openName = game::PowerUps::bannerState;
    timer.holdSeconds = 3.0f;
    powerUps.bannerObject = &banner;
    powerUps.bannerTitle = &kit.Text(
        &banner,
        {.name = "BannerTitle", .box = Banner::title, .style = Style::display.Sized(44.0f)});
    powerUps.bannerBody =
        &kit.Text(&banner, {.name = "BannerBody",
                            .box = Banner::body,
                            .style = Style::body.In(Style::onDark).ShrinksTo(22.0f)});
    powerUps.bannerEffect =
        &kit.Text(&banner, {.name = "BannerEffect",
                            .box = Banner::effect,
                            .style = Style::caption.In(Style::priceInk).Bold()});
    banner.SetActive(false);
}

}  // namespace

// Builds all the pieces and returns plain pointers to them; the scene's entities own the
// components, so the pointers are good only while those entities exist. Call it once for each
// PowerUps: a second call would point its fields at the new widgets. The library is only passed on
// to the gauntlet.
PortfolioPieces BuildPortfolioPieces(Scene& scene, Entity& screen, Entity& canvasRoot,
                                     game::PowerUps& powerUps, game::UI_FirmStatsCanvas* stats,
                                     const game::ContentLibrary& library) {
    PortfolioPieces pieces;
    // Comes first because the table and follow-on builders write their widgets into it, and the
    // listeners they add refer to it.
    auto& tables = screen.AddComponent<game::TableManagerPortfolio>();
    pieces.tables = &tables;
    BuildTables(scene, screen, tables, stats);

    game::UI_PortfolioDeck& held = BuildDeck(scene, canvasRoot, "PortfolioDeck", false, powerUps);
    game::UI_PortfolioDeck& exited = BuildDeck(scene, canvasRoot, "ExitDeck", true, powerUps);
    // The manager takes the decks' root entities, while PowerUps and the returned pieces take the
    // deck components on those same entities.
    tables.portfolioDeck = &held.GetEntity();
    tables.exitCardDeck = &exited.GetEntity();
    powerUps.activeDeck = &held;
    powerUps.exitDeck = &exited;
    pieces.heldDeck = &held;
    pieces.exitDeck = &exited;

    BuildFollowOnPanel(scene, canvasRoot, tables);
    BuildBoostPanel(scene, canvasRoot, powerUps);

    game::ExitGame& exitGame = BuildExitGauge(scene, canvasRoot);
    // The exit game and the held deck point at each other, so both must exist before either link
    // can be made. The exit deck gets no such link, and it has no button to force an exit.
    exitGame.portfolioDeck = &held;
    held.exitGame = &exitGame;
    pieces.exitGame = &exitGame;
    pieces.boardGame = &BuildGauntlet(scene, canvasRoot, library);
    return pieces;
}

}  // namespace scenes
