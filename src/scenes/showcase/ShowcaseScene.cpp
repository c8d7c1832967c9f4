/*
 * Builds the whole showcase in code: the camera, a table in world units with its cards and ball,
 * and the panels around it in reference pixels. Build creates the controller first and hands it to
 * the steps that need it, and they fill in its pointers to the entities they make. Places come
 * from the constant structs at the top. The controls reach the controller through listeners, apart
 * from the tabs, which only recolour themselves. What moves afterwards is driven by the components
 * attached here.
 */
#include "scenes/showcase/ShowcaseScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/input/HitArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/PieChart.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/VertexWidget.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/showcase/ShowcaseBall.h"
#include "scenes/showcase/ShowcaseCard.h"
#include "scenes/showcase/ShowcaseController.h"
#include "scenes/showcase/ShowcaseLamp.h"

namespace scenes {

namespace {

using engine::Colour;
using engine::Vec2;
using Style = SceneStyle;

// Screen columns, reference pixels: the navigation bar, the pitch panel, the table (which is
// the world under the camera, 100 pixels to the unit) and the portfolio panel, under a header.
struct Screen {
    static constexpr float panelTop = 960.0f;
    static constexpr float panelBottom = 20.0f;
    // Comes to 490, with a height of 940. Both side panels are built from these, so changing
    // panelTop or panelBottom moves the two together.
    static constexpr float panelMiddle = (panelTop + panelBottom) * 0.5f;
    static constexpr float panelHeight = panelTop - panelBottom;
    static constexpr Box navBar{{60.0f, 540.0f}, {120.0f, 1080.0f}};
    // Each box is a centre and a size, so this one runs from x 140 to 620 and the portfolio panel
    // from 1300 to 1900. The mat, 3.2 units either side of the middle, covers 640 to 1280 and
    // leaves 20 pixels to each panel.
    static constexpr Box pitchPanel{{380.0f, panelMiddle}, {480.0f, panelHeight}};
    static constexpr Box portfolioPanel{{1600.0f, panelMiddle}, {600.0f, panelHeight}};
    // The left edge is 490 - 350 = 140, in line with the pitch panel below; the strapline keeps to
    // the same edge.
    static constexpr Box firmName{{490.0f, 1036.0f}, {700.0f, 58.0f}};
    static constexpr Box strapline{{490.0f, 992.0f}, {700.0f, 38.0f}};
    static constexpr Box cashPill{{1410.0f, 1018.0f}, {320.0f, 76.0f}};
    static constexpr Box noticesButton{{1740.0f, 1018.0f}, {300.0f, 76.0f}};
    // Pixel height 480 is world height (480 - 540) / 100 = -0.6, the same as deckPlace, so the two
    // buttons stand in a row with the deck. Moving the deck in Table does not move them.
    static constexpr Box dealButton{{905.0f, 480.0f}, {190.0f, 72.0f}};
    static constexpr Box kickButton{{1125.0f, 480.0f}, {190.0f, 72.0f}};
    static constexpr Box physicsHint{{960.0f, 388.0f}, {600.0f, 40.0f}};
    // The notices slide in over the portfolio panel from off the right edge.
    static constexpr float noticesClosedOffset = 720.0f;
};

// The table, in world units (the camera shows 19.2 x 10.8 around the origin): a mat down the
// middle with the flip zone across its top, the three cards and the deck, and the physics
// corner at the bottom.
struct Table {
    static constexpr float matHalfWidth = 3.2f;
    static constexpr float matTop = 4.2f;
    static constexpr float matBottom = -5.2f;
    static constexpr float matRadius = 0.28f;
    // Compared with the card's centre. A card rests at 1.6, so it has to be lifted by 1.5 to turn
    // over, and cardReachTop must stay above this line or no drop could reach it.
    static constexpr float flipLine = 3.1f;
    static constexpr float flipZoneTop = 4.1f;
    static constexpr float flipZoneInset = 0.15f;
    static constexpr float flipZoneRadius = 0.2f;
    static constexpr Vec2 flipLabelSize{6.0f, 0.6f};
    static constexpr Vec2 cardSize{1.9f, 2.75f};
    static constexpr float cardY = 1.6f;
    // Cards 1.9 wide leave gaps of 0.15 at this spacing. The outer edges come to 2.05 + 0.95 =
    // 3.0, inside the mat's 3.2.
    static constexpr float cardSpacing = 2.05f;
    // How near the mat's edges a held card may go.
    static constexpr Vec2 cardReachInset{0.9f, 1.4f};
    // A card held this high has its top at 3.9 + 1.375 = 5.275, still below the camera's upper
    // edge at 5.4.
    static constexpr float cardReachTop = 3.9f;
    static constexpr Vec2 deckPlace{-2.4f, -0.6f};
    static constexpr Vec2 deckCardSize{1.0f, 1.45f};
    static constexpr Vec2 deckCardStep{0.03f, 0.04f};
    static constexpr float floorY = -4.9f;
    static constexpr float wallTop = -1.9f;
    static constexpr float wallInset = 0.2f;
    static constexpr float barWidth = 0.12f;
    // The centre is half the goal's height above the floor, so the goal stands on it. It spans x
    // 1.5 to 2.8 and so ends 0.2 before the right wall at 3.0; a change of height needs the 0.6
    // changed too.
    static constexpr Box goal{{2.15f, floorY + 0.6f}, {1.3f, 1.2f}};
    static constexpr float goalRadius = 0.18f;
    static constexpr Box goalLabel{{0.0f, 0.34f}, {1.2f, 0.42f}};
    static constexpr float ballRadius = 0.3f;
    // To the left of the goal, so the first kick goes right. The ball's underside starts at -2.7,
    // which is 2.2 above the floor.
    static constexpr Vec2 ballPlace{-1.4f, -2.4f};
};

// A card's face, world units from its centre.
struct CardFace {
    static constexpr Box shadow{{0.06f, -0.1f}, Table::cardSize};
    static constexpr float shadowRadius = 0.26f;
    static constexpr Box name{{0.0f, 0.28f}, {1.7f, 0.42f}};
    static constexpr Box sector{{0.0f, -0.16f}, {1.7f, 0.36f}};
    static constexpr Box ask{{0.0f, -1.16f}, {1.7f, 0.34f}};
};

// The navigation bar, from its centre: the logo, a column of tabs and the settings at the foot.
struct Nav {
    static constexpr Box logo{{0.0f, 470.0f}, {110.0f, 70.0f}};
    static constexpr Vec2 tabsCentre{0.0f, 180.0f};
    // Three buttons of 92 with two gaps of 28 take 332 pixels of the bar.
    static constexpr float tabGap = 28.0f;
    static constexpr Vec2 buttonSize{92.0f, 92.0f};
    static constexpr Vec2 iconSize{60.0f, 60.0f};
    static constexpr Box settings{{0.0f, -460.0f}, buttonSize};
};

// The header's cash pill, from its centre.
struct CashPill {
    static constexpr Box coin{{-118.0f, 0.0f}, {54.0f, 54.0f}};
    static constexpr Box figure{{28.0f, 0.0f}, {230.0f, 60.0f}};
};

// The pitch panel, from its centre: the founder and the company at the top, the pitch, the
// stake with its slider and buttons, and the firm's name at the foot. One column of text.
struct Pitch {
    static constexpr Column text{-220.0f, 440.0f};
    static constexpr Vec2 founderPlace{-150.0f, 370.0f};
    // The ring is a disc with a smaller one laid over it: (132 - 112) / 2 leaves a band 10 wide,
    // and the portrait of 104 sits 4 inside the hole. Keep the three sizes in this order.
    static constexpr float ringSize = 132.0f;
    static constexpr float holeSize = 112.0f;
    static constexpr float founderSize = 104.0f;
    static constexpr Box company{{80.0f, 398.0f}, {280.0f, 74.0f}};
    static constexpr Box chip{{40.0f, 338.0f}, {200.0f, 44.0f}};
    static constexpr Box chipLabel{{}, {190.0f, 40.0f}};
    static constexpr Row summaryRow{205.0f, 190.0f};
    static constexpr Row foundedRow{88.0f, 40.0f};
    static constexpr Row ruleRow{56.0f, 3.0f};
    static constexpr Row stakeTitleRow{20.0f, 44.0f};
    static constexpr Row stakePriceRow{-24.0f, 42.0f};
    static constexpr Row sliderRow{-82.0f, 48.0f};
    static constexpr Row actionsRow{-172.0f, 84.0f};
    static constexpr float actionsGap = 12.0f;
    static constexpr Row firmTitleRow{-248.0f, 40.0f};
    static constexpr Row firmInputRow{-300.0f, 72.0f};
    static constexpr Row followOnRow{-400.0f, 76.0f};
};

// The portfolio panel, from its centre: the title, the history chart with its legend, the
// sector pie with its key, the team radar, and the list of holdings.
struct Folio {
    static constexpr Box title{{-80.0f, 420.0f}, {400.0f, 56.0f}};
    static constexpr Box turn{{190.0f, 420.0f}, {180.0f, 44.0f}};
    static constexpr Box history{{0.0f, 272.0f}, {560.0f, 210.0f}};
    static constexpr float legendY = 146.0f;
    static constexpr float legendX = -250.0f;
    static constexpr float legendStep = 150.0f;
    static constexpr float dotSize = 20.0f;
    static constexpr Box legendText{{70.0f, 0.0f}, {110.0f, 40.0f}};
    // The pie ends at x -105, the key's dots run from -94 to -76, its text from -75 to 105, and
    // the radar starts at 130. The four share one strip with little room, so widening one means
    // moving the next.
    static constexpr Box pie{{-195.0f, 8.0f}, {180.0f, 180.0f}};
    static constexpr float keyTopY = 62.0f;
    static constexpr float keyStep = 40.0f;
    static constexpr float keyDotX = -85.0f;
    static constexpr float keyDotSize = 18.0f;
    static constexpr Box keyText{{15.0f, 0.0f}, {180.0f, 38.0f}};
    static constexpr Box radar{{205.0f, 18.0f}, {150.0f, 150.0f}};
    static constexpr Box radarCaption{{205.0f, -78.0f}, {160.0f, 36.0f}};
    static constexpr Box holdingsTitle{{-80.0f, -112.0f}, {400.0f, 44.0f}};
    // Shows 320 pixels at a time. Three rows with their gaps take 296, so the rest have to be
    // scrolled to.
    static constexpr Box holdings{{0.0f, -292.0f}, {560.0f, 320.0f}};
    static constexpr float holdingGap = 10.0f;
};

// A holding's row, from its centre: the founder, the name over the detail, the change with
// its arrow and the runway bar.
struct Holding {
    static constexpr Vec2 size{560.0f, 92.0f};
    static constexpr Box face{{-234.0f, 0.0f}, {72.0f, 72.0f}};
    static constexpr Box name{{-40.0f, 18.0f}, {300.0f, 40.0f}};
    static constexpr Box detail{{-40.0f, -20.0f}, {300.0f, 36.0f}};
    static constexpr Box arrow{{150.0f, 18.0f}, {30.0f, 30.0f}};
    static constexpr Box change{{212.0f, 18.0f}, {110.0f, 40.0f}};
    static constexpr Box runway{{195.0f, -22.0f}, {140.0f, 14.0f}};
    // Under this share of its cash left, a company's runway shows in red.
    static constexpr float shortRunway = 0.25f;
};

// A notice of the notices panel, from its centre: a coloured band with the title, the text,
// and the amount with its arrow.
struct Notice {
    static constexpr Box title{{-80.0f, 410.0f}, {400.0f, 60.0f}};
    static constexpr Box close{{236.0f, 410.0f}, {80.0f, 80.0f}};
    static constexpr Vec2 closeIconSize{48.0f, 48.0f};
    static constexpr float topY = 230.0f;
    // Notices 236 high at steps of 262 are 26 apart. Their centres are 230, -32 and -294, and the
    // last ends at -412, inside the panel's lower edge at -470.
    static constexpr float step = 262.0f;
    static constexpr Vec2 size{560.0f, 236.0f};
    // 90 + 28 = 118 is half the notice's height, so the band lies flush with its top edge.
    static constexpr Box band{{0.0f, 90.0f}, {560.0f, 56.0f}};
    static constexpr Box bandTitle{{-10.0f, 0.0f}, {520.0f, 48.0f}};
    static constexpr Box body{{0.0f, 8.0f}, {520.0f, 100.0f}};
    static constexpr Box amount{{110.0f, -80.0f}, {260.0f, 44.0f}};
    static constexpr Box arrow{{260.0f, -80.0f}, {32.0f, 32.0f}};
};

struct CardDesign {
    // Completes the sprite path "card/face/", so it has to be the name of an existing face.
    const char* kind;  // card face
    const char* name;
    const char* sector;
    const char* ask;
};

// The bytes C2 A3 are the pound sign in UTF-8. The literal is broken after them because a hex
// escape takes in all the hex digits that follow; joined up, the digits of the amount would become
// part of the escape.
constexpr std::array<CardDesign, 3> kCards{{
    {"pitch", "Pawfect", "Pets",
     "Asks \xC2\xA3"
     "250K"},
    {"event", "Rent rise", "Event", "Your call"},
    {"story", "The Tube", "Story", "A day at Bank"},
}};

struct HoldingRow {
    const char* name;
    const char* detail;
    const char* change;
    // Chooses the arrow and the colour. The sign in the change text is not read, so the two have
    // to be kept in agreement by hand.
    bool isGain;
    float runway;  // share of the cash left, 0..1
    const char* portrait;
};

// The table is made on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<HoldingRow>& Holdings() {
    static const std::vector<HoldingRow> rows{
        {"Pawfect", "Pets \xC2\xB7 Series A \xC2\xB7 20%",
         "+\xC2\xA3"
         "120K",
         true, 0.80f, "portrait/female/young/nonwhite/0"},
        {"Tubeside Tea", "Food \xC2\xB7 Seed \xC2\xB7 15%",
         "+\xC2\xA3"
         "42K",
         true, 0.55f, "portrait/male/old/white/1"},
        {"Cloudkettle", "Climate \xC2\xB7 Series B \xC2\xB7 8%",
         "-\xC2\xA3"
         "35K",
         false, 0.18f, "portrait/female/old/white/2"},
        {"Ledgerly", "Fintech \xC2\xB7 Series A \xC2\xB7 12%",
         "+\xC2\xA3"
         "88K",
         true, 0.65f, "portrait/male/young/nonwhite/3"},
        {"Mindful Mopeds", "Mobility \xC2\xB7 Seed \xC2\xB7 25%",
         "-\xC2\xA3"
         "10K",
         false, 0.40f, "portrait/female/young/white/4"},
        {"Spareroom Orbit", "Space \xC2\xB7 Series C \xC2\xB7 5%",
         "+\xC2\xA3"
         "310K",
         true, 0.92f, "portrait/male/old/nonwhite/5"},
        {"Crumb & Co", "Food \xC2\xB7 Seed \xC2\xB7 30%",
         "+\xC2\xA3"
         "6K",
         true, 0.30f, "portrait/female/old/nonwhite/6"},
        {"Tutorly", "Education \xC2\xB7 Series A \xC2\xB7 10%",
         "-\xC2\xA3"
         "18K",
         false, 0.50f, "portrait/male/young/white/7"},
    };
    return rows;
}

// A hexagonal radar of six scores (0..1) over a pale hexagon, for the team's strengths.
void BuildRadar(engine::VertexWidget& w) {
    static constexpr std::array<float, 6> kScores{0.85f, 0.6f, 0.9f, 0.45f, 0.7f, 0.62f};
    // Half of the shorter side, so the hexagon fits into a box of any shape: 150 by 150 gives 75.
    const float radius = std::min(w.GetEntity().size.x, w.GetEntity().size.y) * 0.5f;
    // Corner 0 points straight up and each next one is 60 degrees further clockwise. Corner 1 is
    // at 30 degrees; with a score of 0.6 and a radius of 75 it lies at about (39, 22.5).
    auto corner = [radius](int i, float share) {
        const float angle = 3.14159265f * 0.5f - static_cast<float>(i) * 3.14159265f / 3.0f;
        return Vec2{std::cos(angle), std::sin(angle)} * (radius * share);
    };
    // Dropping the old triangles first lets the shape be built again without piling up on itself.
    w.Clear();
    const Colour back = Style::panelShade;
    const Colour rim = Style::panelEdge;
    const Colour fill = WithAlpha(Style::pitch, 0.85f);
    // A fan of six triangles around the centre. The remainder makes corner 5 join corner 0 and
    // closes the shape.
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        w.AddTriangle({{}, back}, {corner(i, 1.0f), rim}, {corner(j, 1.0f), rim});
    }
    // Added after the backing so that it lies on top, and slightly see-through, so the pale
    // hexagon still shows beneath.
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        w.AddTriangle({{}, fill}, {corner(i, kScores[static_cast<std::size_t>(i)]), fill},
                      {corner(j, kScores[static_cast<std::size_t>(j)]), fill});
    }
}

}  // namespace

void ShowcaseScene::Build(engine::Scene& scene) {
    // First, so that the keyboard scheme sees the keys before anything else does.
    scene.CreateEntity("Keyboard").AddComponent<engine::FocusNavigator>();

    engine::Entity& camera = scene.CreateEntity("Main Camera");
    auto& cam = camera.AddComponent<engine::Camera>();
    // An orthographic size is half the visible height, so the view of 10.8 units needs 5.4.
    cam.orthographicSize = ScreenLayout::worldSize.y * 0.5f;
    cam.background = Style::table;

    engine::Entity& director = scene.CreateEntity("Showcase");
    // Added before the controller, which looks for a source on its own entity and adds one only if
    // it finds none.
    director.AddComponent<engine::AudioSource>();
    // The listeners made below keep hold of this component, so it has to live as long as the
    // controls can be used.
    auto& controller = director.AddComponent<ShowcaseController>();

    // Gives the controller its cards, ball, lamp and deck place. Until those are set, Kick does
    // nothing and Deal has no cards to send.
    BuildWorld(scene, controller);

    engine::Entity& ui = scene.CreateEntity("Ui");
    ui.AddComponent<engine::Canvas>();
    // Focus orders are numbered by area, not by build order: navigation 1 to 4, header 10, pitch
    // 20 to 24, cards 30 to 32, table buttons 40 and 41, holdings 50 and the notices 60. The gaps
    // leave room for new controls, and the cards come after the pitch although they are built
    // earlier.
    BuildNavigation(scene, ui);
    BuildHeader(scene, ui, controller);
    BuildPitchPanel(scene, ui, controller);
    BuildTableControls(scene, ui, controller);
    BuildPortfolioPanel(scene, ui);
    BuildNoticesPanel(scene, controller);
}

void ShowcaseScene::BuildWorld(engine::Scene& scene, ShowcaseController& controller) {
    const SceneKit kit(scene);
    engine::Entity& world = scene.CreateEntity("World");

    // Made first, as the backdrop to the rest of the world, and stretched to fill the camera's
    // view exactly.
    kit.Picture(&world, {.name = "TableTop",
                         .box = {{}, ScreenLayout::worldSize},
                         .sprite = "table/wood",
                         .keepsAspect = false});

    const float matWidth = Table::matHalfWidth * 2.0f;
    // From 4.2 down to -5.2 is a height of 9.4 around a centre of -0.5.
    kit.Panel(&world, {.name = "Mat",
                       .box = {{0.0f, (Table::matTop + Table::matBottom) * 0.5f},
                               {matWidth, Table::matTop - Table::matBottom}},
                       .style = Style::Flat(Style::felt).Rounded(Table::matRadius)});
    // This only paints the zone, 1.0 high from 3.1 to 4.1. The test is made in ShowcaseCard
    // against the same Table::flipLine, so paint and rule move together. The card looks at height
    // alone; sideways position plays no part.
    engine::Entity& zone =
        kit.Panel(&world, {.name = "FlipZone",
                           .box = {{0.0f, (Table::flipLine + Table::flipZoneTop) * 0.5f},
                                   {matWidth - 2.0f * Table::flipZoneInset,
                                    Table::flipZoneTop - Table::flipLine}},
                           .style = Style::Flat(Style::feltEdge).Rounded(Table::flipZoneRadius)})
            .GetEntity();
    kit.Text(&zone, {.name = "FlipZoneLabel",
                     .box = {{}, Table::flipLabelSize},
                     .text = "Drop a card here to turn it over",
                     .style = Style::caption.In(Style::onDark)});

    // The deck the cards are dealt from: a short stack of backs.
    engine::Entity& deck = kit.Node(&world, {.name = "Deck", .box = {Table::deckPlace, {}}});
    // Each back is shifted by one more step, the third by (0.06, 0.08), which gives the stack its
    // thickness.
    for (int i = 0; i < 3; ++i) {
        kit.Picture(&deck,
                    {.name = "DeckCard" + std::to_string(i),
                     .box = {Table::deckCardStep * static_cast<float>(i), Table::deckCardSize},
                     .sprite = "card/back/0",
                     .keepsAspect = false});
    }
    controller.deckPlace = Table::deckPlace;

    // ShowcaseCard uses the slot, the deck's place and the pointer's world position as the card's
    // local position. This group therefore has to stay at the world's origin, unscaled, or held
    // cards would drift from the pointer.
    engine::Entity& cards = kit.Node(&world, {.name = "Cards"});
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        const CardDesign& design = kCards[i];
        // Taking 1 from the index centres three cards: x is -2.05, 0 and 2.05. A fourth would land
        // at 4.1, off the mat, so a new count needs a new middle.
        const Vec2 slot{Table::cardSpacing * (static_cast<float>(i) - 1.0f), Table::cardY};
        engine::Entity& card = kit.Node(
            &cards, {.name = std::string("Card") + design.name, .box = {slot, Table::cardSize}});
        // ShowcaseCard looks up these neighbours on its own entity. The Focusable has to be in
        // place when its OnCreate runs, because the keyboard handlers are attached there and
        // nowhere else.
        card.AddComponent<engine::HitArea>();
        card.AddComponent<engine::Focusable>().order = 30 + static_cast<int>(i);
        card.AddComponent<engine::Animator>();
        auto& flip = card.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Flip);
        // The same name that ShowcaseCard sets on the Animator when a card is dropped high; rename
        // both together.
        flip.flipOn = {"Flip"};
        flip.duration = 0.45f;
        auto& logic = card.AddComponent<ShowcaseCard>();
        logic.slot = slot;
        logic.flipLine = Table::flipLine;
        // Gives -2.3 and -3.8 at the low end, 2.3 and 3.9 at the high end. The slots at 2.05
        // either side are inside, but the deck at x -2.4 is not: a card grabbed there is brought
        // in to -2.3. Travel to the slot is not clamped.
        logic.minPlace = {-Table::matHalfWidth + Table::cardReachInset.x,
                          Table::matBottom + Table::cardReachInset.y};
        logic.maxPlace = {Table::matHalfWidth - Table::cardReachInset.x, Table::cardReachTop};
        // The order of this list is the order of dealing. The controller keeps plain pointers, so
        // the cards must not be destroyed before it stops using them.
        controller.cards.push_back(&logic);

        kit.Panel(&card, {.name = "Shadow",
                          .box = CardFace::shadow,
                          .style = Style::Flat(Style::shadow).Rounded(CardFace::shadowRadius)});
        // Front and Back each gather one side of the card under a node of the card's full size, so
        // the texts belong to the front and go wherever it goes.
        engine::Entity& front = kit.Node(&card, {.name = "Front", .box = {{}, Table::cardSize}});
        kit.Picture(&front, {.name = "Face",
                             .box = {{}, Table::cardSize},
                             .sprite = std::string("card/face/") + design.kind,
                             .keepsAspect = false});
        kit.Text(&front, {.name = "Name",
                          .box = CardFace::name,
                          .text = design.name,
                          .style = Style::body.Bold()});
        kit.Text(&front, {.name = "Sector",
                          .box = CardFace::sector,
                          .text = design.sector,
                          .style = Style::caption});
        kit.Text(&front,
                 {.name = "Ask", .box = CardFace::ask, .text = design.ask, .style = Style::label});
        engine::Entity& backSide = kit.Node(&card, {.name = "Back", .box = {{}, Table::cardSize}});
        kit.Picture(&backSide, {.name = "BackFace",
                                .box = {{}, Table::cardSize},
                                .sprite = "card/back/" + std::to_string(i + 1),
                                .keepsAspect = false});
    }

    // The physics corner: a floor and two low walls, a ball, and a goal that lights up.
    const float inner = Table::matHalfWidth - Table::wallInset;
    const float barRadius = Table::barWidth * 0.5f;
    engine::Entity& floor = kit.Node(&world, {.name = "Floor", .box = {{0.0f, Table::floorY}, {}}});
    // The points are relative to the floor's entity, so the collider lies exactly at floorY.
    auto& floorEdge =
        floor.AddComponent<engine::EdgeCollider>(Vec2{-inner, 0.0f}, Vec2{inner, 0.0f});
    floorEdge.friction = 0.3f;
    // Lowered by half its thickness, so that the bar's top edge, not its middle, is where the ball
    // comes to rest.
    kit.Panel(&floor, {.name = "FloorBar",
                       .box = {{0.0f, -barRadius}, {inner * 2.0f, Table::barWidth}},
                       .style = Style::Flat(Style::tableDark).Rounded(barRadius)});
    // Runs once for each wall. With the floor at -4.9 and the top at -1.9, half is 1.5 and the
    // wall's centre is at -3.4, so its foot meets the floor's end.
    for (const float side : {-1.0f, 1.0f}) {
        const float half = (Table::wallTop - Table::floorY) * 0.5f;
        engine::Entity& wall = kit.Node(
            &world, {.name = side < 0 ? "WallLeft" : "WallRight",
                     .box = {{side * inner, (Table::floorY + Table::wallTop) * 0.5f}, {}}});
        wall.AddComponent<engine::EdgeCollider>(Vec2{0.0f, -half}, Vec2{0.0f, half});
        kit.Panel(&wall, {.name = "WallBar",
                          .box = {{}, {Table::barWidth, half * 2.0f}},
                          .style = Style::Flat(Style::tableDark).Rounded(barRadius)});
    }

    engine::Entity& goal = kit.Node(&world, {.name = "Goal", .box = Table::goal});
    auto& goalArea = goal.AddComponent<engine::BoxCollider>(Table::goal.size);
    // As a trigger it lets the ball through and reports it entering and leaving, which is what
    // ShowcaseLamp counts.
    goalArea.isTrigger = true;
    // Gets no colour here, since ShowcaseLamp::Show sets it. It has to be on the same entity as
    // the lamp, where Show looks for it.
    auto& light = goal.AddComponent<engine::Image>();
    light.cornerRadius = Table::goalRadius;
    light.raycastTarget = false;
    auto& lamp = goal.AddComponent<ShowcaseLamp>();
    lamp.offColour = WithAlpha(Style::feltEdge, 1.0f);
    lamp.onColour = Style::gold;
    lamp.offTextColour = Style::onDark;
    lamp.onTextColour = Style::ink;
    // Show finds this label among the goal's children and recolours it, so the colour given here
    // matches offTextColour only as a start.
    kit.Text(&goal, {.name = "GoalLabel",
                     .box = Table::goalLabel,
                     .text = "Goal",
                     .style = Style::caption.In(Style::onDark).Bold()});
    controller.lamp = &lamp;

    const float r = Table::ballRadius;
    engine::Entity& ball =
        kit.Node(&world, {.name = "Ball", .box = {Table::ballPlace, {2.0f * r, 2.0f * r}}});
    // Has to equal ShowcaseLamp::watchedTag, or the goal would ignore the ball.
    ball.SetTag("Ball");
    auto& ballLook = ball.AddComponent<engine::Image>();
    ballLook.colour = Style::event;
    // Half of the side length, which turns the square image into a disc the size of the collider.
    ballLook.cornerRadius = r;
    ballLook.raycastTarget = false;
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.linearDrag = 0.05f;
    // Asks for continuous collision. The floor and the walls are edges without thickness, so a
    // fast ball could otherwise be on one side at one step and past them at the next.
    body.isBullet = true;
    auto& round = ball.AddComponent<engine::CircleCollider>(r);
    round.restitution = 0.62f;
    round.friction = 0.3f;
    ball.AddComponent<ShowcaseBall>();
    // Kick wakes and pushes this body, and compares its position with the lamp's to choose a
    // direction.
    controller.ball = &body;
}

void ShowcaseScene::BuildNavigation(engine::Scene& scene, engine::Entity& ui) {
    const SceneKit kit(scene);
    engine::Entity& nav = kit.Panel(&ui, {.name = "NavBar",
                                          .box = Screen::navBar,
                                          .style = Style::Flat(Style::navBar),
                                          .catchesPointer = true})
                              .GetEntity();
    kit.Text(&nav, {.name = "Logo",
                    .box = Nav::logo,
                    .text = "CS",
                    .style = Style::strongHeading.In(Style::gold)});

    engine::Entity& tabs = kit.Node(&nav, {.name = "Tabs", .box = {Nav::tabsCentre, {}}});
    // The group places its children, so the buttons below are all given a centre of zero.
    auto& column = tabs.AddComponent<engine::LayoutGroup>();
    column.direction = engine::LayoutDirection::Vertical;
    column.spacing = Nav::tabGap;
    // The names complete both the entity names and the icon paths. The line after the loop lights
    // index 1, the table, so a change of order has to be followed there.
    static const char* const kTabs[] = {"dashboard", "table", "portfolio"};
    // Each listener needs the images of all the tabs, including those made later in the loop, and
    // runs long after this function has returned. Shared ownership keeps the one list alive for as
    // long as a listener holds it.
    auto faces = std::make_shared<std::vector<engine::Image*>>();
    for (int i = 0; i < 3; ++i) {
        const std::string tab = kTabs[i];
        engine::Button& button = kit.Button(&tabs, {.name = "Tab_" + tab,
                                                    .box = {{}, Nav::buttonSize},
                                                    .style = Style::action.In(Style::panelDark),
                                                    .focusOrder = 1 + i});
        kit.Picture(&button.GetEntity(),
                    {.name = "Icon", .box = {{}, Nav::iconSize}, .sprite = "icon/tab/" + tab});
        faces->push_back(button.GetEntity().GetComponent<engine::Image>());
        // The index is copied, so each button remembers its own. Pressing the third colours
        // entries 0 and 1 dark and entry 2 as chosen; nothing but the colours changes.
        button.AddListener([faces, i] {
            for (std::size_t k = 0; k < faces->size(); ++k) {
                (*faces)[k]->colour = static_cast<int>(k) == i ? Style::button : Style::panelDark;
            }
        });
    }
    (*faces)[1]->colour = Style::button;

    engine::Button& settings = kit.Button(&nav, {.name = "Settings",
                                                 .box = Nav::settings,
                                                 .style = Style::action.In(Style::panelDark),
                                                 .focusOrder = 4});
    kit.Picture(&settings.GetEntity(),
                {.name = "Icon", .box = {{}, Nav::iconSize}, .sprite = "icon/settings"});
}

void ShowcaseScene::BuildHeader(engine::Scene& scene, engine::Entity& ui,
                                ShowcaseController& controller) {
    const SceneKit kit(scene);
    // SetFirmName writes this label later, adding the same ending to the new name. The text here
    // is only what shows at the start: the controller's own firm name stays empty until one is
    // entered.
    controller.firmLabel =
        &kit.Text(&ui, {.name = "FirmName",
                        .box = Screen::firmName,
                        .text = "Lovelace Capstake",
                        .style = Style::title.Sized(Style::nameSize).In(Style::onDark).Left()});
    kit.Text(&ui, {.name = "Strapline",
                   .box = Screen::strapline,
                   .text = "Every widget the game draws, on one table",
                   .style = Style::caption.In(Style::panelShade).Left()});

    // The trigger has the name that Invest sets on cashAnimator; the two must agree for the pill
    // to pulse.
    engine::Entity& cash = kit.ReadoutPill(
        &ui, {.name = "CashPill", .box = Screen::cashPill, .pulseTrigger = "Pulse"});
    kit.Picture(&cash, {.name = "Coin", .box = CashPill::coin, .sprite = "icon/coin"});
    // No text is given because ShowCash writes the figure from the controller's cash.
    controller.cashLabel = &kit.Text(&cash, {.name = "Cash",
                                             .box = CashPill::figure,
                                             .style = Style::heading.In(Style::onDark).Left()});
    // If the pill had no Animator this would be null, and Invest would then skip the pulse.
    controller.cashAnimator = cash.GetComponent<engine::Animator>();

    engine::Button& toggle = kit.Button(&ui, {.name = "NoticesButton",
                                              .box = Screen::noticesButton,
                                              .text = "Show notices",
                                              .style = Style::secondaryAction,
                                              .focusOrder = 10});
    // Capturing a reference parameter by reference binds to the controller itself, not to this
    // function's parameter, so the listener works after the function has returned.
    toggle.AddListener([&controller] { controller.TogglePanel(); });
    // TogglePanel swaps this text. It has to begin as "Show notices", because the panel starts
    // closed.
    controller.panelButtonLabel = toggle.GetEntity().GetComponentInChildren<engine::Label>();
}

void ShowcaseScene::BuildPitchPanel(engine::Scene& scene, engine::Entity& ui,
                                    ShowcaseController& controller) {
    const SceneKit kit(scene);
    engine::Entity& panel = kit.Panel(&ui, {.name = "PitchPanel",
                                            .box = Screen::pitchPanel,
                                            .style = Style::card,
                                            .hasShadow = true})
                                .GetEntity();
    const Column& text = Pitch::text;

    // A founder in a ring that fills with the team's score.
    auto& ring =
        kit.Panel(&panel, {.name = "TeamRing",
                           .box = {Pitch::founderPlace, {Pitch::ringSize, Pitch::ringSize}},
                           .style = Style::Flat(Style::pitch).Rounded(Pitch::ringSize * 0.5f)});
    ring.fillMethod = engine::FillMethod::Radial;
    // 0.72 of a full turn fills about 259 degrees of the ring.
    ring.fillAmount = 0.72f;
    // Has to come after the ring and before the portrait, since it covers the one and lies behind
    // the other.
    kit.Panel(&panel, {.name = "TeamRingHole",
                       .box = {Pitch::founderPlace, {Pitch::holeSize, Pitch::holeSize}},
                       .style = Style::Flat(Style::panelShade).Rounded(Pitch::holeSize * 0.5f)});
    kit.Picture(&panel, {.name = "Founder",
                         .box = {Pitch::founderPlace, {Pitch::founderSize, Pitch::founderSize}},
                         .sprite = "portrait/female/young/nonwhite/0"});

    kit.Text(&panel, {.name = "Company",
                      .box = Pitch::company,
                      .text = "Pawfect",
                      .style = Style::title.Left()});
    engine::Entity& chip =
        kit.Panel(&panel, {.name = "Chip",
                           .box = Pitch::chip,
                           .style = Style::Flat(Style::pitch).Rounded(Pitch::chip.size.y * 0.5f)})
            .GetEntity();
    kit.Text(&chip, {.name = "ChipLabel",
                     .box = Pitch::chipLabel,
                     .text = "Pets \xC2\xB7 Seed",
                     .style = Style::caption.In(Style::onDark).Bold()});

    kit.Text(&panel,
             {.name = "Summary",
              .box = text.At(Pitch::summaryRow),
              .text = "Pawfect pairs anxious dogs with retired Londoners for long afternoon "
                      "walks. Investors love the dogs; the dogs love the biscuits.",
              .style = Style::body.Left().Top()});
    kit.Text(&panel, {.name = "Founded",
                      .box = text.At(Pitch::foundedRow),
                      .text = "Founded in Peckham \xC2\xB7 3 founders",
                      .style = Style::caption.Left()});
    kit.Panel(&panel,
              {.name = "Rule",
               .box = text.At(Pitch::ruleRow),
               .style = Style::Flat(Style::panelEdge).Rounded(Pitch::ruleRow.height * 0.5f)});

    kit.Text(&panel, {.name = "StakeTitle",
                      .box = text.At(Pitch::stakeTitleRow),
                      .text = "Your stake",
                      .style = Style::body.Bold().Left()});
    // Left without text; ShowStake writes the price and hands the label's present text back to the
    // formatter.
    controller.stakeLabel = &kit.Text(&panel, {.name = "StakePrice",
                                               .box = text.At(Pitch::stakePriceRow),
                                               .style = Style::body.In(Style::inkSoft).Left()});
    engine::Entity& sliderEntity =
        kit.Node(&panel, {.name = "StakeSlider", .box = text.At(Pitch::sliderRow)});
    auto& slider = sliderEntity.AddComponent<engine::Slider>();
    // The value is the share of the round. With a round of 500000 the slider runs from 25000 to
    // 250000 pounds, so at its top it just equals the starting cash and the invest button is still
    // pressable before money has been spent.
    slider.minValue = 0.05f;
    slider.maxValue = 0.5f;
    // Takes the controller's stake, 0.2, so that the handle and the price agree from the start. It
    // is set after the range, so that it is judged by the right limits, and without calling
    // listeners, since nothing has changed.
    slider.SetValueWithoutNotify(controller.Stake());
    slider.AddListener([&controller](float v) { controller.SetStake(v); });
    sliderEntity.AddComponent<engine::Focusable>().order = 20;

    engine::Button& invest =
        kit.Button(&panel, {.name = "InvestButton",
                            .box = text.Part(0, 2, Pitch::actionsGap).At(Pitch::actionsRow),
                            .text = "Invest",
                            .focusOrder = 21});
    invest.AddListener([&controller] { controller.Invest(); });
    // ShowStake looks up the Button on this entity and switches it off when the price is more than
    // the cash.
    controller.investButton = &invest.GetEntity();
    engine::Button& pass =
        kit.Button(&panel, {.name = "PassButton",
                            .box = text.Part(1, 2, Pitch::actionsGap).At(Pitch::actionsRow),
                            .text = "Pass",
                            .style = Style::secondaryAction,
                            .focusOrder = 22});
    pass.AddListener([&controller] { controller.Pass(); });

    kit.Text(&panel, {.name = "FirmTitle",
                      .box = text.At(Pitch::firmTitleRow),
                      .text = "Firm name",
                      .style = Style::caption.Left()});
    engine::Entity& inputEntity =
        kit.Node(&panel, {.name = "FirmInput", .box = text.At(Pitch::firmInputRow)});
    auto& field = inputEntity.AddComponent<engine::Image>();
    field.colour = Style::inputField;
    field.cornerRadius = Style::smallRadius;
    auto& input = inputEntity.AddComponent<engine::TextInput>();
    input.placeholder = "Name your firm";
    // The ending that SetFirmName adds has 9 characters, so the header's name comes to 29 at most.
    input.characterLimit = 20;
    input.fontSize = Style::bodySize;
    input.colour = Style::ink;
    // The name is passed on when editing ends, not letter by letter, so the header keeps the old
    // name while the player types. SetFirmName ignores one made up of spaces.
    input.AddEndEditListener(
        [&controller](const std::string& name) { controller.SetFirmName(name); });
    inputEntity.AddComponent<engine::Focusable>().order = 23;

    engine::Button& followOn = kit.Button(&panel, {.name = "FollowOnButton",
                                                   .box = text.At(Pitch::followOnRow),
                                                   .text = "Follow on (Series B)",
                                                   .focusOrder = 24});
    // Stays this way: ShowStake switches only the entity in investButton, so cash and stake have
    // no effect on this button.
    followOn.isPressable = false;
}

void ShowcaseScene::BuildTableControls(engine::Scene& scene, engine::Entity& ui,
                                       ShowcaseController& controller) {
    const SceneKit kit(scene);
    // A child of the whole screen, not of a panel, so its box is in screen pixels over the world's
    // table.
    engine::Button& deal = kit.Button(
        &ui, {.name = "DealButton", .box = Screen::dealButton, .text = "Deal", .focusOrder = 40});
    deal.AddListener([&controller] { controller.Deal(); });
    engine::Button& kick = kit.Button(&ui, {.name = "KickButton",
                                            .box = Screen::kickButton,
                                            .text = "Kick",
                                            .style = Style::secondaryAction,
                                            .focusOrder = 41});
    kick.AddListener([&controller] { controller.Kick(); });
    kit.Text(&ui, {.name = "PhysicsHint",
                   .box = Screen::physicsHint,
                   .text = "Kick the ball into the goal",
                   .style = Style::caption.In(Style::onDark)});
}

// Takes no controller: what it shows is fixed sample data, and investing does not change it.
void ShowcaseScene::BuildPortfolioPanel(engine::Scene& scene, engine::Entity& ui) {
    const SceneKit kit(scene);
    engine::Entity& panel = kit.Panel(&ui, {.name = "PortfolioPanel",
                                            .box = Screen::portfolioPanel,
                                            .style = Style::card,
                                            .hasShadow = true})
                                .GetEntity();

    kit.Text(&panel, {.name = "PortfolioTitle",
                      .box = Folio::title,
                      .text = "Portfolio",
                      .style = Style::heading.Left()});
    kit.Text(
        &panel,
        {.name = "Turn", .box = Folio::turn, .text = "Turn 12", .style = Style::caption.Right()});

    engine::Entity& chartEntity = kit.Node(&panel, {.name = "History", .box = Folio::history});
    auto& chart = chartEntity.AddComponent<engine::LineChart>();
    // Both series have 12 points, to agree with the "Turn 12" above and with each other along the
    // chart.
    chart.series.push_back(
        {"Cash", {250, 240, 180, 205, 160, 150, 190, 170, 130, 145, 120, 135}, Style::gold});
    chart.series.push_back(
        {"Value", {0, 20, 85, 90, 140, 180, 175, 240, 290, 280, 340, 395}, Style::pitch});
    chart.lineWidth = 5.0f;
    chart.fillBelow = true;
    // Entry 0 is cash and entry 1 is value, in the order the series were added. Names and colours
    // are written out again here, so a change to a series has to be made in both places.
    for (int i = 0; i < 2; ++i) {
        const Vec2 place{Folio::legendX + Folio::legendStep * static_cast<float>(i),
                         Folio::legendY};
        kit.Panel(
            &panel,
            {.name = "LegendDot" + std::to_string(i),
             .box = {place, {Folio::dotSize, Folio::dotSize}},
             .style =
                 Style::Flat(i == 0 ? Style::gold : Style::pitch).Rounded(Folio::dotSize * 0.5f)});
        kit.Text(&panel, {.name = "Legend" + std::to_string(i),
                          .box = Folio::legendText.Moved(place),
                          .text = i == 0 ? "Cash" : "Value",
                          .style = Style::caption.Left()});
    }

    engine::Entity& pieEntity = kit.Node(&panel, {.name = "Sectors", .box = Folio::pie});
    auto& pie = pieEntity.AddComponent<engine::PieChart>();
    pie.holeFraction = 0.5f;
    const std::array<std::pair<const char*, Colour>, 4> kSlices{{
        {"Pets 40%", Style::pitch},
        {"Food 25%", Style::event},
        {"Climate 20%", Style::global},
        {"Fintech 15%", Style::story},
    }};
    // Matched to kSlices by position and adding up to 100. The percentages are also written in the
    // labels, so a new share means changing both.
    const std::array<float, 4> kShares{40.0f, 25.0f, 20.0f, 15.0f};
    for (std::size_t i = 0; i < kSlices.size(); ++i) {
        pie.slices.push_back({kSlices[i].first, kShares[i], kSlices[i].second});
        // The key's lines come out at 62, 22, -18 and -58, beside the pie.
        const float y = Folio::keyTopY - Folio::keyStep * static_cast<float>(i);
        kit.Panel(&panel,
                  {.name = "SliceDot" + std::to_string(i),
                   .box = {{Folio::keyDotX, y}, {Folio::keyDotSize, Folio::keyDotSize}},
                   .style = Style::Flat(kSlices[i].second).Rounded(Folio::keyDotSize * 0.5f)});
        kit.Text(&panel, {.name = "Slice" + std::to_string(i),
                          .box = Folio::keyText.Moved({0.0f, y}),
                          .text = kSlices[i].first,
                          .style = Style::caption.In(Style::ink).Left()});
    }

    engine::Entity& radarEntity = kit.Node(&panel, {.name = "TeamRadar", .box = Folio::radar});
    auto& radar = radarEntity.AddComponent<engine::VertexWidget>();
    // The widget is given the function, not finished triangles; BuildRadar reads the size from the
    // widget's entity when it is called.
    radar.build = BuildRadar;
    kit.Text(&panel, {.name = "RadarCaption",
                      .box = Folio::radarCaption,
                      .text = "Team",
                      .style = Style::caption});

    kit.Text(&panel, {.name = "HoldingsTitle",
                      .box = Folio::holdingsTitle,
                      .text = "Holdings",
                      .style = Style::body.Bold().Left()});
    engine::Entity& listEntity = kit.Node(&panel, {.name = "Holdings", .box = Folio::holdings});
    auto& list = listEntity.AddComponent<engine::ScrollList>();
    list.spacing = Folio::holdingGap;
    // The list takes the focus as one control; its rows have no Focusable of their own.
    listEntity.AddComponent<engine::Focusable>().order = 50;
    engine::Entity& rows = kit.Node(&listEntity, {.name = "HoldingsRows"});
    // The rows hang under this node and are all built at centre zero, since the list sets them out
    // with its spacing. Eight rows of 92 with seven gaps of 10 make 806 pixels to scroll through.
    list.content = &rows;
    const std::vector<HoldingRow>& holdings = Holdings();
    for (std::size_t i = 0; i < holdings.size(); ++i) {
        const HoldingRow& h = holdings[i];
        engine::Entity& row =
            kit.Panel(&rows, {.name = std::string("Row") + std::to_string(i),
                              .box = {{}, Holding::size},
                              .style = Style::Flat(Style::panelShade).Rounded(Style::smallRadius)})
                .GetEntity();
        kit.Picture(&row, {.name = "Face", .box = Holding::face, .sprite = h.portrait});
        kit.Text(&row, {.name = "Name",
                        .box = Holding::name,
                        .text = h.name,
                        .style = Style::body.Bold().Left()});
        kit.Text(&row, {.name = "Detail",
                        .box = Holding::detail,
                        .text = h.detail,
                        .style = Style::caption.Left()});
        kit.Picture(&row, {.name = "Arrow",
                           .box = Holding::arrow,
                           .sprite = h.isGain ? "icon/arrow_up" : "icon/arrow_down"});
        kit.Text(&row,
                 {.name = "Change",
                  .box = Holding::change,
                  .text = h.change,
                  .style = Style::body.In(h.isGain ? Style::gain : Style::loss).Bold().Right()});
        const float barRadius = Holding::runway.size.y * 0.5f;
        // The track at full width, over which the fill is laid in the very same box, so that the
        // unfilled part shows through as the cash already spent.
        kit.Panel(&row, {.name = "Runway",
                         .box = Holding::runway,
                         .style = Style::Flat(Style::panelEdge).Rounded(barRadius)});
        // A runway of 0.18 is below 0.25 and shows red, filling about 25 of the 140 pixels; 0.30
        // shows 42 in the gain colour. Exactly 0.25 would not be red.
        auto& runway = kit.Panel(
            &row, {.name = "RunwayFill",
                   .box = Holding::runway,
                   .style = Style::Flat(h.runway < Holding::shortRunway ? Style::loss : Style::gain)
                                .Rounded(barRadius)});
        runway.fillMethod = engine::FillMethod::Horizontal;
        runway.fillAmount = h.runway;
    }
}

void ShowcaseScene::BuildNoticesPanel(engine::Scene& scene, ShowcaseController& controller) {
    const SceneKit kit(scene);
    // A layer of its own with a higher sort order, outside the Ui entity, because the notices take
    // the same box as the portfolio panel and have to cover it.
    engine::Entity& overlay = kit.Layer(nullptr, {.name = "Overlay", .sortOrder = 10});

    // The panel and its shadow slide together and leave the scene together.
    engine::Entity& panel = kit.Node(&overlay, {.name = "Notices", .box = Screen::portfolioPanel});
    // Catches the pointer so that clicks between the notices do not reach the portfolio beneath.
    kit.Panel(&panel, {.name = "NoticesBack",
                       .box = {{}, Screen::portfolioPanel.size},
                       .style = Style::sheet,
                       .hasShadow = true,
                       .catchesPointer = true});
    // The Animator and the motion belong on the parent node, the one TogglePanel plays and
    // OnUpdate asks about, so that back, shadow, title and notices move as one.
    panel.AddComponent<engine::Animator>();
    auto& slide = panel.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Slide);
    // "Open" and "Close" are the names TogglePanel plays; both sides have to use the same ones.
    slide.openOn = {"Open"};
    slide.closeOn = {"Close"};
    // The panel's left edge is at 1300, so a shift of 720 puts it at 2020, beyond the screen's
    // 1920 with room for the shadow.
    slide.closedOffset = {Screen::noticesClosedOffset, 0.0f};
    slide.duration = 0.35f;
    controller.panel = &panel;

    kit.Text(&panel, {.name = "NoticesTitle",
                      .box = Notice::title,
                      .text = "Notices",
                      .style = Style::heading.In(Style::onDark).Left()});
    engine::Button& close = kit.Button(&panel, {.name = "NoticesClose",
                                                .box = Notice::close,
                                                .style = Style::action.In(Style::panelDarkEdge),
                                                .focusOrder = 60});
    kit.Picture(&close.GetEntity(),
                {.name = "Icon", .box = {{}, Notice::closeIconSize}, .sprite = "icon/close"});
    // The same toggle as the header's button, so both keep one state and the header's label stays
    // right.
    close.AddListener([&controller] { controller.TogglePanel(); });

    // The amount has a colour apart from the band's, because a notice can be good news with a
    // falling figure: the raised round has the pitch colour on its band and the loss colour on its
    // amount.
    struct NoticeDesign {
        const char* title;
        const char* body;
        const char* amount;
        Colour band;
        const char* arrow;
        Colour amountColour;
    };
    const std::array<NoticeDesign, 3> kNotices{{
        {"Sold!", "Pawfect was bought by a pet-food giant. Your 20% share is paid out.",
         "+\xC2\xA3"
         "240,000",
         Style::gain, "icon/arrow_up", Style::gain},
        {"Round raised", "Tubeside Tea raised its Series A. Your stake is diluted to 14.8%.",
         "14.8%", Style::pitch, "icon/arrow_down", Style::loss},
        {"Gone bust", "Cloudkettle ran out of cash before its kettle did. Written off.",
         "-\xC2\xA3"
         "35,000",
         Style::loss, "icon/arrow_down", Style::loss},
    }};
    for (std::size_t i = 0; i < kNotices.size(); ++i) {
        const NoticeDesign& n = kNotices[i];
        const float y = Notice::topY - Notice::step * static_cast<float>(i);
        engine::Entity& card = kit.Panel(&panel, {.name = "Notice" + std::to_string(i),
                                                  .box = {{0.0f, y}, Notice::size},
                                                  .style = Style::card.Rounded(Style::smallRadius)})
                                   .GetEntity();
        engine::Entity& band =
            kit.Panel(&card, {.name = "Band",
                              .box = Notice::band,
                              .style = Style::Flat(n.band).Rounded(Style::smallRadius)})
                .GetEntity();
        kit.Text(&band, {.name = "Title",
                         .box = Notice::bandTitle,
                         .text = n.title,
                         .style = Style::body.In(Style::onDark).Bold().Left()});
        kit.Text(&card, {.name = "Body",
                         .box = Notice::body,
                         .text = n.body,
                         .style = Style::caption.In(Style::ink).Left()});
        kit.Text(&card, {.name = "Amount",
                         .box = Notice::amount,
                         .text = n.amount,
                         .style = Style::body.In(n.amountColour).Bold().Right()});
        kit.Picture(&card, {.name = "Arrow", .box = Notice::arrow, .sprite = n.arrow});
    }
    // Comes last, once the children are built, and agrees with the controller's closed state at
    // the start. While inactive, the close button can be neither clicked nor reached by Tab;
    // TogglePanel activates the panel before it plays the opening.
    panel.SetActive(false);
}

}  // namespace scenes
