#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessDriver.h"
#include "engine/fields/StateDump.h"
#include "game/companies/Startup.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "support/MainGameWorld.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using testing_support::MainGameWorld;

// Runs driver lines and returns the last state they printed.
class Driver {
public:
    explicit Driver(MainGameWorld& world)
        : driver_(world.Runtime(), MainGameWorld::kStep, out_, err_) {}

    json Run(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            EXPECT_TRUE(driver_.Execute(line, ++lineNumber_)) << line << ": " << err_.str();
        }
        out_.str("");
        driver_.Execute("state", ++lineNumber_);
        return json::parse(out_.str());
    }

private:
    std::ostringstream out_;
    std::ostringstream err_;
    app::HeadlessDriver driver_;
    int lineNumber_ = 0;
};

// A card's place in the dump, raised by `rise` world units, as a driver point.
std::string Point(const json& card, float rise = 0.0f) {
    return std::to_string(card["position"][0].get<float>()) + " " +
           std::to_string(card["position"][1].get<float>() + rise);
}

std::string CompanyName(const json& entity) {
    return entity["Startup"]["companyName"].get<std::string>();
}

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

// Lets the bot play until the firm has played `turns` turns (or the bot stops).
void PlayUntil(MainGameWorld& world, scenes::BotPlayer& bot, int turns) {
    const game::Portfolio* portfolio = world.Scene().Find<game::Portfolio>();
    ASSERT_NE(portfolio, nullptr);
    bot.stopAtTurns = turns;
    bot.isFinished = false;
    const long long frames = world.PlayOut(bot, 200000);
    EXPECT_TRUE(bot.isFinished) << "stuck after: " << bot.lastAction << ", frames " << frames;
    EXPECT_FALSE(bot.isStuck) << bot.lastAction;
    EXPECT_GE(portfolio->Turns(), turns);
}

// A turn played with the driver's commands, as a script would: the first hand comes with the
// firm's launch front page over it, which is closed first.
TEST(MainGameTest, ScriptedTurnThroughTheDriver) {
    MainGameWorld world(3);
    ASSERT_FALSE(world.Report().HasErrors());
    Driver driver(world);
    json state = driver.Run({"scene MainGame", "seconds 2.5", "press NewspaperClose", "seconds 1"});
    ASSERT_EQ(state["scene"], "MainGame");
    ASSERT_EQ(state["GameLogic"]["cardsOnDeck"].size(), 4u);
    const float startCash = state["Portfolio"]["portfolioCash"].get<float>();
    EXPECT_FLOAT_EQ(startCash, 50000.0f);

    // A tap opens the deck over the table; any touch closes it again.
    const json card = state["GameLogic"]["cardsOnDeck"][0];
    state = driver.Run({"tap " + Point(card), "frames 2"});
    EXPECT_TRUE(state["GameLogic"]["isPitchOpen"].get<bool>());
    state = driver.Run({"uitap 1060 540", "seconds 0.6"});
    EXPECT_FALSE(state["GameLogic"]["isPitchOpen"].get<bool>());
    EXPECT_EQ(state["GameLogic"]["turns"], 0);

    // Held 3 above its slot the card is at 1/2.2 of the slider's 2.2-unit track, so it buys that
    // fraction of the round at one hundredth of the company's value per percent.
    const float equity = card["CardLogic"]["equityOnOffer"].get<float>();
    const float costPercent = card["CardLogic"]["costPercent"].get<float>();
    const float price = (1.0f / 2.2f) * equity * 100.0f * costPercent;
    ASSERT_LT(price, startCash);
    const std::string name = card["CardLogic"]["companyName"].get<std::string>();
    state = driver.Run({"drag " + Point(card) + " " + Point(card, 3.0f) + " 0.5", "frames 2"});
    EXPECT_NEAR(state["Portfolio"]["portfolioCash"].get<float>(), startCash - price, 1.0f);
    EXPECT_EQ(state["GameLogic"]["turns"], 1);
    EXPECT_EQ(state["Portfolio"]["turns"], 1);
    std::vector<std::string> held;
    for (const json& company : state["Portfolio"]["portfolioCompanies"]) {
        held.push_back(CompanyName(company));
    }
    EXPECT_EQ(held, std::vector<std::string>{name});

    // The next hand; two rejections end the turn without an investment.
    state = driver.Run({"seconds 2.5"});
    const json cards = state["GameLogic"]["cardsOnDeck"];
    ASSERT_EQ(cards.size(), 4u);
    state =
        driver.Run({"drag " + Point(cards[1]) + " " + Point(cards[1], -3.0f) + " 0.4", "frames 2"});
    EXPECT_EQ(state["GameLogic"]["rejectIndex"], 1);
    EXPECT_EQ(state["GameLogic"]["turns"], 1);
    state =
        driver.Run({"drag " + Point(cards[2]) + " " + Point(cards[2], -3.0f) + " 0.4", "frames 2"});
    EXPECT_EQ(state["GameLogic"]["turns"], 2);
    EXPECT_EQ(state["GameLogic"]["rejectIndex"], 0);
    // The first turn is free; the second turn advance charges the running costs.
    const float costs = state["Portfolio"]["runningCosts"].get<float>();
    EXPECT_GT(costs, 0.0f);
    EXPECT_NEAR(state["Portfolio"]["portfolioCash"].get<float>(), startCash - price - costs, 1.0f);
}

// The state tells a script what is on screen: the launch front page, the pitch deck, the slider
// while a card is held in it, the end screen; and a held company's market share and its team's
// specialisms, which its saved entry leaves out.
TEST(MainGameTest, TheStateShowsWhatIsOnScreen) {
    MainGameWorld world(3);
    Driver driver(world);
    json state = driver.Run({"scene MainGame", "seconds 2.5"});
    EXPECT_TRUE(state["UI_LevelUp"]["isPaperShown"].get<bool>());
    EXPECT_FALSE(state["GameLogic"]["isPitchDeckShown"].get<bool>());
    EXPECT_FALSE(state["GameOverManager"]["isHeadlinePageShown"].get<bool>());
    EXPECT_FALSE(state["GameOverManager"]["isScorePageShown"].get<bool>());
    EXPECT_FALSE(state["GameOverManager"]["isAdButtonShown"].get<bool>());
    state = driver.Run({"press NewspaperClose", "seconds 1"});
    EXPECT_FALSE(state["UI_LevelUp"]["isPaperShown"].get<bool>());

    const json card = state["GameLogic"]["cardsOnDeck"][0];
    state = driver.Run({"tap " + Point(card), "frames 2"});
    EXPECT_TRUE(state["GameLogic"]["isPitchDeckShown"].get<bool>());
    state = driver.Run({"uitap 1060 540", "seconds 0.6"});
    EXPECT_FALSE(state["GameLogic"]["isPitchDeckShown"].get<bool>());

    std::vector<std::string> hold{"down " + Point(card), "frames 2"};
    for (int step = 1; step <= 10; ++step) {
        hold.push_back("move " + Point(card, 0.3f * static_cast<float>(step)));
        hold.push_back("frames 3");
    }
    state = driver.Run(hold);
    const json slider = state["UI_InvestmentSlider"];
    ASSERT_EQ(slider["oPoint"].size(), 2u);
    ASSERT_EQ(slider["maxPoint"].size(), 2u);
    EXPECT_GT(slider["maxPoint"][1].get<float>(), slider["oPoint"][1].get<float>());
    EXPECT_NEAR(slider["percentDistAlong"].get<float>(), 1.0f / 2.2f, 0.02f);
    EXPECT_GT(slider["cost"].get<float>(), 0.0f);
    state = driver.Run({"up " + Point(card, 3.0f), "frames 2"});
    ASSERT_EQ(state["Portfolio"]["portfolioCompanies"].size(), 1u);
    const json company = state["Portfolio"]["portfolioCompanies"][0];
    EXPECT_GT(company["Startup"]["obtainableMarket"].get<float>(), 0.0f);
    EXPECT_TRUE(company["Startup"].contains("marketMod"));
    for (const char* field : {"ceoSpecIndex", "cooSpecIndex", "csoSpecIndex"}) {
        EXPECT_TRUE(company["CompanyTeam"].contains(field)) << field;
    }
}

// A long seeded game played by the bot ends in the same state every time; another seed plays
// another game.
TEST(MainGameTest, BotGameIsDeterministic) {
    constexpr int kEarly = 30;
    constexpr int kLong = 100;
    auto play = [](std::uint64_t seed, int turns, std::uint64_t* earlyHash) {
        MainGameWorld world(seed);
        world.LoadMainGame();
        scenes::BotPlayer& bot = world.JoinBot();
        bot.PlayBoldly();
        if (earlyHash != nullptr) {
            PlayUntil(world, bot, kEarly);
            *earlyHash = Fnv1a(engine::DumpState(world.Scene()));
        }
        PlayUntil(world, bot, turns);
        EXPECT_GT(bot.investments, 0);
        EXPECT_GT(bot.rejections, 0);
        if (turns == kLong) {
            // The long game is worth comparing only if it went through the notices, a
            // flotation and a loss; another seed must do the same.
            EXPECT_GT(bot.noticesSwiped, 0);
            EXPECT_GT(bot.throws, 0);
            EXPECT_GT(bot.adverts + bot.sandboxes, 0);
        }
        return Fnv1a(engine::DumpState(world.Scene()));
    };
    std::uint64_t earlyFirst = 0;
    std::uint64_t earlySecond = 0;
    const std::uint64_t first = play(2, kLong, &earlyFirst);
    const std::uint64_t second = play(2, kLong, &earlySecond);
    EXPECT_EQ(earlyFirst, earlySecond);
    EXPECT_EQ(first, second);
    EXPECT_NE(play(12, kEarly, nullptr), earlyFirst);
}

// Closing the app in the middle of a game keeps the firm: the stores written on pause bring
// back its cash, turns, companies and pitch pool in a new run of the program.
TEST(MainGameTest, GameSurvivesClosing) {
    testing_support::TempFolder folder;
    float cash = 0.0f;
    int turns = 0;
    std::set<std::string> held;
    std::size_t pool = 0;
    {
        MainGameWorld world(5, folder.Str());
        world.LoadMainGame();
        scenes::BotPlayer& bot = world.JoinBot();
        bot.PlayBoldly();
        PlayUntil(world, bot, 12);
        world.Runtime().Pause(true);
        const auto* portfolio = world.Scene().Find<game::Portfolio>();
        cash = portfolio->portfolioCash;
        turns = portfolio->Turns();
        for (const game::Startup* company : portfolio->HeldStartups()) {
            held.insert(company->companyName);
        }
        pool = world.Scene().Find<game::GameLogic>()->pitches.size();
    }
    ASSERT_FALSE(held.empty()) << "the bot should have bought into something by turn 12";

    MainGameWorld world(99, folder.Str());
    world.LoadMainGame();
    world.Frames(1);
    const auto* portfolio = world.Scene().Find<game::Portfolio>();
    const auto* logic = world.Scene().Find<game::GameLogic>();
    EXPECT_FLOAT_EQ(portfolio->portfolioCash, cash);
    EXPECT_EQ(portfolio->Turns(), turns);
    EXPECT_EQ(logic->turns, turns);
    EXPECT_FALSE(logic->isNewGame);
    std::set<std::string> restored;
    for (const game::Startup* company : portfolio->HeldStartups()) {
        restored.insert(company->companyName);
    }
    EXPECT_EQ(restored, held);
    EXPECT_EQ(logic->pitches.size(), pool);
}

}  // namespace
