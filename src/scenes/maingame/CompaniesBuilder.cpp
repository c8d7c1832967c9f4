/*
 * Fills the scene with the data holders of the company simulation and lays out the market table
 * that displays its sectors. Templates are registered first, because the sector manager is filled
 * by instantiating one of them for each design in the library. The market half builds a fixed
 * panel, then hands its chart, its list content and a row template to the TableMarketManager on
 * that panel. Rows are made later from that template, and a press on one goes back to the same
 * table to change the chart.
 */
#include "scenes/maingame/CompaniesBuilder.h"

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/ScrollList.h"
#include "game/companies/CharacterBank.h"
#include "game/companies/CompanyTemplate.h"
#include "game/companies/GO_Sector.h"
#include "game/companies/SectorManager.h"
#include "game/companies/TableMarketManager.h"
#include "game/companies/TableMarketRow.h"
#include "game/companies/Theory.h"
#include "game/content/ContentLibrary.h"
#include "scenes/common/SceneKit.h"
#include "scenes/common/SceneStyle.h"
#include "scenes/maingame/MainGameLayout.h"

namespace scenes {

namespace {

// The art library draws this many faces per sex, age and ethnicity group.
constexpr int kPortraitsPerGroup = 8;

}  // namespace

// "portrait/<male|female>/<young|old>/<white|nonwhite>/<k>", the art library's names.
std::string PortraitName(int sex, int age, int ethnicity, int k) {
    // In C++ the remainder of a negative number is negative or zero, so adding the group size and
    // taking the remainder again brings k into 0 to 7. For k = -1 the steps give -1, 7, 7; for k =
    // 8 they give 0, 8, 0.
    const int face = ((k % kPortraitsPerGroup) + kPortraitsPerGroup) % kPortraitsPerGroup;
    // Each selector is compared only with 0, so any other value means female, old or nonwhite.
    return std::string("portrait/") + (sex == 0 ? "male" : "female") + "/" +
           (age == 0 ? "young" : "old") + "/" + (ethnicity == 0 ? "white" : "nonwhite") + "/" +
           std::to_string(face);
}

namespace {

using Style = SceneStyle;

// Lists one group's names in face order: entry k is the name of face k, and since k stays below
// the group size nothing wraps or repeats.
std::vector<std::string> Portraits(int sex, int age, int ethnicity) {
    std::vector<std::string> names;
    names.reserve(kPortraitsPerGroup);
    for (int k = 0; k < kPortraitsPerGroup; ++k) {
        names.push_back(PortraitName(sex, age, ethnicity, k));
    }
    return names;
}

void BuildCharacterBank(engine::Scene& scene, engine::Entity& root,
                        const game::ContentLibrary& library) {
    engine::Entity& entity = scene.CreateEntity("CharacterBank", &root);
    auto& bank = entity.AddComponent<game::CharacterBank>();
    // An empty male list leaves the bank's own value in place. The female names and surnames are
    // assigned without this check, so an empty library list replaces whatever the bank held.
    if (!library.MaleFirstNames().empty()) {
        bank.maleFirstNames = library.MaleFirstNames();
    }
    bank.femaleFirstNames = library.FemaleFirstNames();
    bank.surnames = library.Surnames();
    // The arguments run sex, age, ethnicity, and the eight calls cover the eight combinations
    // once. Swapped arguments would still compile and would quietly put one group's faces in
    // another group's pool.
    bank.ywMaleImages = Portraits(0, 0, 0);
    bank.ybMaleImages = Portraits(0, 0, 1);
    bank.owMaleImages = Portraits(0, 1, 0);
    bank.obMaleImages = Portraits(0, 1, 1);
    bank.ywFemaleImages = Portraits(1, 0, 0);
    bank.ybFemaleImages = Portraits(1, 0, 1);
    bank.owFemaleImages = Portraits(1, 1, 0);
    bank.obFemaleImages = Portraits(1, 1, 1);
}

// Needs the "Sector" template to be registered already, since each sector entity is instantiated
// from it.
void BuildSectorManager(engine::Scene& scene, engine::Entity& root,
                        const game::ContentLibrary& library) {
    engine::Entity& entity = scene.CreateEntity("SectorManager", &root);
    auto& manager = entity.AddComponent<game::SectorManager>();
    for (const game::SectorDesign* design : library.Sectors()) {
        engine::Entity& sectorEntity = scene.Instantiate("Sector", &entity);
        sectorEntity.SetName(design->Name());
        // The pointer is used unchecked. This holds because the "Sector" template adds a GO_Sector
        // to each entity it creates.
        auto* sector = sectorEntity.GetComponent<game::GO_Sector>();
        sector->sectorName = design->Name();
        sector->growth = design->Growth();
        sector->turnValue = design->TurnValue();
        manager.sectors.push_back(&sectorEntity);
    }
}

// The market table, from its panel's centre: the sector list on the left, with its heading
// over it, and the chart of the chosen sector on the right.
struct Market {
    // A Row is a centre height and a height. The title spans 432 to 364, the heading 355 to 307,
    // and the list starts at 302, so the three stack without touching.
    static constexpr Row titleRow{398.0f, 68.0f};
    static constexpr float listX = -270.0f;
    static constexpr Row headerRow{331.0f, 48.0f};
    static constexpr float rowWidth = 1000.0f;
    static constexpr float rowHeight = 72.0f;
    static constexpr float rowSpacing = 8.0f;
    // The extra 20 leaves 10 on each side of a row. With the spacing of 8, eight rows take 632 of
    // the 710 and a ninth would bring them to 712, so a longer list has to scroll.
    static constexpr Box list{{listX, -53.0f}, {rowWidth + 20.0f, 710.0f}};
    // A Column is a left edge and a width: -270 - 500 puts the title's left edge at -770, flush
    // with the rows.
    static constexpr Column title{listX - rowWidth * 0.5f, rowWidth};
    // The columns of a row and of the heading, from the row's centre.
    static constexpr Column name{-480.0f, 300.0f};
    // A row runs from -500 to 500. The name ends at -180, the size runs from -175 to -5, the
    // growth from 0 to 140 and the theories from 160 to 480, so widening one column means moving
    // those after it.
    static constexpr Column size{-175.0f, 170.0f};
    static constexpr Column growth{0.0f, 140.0f};
    static constexpr Column theory{160.0f, 320.0f};
    static constexpr float textHeight = rowHeight - 12.0f;

    // The left edge is 525 - 270 = 255, which is 15 clear of the list's right edge at 240. The
    // three boxes below are measured from this panel's own centre, not the table's.
    static constexpr Box chartPanel{{525.0f, 28.0f}, {540.0f, 595.0f}};
    static constexpr Box chartTitle{{0.0f, 245.0f}, {500.0f, 58.0f}};
    static constexpr Box chart{{0.0f, -19.0f}, {480.0f, 422.0f}};
    static constexpr Box chartHint{{0.0f, -254.0f}, {500.0f, 58.0f}};

    static constexpr TextStyle heading = Style::caption.In(Style::onDark);
    static constexpr TextStyle figure = Style::body;
};

// Returns a factory rather than a row; each call builds one row and ties it to `table`. The table
// is captured by reference, so the factory and the rows' listeners must not run once the table is
// gone.
engine::Template MarketRowTemplate(game::TableMarketManager& table) {
    return [&table](engine::Scene& scene, engine::Entity* parent) -> engine::Entity& {
        const SceneKit kit(scene);
        const Row row{0.0f, Market::textHeight};
        engine::Entity& entity =
            kit.Panel(parent, {.name = "MarketRow",
                               .box = {{}, {Market::rowWidth, Market::rowHeight}},
                               .style = Style::paper})
                .GetEntity();
        auto& marketRow = entity.AddComponent<game::TableMarketRow>();
        auto& button = entity.AddComponent<engine::Button>();
        entity.AddComponent<engine::Focusable>().order = 40;
        marketRow.sectorNameText = &kit.Text(&entity, {.name = "SectorName",
                                                       .box = Market::name.At(row),
                                                       .style = Market::figure.Bold().Left()});
        marketRow.marketSizeText = &kit.Text(
            &entity,
            {.name = "MarketSize", .box = Market::size.At(row), .style = Market::figure.Right()});
        marketRow.growth = &kit.Text(
            &entity,
            {.name = "Growth", .box = Market::growth.At(row), .style = Market::figure.Right()});
        marketRow.theory = &kit.Text(
            &entity,
            {.name = "Theory", .box = Market::theory.At(row), .style = Style::caption.Left()});
        // The sector name is read when the row is pressed, not when it is built, so it may be
        // filled in after the template has run.
        button.AddListener([&marketRow, &table]() {
            marketRow.RemoveTheory();
            table.ShowSectorChart(marketRow.sectorName);
        });
        return entity;
    };
}

}  // namespace

void BuildCompanyPieces(engine::Scene& scene, engine::Entity& managersRoot,
                        const game::ContentLibrary& library) {
    game::CompanyTemplate::Register(scene, library);
    scene.RegisterTemplate("Sector",
                           [](engine::Scene& s, engine::Entity* parent) -> engine::Entity& {
                               engine::Entity& entity = s.CreateEntity("Sector", parent);
                               entity.AddComponent<game::GO_Sector>();
                               return entity;
                           });
    scene.RegisterTemplate("Theory",
                           [](engine::Scene& s, engine::Entity* parent) -> engine::Entity& {
                               engine::Entity& entity = s.CreateEntity("Theory", parent);
                               entity.AddComponent<game::Theory>();
                               return entity;
                           });
    // These two calls come after the registrations because BuildSectorManager instantiates
    // "Sector" at once.
    BuildCharacterBank(scene, managersRoot, library);
    BuildSectorManager(scene, managersRoot, library);
}

engine::Entity& BuildMarketTable(engine::Scene& scene, engine::Entity& screen) {
    const SceneKit kit(scene);
    engine::Entity& panel = kit.Panel(&screen, {.name = "MarketTable",
                                                .box = MainGameLayout::marketTable,
                                                .style = Style::darkStrip})
                                .GetEntity();
    auto& table = panel.AddComponent<game::TableMarketManager>();

    kit.Text(&panel, {.name = "Title",
                      .box = Market::title.At(Market::titleRow),
                      .text = "Markets",
                      .style = Style::body.Sized(Style::nameSize).In(Style::onDark).Left()});

    engine::Entity& header =
        kit.Node(&panel, {.name = "Header",
                          .box = {{Market::listX, Market::headerRow.y},
                                  {Market::rowWidth, Market::headerRow.height}}});
    // The header is centred on the list and as wide as a row, and its children are placed from its
    // own centre. The same columns therefore line up with the rows beneath.
    const Row headings{0.0f, Market::headerRow.height};
    kit.Text(&header, {.name = "SectorHeading",
                       .box = Market::name.At(headings),
                       .text = "Sector",
                       .style = Market::heading.Left()});
    kit.Text(&header, {.name = "MarketHeading",
                       .box = Market::size.At(headings),
                       .text = "Market",
                       .style = Market::heading.Right()});
    kit.Text(&header, {.name = "GrowthHeading",
                       .box = Market::growth.At(headings),
                       .text = "Growth",
                       .style = Market::heading.Right()});
    kit.Text(&header, {.name = "TheoryHeading",
                       .box = Market::theory.At(headings),
                       .text = "Theories",
                       .style = Market::heading.Left()});

    engine::Entity& listEntity = kit.Node(&panel, {.name = "SectorList", .box = Market::list});
    auto& list = listEntity.AddComponent<engine::ScrollList>();
    engine::Entity& content = scene.CreateEntity("Rows", &listEntity);
    list.content = &content;
    list.spacing = Market::rowSpacing;

    engine::Entity& chartPanel =
        kit.Panel(&panel,
                  {.name = "SectorChartPanel", .box = Market::chartPanel, .style = Style::paper})
            .GetEntity();
    table.chartTitle = &kit.Text(
        &chartPanel, {.name = "ChartTitle", .box = Market::chartTitle, .style = Style::figure});
    engine::Entity& chartEntity =
        kit.Node(&chartPanel, {.name = "SectorChart", .box = Market::chart});
    auto& chart = chartEntity.AddComponent<engine::LineChart>();
    chart.lineWidth = 4.0f;
    chart.fillBelow = true;
    table.sectorChart = &chart;
    kit.Text(&chartPanel, {.name = "ChartHint",
                           .box = Market::chartHint,
                           .text = "Choose a sector to see its market",
                           .style = Style::caption});

    // The scroll list and the table must share this one content entity, so that the rows the table
    // puts there are the ones the list scrolls.
    table.activeContent = &content;
    table.marketRowTemplate = MarketRowTemplate(table);
    return panel;
}

}  // namespace scenes
