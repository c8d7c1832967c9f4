/*
 * Runs the sectors, their manager, the market table and the theories in a scene built from a
 * two-sector library. A test queues the numbers the random source will hand out, runs frames or
 * calls a step directly, then compares the state and the log of draws, whose entries show the
 * range as well as the result. The first frame runs the sectors' set-up, which draws a market
 * size, so tests that need a size of their own set it after that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/stores/SaveStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "game/companies/CharacterBank.h"
#include "game/content/ContentLibrary.h"
#include "game/companies/GO_Sector.h"
#include "game/content/SO_InvestmentTheory.h"
#include "game/companies/SectorManager.h"
#include "game/companies/TableMarketManager.h"
#include "game/companies/TableMarketRow.h"
#include "game/companies/Theory.h"
#include "game/companies/UI_TheoryCard.h"
#include "game/economy/Portfolio.h"
#include "scenes/maingame/CompaniesBuilder.h"
#include "support/TestWorld.h"

namespace {

using game::GO_Sector;
using game::SectorManager;
using testing_support::TestWorld;

// The scene's company pieces from a small library: Fintech (growth 0.25) and Media (-0.04).
class SectorTest : public ::testing::Test {
protected:
    // The library has to be filled before BuildCompanyPieces, which makes one sector per design it
    // finds there, and the manager can be looked up only once the pieces exist.
    SectorTest() {
        library.AddSector(game::SectorDesign("Fintech", 0.25f, {88.0f, 95.0f, 104.0f}));
        library.AddSector(game::SectorDesign("Media", -0.04f, {120.0f, 99.0f}));
        library.AddMaleFirstName("Idris");
        library.AddFemaleFirstName("Mei");
        library.AddSurname("Ansah");
        engine::Entity& managers = world.Scene().CreateEntity("Managers");
        scenes::BuildCompanyPieces(world.Scene(), managers, library);
        manager = world.Scene().Find<SectorManager>();
    }

    // The index follows the AddSector calls: 0 is Fintech, 1 is Media. at() throws past the end,
    // so a sector that was not built stops the test at this point.
    GO_Sector& Sector(std::size_t i) { return *manager->sectors.at(i)->GetComponent<GO_Sector>(); }

    // Declared before world and therefore destroyed after it, so the library outlives the scene
    // built from it.
    game::ContentLibrary library;
    TestWorld world;
    // Points into the scene and owns nothing; it is valid for as long as world keeps that scene.
    SectorManager* manager = nullptr;
};

TEST_F(SectorTest, BuilderMakesOneNamedSectorPerDesignAndFillsThePools) {
    ASSERT_EQ(manager->sectors.size(), 2u);
    EXPECT_EQ(manager->sectors[0]->Name(), "Fintech");
    EXPECT_EQ(manager->sectors[0]->Parent(), &manager->GetEntity());
    EXPECT_FLOAT_EQ(Sector(1).growth, -0.04f);
    EXPECT_EQ(Sector(1).turnValue, (std::vector<float>{120.0f, 99.0f}));
    auto* bank = world.Scene().Find<game::CharacterBank>();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->maleFirstNames, std::vector<std::string>{"Idris"});
    EXPECT_EQ(bank->obFemaleImages.size(), bank->ywFemaleImages.size());
    EXPECT_EQ(bank->ybMaleImages.at(3), "portrait/male/young/nonwhite/3");
    for (const char* name : {"Company", "Sector", "Theory"}) {
        EXPECT_TRUE(world.Scene().HasTemplate(name)) << name;
    }
}

TEST_F(SectorTest, SetUpDrawsASizeAndTakesFiveSteps) {
    // Only Fintech's draws are queued, and it is set up first. The size starts at 150 and each of
    // the five steps multiplies it by its float: four times 1.0, then 1.2, which gives 180.
    world.Random().QueueInt(150);
    world.Random().QueueFloats({1.0f, 1.0f, 1.0f, 1.0f, 1.2f});
    world.Frames(1);
    EXPECT_EQ(world.Random().Log().front(), "int[1,300)=150");
    EXPECT_EQ(Sector(0).sectorName, "Fintech");
    EXPECT_EQ(Sector(0).turns, 5);
    EXPECT_FLOAT_EQ(Sector(0).marketSize, 180.0f);
    EXPECT_TRUE(manager->isLoaded);
}

TEST_F(SectorTest, MarketStepWandersFloorsAndResets) {
    world.Frames(1);
    struct Case {
        float size, draw, expected;
        std::string range;
    };
    // The draw multiplies the size, as in 150 x 0.7 = 105. One step may pass 300 (300 x 1.3 =
    // 390), but a size of 1000 is brought back to 300. A size at or below 1 counts as 1 and draws
    // from 1.05 upwards, so it is bound to grow: 0.6 gives 1 x 1.3 = 1.3, not 0.78.
    const std::vector<Case> cases = {
        {150.0f, 0.7f, 105.0f, "float[0.700000,1.300000]"},
        {299.0f, 1.3f, 388.7f, "float[0.700000,1.300000]"},
        {300.0f, 0.7f, 210.0f, "float[0.700000,1.300000]"},
        {300.0f, 1.3f, 390.0f, "float[0.700000,1.300000]"},
        {1000.0f, 1.0f, 300.0f, "float[0.700000,1.300000]"},
        {1.0f, 1.05f, 1.05f, "float[1.050000,1.300000]"},
        {0.6f, 1.3f, 1.3f, "float[1.050000,1.300000]"},
    };
    for (const Case& c : cases) {
        GO_Sector& s = Sector(0);
        // Overwrites the result of the case before, so the cases do not depend on their order.
        s.marketSize = c.size;
        world.Random().QueueFloat(c.draw);
        s.ProgressTurn();
        EXPECT_NEAR(s.marketSize, c.expected, 0.01f) << c.size;
        // rfind with position 0 tests for a prefix: the log entry must begin with the expected
        // range, whatever value follows it.
        EXPECT_EQ(world.Random().Log().back().rfind(c.range, 0), 0u) << world.Random().Log().back();
    }
    EXPECT_EQ(world.Random().Mismatches(), 0);
}

TEST_F(SectorTest, BoomsCapAtThreeHundredAndCrashesFloorAtOne) {
    world.Frames(1);
    // The first boom doubles 120 to 240; the second would reach 480 and stops at 300.
    Sector(0).marketSize = 120.0f;
    manager->BoomSector("Fintech");
    EXPECT_FLOAT_EQ(Sector(0).marketSize, 240.0f);
    manager->BoomSector("Fintech");
    EXPECT_FLOAT_EQ(Sector(0).marketSize, 300.0f);
    EXPECT_EQ(manager->sectorPick, &Sector(0));

    // The bust would leave less than 1, so the size stops at 1. The next step can then lift it
    // again: 1 x 1.1 = 1.1.
    Sector(1).marketSize = 1.2f;
    manager->BustSector("Media");
    EXPECT_FLOAT_EQ(Sector(1).marketSize, 1.0f);
    EXPECT_EQ(manager->sectorPick, &Sector(1));
    world.Random().QueueFloat(1.1f);
    Sector(1).ProgressTurn();
    EXPECT_FLOAT_EQ(Sector(1).marketSize, 1.1f);
}

TEST_F(SectorTest, LookupKeepsThePreviousPickWhenNothingMatches) {
    // A lookup without a match leaves sectorPick alone and returns it, so "Nowhere" yields the
    // Media sector found earlier. A result that is not null is therefore no proof of a match; null
    // comes back only while nothing has been picked, as in the empty manager below.
    EXPECT_EQ(manager->GetSector("Media"), &Sector(1));
    EXPECT_EQ(manager->GetSector("media"), &Sector(1));
    EXPECT_EQ(manager->GetSector("Nowhere"), &Sector(1));
    EXPECT_EQ(manager->GetSector("Fintech"), &Sector(0));

    TestWorld bare;
    auto& empty = bare.Scene().CreateEntity("SectorManager").AddComponent<SectorManager>();
    EXPECT_EQ(empty.GetSector("Fintech"), nullptr);
    EXPECT_EQ(empty.PickSector(), "");

    // The frame comes before the queued number because the set-up draws whole numbers too and
    // would take the 1 meant for PickSector.
    world.Frames(1);
    world.Random().QueueInt(1);
    EXPECT_EQ(manager->PickSector(), "Media");
    EXPECT_EQ(world.Random().Log().back(), "int[0,2)=1");
}

TEST_F(SectorTest, SectorsAndTheoriesAreWrittenOnPauseOnceStarted) {
    // A pause before the first frame stores nothing, so sectors that are not yet set up cannot
    // replace saved ones.
    world.Runtime().Pause(true);
    EXPECT_FALSE(world.Runtime().Saves().HasKey("Sectors"));
    world.Frames(1);
    world.Runtime().Pause(false);
    EXPECT_TRUE(world.Runtime().Saves().HasKey("Sectors"));
    EXPECT_TRUE(world.Runtime().Saves().HasKey("Theories"));
    EXPECT_TRUE(world.Runtime().StoreMessages().empty());
}

TEST_F(SectorTest, MarketTableListsEverySectorWithSignedGrowth) {
    world.Frames(1);
    Sector(1).stringTheories = {"Ads are back", "Podcasts peak"};
    Sector(0).marketSize = 1234.4f;
    engine::Entity& screen = world.Scene().CreateEntity("Dashboard");
    engine::Entity& panel = scenes::BuildMarketTable(world.Scene(), screen);
    auto& table = *panel.GetComponent<game::TableMarketManager>();
    // Showing the panel again must replace its rows, not add to them: after these switches the
    // table still has two rows for two sectors.
    panel.SetActive(false);
    panel.SetActive(true);
    panel.SetActive(false);
    panel.SetActive(true);
    world.Frames(1);

    std::vector<game::TableMarketRow*> rows;
    table.activeContent->GetComponentsInChildren(rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->sectorNameText->text, "Fintech");
    EXPECT_EQ(rows[0]->growth->text, "+25%");
    EXPECT_EQ(rows[0]->theory->text, "None...");
    EXPECT_EQ(rows[0]->marketSizeText->text, "£1,234Bn");
    EXPECT_EQ(rows[1]->growth->text, "-4%");
    EXPECT_EQ(rows[1]->theory->text, "Ads are back, Podcasts peak");
    // Zero growth carries no sign, unlike +25% and -4%.
    EXPECT_EQ(game::TableMarketRow::GrowthText(0.0f), "0%");

    // The chart shows the first sector until a row is chosen, from the keyboard or the pointer.
    EXPECT_EQ(table.chartSector, "Fintech");
    ASSERT_EQ(table.sectorChart->series.size(), 1u);
    EXPECT_EQ(table.sectorChart->series[0].values, (std::vector<float>{88.0f, 95.0f, 104.0f}));
    ASSERT_TRUE(rows[1]->GetEntity().GetComponent<engine::Button>()->Press());
    EXPECT_EQ(table.chartSector, "Media");
    EXPECT_EQ(table.chartTitle->text, "Media market");
    EXPECT_EQ(rows[1]->pickedSector, &Sector(1));
    EXPECT_EQ(table.sectorChart->series[0].values, (std::vector<float>{120.0f, 99.0f}));
}

TEST_F(SectorTest, TheoryDrawsItsTruthAndTakesItsTextAndAssociate) {
    auto& portfolio = world.Scene().CreateEntity("Portfolio").AddComponent<game::Portfolio>();
    world.Frames(1);
    portfolio.assoName2 = "Mei";
    portfolio.assoSurname2 = "Ansah";
    portfolio.assoImage2 = "portrait/female/young/white/2";
    const game::SO_InvestmentTheory record("t1", "Everyone will bank by voice.", 4);

    std::vector<bool> truths;
    // The truth is drawn during Instantiate, so the number has to be queued before it. 4 and 5 lie
    // on either side of the limit: 4 makes the theory false, 5 makes it true.
    for (int draw : {4, 5}) {
        world.Random().QueueInt(draw);
        engine::Entity& e = world.Scene().Instantiate("Theory");
        truths.push_back(e.GetComponent<game::Theory>()->isTrue);
    }
    EXPECT_EQ(truths, (std::vector<bool>{false, true}));

    engine::Entity& card = world.Scene().CreateEntity("TheoryCard");
    auto& view = card.AddComponent<game::UI_TheoryCard>();
    // Makes a label on a child of the card; the entity owns it, and the view gets a plain pointer.
    auto label = [&](const char* name) {
        return &world.Scene().CreateEntity(name, &card).AddComponent<engine::Label>();
    };
    view.associateNameText = label("Name");
    view.headingText = label("Heading");
    view.descriptionText = label("Text");
    view.associateImage = &world.Scene().CreateEntity("Face", &card).AddComponent<engine::Image>();
    engine::Entity& theoryEntity = world.Scene().Instantiate("Theory", &card);
    auto& theory = *theoryEntity.GetComponent<game::Theory>();
    // Queued after Instantiate, which would have used it for the truth. Here it picks sector 1,
    // Media.
    world.Random().QueueInt(1);
    theory.AddTheory(&record);
    theory.AddAssociate(2);
    // There is no associate 7: the call leaves the details taken from associate 2, as the name and
    // picture below show.
    theory.AddAssociate(7);
    EXPECT_EQ(theory.sector, "Media");
    EXPECT_EQ(theory.effect, 4);
    EXPECT_EQ(theory.GetSector(), &Sector(1));

    // The card is filled after a delay: its heading is still empty after three frames and set by
    // the ninth.
    world.Frames(3);
    EXPECT_EQ(view.headingText->text, "");
    world.Frames(6);
    EXPECT_EQ(view.associateNameText->text, "Mei Ansah");
    EXPECT_EQ(view.associateImage->sprite, "portrait/female/young/white/2");
    EXPECT_EQ(view.headingText->text, "Startups in Media:");
    EXPECT_EQ(view.descriptionText->text, "Everyone will bank by voice.");

    // Choosing a theory moves it from the card to the manager's entity, which is also the parent
    // of the sectors.
    theory.SelectTheory();
    EXPECT_EQ(theoryEntity.Parent(), &manager->GetEntity());
}

}  // namespace
