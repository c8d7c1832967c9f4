/*
 * Builds the page that shows how a finished game went, and adds the run code and two buttons to
 * the score sheet. One UI_Timeline component, placed on the page, serves both: it gets pointers to
 * the chart, the mark strip and the texts, and the buttons call its Open, Close and CopyRunCode.
 * This code sets only layout, fixed wording and wiring; the chart, the strip and the remaining
 * texts are left empty for the component.
 */
#include "scenes/maingame/TimelineBuilder.h"

#include <iterator>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "game/progression/UI_Timeline.h"
#include "scenes/common/SceneKit.h"
#include "scenes/maingame/MainGameLayout.h"

namespace scenes {

namespace {

using engine::Vec2;
using Style = SceneStyle;

// Focus order after the score sheet's own buttons.
constexpr int kFocusBase = 1024;

// On the score sheet, from its centre: the run code under the firm's figures, then a row of two
// buttons above the sheet's own.
struct Sheet {
    static constexpr Box code{{-290.0f, -100.0f}, {500.0f, 50.0f}};
    static constexpr Box copied{{-290.0f, -140.0f}, {500.0f, 34.0f}};
    // With the button beside it this spans x from -540 to -20 and from 20 to 540, leaving a gap of
    // 40 in the middle.
    static constexpr Box copy{{-280.0f, -175.0f}, {520.0f, 70.0f}};
    static constexpr Box open{{280.0f, -175.0f}, {520.0f, 70.0f}};
};

// The timeline page, from its centre.
struct Page {
    static constexpr Vec2 sheet{1640.0f, 1000.0f};
    static constexpr Box title{{0.0f, 440.0f}, {1400.0f, 64.0f}};
    static constexpr Box chartCaption{{0.0f, 385.0f}, {1480.0f, 36.0f}};
    static constexpr Box chart{{0.0f, 180.0f}, {1480.0f, 360.0f}};
    // The chart's lower edge is at y 0, so the marks start 10 below it.
    static constexpr float stripTop = -10.0f;
    static constexpr float legendY = -200.0f;
    // An entry's name ends 180 from its start, which leaves 25 before the next. Seven entries fit
    // the chart's width of 1480, the last ending at 1410; an eighth would run past the sheet's
    // edge.
    static constexpr float legendStep = 205.0f;
    static constexpr Box chain{{0.0f, -300.0f}, {1480.0f, 130.0f}};
    static constexpr Box close{{0.0f, -430.0f}, {320.0f, 80.0f}};
};

}  // namespace

// `overlay` receives the page and `scorePage` the run code and buttons. The buttons' listeners
// hold a reference to the component on the page, so the page must live at least as long as the
// score sheet's buttons can be pressed.
void BuildTimeline(engine::Scene& scene, engine::Entity& overlay, engine::Entity& scorePage) {
    const SceneKit kit(scene);
    engine::Entity& page =
        kit.Node(&overlay, {.name = "TimelinePage", .box = {MainGameLayout::pageCentre, {}}});
    auto& timeline = page.AddComponent<game::UI_Timeline>();
    // The page sits at its own centre, so the screen's box is moved back by that position to cover
    // the whole screen. Catching the pointer keeps clicks beside the sheet from reaching what lies
    // underneath.
    kit.Panel(&page, {.name = "TimelineShade",
                      .box = ScreenLayout::screen.Moved(Vec2{} - page.localPosition),
                      .style = Style::Flat(Style::pageShade),
                      .catchesPointer = true});
    kit.Panel(&page, {.name = "TimelineSheet", .box = {{}, Page::sheet}, .style = Style::sheet});
    kit.Text(&page, {.name = "TimelineTitle",
                     .box = Page::title,
                     .text = "How the game went",
                     .style = Style::pageTitle});
    kit.Text(&page, {.name = "TimelineCaption",
                     .box = Page::chartCaption,
                     .text = "Cash (gold) and the value of the holdings (blue) after every turn",
                     .style = Style::caption.In(Style::onDark)});
    timeline.chart = &kit.Node(&page, {.name = "TimelineChart", .box = Page::chart})
                          .AddComponent<engine::LineChart>();
    // Taken from the component's own constants, so the strip grows with its rows. It must stay
    // under 173 high, or it reaches the legend, whose names begin at y -183.
    const float stripHeight = game::UI_Timeline::markHeight * game::UI_Timeline::markRowCount;
    // Boxes are placed by their centre, so half the height is subtracted to keep the top edge
    // fixed. Centre and width come from the chart, which lets marks line up with the points above
    // them.
    timeline.markStrip =
        &kit.Node(&page, {.name = "TimelineMarks",
                          .box = {{Page::chart.centre.x, Page::stripTop - stripHeight * 0.5f},
                                  {Page::chart.size.x, stripHeight}}});
    // The kinds, their names and their colours come from the same tables the component uses, so
    // the legend cannot disagree with the marks.
    for (int i = 0; i < game::UI_Timeline::markRowCount; ++i) {
        const game::RunLog::MarkKind kind = game::UI_Timeline::markRows[i];
        // The chart's left edge is at -740, so the entries start at -740, -535, -330 and so on.
        const float x = Page::chart.Left() + Page::legendStep * static_cast<float>(i);
        kit.Panel(&page, {.name = std::string("Swatch") + game::RunLog::MarkName(kind),
                          .box = {{x + 10.0f, Page::legendY}, {14.0f, 28.0f}},
                          .style = Style::Flat(game::UI_Timeline::MarkColour(kind))});
        engine::Label& name =
            kit.Text(&page, {.name = std::string("Legend") + game::RunLog::MarkName(kind),
                             .box = {{x + 100.0f, Page::legendY}, {160.0f, 34.0f}},
                             .text = game::RunLog::MarkName(kind),
                             .style = Style::caption.In(Style::onDark)});
        // Keeps short names next to their swatch instead of centred in the 160-wide box.
        name.align = engine::TextAlign::Left;
    }
    timeline.chainText = &kit.Text(
        &page,
        {.name = "TimelineChain", .box = Page::chain, .style = Style::body.In(Style::onDark)});
    kit.Button(&page, {.name = "TimelineClose",
                       .box = Page::close,
                       .text = "Close",
                       .style = Style::pill,
                       .focusOrder = kFocusBase})
        .AddListener([&timeline] { timeline.Close(); });
    // The panel is the same entity that carries the component.
    timeline.panel = &page;

    // These two texts sit on the score sheet, outside the page, yet the page's component fills
    // them.
    timeline.codeText = &kit.Text(
        &scorePage,
        {.name = "RunCodeText", .box = Sheet::code, .style = Style::body.In(Style::onDark)});
    timeline.copiedText = &kit.Text(
        &scorePage,
        {.name = "RunCodeCopied", .box = Sheet::copied, .style = Style::caption.In(Style::onDark)});
    // Copy and open take focus orders 1025 and 1026, after the page's Close at 1024.
    kit.Button(&scorePage, {.name = "CopyRunCodeButton",
                            .box = Sheet::copy,
                            .text = "Copy run code",
                            .style = Style::secondaryPill,
                            .focusOrder = kFocusBase + 1})
        .AddListener([&timeline] { timeline.CopyRunCode(); });
    kit.Button(&scorePage, {.name = "TimelineButton",
                            .box = Sheet::open,
                            .text = "How the game went",
                            .style = Style::secondaryPill,
                            .focusOrder = kFocusBase + 2})
        .AddListener([&timeline] { timeline.Open(); });
}

}  // namespace scenes
