/*
 * Builds the gauntlet, a card game with its cards in the world and its read-outs on the screen
 * canvas. One BoardGame component, on a scene root of its own, is the hub: the builders store in
 * its fields the widgets and places it works with, and the buttons call back into it. The board
 * and the loading screen are built once and start hidden, while cards come from a factory handed
 * to the game. The component has to be made first, as both screen builders take it by reference.
 */
#include "scenes/maingame/GauntletBuilder.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/input/HitArea.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/content/ContentLibrary.h"
#include "game/core/CardLogic.h"
#include "game/minigames/BoardGame.h"
#include "game/minigames/UI_GauntletCard.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/maingame/MainGameLayout.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Scene;
using engine::Vec2;
using Style = SceneStyle;
using Layout = MainGameLayout;

// First focus order of the gauntlet: the choice buttons take 170 and 171, the loading screen's
// button 175.
constexpr int kFocus = 170;

// The card in the world (units), a little larger than a pitch: the dilemma is read in full.
struct GauntletCard {
    static constexpr Vec2 size{4.2f, 5.4f};
    // At rest the card reaches from -4.6 up to 0.8. A move sideways also needs the choice buttons
    // moved, since they stand either side of it.
    static constexpr Vec2 rest{1.0f, -1.9f};
    // Same x as the resting place and 7.6 units lower. The card's top edge is then at -6.8, below
    // the bottom edge of a resting card at -4.6, so the two places do not overlap.
    static constexpr Vec2 start{1.0f, -9.5f};
    static constexpr Box title{{0.0f, 2.3f}, {3.6f, 0.5f}};
    // Runs from 1.4 down to -2.0, between the title, which ends at 2.05, and the hint, which
    // begins at -2.15. A taller body would run into the hint first.
    static constexpr Box body{{0.0f, -0.3f}, {3.6f, 3.4f}};
    static constexpr Box hint{{0.0f, -2.35f}, {3.8f, 0.4f}};
};

// The board along the top of the table, from its centre: four meters side by side, the count
// and the value under them; and the two choice buttons either side of the card.
struct Board {
    // One column for each entry of kMeters, taken by the same index.
    static constexpr ColumnGrid meters{-760.0f, 365.0f, 33.0f};
    static constexpr Row meterCaption{100.0f, 36.0f};
    static constexpr Row meterBar{50.0f, 40.0f};
    static constexpr Row meterFigure{50.0f, 36.0f};
    static constexpr Row count{-40.0f, 50.0f};
    // Holds the line with the rules. The company value itself stands on the `count` row, in the
    // right half given by `valueColumn`.
    static constexpr Row valueRow{-100.0f, 50.0f};
    static constexpr Column countColumn{-760.0f, 700.0f};
    static constexpr Column valueColumn{60.0f, 700.0f};
    // From the middle of the screen, either side of the resting card.
    static constexpr Box leftChoice{{-360.0f, -190.0f}, {380.0f, 170.0f}};
    // The two buttons are centred about x = 100, not 0: the left one ends at -170 and this one
    // starts at 370. The shift follows the card, which also rests right of the middle.
    static constexpr Box rightChoice{{560.0f, -190.0f}, {380.0f, 170.0f}};
};

// Places on the loading sheet, from its centre. The body spans 150 to -130, which leaves 10 under
// the title and 55 above the button.
struct Loading {
    static constexpr Box title{{0.0f, 200.0f}, {1000.0f, 80.0f}};
    static constexpr Box body{{0.0f, 10.0f}, {980.0f, 280.0f}};
    static constexpr Box button{{0.0f, -230.0f}, {380.0f, 90.0f}};
};

// One meter of the board. `bar` and `figure` are pointers to members: they name the BoardGame
// fields that take this meter's bar and its number, so the loop needs no case for each meter.
struct Meter {
    const char* name;
    const char* caption;
    engine::Colour colour;
    engine::Image* game::BoardGame::*bar;
    engine::Label* game::BoardGame::*figure;
};

// `name` only goes into entity names, such as "PenetrationTrack"; `caption` is what the player
// reads, so the two may differ as they do in the last row.
constexpr Meter kMeters[] = {
    {"Morale", "Morale", Style::story, &game::BoardGame::moraleIcon, &game::BoardGame::moraleText},
    {"Finances", "Finances", Style::gold, &game::BoardGame::financeIcon,
     &game::BoardGame::financeText},
    {"Rating", "Rating", Style::pitch, &game::BoardGame::ratingIcon, &game::BoardGame::ratingText},
    {"Penetration", "Market reach", Style::sky, &game::BoardGame::penetrationIcon,
     &game::BoardGame::penetrationText},
};

// Makes one card with all it needs to be hit, dragged and filled in. It runs whenever the game
// calls its card template, so it keeps nothing between calls and takes the scene and the parent
// from the caller.
Entity& BuildCard(Scene& scene, Entity* parent) {
    const SceneKit kit(scene);
    // A layer in the world, not on the screen, so its boxes are in world units like the
    // GauntletCard sizes.
    Entity& card = kit.Layer(
        parent, {.name = "GauntletCard", .box = {{}, GauntletCard::size}, .isScreenSpace = false});
    card.AddComponent<engine::HitArea>();
    card.AddComponent<engine::Animator>();
    // The card can be dragged, which is what its "Swipe left or right" hint relies on. Its order,
    // 10, is below the 170 and 171 of the choice buttons.
    engine::Focusable& focus = card.AddComponent<engine::Focusable>();
    focus.isDraggable = true;
    focus.order = 10;
    card.AddComponent<game::CardLogic>();
    auto& face = card.AddComponent<game::UI_GauntletCard>();
    // Stretched to the exact card size, as the text boxes are measured against that size and not
    // against the picture's own shape.
    kit.Picture(&card, {.name = "Face",
                        .box = {{}, GauntletCard::size},
                        .sprite = "card/face/gauntlet",
                        .keepsAspect = false});
    // Title and text are left empty here: the labels go to the card's UI_GauntletCard, while the
    // hint below is fixed and needs no field.
    face.titleText = &kit.Text(&card, {.name = "GauntletCardTitle",
                                       .box = GauntletCard::title,
                                       .style = Style::heading.In(Style::onDark)});
    // The dilemma's length varies from card to card, so the text may shrink, down to the caption
    // size, to stay in its box.
    face.mainText =
        &kit.Text(&card, {.name = "GauntletCardText",
                          .box = GauntletCard::body,
                          .style = Style::largeBody.In(Style::ink).ShrinksTo(Style::captionSize)});
    kit.Text(&card, {.name = "GauntletCardHint",
                     .box = GauntletCard::hint,
                     .text = "Swipe left or right",
                     .style = Style::label.In(Style::inkSoft)});
    return card;
}

// Builds the strip with the meters, the count and the value, plus the two choice buttons. The
// buttons hang under a node that has the screen's box expressed in the board's frame: their places
// can be given from the middle of the screen, yet they are shown and hidden with the board.
void BuildBoard(Scene& scene, Entity& canvasRoot, game::BoardGame& game) {
    const SceneKit kit(scene);
    Entity& board = kit.Layer(&canvasRoot, {.name = "BoardGameUI",
                                            .box = Layout::gauntletBoard,
                                            .sortOrder = Layout::gauntletBoardLayer,
                                            .back = Style::darkStrip});
    game.boardGameUI = &board;
    // The count has to match kMeters: a fifth row would not be built until this is raised, and its
    // two BoardGame fields would stay unset.
    for (int i = 0; i < 4; ++i) {
        const Meter& m = kMeters[i];
        const Column column = Board::meters[i];
        kit.Text(&board, {.name = std::string(m.name) + "Caption",
                          .box = column.At(Board::meterCaption),
                          .text = m.caption,
                          .style = Style::caption.In(Style::panelShade).Bold().Left()});
        // The last 100 of the column are kept for the figure: it starts 8 after the track and is
        // 92 wide, so it ends exactly at the column's right edge.
        const Column track{column.left, column.width - 100.0f};
        kit.Panel(&board, {.name = std::string(m.name) + "Track",
                           .box = track.At(Board::meterBar),
                           .style = Style::Flat(Style::panelDarkEdge).Rounded(8.0f)});
        // Same box as the track, so the dark track shows wherever the bar is not filled.
        engine::Image& bar = kit.Panel(&board, {.name = std::string(m.name) + "Meter",
                                                .box = track.At(Board::meterBar),
                                                .style = Style::Flat(m.colour).Rounded(8.0f)});
        // The bar is cut by its fill along its width, so a change of the meter needs no change of
        // its box.
        bar.fillMethod = engine::FillMethod::Horizontal;
        game.*m.bar = &bar;
        game.*m.figure =
            &kit.Text(&board, {.name = std::string(m.name) + "Figure",
                               .box = Column{track.Right() + 8.0f, 92.0f}.At(Board::meterFigure),
                               .style = Style::body.In(Style::onDark).Bold().Right()});
    }
    // The count line is laid end to end from here: caption -760 to -440, index to -370, "of" to
    // -310, maximum to -240. The index is right-aligned and the maximum left-aligned, so both
    // numbers stay close to the "of" whatever their digits.
    const Column countLabel{Board::countColumn.left, 320.0f};
    kit.Text(&board, {.name = "GauntletCountCaption",
                      .box = countLabel.At(Board::count),
                      .text = "Cards answered",
                      .style = Style::body.In(Style::panelShade).Left()});
    game.gIndexText = &kit.Text(&board, {.name = "GauntletIndex",
                                         .box = Column{countLabel.Right(), 70.0f}.At(Board::count),
                                         .style = Style::figure.In(Style::onDark).Right()});
    kit.Text(&board, {.name = "GauntletOf",
                      .box = Column{countLabel.Right() + 70.0f, 60.0f}.At(Board::count),
                      .text = "of",
                      .style = Style::body.In(Style::panelShade)});
    game.mIndexText =
        &kit.Text(&board, {.name = "GauntletMax",
                           .box = Column{countLabel.Right() + 130.0f, 70.0f}.At(Board::count),
                           .style = Style::figure.In(Style::onDark).Left()});
    kit.Text(&board, {.name = "GauntletValueCaption",
                      .box = Column{Board::valueColumn.left, 300.0f}.At(Board::count),
                      .text = "Company value",
                      .style = Style::body.In(Style::panelShade).Left()});
    // Starts where its caption ends, at 360, and runs to 720.
    game.valueText =
        &kit.Text(&board, {.name = "GauntletValue",
                           .box = Column{Board::valueColumn.left + 300.0f, 360.0f}.At(Board::count),
                           .style = Style::figure.In(Style::priceInk).Left()});
    kit.Text(&board, {.name = "GauntletRule",
                      .box = Column{-760.0f, 1520.0f}.At(Board::valueRow),
                      .text = "Keep every meter above zero. Answer them all to sell up; finish "
                              "with rating and reach at 90% to float.",
                      .style = Style::caption.In(Style::panelShade)});

    // The choice buttons either side of the card.
    Entity& choices = kit.Node(&board, {.name = "GauntletChoices",
                                        .box = ScreenLayout::screen.Within(Layout::gauntletBoard)});
    engine::Button& left = kit.Button(&choices, {.name = "GauntletLeft",
                                                 .box = Board::leftChoice,
                                                 .style = Style::secondaryAction,
                                                 .focusOrder = kFocus});
    // The same choice can be made without dragging the card. The listener holds the game by
    // reference, so the BoardGame entity has to outlive the board.
    left.AddListener([&game] { game.ChooseLeft(); });
    // Set 20 right of the button's middle to make room for the arrow: the text starts at -130 and
    // the arrow ends at -142.
    game.leftText = &kit.Text(&left.GetEntity(), {.name = "GauntletLeftText",
                                                  .box = {{20.0f, 0.0f}, {300.0f, 150.0f}},
                                                  .style = Style::largeBody.Bold()});
    kit.Text(&left.GetEntity(), {.name = "GauntletLeftArrow",
                                 .box = {{-162.0f, 0.0f}, {40.0f, 80.0f}},
                                 .text = "<",
                                 .style = Style::title});
    // Mirror of the left button: text shifted 20 to the left, arrow at the right edge.
    engine::Button& right = kit.Button(&choices, {.name = "GauntletRight",
                                                  .box = Board::rightChoice,
                                                  .style = Style::secondaryAction,
                                                  .focusOrder = kFocus + 1});
    right.AddListener([&game] { game.ChooseRight(); });
    game.rightText = &kit.Text(&right.GetEntity(), {.name = "GauntletRightText",
                                                    .box = {{-20.0f, 0.0f}, {300.0f, 150.0f}},
                                                    .style = Style::largeBody.Bold()});
    kit.Text(&right.GetEntity(), {.name = "GauntletRightArrow",
                                  .box = {{162.0f, 0.0f}, {40.0f, 80.0f}},
                                  .text = ">",
                                  .style = Style::title});
    // Hides the choice buttons too, as they are below the board.
    board.SetActive(false);
}

// Builds the full-screen page with a title, a body and one button to carry on. Its root covers the
// screen and catches the pointer, so presses beside the sheet do not go through to the table.
void BuildLoadingScreen(Scene& scene, Entity& canvasRoot, game::BoardGame& game) {
    const SceneKit kit(scene);
    Entity& root = kit.Layer(&canvasRoot, {.name = "BoardGameLoading",
                                           .box = ScreenLayout::screen,
                                           .sortOrder = Layout::gauntletLoadingLayer,
                                           .back = Style::Flat(Style::pageShade),
                                           .catchesPointer = true});
    // The game keeps this animator, and the fade beside it answers to BoardGame's own open and
    // close state constants; the two sides have to use the same ones.
    game.loadAnim = &root.AddComponent<engine::Animator>();
    auto& fade = root.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    fade.openOn = {game::BoardGame::loadingOpenState};
    fade.closeOn = {game::BoardGame::loadingCloseState};
    Entity& sheet = kit.Panel(&root, {.name = "BoardGameLoadingSheet",
                                      .box = Layout::gauntletLoading.Within(ScreenLayout::screen),
                                      .style = Style::Flat(Style::gauntlet).Rounded(Style::radius),
                                      .hasShadow = true,
                                      .catchesPointer = true})
                        .GetEntity();
    // Title and body have no text of their own here: the game holds both labels, so one page can
    // serve for different messages.
    game.loadingTitleText = &kit.Text(
        &sheet, {.name = "LoadingTitle", .box = Loading::title, .style = Style::pageTitle});
    game.loadingBodyText = &kit.Text(
        &sheet,
        {.name = "LoadingBody", .box = Loading::body, .style = Style::largeBody.In(Style::onDark)});
    engine::Button& go = kit.Button(&sheet, {.name = "LoadingButton",
                                             .box = Loading::button,
                                             .text = "Carry on",
                                             .style = Style::pill,
                                             .focusOrder = kFocus + 5});
    // The button asks the game to close the page and does not hide the root itself, which leaves
    // room for the closing fade.
    go.AddListener([&game] { game.CloseLoadingScreen(); });
    game.loadingScreen = &root;
    game.loadingButton = &go.GetEntity();
    root.SetActive(false);
}

}  // namespace

// Sets up the game object, its cards and its two places, then the screen parts. The component is
// on its own root and not on the board or the loading page, so hiding either of them does not make
// it inactive.
game::BoardGame& BuildGauntlet(Scene& scene, Entity& canvasRoot,
                               const game::ContentLibrary& library) {
    auto& game = scene.CreateEntity("BoardGame").AddComponent<game::BoardGame>();
    game.cardBank = library.BoardGameCards();
    // Start and rest are plain entities that serve only as places. They are scene roots, so their
    // local positions are world positions.
    Entity& start = scene.CreateEntity("GauntletStartPos");
    start.localPosition = GauntletCard::start;
    Entity& rest = scene.CreateEntity("GauntletDeckPos");
    rest.localPosition = GauntletCard::rest;
    game.startPos = &start;
    game.deckPos = &rest;
    // The lambda captures nothing and gets the scene on each call, so it stays valid after this
    // function has returned.
    game.gauntletCardTemplate = [](Scene& s, Entity* parent) -> Entity& {
        return BuildCard(s, parent);
    };
    BuildBoard(scene, canvasRoot, game);
    BuildLoadingScreen(scene, canvasRoot, game);
    return game;
}

}  // namespace scenes
