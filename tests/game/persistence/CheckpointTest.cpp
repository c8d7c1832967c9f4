#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Entity.h"
#include "engine/core/MessageQueue.h"
#include "engine/stores/StoreTestSupport.h"
#include "engine/widgets/Label.h"
#include "game/core/GameLogic.h"
#include "game/persistence/GameInvariants.h"
#include "scenes/common/MessageNotice.h"
#include "support/MainGameWorld.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using stores_test::AnyMessageHas;
using stores_test::ReadFile;
using testing_support::MainGameWorld;
using testing_support::TempFolder;

std::set<std::string> CompanyNames(const json& save, const char* key, const std::string& when) {
    std::set<std::string> names;
    if (!save.contains(key)) {
        return names;
    }
    for (const json& company : save[key]["value"]) {
        if (company.is_object()) {
            const std::string name = company["components"]["Startup"]["companyName"];
            EXPECT_TRUE(names.insert(name).second) << when << ": " << name << " twice in " << key;
        }
    }
    return names;
}

// What a kill at this moment would leave: the turn count and the history agree, and no company
// is both held and in the pile, nor its record back in the pool.
void ExpectOneMoment(const json& save, const std::string& when) {
    if (!save.contains("Turns") || save["isNewGame"]["value"] == true) {
        return;
    }
    const int turns = save["Turns"]["value"];
    EXPECT_EQ(save["PortfolioCashList"]["value"].size(), static_cast<std::size_t>(turns) + 1)
        << when;
    EXPECT_EQ(save["PortfolioTotalAssetList"]["value"].size(), static_cast<std::size_t>(turns) + 1)
        << when;
    const std::set<std::string> held = CompanyNames(save, "PortfolioCompanies", when);
    const std::set<std::string> pile = CompanyNames(save, "RejectedPitches", when);
    for (const std::string& name : held) {
        EXPECT_EQ(pile.count(name), 0u) << when << ": " << name << " is held and in the pile";
    }
    for (const json& record : save["Pitches"]["value"]) {
        const std::string name = record["companyName"];
        EXPECT_EQ(held.count(name) + pile.count(name), 0u)
            << when << ": the pool holds " << name << ", a company in play";
    }
}

// A game resumed from this file is consistent in every way the running game must be.
void ExpectResumes(const std::string& text, int turns, const std::string& when) {
    TempFolder copy;
    std::ofstream(copy.Path() / "save.json") << text;
    MainGameWorld world(99, copy.Str());
    world.LoadMainGame();
    world.Frames(3);
    EXPECT_TRUE(world.Runtime().Messages().All().empty()) << when;
    EXPECT_EQ(world.Scene().Find<game::GameLogic>()->turns, turns) << when;
    for (const std::string& problem : game::GameInvariants::Check(world.Scene())) {
        ADD_FAILURE() << when << ": " << problem;
    }
}

// The save is written only as whole checkpoints: quit cleanly at turn 2, play on to turn 30,
// and every file a kill could have left on the way (the file as it stood after each frame) is
// one moment of the game, which resumes consistent.
TEST(Checkpoint, EveryFileAKillCouldLeaveIsOneConsistentMoment) {
    TempFolder folder;
    const fs::path path = folder.Path() / "save.json";
    {
        MainGameWorld world(21, folder.Str());
        world.LoadMainGame();
        scenes::BotPlayer& bot = world.JoinBot();
        bot.stopAtTurns = 2;
        world.PlayOut(bot, 100000);
        world.Runtime().Quit();
    }
    MainGameWorld world(22, folder.Str());
    world.LoadMainGame();
    scenes::BotPlayer& bot = world.JoinBot();
    bot.stopAtTurns = 30;
    std::string last = ReadFile(path);
    int writes = 0;
    int resumed = 0;
    for (long long frame = 0; frame < 200000 && !bot.IsDone(); ++frame) {
        world.Frames(1);
        const std::string text = ReadFile(path);
        if (text == last) {
            continue;
        }
        last = text;
        ++writes;
        const json save = json::parse(text);
        const std::string when = "write " + std::to_string(writes);
        ExpectOneMoment(save, when);
        if (writes % 4 == 1) {
            ExpectResumes(text, save["Turns"]["value"], when);
            ++resumed;
        }
        if (HasFailure()) {
            return;
        }
    }
    EXPECT_GE(writes, 28) << "one checkpoint a turn at least";
    EXPECT_LE(writes, 3 * 30) << "a few writes a turn at most";
    EXPECT_GT(resumed, 5);
}

// A folder the game cannot write to is told to the player, in the window's notice (closed by the
// player) and on standard error headless, and the run ends with a failing status.
TEST(Checkpoint, ASaveThatCannotBeWrittenIsToldAndFailsTheRun) {
    TempFolder folder;
    // A folder where the temporary file would go: the write fails there on every attempt.
    fs::create_directories(folder.Path() / "save.json.tmp");
    {
        MainGameWorld world(8, folder.Str());
        world.LoadMainGame();
        scenes::BotPlayer& bot = world.JoinBot();
        bot.stopAtTurns = 2;
        world.PlayOut(bot, 100000);
        EXPECT_TRUE(world.Runtime().HasFailedToSave());
        EXPECT_TRUE(AnyMessageHas(world.Runtime().Messages().All(), "could not be written"));
        auto* notice = world.Scene().Find<scenes::MessageNotice>();
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(notice->panel->IsActiveSelf());
        EXPECT_NE(notice->text->text.find("could not be written"), std::string::npos);
        while (world.Runtime().Messages().Front() != nullptr) {
            notice->Close();
        }
        world.Frames(1);
        EXPECT_FALSE(notice->panel->IsActiveSelf());
    }
    const std::string command = std::string(CAPSTAKE_BINARY) +
                                " --headless --seed 8 --scene MainGame --data-dir " + folder.Str() +
                                " --script - 2>&1 <<'EOF'\nbot 3\nEOF";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    EXPECT_NE(::pclose(pipe), 0) << out;
    EXPECT_NE(out.find("could not be written"), std::string::npos) << out;
    EXPECT_NE(out.find("could not be saved"), std::string::npos) << out;
}

}  // namespace
