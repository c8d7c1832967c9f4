#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Canvas.h"
#include "game/companies/CharacterBank.h"
#include "game/companies/PowerUps.h"
#include "game/companies/Startup.h"
#include "game/content/ContentLibrary.h"
#include "game/content/SO_Headline.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "game/progression/FirmStats.h"
#include "game/progression/GameOverManager.h"
#include "game/progression/UI_LevelUp.h"
#include "scenes/maingame/EconomyBuilder.h"
#include "support/TestWorld.h"

namespace economy_tests {

struct BuildOptions {
    bool withCharacterBank = false;
    bool isTutorial = false;
    float startingCash = 50000.0f;
    float runningCosts = 0.0f;
};

// The economy's real pieces, headless, as the scene builder makes them: the firm, the boosts, the
// end screen, the statistics and the level-up panel and newspaper. The turn cycle is there only
// to keep the turn count, switched off so that it deals nothing; Turn() plays a turn's count and
// the firm's turn as the turn cycle would.
class EconomyFixture : public ::testing::Test {
protected:
    explicit EconomyFixture(bool withDataFolder = false) : world(withDataFolder) {
        using List = game::ContentLibrary::HeadlineList;
        library.AddHeadline(List::CashWin,
                            game::SO_Headline("cash", "Billion-pound sale puts ",
                                              "on top of the world", "A cash story.", ""));
        library.AddHeadline(List::ExitWin,
                            game::SO_Headline("exits", "Two hundred exits: ", "does it again",
                                              "An exits story.", ""));
        library.AddHeadline(List::TurnsWin,
                            game::SO_Headline("turns", "Still standing: ", "reaches turn 500",
                                              "A turns story.", ""));
        library.AddHeadline(List::Loss, game::SO_Headline("loss", "Lights out in Shoreditch", "",
                                                          "The doors of ", " closed for good."));
    }

    // Builds the scene and runs its first frame, so every manager has started.
    void Build(const BuildOptions& options = {}) {
        engine::Scene& scene = world.Scene();
        scene.BeginConstruction();
        engine::Entity& managers = scene.CreateEntity("Managers");
        turnCycle = &scene.CreateEntity("GameLogic", &managers).AddComponent<game::GameLogic>();
        turnCycle->SetEnabled(false);
        if (options.withCharacterBank) {
            bank =
                &scene.CreateEntity("CharacterBank", &managers).AddComponent<game::CharacterBank>();
            bank->maleFirstNames.clear();
        }
        engine::Entity& canvas = scene.CreateEntity("Canvas");
        canvas.AddComponent<engine::Canvas>();
        scenes::EconomyOptions economy;
        economy.isTutorial = options.isTutorial;
        economy.startingCash = options.startingCash;
        pieces = scenes::BuildEconomyPieces(scene, managers, canvas, library, economy);
        pieces.portfolio->runningCosts = options.runningCosts;
        scene.EndConstruction();
        world.Frames(1);
    }

    game::Portfolio& Firm() { return *pieces.portfolio; }
    void Turn() {
        turnCycle->turns += 1;
        Firm().ProgressTurn();
    }
    game::GameOverManager& Over() { return *pieces.gameOver; }
    game::UI_LevelUp& LevelUp() { return *pieces.levelUp; }
    game::PowerUps& Boosts() { return *pieces.powerUps; }
    game::FirmStats& Stats() { return *pieces.firmStats; }
    engine::SaveStore& Saves() { return world.Scene().Saves(); }

    void Seconds(float s) { world.Frames(static_cast<int>(std::lround(s * 60.0f))); }

    // A company whose own turn is not under test: its Startup is switched off, so it never
    // sets itself up, and an exited one does nothing on its turn.
    game::Startup& Company(const std::string& name, int exitCode = game::Startup::exitAcquired,
                           int stageIndex = game::Startup::stageAcquired,
                           float investedValue = 0.0f) {
        engine::Entity& e = world.Scene().CreateEntity(name, &Firm().GetEntity());
        auto& s = e.AddComponent<game::Startup>();
        s.SetEnabled(false);
        s.companyName = name;
        s.exit = exitCode;
        s.companyStageIndex = stageIndex;
        s.investedValue = investedValue;
        return s;
    }

    game::ContentLibrary library;
    testing_support::TestWorld world;
    scenes::EconomyPieces pieces;
    game::CharacterBank* bank = nullptr;
    game::GameLogic* turnCycle = nullptr;
};

}  // namespace economy_tests
