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

namespace scenes {

namespace {

using Kit = SceneKit;
using Style = SceneStyle;

// The art library draws this many faces per sex, age and ethnicity group.
constexpr int kPortraitsPerGroup = 8;

// "portrait/<male|female>/<young|old>/<white|nonwhite>/<k>", the art library's names.
std::vector<std::string> Portraits(int sex, int age, int ethnicity) {
    std::vector<std::string> names;
    names.reserve(kPortraitsPerGroup);
    for (int k = 0; k < kPortraitsPerGroup; ++k) {
        names.push_back(std::string("portrait/") + (sex == 0 ? "male" : "female") + "/" +
                        (age == 0 ? "young" : "old") + "/" +
                        (ethnicity == 0 ? "white" : "nonwhite") + "/" + std::to_string(k));
    }
    return names;
}

void BuildCharacterBank(engine::Scene& scene, engine::Entity& root,
                        const game::ContentLibrary& library) {
    engine::Entity& entity = scene.CreateEntity("CharacterBank", &root);
    auto& bank = entity.AddComponent<game::CharacterBank>();
    if (!library.MaleFirstNames().empty()) {
        bank.maleFirstNames = library.MaleFirstNames();
    }
    bank.femaleFirstNames = library.FemaleFirstNames();
    bank.surnames = library.Surnames();
    bank.ywMaleImages = Portraits(0, 0, 0);
    bank.ybMaleImages = Portraits(0, 0, 1);
    bank.owMaleImages = Portraits(0, 1, 0);
    bank.obMaleImages = Portraits(0, 1, 1);
    bank.ywFemaleImages = Portraits(1, 0, 0);
    bank.ybFemaleImages = Portraits(1, 0, 1);
    bank.owFemaleImages = Portraits(1, 1, 0);
    bank.obFemaleImages = Portraits(1, 1, 1);
}

void BuildSectorManager(engine::Scene& scene, engine::Entity& root,
                        const game::ContentLibrary& library) {
    engine::Entity& entity = scene.CreateEntity("SectorManager", &root);
    auto& manager = entity.AddComponent<game::SectorManager>();
    for (const game::SectorDesign* design : library.Sectors()) {
        engine::Entity& sectorEntity = scene.Instantiate("Sector", &entity);
        sectorEntity.SetName(design->Name());
        auto* sector = sectorEntity.GetComponent<game::GO_Sector>();
        sector->sectorName = design->Name();
        sector->growth = design->Growth();
        sector->turnValue = design->TurnValue();
        manager.sectors.push_back(&sectorEntity);
    }
}

// Column centres of the table, relative to the centre of a row 1000 wide.
constexpr float kNameX = -330.0f;
constexpr float kSizeX = -90.0f;
constexpr float kGrowthX = 70.0f;
constexpr float kTheoryX = 320.0f;
constexpr float kRowWidth = 1000.0f;
constexpr float kRowHeight = 76.0f;

engine::Template MarketRowTemplate(game::TableMarketManager& table) {
    return [&table](engine::Scene& scene, engine::Entity* parent) -> engine::Entity& {
        engine::Entity& row = Kit::Node(scene, parent, "MarketRow", {}, {kRowWidth, kRowHeight});
        auto& background = row.AddComponent<engine::Image>("ui/panel");
        background.raycastTarget = false;
        auto& marketRow = row.AddComponent<game::TableMarketRow>();
        auto& button = row.AddComponent<engine::Button>();
        row.AddComponent<engine::Focusable>().order = 40;
        const float h = kRowHeight - 12.0f;
        marketRow.sectorNameText =
            &Kit::Text(scene, &row, "SectorName", {kNameX, 0.0f}, {300.0f, h}, "", 30.0f,
                       Style::ink, true, engine::TextAlign::Left);
        marketRow.marketSizeText =
            &Kit::Text(scene, &row, "MarketSize", {kSizeX, 0.0f}, {170.0f, h}, "", 30.0f,
                       Style::ink, false, engine::TextAlign::Right);
        marketRow.growth = &Kit::Text(scene, &row, "Growth", {kGrowthX, 0.0f}, {140.0f, h}, "",
                                      30.0f, Style::ink, false, engine::TextAlign::Right);
        marketRow.theory = &Kit::Text(scene, &row, "Theory", {kTheoryX, 0.0f}, {320.0f, h}, "",
                                      28.0f, Style::inkSoft, false, engine::TextAlign::Left);
        button.AddListener([&marketRow, &table]() {
            marketRow.RemoveTheory();
            table.ShowSectorChart(marketRow.sectorName);
        });
        return row;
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
    BuildCharacterBank(scene, managersRoot, library);
    BuildSectorManager(scene, managersRoot, library);
}

engine::Entity& BuildMarketTable(engine::Scene& scene, engine::Entity& screen) {
    // The navigation bar takes the left 200 pixels of the reference layout.
    engine::Entity& panel =
        Kit::Node(scene, &screen, "MarketTable", {1060.0f, 540.0f}, {1640.0f, 960.0f});
    panel.AddComponent<engine::Image>("ui/panel_dark").raycastTarget = false;
    auto& table = panel.AddComponent<game::TableMarketManager>();

    Kit::Text(scene, &panel, "Title", {-270.0f, 425.0f}, {1000.0f, 70.0f}, "Markets", 48.0f,
              Style::onDark, false, engine::TextAlign::Left);

    const float listX = -270.0f;
    engine::Entity& header =
        Kit::Node(scene, &panel, "Header", {listX, 355.0f}, {kRowWidth, 50.0f});
    Kit::Text(scene, &header, "SectorHeading", {kNameX, 0.0f}, {300.0f, 46.0f}, "Sector", 28.0f,
              Style::onDark, false, engine::TextAlign::Left);
    Kit::Text(scene, &header, "MarketHeading", {kSizeX, 0.0f}, {170.0f, 46.0f}, "Market", 28.0f,
              Style::onDark, false, engine::TextAlign::Right);
    Kit::Text(scene, &header, "GrowthHeading", {kGrowthX, 0.0f}, {140.0f, 46.0f}, "Growth", 28.0f,
              Style::onDark, false, engine::TextAlign::Right);
    Kit::Text(scene, &header, "TheoryHeading", {kTheoryX, 0.0f}, {320.0f, 46.0f}, "Theories", 28.0f,
              Style::onDark, false, engine::TextAlign::Left);

    engine::Entity& listEntity =
        Kit::Node(scene, &panel, "SectorList", {listX, -55.0f}, {kRowWidth + 20.0f, 760.0f});
    auto& list = listEntity.AddComponent<engine::ScrollList>();
    engine::Entity& content = scene.CreateEntity("Rows", &listEntity);
    list.content = &content;
    list.spacing = 8.0f;

    engine::Entity& chartPanel =
        Kit::Node(scene, &panel, "SectorChartPanel", {525.0f, 40.0f}, {540.0f, 620.0f});
    chartPanel.AddComponent<engine::Image>("ui/panel").raycastTarget = false;
    table.chartTitle = &Kit::Text(scene, &chartPanel, "ChartTitle", {0.0f, 255.0f}, {500.0f, 60.0f},
                                  "", 34.0f, Style::ink, true);
    engine::Entity& chartEntity =
        Kit::Node(scene, &chartPanel, "SectorChart", {0.0f, -20.0f}, {480.0f, 440.0f});
    auto& chart = chartEntity.AddComponent<engine::LineChart>();
    chart.lineWidth = 4.0f;
    chart.fillBelow = true;
    table.sectorChart = &chart;
    Kit::Text(scene, &chartPanel, "ChartHint", {0.0f, -265.0f}, {500.0f, 60.0f},
              "Choose a sector to see its market", 28.0f, Style::inkSoft);

    table.activeContent = &content;
    table.marketRowTemplate = MarketRowTemplate(table);
    return panel;
}

}  // namespace scenes
