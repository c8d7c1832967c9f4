/*
 * Tests the menu's outward links, clock texts, firm dashboard and drawn widgets through their
 * public functions and fields. The pure text and layout functions are called directly with
 * hand-worked answers. The menu and dashboard tests instead load a seeded game scene, find the
 * component in it, act on it and read the results from its fields or from the test services that
 * record opened links and shares. The dashboard and layout tests change their inputs after setup,
 * so they call Refresh or Arrange before reading results again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "engine/services/TestServices.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/PieChart.h"
#include "engine/widgets/VertexWidget.h"
#include "game/economy/Portfolio.h"
#include "game/shell/FlexibleGridLayouts.h"
#include "game/shell/RateAndFeedback.h"
#include "game/shell/TimeNow.h"
#include "game/shell/UI_DashboardCanvas.h"
#include "game/shell/UI_GridRenderer.h"
#include "game/shell/UI_LineRenderer.h"
#include "support/MainGameWorld.h"
#include "support/TestWorld.h"

namespace {

using game::RateAndFeedback;

// Whatever the text, the link has exactly one "?", one "&", no blank, no quote, no line break
// and no "%" that does not start an escape; and it reads back as the text.
TEST(RateAndFeedbackTest, HostileTextCannotBreakOutOfTheMailLink) {
    // Mixes link separators, header line breaks, quotes, shell characters, a ready-made escape and
    // a two-byte character. The space after \xA3 matters: a hex escape takes every hex digit that
    // follows, so the digits of 100 would otherwise join it.
    const std::string hostile =
        "x&cc=boss@rival.example?bcc=all\r\nBcc: evil@example.com\" onclick='$(rm -rf ~)' %0A "
        "# \xC2\xA3 100%";
    const std::string link = RateAndFeedback::MailLink("feedback@capstake.uk", hostile, hostile);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(link.rfind("mailto:feedback@capstake.uk?subject=", 0), 0u);
    // The one "?" opens the query and the one "&" parts subject from body. The text holds both
    // characters too, so a raw copy would raise these counts.
    EXPECT_EQ(std::count(link.begin(), link.end(), '?'), 1);
    EXPECT_EQ(std::count(link.begin(), link.end(), '&'), 1);
    for (const char c : std::string(" \r\n\"'<>#$`")) {
        EXPECT_EQ(link.find(c), std::string::npos) << "a raw '" << c << "'";
    }
    // The search resumes one character on, so each "%" is checked, including one directly after
    // another. The length assertion comes first because the next check reads two characters past
    // the "%".
    for (std::size_t at = link.find('%'); at != std::string::npos; at = link.find('%', at + 1)) {
        ASSERT_LT(at + 2, link.size());
        // The cast is needed because isxdigit is undefined for negative values, which a plain char
        // can hold.
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(link[at + 1])) &&
                    std::isxdigit(static_cast<unsigned char>(link[at + 2])));
    }
    EXPECT_NE(link.find("%C2%A3"), std::string::npos) << "UTF-8 goes byte by byte";
    // The address goes in front of the link's own "?", so one that carries its own query could add
    // recipients. The result is then an empty string, not a cleaned-up link.
    EXPECT_EQ(RateAndFeedback::MailLink("a@b.uk?cc=c@d.uk", "s", "b"), "")
        << "an address that is not plain is not mailed";
    EXPECT_EQ(RateAndFeedback::MailLink("not an address", "s", "b"), "");
}

TEST(RateAndFeedbackTest, TheMenuOpensTheStorePageAndThePreparedMail) {
    testing_support::MainGameWorld world(1);
    // The mail body has to end with this count, which is checked below.
    world.Runtime().Preferences().SetInt("AdPresses", 3);
    world.Runtime().LoadScene("Menu");
    world.Runtime().ApplyPendingLoad();
    world.Frames(2);
    auto* outward = world.Scene().Find<RateAndFeedback>();
    ASSERT_NE(outward, nullptr);
    outward->RateMe();
    outward->SendFeedback();
    outward->ShareGameFromMenu();
    outward->ShareGameFromMenu();
    world.Frames(2);
    const auto& opened = world.Runtime().DefaultServices().urlOpener.opened;
    // Four calls give two opened links and two shares, so sharing does not go through the link
    // opener. The assertion also guards the indexing that follows.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://store.capstake.uk/store/apps/details?id=uk.capstake.game");
    EXPECT_EQ(opened[1].rfind("mailto:feedback@capstake.uk?subject=Feedback%3A%20Capstake&body="
                              "Thank%20you%20for%20playing%20Capstake",
                              0),
              0u);
    EXPECT_NE(opened[1].find("I%20pressed%20the%20Ad%20button%203"), std::string::npos);
    // The search above would also accept 35 or 3 followed by more text; this pins the count to the
    // very end of the body.
    EXPECT_EQ(opened[1].substr(opened[1].size() - 1), "3");
    EXPECT_TRUE(RateAndFeedback::FeedbackBody(0).ends_with("Ad button 0"));
    const auto& shared = world.Runtime().DefaultServices().shareSheet.shared;
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0].subject, "I've got news!");
    EXPECT_EQ(shared[1].imagePath, shared[0].imagePath) << "sharing again overwrites the file";
    EXPECT_EQ(shared[0].text,
              "I'ved launched my new Venture capital firm. You can too in "
              "Capstake! https://store.capstake.uk/store/apps/details?id="
              "uk.capstake.game");
}

TEST(TimeNowTest, HoursAndDays) {
    // Minutes are padded to two digits and hours are not; hours past noon lose twelve, so 13
    // becomes 1.
    EXPECT_EQ(game::TimeNow::TimeString(9, 5), "9.05 am");
    EXPECT_EQ(game::TimeNow::TimeString(13, 30), "1.30 pm");
    EXPECT_EQ(game::TimeNow::TimeString(12, 15), "12.15 am");
    EXPECT_EQ(game::TimeNow::TimeString(0, 7), "0.07 am");
    EXPECT_EQ(game::TimeNow::TimeString(23, 59), "11.59 pm");
    EXPECT_EQ(game::TimeNow::DayName(2026, 1, 1), "Thursday");
    // A leap day, and then a day after February in a century year that is a leap year, since 2000
    // divides by 400.
    EXPECT_EQ(game::TimeNow::DayName(2024, 2, 29), "Thursday");
    EXPECT_EQ(game::TimeNow::DayName(2000, 3, 5), "Sunday");
}

// The dashboard works everything out from the firm when it is shown.
TEST(DashboardTest, FiguresAndChartSeriesComeFromTheFirm) {
    testing_support::MainGameWorld world(1);
    world.Runtime().Preferences().SetString("FirmName", "Bermondsey Bets");
    world.LoadMainGame();
    world.Frames(2);
    auto* dashboard = world.Scene().Find<game::UI_DashboardCanvas>();
    auto* firm = world.Scene().Find<game::Portfolio>();
    ASSERT_NE(dashboard, nullptr);
    firm->totalAssetList.clear();
    firm->cashList.clear();
    dashboard->Refresh();
    EXPECT_EQ(dashboard->roiText->text, "0%") << "no history: no return";
    // A return of exactly zero already shows the green channel full.
    EXPECT_EQ(dashboard->roiText->colour.g, 1.0f);
    EXPECT_EQ(dashboard->firmNameText->text, "Bermondsey Bets Capstake");

    // The history climbs from 50000 to 90000, so its last entry agrees with the totals set below:
    // 30000 invested plus 60000 cash.
    for (int i = 0; i < 41; ++i) {
        firm->totalAssetList.push_back(50000.0f + 1000.0f * static_cast<float>(i));
        firm->cashList.push_back(40000.0f);
    }
    firm->totalAssets = 90000.0f;
    firm->portfolioValue = 30000.0f;
    firm->portfolioCash = 60000.0f;
    firm->runningCosts = 1234.0f;
    dashboard->Refresh();
    EXPECT_EQ(dashboard->chartStart, 21) << "41 entries show entries 21 to 40";
    ASSERT_EQ(dashboard->chart->series.size(), 2u);
    EXPECT_EQ(dashboard->chart->series[0].label, "Total Assets");
    EXPECT_EQ(dashboard->chart->series[0].values.size(), 20u);
    // Entry 21 is 50000 + 21 * 1000 = 71000, which shows that the window starts at chartStart.
    EXPECT_FLOAT_EQ(dashboard->chart->series[0].values.front(), 71000.0f);
    // (90000 - 50000) / 50000 is 80 percent.
    EXPECT_FLOAT_EQ(dashboard->roi, 80.0f);
    EXPECT_EQ(dashboard->roiText->text, "80%");
    EXPECT_EQ(dashboard->assetText->text, "£90,000");
    EXPECT_EQ(dashboard->runningCostsText->text, "£1,234");
    ASSERT_EQ(dashboard->pie->slices.size(), 2u);
    // Slices are percentages of the total: 30000 of 90000 is a third, and the cash is the other
    // two thirds.
    EXPECT_NEAR(dashboard->pie->slices[0].value, 33.333f, 0.01f);
    EXPECT_NEAR(dashboard->pie->slices[1].value, 66.667f, 0.01f);
    // Forty entries are still shown from the beginning; the forty-first moves the start from 0 to
    // 21.
    EXPECT_EQ(game::UI_DashboardCanvas::ChartStart(40), 0);

    // Only the history changes here; totalAssets stays at 90000. The result, (40000 - 50000) /
    // 50000 = -20 percent, shows that the return follows the history and is measured against
    // 50000, not against the first entry.
    firm->totalAssetList = {40000.0f};
    dashboard->Refresh();
    EXPECT_EQ(dashboard->roiText->text, "-20%");
    EXPECT_EQ(dashboard->roiText->colour.r, 1.0f);
}

TEST(DrawingWidgetsTest, GridsLinesAndSquareLayouts) {
    testing_support::TestWorld world;
    engine::Scene& scene = world.Scene();
    engine::Entity& gridEntity = scene.CreateEntity("grid");
    gridEntity.size = {200.0f, 100.0f};
    auto& gridWidget = gridEntity.AddComponent<engine::VertexWidget>();
    auto& grid = gridEntity.AddComponent<game::UI_GridRenderer>();
    // Two columns and one row on a 200 by 100 entity give cells 100 wide.
    grid.gridSize = {2, 1};
    engine::Entity& lineEntity = scene.CreateEntity("line");
    lineEntity.size = {100.0f, 100.0f};
    auto& lineWidget = lineEntity.AddComponent<engine::VertexWidget>();
    auto& line = lineEntity.AddComponent<game::UI_LineRenderer>();
    line.points = {{0.0f, 0.0f}};
    engine::Entity& layoutEntity = scene.CreateEntity("layout");
    layoutEntity.size = {300.0f, 300.0f};
    auto& layout = layoutEntity.AddComponent<game::FlexibleGridLayouts>();
    world.Frames(1);

    // Eight frame triangles a cell, and the first cell filled once per cell.
    EXPECT_EQ(gridWidget.Triangles().size(), 3u * (2 * 8 + 2));
    EXPECT_FLOAT_EQ(grid.cellWidth, 100.0f);
    EXPECT_TRUE(lineWidget.Triangles().empty()) << "one point draws nothing";
    line.points = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    lineWidget.MarkDirty();
    // Triangles holds three points per triangle, so one segment is a quad of two triangles.
    EXPECT_EQ(lineWidget.Triangles().size(), 6u);

    const struct {
        int children;
        int side;
    } squares[] = {{5, 3}, {9, 3}, {10, 4}, {1, 1}};
    // The side is the smallest whole number whose square holds the children: 5 needs 3 because 2 *
    // 2 is only 4, 9 fits 3 exactly, and 10 moves up to 4.
    for (const auto& c : squares) {
        EXPECT_EQ(game::FlexibleGridLayouts::SideFor(static_cast<std::size_t>(c.children)), c.side);
    }
    for (int i = 0; i < 5; ++i) {
        scene.CreateEntity("cell" + std::to_string(i), &layoutEntity);
    }
    // The children were added after the only frame this test runs, so the layout is asked
    // directly.
    layout.Arrange();
    EXPECT_EQ(layout.columns, 3);
    EXPECT_FLOAT_EQ(layoutEntity.Child(4)->size.x, 100.0f);
    // The fifth child: column 1, row 1, from the top left.
    EXPECT_FLOAT_EQ(layoutEntity.Child(4)->localPosition.x, 0.0f);
    // Index 4 is the middle cell of a 3 by 3 grid. With cells of 300 / 3 = 100 its centre lies 150
    // from each edge, which is the parent's centre, so both coordinates are 0.
    EXPECT_FLOAT_EQ(layoutEntity.Child(4)->localPosition.y, 0.0f);
}

}  // namespace
