/*
 * Builds the dashboard panel on a screen that already holds the market table, and joins the two so
 * that each has a button leading to the other. BuildDashboard makes the entities through SceneKit
 * and stores pointers to the labels and charts in a UI_DashboardCanvas on the panel. The figures
 * are made without text, so they stay blank until something writes to them through those pointers.
 * The table is moved to the place just after the panel among its siblings, which puts it on top.
 * One ButtonPanel on the dashboard serves both buttons.
 */
#include "scenes/maingame/DashboardBuilder.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/PieChart.h"
#include "engine/widgets/VertexWidget.h"
#include "game/shell/ButtonPanel.h"
#include "game/shell/FlexibleGridLayouts.h"
#include "game/shell/UI_DashboardCanvas.h"
#include "game/shell/UI_GridRenderer.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/maingame/MainGameLayout.h"

namespace scenes {

namespace {

using Style = SceneStyle;
using engine::Entity;
using engine::Vec2;

// The dashboard, reference pixels of the screen: the firm's name along the top, the figures
// in a grid on the left over the pie, the history chart on the right.
struct Dashboard {
    // Boxes are a centre and a size with y growing upwards, and the ones below are measured from
    // the centre of this panel. Taking the market table's own box gives the two one place on the
    // screen.
    static constexpr Box panel = MainGameLayout::marketTable;
    static constexpr Box title{{-520.0f, 390.0f}, {560.0f, 70.0f}};
    static constexpr Box firmName{{-520.0f, 335.0f}, {560.0f, 46.0f}};
    // The same box as backButton, so the button that opens the table and the one that returns sit
    // at the same spot of their own panels. Move both together.
    static constexpr Box marketsButton{{640.0f, 375.0f}, {300.0f, 84.0f}};
    static constexpr Box figures{{-400.0f, 120.0f}, {780.0f, 390.0f}};
    static constexpr Box pie{{-600.0f, -210.0f}, {300.0f, 300.0f}};
    static constexpr Box pieTitle{{-280.0f, -120.0f}, {320.0f, 50.0f}};
    static constexpr Box portfolioKey{{-280.0f, -190.0f}, {320.0f, 44.0f}};
    static constexpr Box cashKey{{-280.0f, -250.0f}, {320.0f, 44.0f}};
    static constexpr Box chartTitle{{400.0f, 280.0f}, {720.0f, 50.0f}};
    static constexpr Box chart{{400.0f, -40.0f}, {720.0f, 560.0f}};
    static constexpr Box assetsKey{{220.0f, -355.0f}, {340.0f, 44.0f}};
    static constexpr Box cashLineKey{{580.0f, -355.0f}, {340.0f, 44.0f}};
    static constexpr Box backButton{{640.0f, 375.0f}, {300.0f, 84.0f}};
};

// A figure's tile, from its centre: the caption over the figure.
struct Tile {
    // Half the height is 56, so the caption (46 down to 6) and the figure (10 down to -46) both
    // keep 10 clear of the tile's edges.
    static constexpr Vec2 size{240.0f, 112.0f};
    static constexpr Box caption{{0.0f, 26.0f}, {220.0f, 40.0f}};
    static constexpr Box figure{{0.0f, -18.0f}, {220.0f, 56.0f}};
};

// These colours paint only the swatches of the keys: the pie and the line chart are given none by
// this builder, so a change here has to be matched wherever they get theirs. kPortfolioSlice also
// marks the cash line's key under the chart.
constexpr engine::Colour kPortfolioSlice = engine::Colour::Rgb(130, 173, 136);
constexpr engine::Colour kCashSlice = engine::Colour::Rgb(64, 96, 101);
constexpr engine::Colour kAssetsLine = engine::Colour::Rgb(34, 118, 115);

// A cell of the figures' grid (the layout sizes it) with the tile inside, a margin short of it.
engine::Label& BuildTile(const SceneKit& kit, Entity& grid, const std::string& name,
                         const std::string& caption) {
    // The cell is a bare node for the grid to size, while the tile keeps its fixed 240 by 112.
    // Resizing the grid therefore changes the gaps and not the tiles.
    Entity& cell = kit.Node(&grid, {.name = name + "Cell"});
    Entity& tile =
        kit.Panel(&cell, {.name = name + "Tile",
                          .box = {{}, Tile::size},
                          .style = Style::Flat(Style::panelDark).Rounded(Style::smallRadius)})
            .GetEntity();
    kit.Text(&tile, {.name = name + "Caption",
                     .box = Tile::caption,
                     .text = caption,
                     .style = Style::label.In(Style::panelEdge)});
    return kit.Text(
        &tile,
        {.name = name + "Figure", .box = Tile::figure, .style = Style::figure.In(Style::onDark)});
}

// Splits one box into a swatch and a text to its right. For portfolioKey, centred at -280 and 320
// wide, the left edge is -440: the swatch runs from -438 to -414 and the text from -400 to -120,
// the box's right edge.
void BuildKey(const SceneKit& kit, Entity& panel, const std::string& name, const Box& box,
              engine::Colour colour, const std::string& text) {
    const Box swatch{{box.Left() + 14.0f, box.centre.y}, {24.0f, 24.0f}};
    kit.Panel(&panel,
              {.name = name + "Swatch", .box = swatch, .style = Style::Flat(colour).Rounded(6.0f)});
    kit.Text(&panel,
             {.name = name + "Key",
              .box = {{box.centre.x + 20.0f, box.centre.y}, {box.size.x - 40.0f, box.size.y}},
              .text = text,
              .style = Style::caption.In(Style::onDark).Left()});
}

}  // namespace

// Expects marketTable to be a child of the same screen, since its sibling index is worked out from
// the new panel's.
void BuildDashboard(engine::Scene& scene, Entity& screen, Entity& marketTable) {
    const SceneKit kit(scene);
    Entity& panel =
        kit.Panel(&screen,
                  {.name = "DashboardPanel", .box = Dashboard::panel, .style = Style::darkStrip})
            .GetEntity();
    // The market table is drawn over the dashboard when it is opened.
    marketTable.SetSiblingIndex(panel.SiblingIndex() + 1);
    auto& dashboard = panel.AddComponent<game::UI_DashboardCanvas>();

    kit.Text(&panel, {.name = "DashboardTitle",
                      .box = Dashboard::title,
                      .text = "Dashboard",
                      .style = Style::body.Sized(Style::nameSize).In(Style::onDark).Left()});
    dashboard.firmNameText = &kit.Text(&panel, {.name = "DashboardFirmName",
                                                .box = Dashboard::firmName,
                                                .style = Style::body.In(Style::gold).Left()});

    Entity& figures = kit.Node(&panel, {.name = "DashboardFigures", .box = Dashboard::figures});
    auto& grid = figures.AddComponent<game::FlexibleGridLayouts>();
    // No spacing is needed, because the gaps come from the cells being larger than the tiles in
    // them.
    grid.spacing = {0.0f, 0.0f};
    dashboard.numActive = &BuildTile(kit, figures, "Active", "Active companies");
    dashboard.exitText = &BuildTile(kit, figures, "Exits", "Exits");
    dashboard.levelText = &BuildTile(kit, figures, "Level", "Investor level");
    dashboard.assetText = &BuildTile(kit, figures, "Assets", "Total assets");
    dashboard.runningCostsText = &BuildTile(kit, figures, "Costs", "Costs a turn");
    dashboard.roiText = &BuildTile(kit, figures, "Return", "Return");

    Entity& pieEntity = kit.Node(&panel, {.name = "DashboardPie", .box = Dashboard::pie});
    dashboard.pie = &pieEntity.AddComponent<engine::PieChart>();
    kit.Text(&panel, {.name = "PieTitle",
                      .box = Dashboard::pieTitle,
                      .text = "Where the money is",
                      .style = Style::body.Bold().In(Style::onDark).Left()});
    BuildKey(kit, panel, "Portfolio", Dashboard::portfolioKey, kPortfolioSlice, "Portfolio");
    BuildKey(kit, panel, "Cash", Dashboard::cashKey, kCashSlice, "Cash");

    kit.Text(&panel, {.name = "ChartTitle",
                      .box = Dashboard::chartTitle,
                      .text = "Total assets and cash, turn by turn",
                      .style = Style::body.Bold().In(Style::onDark).Left()});
    // The grid and the chart share one box, and the grid is made first so that the chart's lines
    // are drawn over it.
    Entity& gridEntity = kit.Node(&panel, {.name = "ChartGrid", .box = Dashboard::chart});
    gridEntity.AddComponent<engine::VertexWidget>();
    auto& outline = gridEntity.AddComponent<game::UI_GridRenderer>();
    outline.gridSize = {8, 5};
    outline.thickness = 2.0f;
    outline.colour = WithAlpha(Style::panelDarkEdge, 0.8f);
    Entity& chartEntity = kit.Node(&panel, {.name = "DashboardChart", .box = Dashboard::chart});
    dashboard.chart = &chartEntity.AddComponent<engine::LineChart>();
    BuildKey(kit, panel, "Assets", Dashboard::assetsKey, kAssetsLine, "Total assets");
    BuildKey(kit, panel, "CashLine", Dashboard::cashLineKey, kPortfolioSlice, "Cash");

    // The listeners capture the component itself through the reference, not a local, so they still
    // work after this function returns. The back button belongs to the market table but calls this
    // component, so the dashboard panel has to live as long as that button can be pressed.
    auto& toggle = panel.AddComponent<game::ButtonPanel>();
    toggle.panel = &marketTable;
    kit.Button(&panel, {.name = "MarketsButton",
                        .box = Dashboard::marketsButton,
                        .text = "Markets",
                        .style = Style::pill,
                        .focusOrder = 300})
        .AddListener([&toggle] { toggle.OpenPanel(); });
    kit.Button(&marketTable, {.name = "BackToDashboardButton",
                              .box = Dashboard::backButton,
                              .text = "Dashboard",
                              .style = Style::secondaryPill,
                              .focusOrder = 301})
        .AddListener([&toggle] { toggle.ClosePanel(); });
}

}  // namespace scenes
