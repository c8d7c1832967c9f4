/*
 * Checks how CompanyTeam draws three founders and how CharacterBank supplies their names and
 * portraits and keeps the firm-wide tallies. The random source is scripted: tests queue the
 * integers to be drawn, so the order and number of draws matter. The tallies set diversity
 * modifiers, which in turn shift later sex and ethnicity draws. The last test goes through the
 * runtime's saves, from which the bank loads its tallies and to which it writes them on a pause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/stores/SaveStore.h"
#include "game/companies/CharacterBank.h"
#include "game/companies/CompanyTeam.h"
#include "support/TestWorld.h"

namespace {

using game::CharacterBank;
using game::CompanyTeam;
using testing_support::TestWorld;

struct Founder {
    int sex;  // 0 male, 1 female
    int eth;  // 0 white, 1 non-white
    int level = 10;
};

class CompanyTeamTest : public ::testing::Test {
protected:
    CompanyTeamTest() {
        bank = &world.Scene().CreateEntity("CharacterBank").AddComponent<CharacterBank>();
        // The pools have two entries each, so a queued index of 1 picks the second, and the
        // portrait names show which pool was used.
        bank->maleFirstNames = {"Liam", "Noah"};
        bank->femaleFirstNames = {"Ada", "Grace"};
        bank->surnames = {"Okafor", "Smith"};
        bank->ywMaleImages = {"ywm0", "ywm1"};
        bank->ybMaleImages = {"ybm0", "ybm1"};
        bank->owMaleImages = {"owm0", "owm1"};
        bank->obMaleImages = {"obm0", "obm1"};
        bank->ywFemaleImages = {"ywf0", "ywf1"};
        bank->ybFemaleImages = {"ybf0", "ybf1"};
        bank->owFemaleImages = {"owf0", "owf1"};
        bank->obFemaleImages = {"obf0", "obf1"};
        team = &world.Scene().CreateEntity("Company").AddComponent<CompanyTeam>();
        world.Frames(1);
    }

    // The draws of one team at the initial modifiers of 0: per founder sex, ethnicity, level
    // and a specialism coin of 0; then per founder first name, portrait and surname (index 1).
    void QueueTeam(const std::vector<Founder>& founders) {
        for (const Founder& f : founders) {
            // The border lies between 49 and 50, but in opposite directions: a draw of 50 gives a
            // woman and a white founder. Three founders take 12 draws here and 9 in the loop
            // below.
            world.Random().QueueInts({f.sex == 1 ? 50 : 49, f.eth == 1 ? 49 : 50, f.level, 0});
        }
        for (std::size_t i = 0; i < founders.size(); ++i) {
            world.Random().QueueInts({1, 1, 1});
        }
    }

    TestWorld world;
    CharacterBank* bank = nullptr;
    CompanyTeam* team = nullptr;
};

TEST_F(CompanyTeamTest, RatingCountsCategoriesHeldByExactlyOneFounder) {
    struct Case {
        std::vector<Founder> founders;
        int rating;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {0, 0}, {0, 0}}, 0},
        {{{0, 0}, {0, 0}, {1, 0}}, 1},
        {{{0, 0}, {1, 0}, {0, 1}}, 3},
    };
    for (const Case& c : cases) {
        // Each case needs a new company, because SetTeam adds to the counters left by an earlier
        // draw.
        CompanyTeam& fresh = world.Scene().CreateEntity("Company").AddComponent<CompanyTeam>();
        QueueTeam(c.founders);
        EXPECT_EQ(fresh.SetTeam(), c.rating);
        // The script must be used up exactly, so a draw added, dropped or moved in SetTeam fails
        // here.
        EXPECT_EQ(world.Random().Pending(), 0u);
        EXPECT_EQ(world.Random().Mismatches(), 0);
    }
}

TEST_F(CompanyTeamTest, EachFounderGetsNameAndPortraitOfTheirOwnGroup) {
    // The founders are queued in the order CEO, COO, CSO.
    QueueTeam({{0, 0, 49}, {0, 0, 50}, {1, 1, 99}});
    team->SetTeam();
    EXPECT_EQ(team->ywm, 2);
    EXPECT_EQ(team->ydf, 1);
    EXPECT_EQ(team->ceoFirstName, "Noah");
    EXPECT_EQ(team->ceoSprite, "ywm1");
    EXPECT_EQ(team->csoFirstName, "Grace");
    EXPECT_EQ(team->csoSprite, "ybf1");
    EXPECT_EQ(team->csoSurname, "Smith");
    EXPECT_EQ(team->teamLvl, 49 + 50 + 99);
    EXPECT_EQ(team->ceoStart, 49);
    // Experience needed at the draw: 0 below level 50, 1 from 50 up.
    EXPECT_EQ(team->ceoExpNeeded, 0);
    EXPECT_EQ(team->cooExpNeeded, 1);
    EXPECT_EQ(team->csoExpNeeded, 1);
    // A specialism coin of 0 keeps the designed indices.
    EXPECT_EQ(team->ceoSpecIndex, 0);
    EXPECT_EQ(team->cooSpecIndex, 2);
    EXPECT_EQ(team->csoSpecIndex, 1);
}

TEST_F(CompanyTeamTest, FoundersGainALevelEachTurnUpToAHundred) {
    QueueTeam({{0, 0, 49}, {0, 0, 50}, {0, 0, 99}});
    team->SetTeam();
    team->ProgressTurn();
    EXPECT_EQ(team->ceoLvl, 50);
    EXPECT_EQ(team->cooLvl, 51);
    EXPECT_EQ(team->csoLvl, 100);
    team->ProgressTurn();
    EXPECT_EQ(team->ceoLvl, 51);
    EXPECT_EQ(team->cooLvl, 52);
    EXPECT_EQ(team->csoLvl, 100);
    EXPECT_EQ(team->CurrentTeamLevel(), 203);

    team->ceoLvl = 80;
    team->csoLvl = 10;
    team->cooLvl = 61;
    // Drawn in the order CEO, CSO, COO and added to the levels: 80 + 39 is cut to 100, 10 + 39
    // gives 49 and 61 + 20 gives 81.
    world.Random().QueueInts({39, 39, 20});
    team->LevelTeam();
    EXPECT_EQ(team->ceoLvl, 100);
    EXPECT_EQ(team->csoLvl, 49);
    EXPECT_EQ(team->cooLvl, 81);
}

TEST_F(CompanyTeamTest, RedrawnTeamAddsToTheOldCounters) {
    QueueTeam({{0, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(team->SetTeam(), 0);
    // The first draw left ywm at 3 and this one adds nothing to it, so it does not count as held
    // by one founder. The three new categories have one founder each and give the rating of 3.
    QueueTeam({{1, 0}, {0, 1}, {1, 1}});
    EXPECT_EQ(team->SetTeam(), 3);
    EXPECT_EQ(team->ywm, 3);
}

TEST_F(CompanyTeamTest, InvestingInATeamShiftsTheFirmWideTallies) {
    QueueTeam({{1, 0}, {0, 0}, {0, 0}});
    team->SetTeam();
    // The one woman adds 3 to her tally, the two men 1 each. The modifiers fit a tenth of the
    // difference: 0.1 x (3 - 2) = 0.1 for sex and 0.1 x (0 - 3) = -0.3 for age.
    team->Diversitychange();
    EXPECT_FLOAT_EQ(bank->n_MalesInvested, 2.0f);
    EXPECT_FLOAT_EQ(bank->n_FemalesInvested, 3.0f);
    EXPECT_FLOAT_EQ(bank->genDiversityModifier, 0.1f);
    EXPECT_FLOAT_EQ(bank->n_YoungInvested, 3.0f);
    EXPECT_FLOAT_EQ(bank->n_OldInvested, 0.0f);
    EXPECT_FLOAT_EQ(bank->ageDiversityModifier, -0.3f);
    EXPECT_FLOAT_EQ(bank->n_WhiteInvested, 3.0f);
    EXPECT_FLOAT_EQ(bank->ethnDiversityModifier, -0.3f);

    bank->n_FemalesInvested = 1000.0f;
    // Adds nobody and works the modifier out again: a tenth of 1000 - 2 is 99.8, cut to 10. With
    // 2000 men it is -100, cut to -30.
    bank->SetGenDiversityModifier(0, 0);
    EXPECT_FLOAT_EQ(bank->genDiversityModifier, 10.0f);
    bank->n_MalesInvested = 2000.0f;
    bank->SetGenDiversityModifier(0, 0);
    EXPECT_FLOAT_EQ(bank->genDiversityModifier, -30.0f);
}

TEST_F(CompanyTeamTest, ModifiersShiftTheSexAndEthnicityDraws) {
    struct Case {
        float modifier;
        int draw;
        int female;
        int nonWhite;
    };
    // At 0: female for draws 50..99 (50 in 99), non-white for 1..49 (49 in 99).
    const std::vector<Case> cases = {
        {0.0f, 49, 0, 1},  {0.0f, 50, 1, 0},   {10.0f, 39, 0, 1},
        {10.0f, 40, 1, 0}, {-30.0f, 79, 0, 1}, {-30.0f, 80, 1, 0},
    };
    // The border moves to 50 minus the modifier, so to 40 at 10 and to 80 at -30. Draws from there
    // up give a woman and a white founder.
    for (const Case& c : cases) {
        bank->genDiversityModifier = bank->ethnDiversityModifier = c.modifier;
        world.Random().QueueInts({c.draw, c.draw});
        EXPECT_EQ(bank->GetGender(), c.female) << c.modifier << " " << c.draw;
        EXPECT_EQ(bank->GetEthn(), c.nonWhite) << c.modifier << " " << c.draw;
    }
    EXPECT_EQ(world.Random().Log().front(), "int[1,100)=49");
}

TEST_F(CompanyTeamTest, EmptyPoolsGiveEmptyNamesInsteadOfFailing) {
    bank->femaleFirstNames.clear();
    bank->ybFemaleImages.clear();
    bank->ywMaleImages.clear();
    EXPECT_EQ(bank->GetFemaleName(), "");
    EXPECT_EQ(bank->GetFemaleSprite(0, 1), "");
    // The index drawn over the young-white list wraps in a shorter list instead of reading
    // past its end.
    bank->owFemaleImages = {"a"};
    world.Random().QueueInt(1);
    EXPECT_EQ(bank->GetFemaleSprite(1, 0), "a");
    // ywMaleImages is empty here, so no index is queued, and the first portrait of the chosen list
    // is expected.
    EXPECT_EQ(bank->GetMaleSprite(1, 1), "obm0");
}

TEST(CharacterBankStore, TalliesLoadBeforeTheFirstFrameAndSaveOnPauseOnceLoaded) {
    TestWorld world;
    world.Runtime().Saves().SaveFloat("N_Females", 7.0f);
    world.Runtime().Saves().SaveFloat("GenDiv", 55.0f);
    auto& bank = world.Scene().CreateEntity("CharacterBank").AddComponent<CharacterBank>();
    // The bank has not loaded yet, so this pause must not save, or its starting values would
    // replace the 7 waiting in the store.
    world.Runtime().Pause(true);
    EXPECT_FALSE(world.Runtime().Saves().HasKey("N_Males"));

    world.Frames(1);
    EXPECT_TRUE(bank.isLoaded);
    EXPECT_FLOAT_EQ(bank.n_FemalesInvested, 7.0f);
    // A saved modifier outside what play can reach is brought back within bounds.
    EXPECT_FLOAT_EQ(bank.genDiversityModifier, 10.0f);
    bank.n_OldInvested = 4.0f;
    world.Runtime().Pause(false);
    for (const char* key : {"N_Males", "N_Females", "N_White", "N_NonWhite", "N_Young", "N_Old",
                            "GenDiv", "AgeDiv", "EthDiv"}) {
        EXPECT_TRUE(world.Runtime().Saves().HasKey(key)) << key;
    }
    EXPECT_FLOAT_EQ(world.Runtime().Saves().LoadFloat("N_Old", 0.0f), 4.0f);
}

}  // namespace
