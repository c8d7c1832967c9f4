/*
 * Builds the table on which a turn is played: the pitch card template, the card slots, and the
 * panels for the deck, the share slider, the bin, the help and the investment notice. Each builder
 * creates its widgets and stores pointers to them in the component that drives them, so layout is
 * decided here and behaviour in the game classes. GameLogic is created before the panels because
 * four of the five panel builders store their canvas in it. The deck, slider, bin and help panels
 * start inactive, while the notice stays active and waits for a state change.
 */
#include "scenes/maingame/CoreBuilder.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/input/HitArea.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/Slider.h"
#include "game/content/ContentLibrary.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/core/ROISlider.h"
#include "game/core/UICompanyCard.h"
#include "game/core/UI_InvestmentNotice.h"
#include "game/core/UI_InvestmentSlider.h"
#include "game/core/UI_PitchDeck.h"
#include "game/shell/ItemCardBack.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Scene;
using engine::Vec2;
using Style = SceneStyle;
using Layout = MainGameLayout;

// One string serves as the template's key, the card entity's name and the value given to
// GameLogic::companyCard, so the three cannot drift apart.
constexpr const char* kPitchCardTemplate = "PitchCard";
// The card backs of the chooser (the art's "card/back/0" to "card/back/4"), and how long a
// dealt card travels face down.
constexpr int kCardBackDesigns = 5;
constexpr float kFaceDownSeconds = 0.25f;
// Badge i shows "icon/trait/<i>", so eleven badges need the sprites 0 to 10. A higher count needs
// art to match.
constexpr int kTraitBadges = 11;
// The specialism sprites are numbered from 0, here 0 to 3.
constexpr int kSpecialisms = 4;

// The turn cycle's labels shrink further than the house text before they give up: a card
// holds a lot of writing in little room.
constexpr float kMin = Style::cardMinTextSize;
// These chained calls produce new constants; the shared house styles they start from stay as they
// are for other scenes.
constexpr TextStyle kCaption = Style::label.Left().ShrinksTo(kMin);
constexpr TextStyle kFigure = Style::figure.Left().ShrinksTo(kMin);
constexpr TextStyle kSector = Style::body.In(Style::sectorInk).Bold().Left().ShrinksTo(kMin);
constexpr TextStyle kParagraph = Style::body.Left().ShrinksTo(Style::paragraphMinTextSize);

// The pitch card's face, world units from its centre (the card is 320 x 462 reference
// pixels): a coloured header band (the top 1.06 units) with the stage and the name, the
// founders, the pitch and a pale foot band (0.49) with the price.
struct CardFace {
    static constexpr float width = CoreLayout::cardSize.x;
    // From the top down the boxes leave narrow gaps: the stage ends at 1.91, the name runs from
    // 1.87 to 1.37, the portraits from 1.09 to 0.47, the first names from 0.46 to 0.18, and the
    // summary starts at 0.13. Making one taller means moving its neighbours.
    static constexpr Box stage{{0.0f, 2.06f}, {width - 0.9f, 0.3f}};
    static constexpr Box name{{-0.1f, 1.62f}, {width - 0.7f, 0.5f}};
    // Must stay above the 0.92 width of a first name; at 0.95 neighbouring names are 0.03 apart.
    static constexpr float officerSpacing = 0.95f;
    static constexpr Box portrait{{0.0f, 0.78f}, {0.62f, 0.62f}};
    static constexpr Box firstName{{0.0f, 0.32f}, {0.92f, 0.28f}};
    static constexpr Box summary{{0.0f, -0.52f}, {width - 0.3f, 1.3f}};
    // The summary above ends at -1.17, this line runs from -1.29 to -1.61, and the price starts at
    // -1.85.
    static constexpr Box sector{{0.0f, -1.45f}, {width - 0.3f, 0.32f}};
    static constexpr Box cost{{0.0f, -2.06f}, {width - 0.3f, 0.42f}};

    static constexpr TextStyle stageText = Style::label.In(Style::onDark).ShrinksTo(kMin);
    static constexpr TextStyle nameText{Style::subtitleSize, Style::minTextSize, Style::onDark,
                                        true};
    static constexpr TextStyle firstNameText = Style::label.In(Style::ink).ShrinksTo(kMin);
    static constexpr TextStyle summaryText = Style::caption.In(Style::ink).ShrinksTo(kMin);
    static constexpr TextStyle sectorText{Style::smallCaptionSize, kMin, Style::sectorInk, true};
    static constexpr TextStyle costText = Style::body.Bold().ShrinksTo(kMin);
};

// The deck, from its centre: three columns (the company; the round and its market; the
// founding team) and the rows down them, each named by its centre's height.
struct Deck {
    // Left edge, column width and gap. Three columns of 460 and two gaps of 40 make 1460, so the
    // grid runs from -730 to 730, centred on the deck; the columns start at -730, -230 and 270.
    static constexpr ColumnGrid columns{-730.0f, 460.0f, 40.0f};
    static constexpr Column company = columns[0];
    static constexpr Column round = columns[1];
    static constexpr Column team = columns[2];
    // Two figures side by side in a column.
    static constexpr float figureGap = 20.0f;

    // The rows of the company column are packed tightly: the name runs from 422 to 358, the sector
    // from 358 to 318 and the summary from 312 to 132.
    static constexpr Row nameRow{390.0f, 64.0f};
    static constexpr Row sectorRow{338.0f, 40.0f};
    static constexpr Row summaryRow{222.0f, 180.0f};
    // A readout placed at y covers y + 43 down to y - 37. At 60 that is 103 to 23, and at -50 it
    // is -7 to -87, which leaves 30 between the two lines of figures.
    static constexpr float figuresY = 60.0f;
    static constexpr float lowerFiguresY = -50.0f;
    static constexpr Row ipCaptionRow{-146.0f, 34.0f};
    static constexpr Row ipRow{-214.0f, 84.0f};
    static constexpr Row boostCaptionRow{-286.0f, 34.0f};
    static constexpr Row boostRow{-352.0f, 84.0f};
    // Icons in a row, left to right from the column's edge.
    static constexpr float iconInset = 8.0f;
    // Icons are as wide as their row is high, 84 here, so a pitch of 100 leaves 16 between them.
    // Four fit in the 460 column, the fourth ending at 8 + 300 + 84 = 392; a fifth would not.
    static constexpr float iconPitch = 100.0f;

    // The three terms are 100 apart and a readout is 80 high, which leaves 20 between them.
    static constexpr float preMoneyY = 370.0f;
    static constexpr float roundValueY = 270.0f;
    static constexpr float equityY = 170.0f;
    static constexpr Row chartCaptionRow{-40.0f, 34.0f};
    static constexpr Row chartRow{-200.0f, 260.0f};

    static constexpr float teamLvlY = 375.0f;
    // Narrower than the column on purpose of space: 270 + 380 ends at 650, short of the close
    // control, whose left edge is at 662.
    static constexpr float teamLvlWidth = 380.0f;
    // One row per officer, top down: the portrait, the role over the first name, the level
    // and the specialism.
    static constexpr float officerTopY = 270.0f;
    // The portraits are 110 high, so a step of 125 leaves 15 between officers. Their centres fall
    // at 270, 145 and 20, and the last portrait ends at -35, above the trait caption.
    static constexpr float officerStep = 125.0f;
    static constexpr Column officerFace{team.left, 110.0f};
    static constexpr Column officerName{team.left + 120.0f, 180.0f};
    static constexpr Column officerLvl{team.left + 300.0f, 90.0f};
    static constexpr Column officerSpec{team.left + 384.0f, 72.0f};
    // Measured from the officer's centre: the role covers +47 to +13 and the first name +12 to
    // -32, so the two lines clear each other by 1 and both stay beside the portrait.
    static constexpr float officerRoleRise = 30.0f;
    static constexpr float officerNameDrop = 10.0f;
    static constexpr float officerNameHeight = 44.0f;
    static constexpr Row traitCaptionRow{-136.0f, 34.0f};
    static constexpr Row traitRow{-210.0f, 80.0f};
    static constexpr Vec2 traitSize{76.0f, 76.0f};
    // Five badges with their gaps take 5 x 76 + 4 x 12 = 428 of the 460 column; a sixth would need
    // 516.
    static constexpr float traitGap = 12.0f;

    static constexpr Box closeControl{{700.0f, 390.0f}, {76.0f, 76.0f}};

    static constexpr TextStyle nameText =
        Style::title.Sized(Style::nameSize).Left().ShrinksTo(Style::captionSize);
    static constexpr TextStyle officerNameText = Style::largeBody.Bold().Left().ShrinksTo(kMin);
    static constexpr TextStyle officerLvlText =
        Style::caption.In(Style::ink).Left().ShrinksTo(kMin);
};

// A caption over a figure, both left-aligned in their column.
struct Readout {
    // With these offsets the caption covers y + 43 to y + 9 and the figure y + 9 to y - 37, so
    // they meet exactly. Change a rise, drop or height only together with the others.
    static constexpr float captionRise = 26.0f;
    static constexpr float captionHeight = 34.0f;
    static constexpr float valueDrop = 14.0f;
    static constexpr float valueHeight = 46.0f;
};

// The strip over the table while a card is held up: the company and the price, the share
// bar between the smallest share and the whole round, and the invest light on the left.
struct Strip {
    static constexpr Box title{{-250.0f, 48.0f}, {560.0f, 48.0f}};
    static constexpr Box cost{{250.0f, 48.0f}, {540.0f, 56.0f}};
    static constexpr Box track{{0.0f, -30.0f}, {860.0f, 34.0f}};
    static constexpr Vec2 endSize{90.0f, 40.0f};
    // The end labels are derived from the track, so they follow it when it is moved or widened.
    // Its left end is at -430, the label's centre at -495 and the label's right edge at -450,
    // which leaves a gap of 20.
    static constexpr Box minEquity{{track.Left() - 65.0f, track.centre.y}, endSize};
    static constexpr Box totalEquity{{track.Right() + 65.0f, track.centre.y}, endSize};
    static constexpr Box light{{-600.0f, 0.0f}, {110.0f, 110.0f}};
    // Used as an upward closed offset, so the strip drops in from above its place.
    static constexpr float closedRise = 240.0f;

    static constexpr TextStyle costText{Style::subtitleSize, kMin, Style::priceInk, true,
                                        engine::TextAlign::Right};
    static constexpr TextStyle endText = Style::caption.In(Style::onDark).ShrinksTo(kMin);
};

struct Bin {
    static constexpr Box light{{-220.0f, 0.0f}, {120.0f, 120.0f}};
    // Shares the light's centre, so the bin stays in the middle of the light wherever that is
    // moved.
    static constexpr Box icon = light.Resized({64.0f, 64.0f});
    static constexpr Box hint{{60.0f, 0.0f}, {400.0f, 60.0f}};
};

struct Help {
    static constexpr Box title{{0.0f, 250.0f}, {1000.0f, 60.0f}};
    static constexpr Box text{{0.0f, -10.0f}, {980.0f, 420.0f}};
    static constexpr Box close{{500.0f, 270.0f}, {72.0f, 72.0f}};
    static constexpr TextStyle headingText = Style::strongHeading.ShrinksTo(kMin);
};

struct Banner {
    static constexpr Box text{{}, {800.0f, 76.0f}};
    static constexpr TextStyle textStyle =
        Style::largeBody.In(Style::onDark).Bold().ShrinksTo(Style::paragraphMinTextSize);
};

// A caption over a figure in `column`, at the height `y`; returns the figure's label.
engine::Label& MakeReadout(const SceneKit& kit, Entity& parent, const std::string& name,
                           const Column& column, float y, const std::string& caption) {
    // The caption is a plain child that no component keeps; only the figure's label is returned,
    // because its text is filled in later. `y` lies between the two and is the centre of neither.
    kit.Text(&parent, {.name = name + "Caption",
                       .box = column.At({y + Readout::captionRise, Readout::captionHeight}),
                       .text = caption,
                       .style = kCaption});
    return kit.Text(&parent, {.name = name,
                              .box = column.At({y - Readout::valueDrop, Readout::valueHeight}),
                              .style = kFigure});
}

// A row of icons in `column`, left to right; returns the pictures.
engine::Image& Icon(const SceneKit& kit, Entity& parent, const std::string& name,
                    const Column& column, Row row, int index, const std::string& sprite = "") {
    // The width is taken from the row's height, which makes the icon's box square. In the company
    // column the indexes 0, 1 and 2 give left edges of -722, -622 and -522.
    const Column place{column.left + Deck::iconInset + Deck::iconPitch * static_cast<float>(index),
                       row.height};
    return kit.Picture(&parent, {.name = name, .box = place.At(row), .sprite = sprite});
}

// Builds one card for the template. The components sit on the card's root, while the pictures and
// labels are children whose pointers go into UICompanyCard, which can then show a company without
// looking its widgets up by name.
Entity& BuildPitchCard(Scene& scene, Entity* parent) {
    const SceneKit kit(scene);
    // The card lives in the world and not on the screen canvas, so its boxes are in world units,
    // unlike those of the panels.
    Entity& card = kit.Layer(
        parent,
        {.name = kPitchCardTemplate, .box = {{}, CoreLayout::cardSize}, .isScreenSpace = false});
    card.AddComponent<engine::HitArea>();
    card.AddComponent<engine::Animator>();
    engine::Focusable& focus = card.AddComponent<engine::Focusable>();
    focus.isDraggable = true;
    focus.order = 10;
    card.AddComponent<game::CardLogic>();
    game::UICompanyCard& face = card.AddComponent<game::UICompanyCard>();

    kit.Picture(&card, {.name = "Face",
                        .box = {{}, CoreLayout::cardSize},
                        .sprite = "card/face/pitch",
                        .keepsAspect = false});
    face.companyStage = &kit.Text(
        &card, {.name = "CompanyStage", .box = CardFace::stage, .style = CardFace::stageText});
    face.companyName = &kit.Text(
        &card, {.name = "CompanyName", .box = CardFace::name, .style = CardFace::nameText});
    // The arrays hold the addresses of the face's own pointer fields, so the loop can write each
    // new widget straight into its field. The three arrays are matched by index and must keep the
    // same officer order.
    engine::Image** portraits[3] = {&face.ceoSpriteR, &face.cooSpriteR, &face.ctoSpriteR};
    engine::Label** names[3] = {&face.ceoFirstName, &face.cooFirstName, &face.ctoFirstName};
    const char* roles[3] = {"Ceo", "Coo", "Cto"};
    for (int i = 0; i < 3; ++i) {
        const std::string role = roles[i];
        // The factor i - 1 takes the values -1, 0 and 1, placing the founders at -0.95, 0 and 0.95
        // with the second in the middle.
        const Vec2 across{CardFace::officerSpacing * static_cast<float>(i - 1), 0.0f};
        *portraits[i] = &kit.Picture(
            &card, {.name = role + "Portrait", .box = CardFace::portrait.Moved(across)});
        *names[i] = &kit.Text(&card, {.name = role + "FirstName",
                                      .box = CardFace::firstName.Moved(across),
                                      .style = CardFace::firstNameText});
    }
    face.companySummary = &kit.Text(
        &card,
        {.name = "CompanySummary", .box = CardFace::summary, .style = CardFace::summaryText});
    face.marketSector = &kit.Text(
        &card, {.name = "MarketSector", .box = CardFace::sector, .style = CardFace::sectorText});
    face.investmentCost = &kit.Text(
        &card, {.name = "InvestmentCost", .box = CardFace::cost, .style = CardFace::costText});
    // Passing true adds the flip that turns the card from its back to the face built above. That
    // motion joins the Animator already on the card.
    BuildCardBack(scene, card, CoreLayout::cardSize, true);
    return card;
}

// Builds the full-screen dimmed layer and the deck on it, and fills the fields of UI_PitchDeck.
// The layer goes to GameLogic as the canvas to show, the component to `pieces` for the caller.
void BuildPitchDeck(Scene& scene, Entity& canvasRoot, CorePieces& pieces, game::GameLogic& logic) {
    const SceneKit kit(scene);
    Entity& panel = kit.Layer(&canvasRoot, {.name = "PitchDeckPanel",
                                            .box = ScreenLayout::screen,
                                            .sortOrder = Layout::deckLayer,
                                            .back = Style::Flat(Style::deckDim)});
    panel.AddComponent<engine::Animator>();
    engine::AnimatorMotion& fade =
        panel.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    // Must match the name of the trigger that closes the deck; with another name the layer would
    // not fade out on it.
    fade.closeOn = {"CloseCanvas"};
    fade.duration = 0.3f;
    game::UI_PitchDeck& deck = panel.AddComponent<game::UI_PitchDeck>();
    logic.pitchCanvas = &panel;
    pieces.pitchDeck = &deck;

    // The deck itself: a cream card over the table; a touch anywhere on it closes it.
    Entity& body = kit.Panel(&panel, {.name = "Deck",
                                      .box = Layout::pitchDeck.Within(ScreenLayout::screen),
                                      .style = Style::paperCard,
                                      .catchesPointer = true})
                       .GetEntity();
    // Only the deck slides; the dimmed layer behind it fades. The closed offset is one full screen
    // height downwards, so the deck starts wholly out of sight wherever it rests.
    engine::AnimatorMotion& slide =
        body.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Slide);
    slide.closedOffset = {0.0f, -ScreenLayout::size.y};
    slide.duration = 0.35f;

    // Left column: the company.
    const Column& company = Deck::company;
    // Splits the 460 column into two halves with 20 between them, each 220 wide.
    const Column figureLeft = company.Part(0, 2, Deck::figureGap);
    const Column figureRight = company.Part(1, 2, Deck::figureGap);
    deck.companyName = &kit.Text(
        &body, {.name = "CompanyName", .box = company.At(Deck::nameRow), .style = Deck::nameText});
    deck.marketSector = &kit.Text(
        &body, {.name = "MarketSector", .box = company.At(Deck::sectorRow), .style = kSector});
    deck.companySummary = &kit.Text(
        &body,
        {.name = "CompanySummary", .box = company.At(Deck::summaryRow), .style = kParagraph});
    deck.businessModel =
        &MakeReadout(kit, body, "BusinessModel", figureLeft, Deck::figuresY, "Business model");
    deck.productFit =
        &MakeReadout(kit, body, "ProductFit", figureRight, Deck::figuresY, "Product fit / 10");
    deck.burn = &MakeReadout(kit, body, "Burn", figureLeft, Deck::lowerFiguresY, "Runway (turns)");
    deck.businessTurns =
        &MakeReadout(kit, body, "BusinessTurns", figureRight, Deck::lowerFiguresY, "Trading for");
    kit.Text(&body, {.name = "IpCaption",
                     .box = company.At(Deck::ipCaptionRow),
                     .text = "Intellectual property",
                     .style = kCaption});
    // The two property icons get no sprite here, unlike the boosts below, whose pictures are
    // fixed. The names they can show are listed in deck.ipImages.
    deck.ip1 = &Icon(kit, body, "Ip1", company, Deck::ipRow, 0);
    deck.ip2 = &Icon(kit, body, "Ip2", company, Deck::ipRow, 1);
    kit.Text(&body, {.name = "BoostCaption",
                     .box = company.At(Deck::boostCaptionRow),
                     .text = "Boosts",
                     .style = kCaption});
    deck.accelerator =
        &Icon(kit, body, "Accelerator", company, Deck::boostRow, 0, "icon/boost/value");
    deck.exitExpert = &Icon(kit, body, "ExitExpert", company, Deck::boostRow, 1, "icon/boost/exit");
    deck.sectorBoost =
        &Icon(kit, body, "SectorBoost", company, Deck::boostRow, 2, "icon/boost/market");

    // Middle column: the terms of the round and the market.
    const Column& round = Deck::round;
    deck.preMoneyValue =
        &MakeReadout(kit, body, "PreMoneyValue", round, Deck::preMoneyY, "Pre-money value");
    deck.roundValueText =
        &MakeReadout(kit, body, "RoundValue", round, Deck::roundValueY, "Funding round");
    deck.equityOffered =
        &MakeReadout(kit, body, "EquityOffered", round, Deck::equityY, "Equity offered");
    deck.marketSizeText = &MakeReadout(kit, body, "MarketSize", round.Part(0, 2, Deck::figureGap),
                                       Deck::figuresY, "Sector market");
    deck.obtainableMarketText =
        &MakeReadout(kit, body, "ObtainableMarket", round.Part(1, 2, Deck::figureGap),
                     Deck::figuresY, "Reachable market");
    kit.Text(&body, {.name = "ChartCaption",
                     .box = round.At(Deck::chartCaptionRow),
                     .text = "Sector history",
                     .style = kCaption});
    engine::LineChart& chart =
        kit.Node(&body, {.name = "MarketChart", .box = round.At(Deck::chartRow)})
            .AddComponent<engine::LineChart>();
    chart.fillBelow = true;
    deck.marketChart = &chart;

    // Right column: the founding team, then the traits.
    const Column& team = Deck::team;
    // A column of its own, starting at the team's left edge but narrower, keeps this readout clear
    // of the close control.
    deck.teamLvl = &MakeReadout(kit, body, "TeamLvl", {team.left, Deck::teamLvlWidth},
                                Deck::teamLvlY, "Founding team");
    // Ties an officer's entity name and caption to the addresses of the deck's fields, so one loop
    // can build and connect all three rows.
    struct Officer {
        const char* name;
        const char* role;
        engine::Label** firstName;
        engine::Label** lvl;
        engine::Image** portrait;
        engine::Image** spec;
    };
    // The order here is the order down the column. The third officer fills the cso fields, whereas
    // the pitch card's third founder fills the cto fields of UICompanyCard.
    const Officer officers[3] = {
        {"Ceo", "CEO", &deck.ceoFirstName, &deck.ceoLvl, &deck.ceoSpriteR, &deck.ceoSpec},
        {"Coo", "COO", &deck.cooFirstName, &deck.cooLvl, &deck.cooSpriteR, &deck.cooSpec},
        {"Cso", "CSO", &deck.csoFirstName, &deck.csoLvl, &deck.csoSpriteR, &deck.csoSpec},
    };
    for (int i = 0; i < 3; ++i) {
        const Officer& o = officers[i];
        const std::string name = o.name;
        // Heights grow upwards, so the step is subtracted: 270 for the first officer, 145 for the
        // second, 20 for the third.
        const float y = Deck::officerTopY - Deck::officerStep * static_cast<float>(i);
        const Row nameRow{y - Deck::officerNameDrop, Deck::officerNameHeight};
        *o.portrait = &kit.Picture(
            &body,
            {.name = name + "Portrait", .box = Deck::officerFace.At({y, Deck::officerFace.width})});
        kit.Text(&body,
                 {.name = name + "Role",
                  .box = Deck::officerName.At({y + Deck::officerRoleRise, Readout::captionHeight}),
                  .text = o.role,
                  .style = kCaption});
        *o.firstName = &kit.Text(&body, {.name = name + "FirstName",
                                         .box = Deck::officerName.At(nameRow),
                                         .style = Deck::officerNameText});
        *o.lvl = &kit.Text(&body, {.name = name + "Lvl",
                                   .box = Deck::officerLvl.At(nameRow),
                                   .style = Deck::officerLvlText});
        *o.spec = &kit.Picture(&body, {.name = name + "Spec",
                                       .box = Deck::officerSpec.At({y, Deck::officerSpec.width})});
    }
    kit.Text(&body, {.name = "TraitCaption",
                     .box = team.At(Deck::traitCaptionRow),
                     .text = "Traits",
                     .style = kCaption});
    // The badges of the company's traits sit side by side; the others are hidden.
    Entity& badges = kit.Node(&body, {.name = "Traits", .box = team.At(Deck::traitRow)});
    // The layout group places the badges, so their own boxes carry only a size and no position.
    badges.AddComponent<engine::LayoutGroup>().spacing = Deck::traitGap;
    for (int i = 0; i < kTraitBadges; ++i) {
        engine::Image& badge = kit.Picture(&badges, {.name = "Trait" + std::to_string(i),
                                                     .box = {{}, Deck::traitSize},
                                                     .sprite = "icon/trait/" + std::to_string(i)});
        // Each badge starts hidden and its entity is stored at its own index, so traits[i] is the
        // badge with sprite i. Reordering the list would attach the wrong picture to a trait.
        badge.GetEntity().SetActive(false);
        deck.traits.push_back(&badge.GetEntity());
    }
    for (int i = 0; i < kSpecialisms; ++i) {
        deck.specialitySprites.push_back("icon/specialism/" + std::to_string(i));
    }
    // These sprites are numbered from 1 while the list counts from 0: index 0 holds "icon/ip/1".
    deck.ipImages = {"icon/ip/1", "icon/ip/2", "icon/ip/3"};

    // The close control, top right of the deck; any touch closes the deck as well.
    Entity& close = kit.Node(&body, {.name = "Close", .box = Deck::closeControl});
    // No listener is attached here; the deck component receives the entity through closeControl
    // instead.
    close.AddComponent<engine::Button>();
    close.AddComponent<engine::Image>("icon/close").colour = Style::ink;
    close.AddComponent<engine::Focusable>().order = 5;
    deck.closeControl = &close;

    // Hidden last, once the widgets are in place, so that the deck stays out of sight until its
    // canvas is activated.
    panel.SetActive(false);
}

// Builds the strip that reports the share while a card is held up. The component gets the two ends
// of the card's track as well as the labels and the bar, so it has what it needs to relate a
// height to a share.
void BuildInvestmentSlider(Scene& scene, Entity& canvasRoot, CorePieces& pieces,
                           game::GameLogic& logic) {
    const SceneKit kit(scene);
    // A strip along the top of the table; nothing in it stops the pointer, because the held
    // card passes underneath it.
    Entity& strip = kit.Layer(&canvasRoot, {.name = "InvestmentSliderPanel",
                                            .box = Layout::sliderStrip,
                                            .sortOrder = Layout::heldCardLayer,
                                            .back = Style::darkStrip});
    strip.AddComponent<engine::Animator>();
    engine::AnimatorMotion& slide =
        strip.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Slide);
    slide.closedOffset = {0.0f, Strip::closedRise};
    slide.duration = 0.2f;
    game::UI_InvestmentSlider& slider = strip.AddComponent<game::UI_InvestmentSlider>();
    // These are places on the table from CoreLayout, not positions within the strip: the lower and
    // the upper end of the held card's path.
    slider.oPoint = CoreLayout::trackBottom;
    slider.maxPoint = CoreLayout::trackTop;
    slider.UI_titleText = &kit.Text(
        &strip, {.name = "Title", .box = Strip::title, .style = kFigure.In(Style::onDark)});
    slider.ui_cost =
        &kit.Text(&strip, {.name = "Cost", .box = Strip::cost, .style = Strip::costText});
    Entity& track = kit.Node(&strip, {.name = "Track", .box = Strip::track});
    engine::Slider& bar = track.AddComponent<engine::Slider>();
    // The bar only displays the share. The player sets it by moving the card, so the bar neither
    // takes presses nor blocks the pointer.
    bar.isPressable = false;
    bar.raycastTarget = false;
    // The lower limit comes from the component, so the bar and the component's smallest share
    // cannot disagree. The upper limit of 1.0 is the whole round.
    bar.minValue = game::UI_InvestmentSlider::minShare;
    bar.maxValue = 1.0f;
    slider.investmentSlider = &bar;
    slider.ui_minEquity =
        &kit.Text(&strip, {.name = "MinEquity", .box = Strip::minEquity, .style = Strip::endText});
    slider.ui_totalEquity = &kit.Text(
        &strip, {.name = "TotalEquity", .box = Strip::totalEquity, .style = Strip::endText.Bold()});
    kit.Picture(&strip, {.name = "InvestLight", .box = Strip::light, .sprite = "icon/zone/invest"});
    logic.investmentCanvas = &strip;
    pieces.investmentSlider = &slider;
    // The strip is needed only while a card is held, so it starts inactive and GameLogic keeps the
    // pointer to show it.
    strip.SetActive(false);
}

void BuildBin(Scene& scene, Entity& canvasRoot, game::GameLogic& logic) {
    const SceneKit kit(scene);
    // Where the slider strip shows on the way up: the card itself is down by the bin's line.
    Entity& bin = kit.Layer(&canvasRoot, {.name = "BinPanel",
                                          .box = Layout::binStrip,
                                          .sortOrder = Layout::heldCardLayer,
                                          .back = Style::darkStrip});
    // The light and the bin picture are separate children with the same centre: the 64 wide icon
    // sits inside the 120 wide light.
    kit.Picture(&bin, {.name = "RejectLight", .box = Bin::light, .sprite = "icon/zone/reject"});
    kit.Picture(&bin,
                {.name = "Bin", .box = Bin::icon, .sprite = "icon/bin", .tint = Style::onDark});
    kit.Text(&bin, {.name = "Hint",
                    .box = Bin::hint,
                    .text = "Let go to reject",
                    .style = kFigure.In(Style::onDark)});
    bin.AddComponent<engine::Animator>();
    // Shorter than the deck's 0.3 seconds, since the hint has to appear while a card is being
    // dragged.
    bin.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade).duration = 0.15f;
    logic.binCanvas = &bin;
    bin.SetActive(false);
}

// Builds two separate layers: the help panel, which starts hidden, and the button that opens it.
// Both call GameLogic through a reference, so the logic must live as long as these buttons can be
// pressed.
void BuildHelp(Scene& scene, Entity& canvasRoot, game::GameLogic& logic) {
    const SceneKit kit(scene);
    Entity& help = kit.Layer(&canvasRoot, {.name = "HelpPanel",
                                           .box = Layout::helpPanel,
                                           .sortOrder = Layout::helpLayer,
                                           .back = Style::paperCard,
                                           .catchesPointer = true});
    help.AddComponent<engine::Animator>();
    help.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    kit.Text(&help, {.name = "Title",
                     .box = Help::title,
                     .text = "How to play a hand",
                     .style = Help::headingText});
    kit.Text(&help,
             {.name = "Text",
              .box = Help::text,
              .text = "Tap a pitch to read its deck.\n"
                      "Drag a pitch up and let go to invest: the higher you hold it, the bigger "
                      "your share of the round.\n"
                      "Drag a pitch down into the bin to turn it down; a second rejection ends "
                      "the turn.\n"
                      "Swipe event and story cards left or right to answer them.\n"
                      "Keyboard: Tab to a card, Enter to pick it up, arrows to move it, Enter to "
                      "let go, Escape to put it back. Enter twice reads the deck.",
              .style = kParagraph});
    Entity& close = kit.Node(&help, {.name = "Close", .box = Help::close});
    engine::Button& button = close.AddComponent<engine::Button>();
    close.AddComponent<engine::Image>("icon/close").colour = Style::ink;
    close.AddComponent<engine::Focusable>();
    // The button asks GameLogic to close the help and does not hide the panel itself, so opening
    // and closing both pass through one place.
    button.AddListener([&logic] { logic.CloseTutorial(); });
    logic.tutorialCanvas = &help;
    help.SetActive(false);

    // A layer of its own under the canvas root, not a child of the help panel, because it has to
    // stay visible while that panel is inactive.
    Entity& open = kit.Layer(
        &canvasRoot,
        {.name = "HelpButton", .box = Layout::helpButton, .sortOrder = Layout::helpButtonLayer});
    engine::Button& openButton = open.AddComponent<engine::Button>();
    open.AddComponent<engine::Image>("ui/button_secondary");
    open.AddComponent<engine::Focusable>().order = 90;
    kit.Text(&open, {.name = "Mark",
                     .box = {{}, Layout::helpButton.size},
                     .text = "?",
                     .style = Help::headingText});
    openButton.AddListener([&logic] { logic.OpenTutorial(); });
}

void BuildBanner(Scene& scene, Entity& canvasRoot, CorePieces& pieces) {
    const SceneKit kit(scene);
    Entity& banner = kit.Layer(&canvasRoot, {.name = "InvestmentNotice",
                                             .box = Layout::investmentBanner,
                                             .sortOrder = Layout::bannerLayer,
                                             .back = Style::darkStrip});
    banner.AddComponent<engine::Animator>();
    // It fades rather than slides, so that it never passes over the read-outs.
    engine::AnimatorMotion& fade =
        banner.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    // The states are the component's own constants, so the motion and UI_InvestmentNotice cannot
    // use different names.
    fade.openOn = {game::UI_InvestmentNotice::noticeState};
    fade.closeOn = {game::UI_InvestmentNotice::hiddenState};
    // Nothing deactivates the banner here, unlike the other panels. Without this line its
    // activation would count as opening and it would show with no notice to give.
    fade.opensOnActivate = false;
    fade.duration = 0.3f;
    game::UI_InvestmentNotice& notice = banner.AddComponent<game::UI_InvestmentNotice>();
    notice.noticeText =
        &kit.Text(&banner, {.name = "NoticeText", .box = Banner::text, .style = Banner::textStyle});
    pieces.investmentNotice = &notice;
}

}  // namespace

// Adds the five back designs to a card and connects them to its ItemCardBack. With `turnsOver` the
// back becomes one side of a flip; without it the back is only a cover handed to the component. A
// card that turns over needs an Animator as well, which this function does not add.
void BuildCardBack(Scene& scene, Entity& card, Vec2 size, bool turnsOver) {
    const SceneKit kit(scene);
    // Named apart from the faces a card's own flip turns between.
    Entity& back = kit.Node(&card, {.name = "CardBack", .box = {{}, size}});
    auto& item = card.AddComponent<game::ItemCardBack>();
    for (int design = 0; design < kCardBackDesigns; ++design) {
        // The position in the list is the design number: cardBacks[2] shows "card/back/2". All
        // five fill the same box and are left active here, so choosing one is up to the component.
        item.cardBacks.push_back(
            &kit.Picture(&back, {.name = "CardBack" + std::to_string(design),
                                 .box = {{}, size},
                                 .sprite = "card/back/" + std::to_string(design),
                                 .keepsAspect = false})
                 .GetEntity());
    }
    item.faceDownSeconds = kFaceDownSeconds;
    // Without a flip the component gets the parent of the designs, so a single entity covers or
    // uncovers the card. The early return leaves such a card without a flip motion, and `cover` is
    // set on this path only.
    if (!turnsOver) {
        item.cover = &back;
        return;
    }
    auto& flip = card.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Flip);
    // Uses the trigger name defined by ItemCardBack, so the component and the motion agree on when
    // the card turns.
    flip.flipOn = {game::ItemCardBack::faceUpTrigger};
    // The card is dealt face down, so the flip has to start from the back and end on the face.
    flip.startsShowingBack = true;
    // Must equal the name of the node created above. The designs inside it carry a number, as in
    // "CardBack0", so they cannot be mistaken for it.
    flip.backChild = "CardBack";
    flip.duration = 0.3f;
}

// The template can be registered without building the rest of the table. The function captures
// nothing, so it depends on no object that could go away.
void RegisterPitchCardTemplate(Scene& scene) {
    scene.RegisterTemplate(kPitchCardTemplate, [](Scene& s, Entity* parent) -> Entity& {
        return BuildPitchCard(s, parent);
    });
}

// Returns pointers to components owned by the scene, so the result is usable only while those
// entities exist.
CorePieces BuildCorePieces(Scene& scene, Entity& canvasRoot, const game::ContentLibrary& library,
                           bool isTutorial) {
    // Comes first so that the name given to GameLogic below already stands for a registered
    // template.
    RegisterPitchCardTemplate(scene);
    CorePieces pieces;

    Entity& logicEntity = scene.CreateEntity("GameLogic");
    engine::AudioSource& audio = logicEntity.AddComponent<engine::AudioSource>();
    audio.volume = 0.5f;
    game::GameLogic& logic = logicEntity.AddComponent<game::GameLogic>();
    logic.isTutorialOverride = isTutorial;
    logic.savedPitchReferences = library.Pitches();
    // A pointer to the caller's library is kept, so the library has to outlive the logic.
    logic.contentLibrary = &library;
    logic.companyCard = kPitchCardTemplate;
    logic.cardDealClip = {"card/deal", "card/deal2", "card/deal3"};
    logic.canvasOpenClip = "card/shuffle";
    pieces.gameLogic = &logic;
    pieces.gameLogicEntity = &logicEntity;

    for (int i = 0; i < CoreLayout::slotCount; ++i) {
        Entity& slot = scene.CreateEntity("PitchSlot" + std::to_string(i));
        // Spreads the slots evenly about the table's centre. Subtracting (count - 1) / 2 centres
        // the indexes: three slots would give -1, 0 and 1 spacings, four would give -1.5, -0.5,
        // 0.5 and 1.5.
        slot.localPosition = {
            CoreLayout::tableCentreX +
                (static_cast<float>(i) - static_cast<float>(CoreLayout::slotCount - 1) * 0.5f) *
                    CoreLayout::slotSpacing,
            CoreLayout::slotY};
        // The order of the list is the order from left to right for a positive spacing, so index i
        // is the slot named "PitchSlot<i>".
        logic.pitchCardPos.push_back(&slot);
    }
    // An empty entity that only marks a place, as the slots do; GameLogic reads it as dealPos.
    Entity& deal = scene.CreateEntity("DealPos");
    deal.localPosition = CoreLayout::dealPlace;
    logic.dealPos = &deal;

    // Each builder fills its own fields of `logic` and `pieces`, and none reads what another has
    // set. All of them must have run before the result is handed out.
    BuildInvestmentSlider(scene, canvasRoot, pieces, logic);
    BuildBin(scene, canvasRoot, logic);
    BuildPitchDeck(scene, canvasRoot, pieces, logic);
    BuildHelp(scene, canvasRoot, logic);
    BuildBanner(scene, canvasRoot, pieces);
    return pieces;
}

// Adds a growth picture to a parent and box of the caller's choice, and returns its ROISlider so
// that the caller can drive it.
game::ROISlider& BuildGrowthPicture(Scene& scene, Entity& parent, const Box& box) {
    engine::Image& image = SceneKit(scene).Picture(
        &parent, {.name = "GrowthPicture", .box = box, .sprite = "growth/0"});
    // The component sits on the picture's own entity and points to that same image, so the two
    // live and go together.
    game::ROISlider& growth = image.GetEntity().AddComponent<game::ROISlider>();
    growth.image = &image;
    // Index 0 is the sprite the picture was created with, so the picture already shows the first
    // stage before the component changes it.
    growth.plantGrowth = {"growth/0", "growth/1", "growth/2", "growth/3"};
    return growth;
}

}  // namespace scenes
