/*
 * Builds the exit game's panel and ties it to its ExitGame component, which sits on the panel's
 * own root. The widgets go on one sheet: those the game has to reach are stored in its fields, and
 * the two buttons call back into it. The zone bands and the gauge are placed from the same bottom
 * and height, so both cover the same stretch of the sheet. The tree is built active and hidden as
 * the last step.
 */
#include "scenes/maingame/ExitGaugeBuilder.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/minigames/ExitGame.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/maingame/MainGameLayout.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Vec2;
using Style = SceneStyle;
using Layout = MainGameLayout;

// Focus order of the play button; the close button takes the next one. The gauntlet's buttons
// start at 170, so ten entries fit here before the two ranges meet.
constexpr int kFocus = 160;

// The gauge panel, from its centre: the gauge and its zones on the left, the company, the
// prize and the buttons on the right.
struct Gauge {
    static constexpr float bottom = -330.0f;
    static constexpr float height = 640.0f;
    static constexpr Column bar{-420.0f, 90.0f};
    static constexpr Column zones{-320.0f, 300.0f};
    static constexpr Column side{30.0f, 420.0f};
    static constexpr Box title{{215.0f, 360.0f}, {420.0f, 60.0f}};
    static constexpr Box company{{215.0f, 250.0f}, {420.0f, 60.0f}};
    static constexpr Box value{{215.0f, 190.0f}, {420.0f, 50.0f}};
    static constexpr Box hint{{215.0f, 80.0f}, {420.0f, 110.0f}};
    static constexpr Box prize{{215.0f, -60.0f}, {420.0f, 70.0f}};
    static constexpr Box play{{215.0f, -200.0f}, {360.0f, 96.0f}};
    static constexpr Box close{{215.0f, -320.0f}, {360.0f, 84.0f}};

    // Height on the sheet for a level: 0 gives -330, 50 gives -10 and 100 gives 310. The divisor
    // puts level 100 at the top of the bar, while the slider ends at ExitGame::topLevel: the two
    // have to agree for the fill to match the bands.
    static constexpr float Y(float level) { return bottom + height * level / 100.0f; }
};

// One band of the gauge. `image` is a pointer to member: it names the ExitGame field that takes
// the band's image, so a single loop can fill five different fields.
struct Zone {
    const char* name;
    const char* caption;
    float from;
    float to;
    engine::Colour base;
    engine::Image* game::ExitGame::*image;
};

// Each zone starts at the level where the one before it ends, so the bands leave no gap and no
// overlap. The limits are ExitGame's own constants: a change there moves the bands with it.
constexpr Zone kZones[] = {
    {"ZoneBust", "Bust", 0.0f, game::ExitGame::halveLevel, Style::loss, &game::ExitGame::bust},
    {"ZoneValue", "Value halved", game::ExitGame::halveLevel, game::ExitGame::acquireLevel,
     Style::event, &game::ExitGame::value},
    {"ZoneAcquire", "Sold", game::ExitGame::acquireLevel, game::ExitGame::doubleLevel, Style::pitch,
     &game::ExitGame::acquire},
    {"ZoneAcquire2", "Sold at 2x", game::ExitGame::doubleLevel, game::ExitGame::floatLevel,
     Style::gain, &game::ExitGame::acquire2},
    {"ZoneIPO", "IPO", game::ExitGame::floatLevel, game::ExitGame::topLevel, Style::gold,
     &game::ExitGame::iPO},
};

}  // namespace

game::ExitGame& BuildExitGauge(engine::Scene& scene, Entity& canvasRoot) {
    const SceneKit kit(scene);
    Entity& root = kit.Layer(&canvasRoot, {.name = "ExitGamePanel",
                                           .box = ScreenLayout::screen,
                                           .sortOrder = Layout::exitGaugeLayer,
                                           .back = Style::Flat(Style::deckDim),
                                           .catchesPointer = true});
    root.AddComponent<engine::Animator>();
    auto& fade = root.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Fade);
    // The fade is keyed to ExitGame's state constants, so the panel and the game cannot drift
    // apart on the names.
    fade.closeOn = {game::ExitGame::closeState};
    fade.openOn = {game::ExitGame::openState};
    auto& game = root.AddComponent<game::ExitGame>();
    Entity& sheet = kit.Panel(&root, {.name = "ExitGameSheet",
                                      .box = Layout::exitGaugePanel.Within(ScreenLayout::screen),
                                      .style = Style::sheet,
                                      .hasShadow = true,
                                      .catchesPointer = true})
                        .GetEntity();

    // The zones, bottom up, each a band of its own colour with its name; the zone image over
    // it lights when the gauge stops there.
    for (const Zone& zone : kZones) {
        // A zone from 0 to 50, for example, would run from -330 to -10: a row centred on -170 and
        // 320 high.
        const float low = Gauge::Y(zone.from);
        const float high = Gauge::Y(zone.to);
        const Row band{(low + high) * 0.5f, high - low};
        const Box bandBox = Gauge::zones.At(band);
        kit.Panel(&sheet, {.name = std::string(zone.name) + "Band",
                           .box = bandBox,
                           .style = Style::Flat(WithAlpha(zone.base, 0.55f))});
        // Member access binds tighter than `.*`, so this reads game.*(zone.image): the field named
        // by the table row gets the new image.
        game.*zone.image = &kit.Panel(
            &sheet,
            {.name = zone.name, .box = bandBox, .style = Style::Flat(game::ExitGame::zoneColour)});
        // The caption is 20 narrower than its band and at most 44 high; a band thinner than that
        // passes its own height, so the name keeps to its zone.
        kit.Text(&sheet,
                 {.name = std::string(zone.name) + "Caption",
                  .box = bandBox.Resized({bandBox.size.x - 20.0f, std::min(bandBox.size.y, 44.0f)}),
                  .text = zone.caption,
                  .style = Style::caption.In(Style::onDark).Bold()});
    }
    Entity& gaugeEntity = kit.Node(
        &sheet, {.name = "ExitGauge",
                 .box = Gauge::bar.At({Gauge::bottom + Gauge::height * 0.5f, Gauge::height})});
    // A read-out only: the play button starts and stops the gauge, so the slider takes neither
    // presses nor pointer hits.
    auto& gauge = gaugeEntity.AddComponent<engine::Slider>();
    gauge.isVertical = true;
    gauge.isPressable = false;
    gauge.raycastTarget = false;
    gauge.minValue = 0.0f;
    gauge.maxValue = game::ExitGame::topLevel;
    game.imagePowerUp = &gauge;

    kit.Text(&sheet, {.name = "ExitGameTitle",
                      .box = Gauge::title,
                      .text = "Force an exit",
                      .style = Style::heading.In(Style::gold)});
    game.companyName = &kit.Text(
        &sheet, {.name = "ExitGameCompany",
                 .box = Gauge::company,
                 .style = Style::title.Sized(Style::strongHeadingSize).In(Style::onDark)});
    game.currentValueT = &kit.Text(
        &sheet,
        {.name = "ExitGameValue", .box = Gauge::value, .style = Style::body.In(Style::panelShade)});
    kit.Text(&sheet, {.name = "ExitGameHint",
                      .box = Gauge::hint,
                      .text = "Press to start the gauge, press again to stop it. High sells or "
                              "floats; low hurts.",
                      .style = Style::caption.In(Style::panelShade)});
    game.prizeText = &kit.Text(&sheet, {.name = "ExitGamePrize",
                                        .box = Gauge::prize,
                                        .text = "-",
                                        .style = Style::heading.In(Style::priceInk)});
    engine::Button& play = kit.Button(&sheet, {.name = "ExitGamePlay",
                                               .box = Gauge::play,
                                               .text = "Start / Stop",
                                               .style = Style::pill,
                                               .focusOrder = kFocus});
    // One listener serves both presses, so telling a start from a stop is left to ExitGame. The
    // captured reference needs the component to outlive the button; it sits on the root above it.
    play.AddListener([&game] { game.StartGauge(); });
    // `openButton` is this Start / Stop button, not one that opens the panel.
    game.openButton = &play.GetEntity();
    engine::Button& close = kit.Button(&sheet, {.name = "ExitGameClose",
                                                .box = Gauge::close,
                                                .text = "Close",
                                                .style = Style::secondaryPill,
                                                .focusOrder = kFocus + 1});
    close.AddListener([&game] { game.CloseEnd(); });
    game.closeButton = &close.GetEntity();
    // Hidden once everything is attached. The returned component is on this inactive root, so the
    // caller can still set its fields before the first opening.
    root.SetActive(false);
    return game;
}

}  // namespace scenes
