#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/companies/Startup.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentLoader.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "game/events/RandomEventManager.h"
#include "game/events/StoryController.h"
#include "scenes/SceneList.h"
#include "scenes/maingame/MainGameScene.h"
#include "support/TestWorld.h"

namespace economy_tests {

// The whole main game with the game's own content, over a scripted random source (which falls
// back to a seeded one), for the portfolio's screens and the games played on its companies.
// Hold() buys a small stake in a dealt pitch straight through the company, as the card would,
// and gives the company known terms.
class PortfolioWorld : public ::testing::Test {
protected:
    PortfolioWorld() : library(game::ContentLoader::LoadFolder(CAPSTAKE_CONTENT_DIR, report)) {
        scenes::RegisterScenes(world.Runtime(), library);
        world.Runtime().LoadScene(scenes::MainGameScene::kName);
        world.Runtime().ApplyPendingLoad();
        // These tests act on dealt pitches: with no events or stories to deal, every hand is
        // a row of pitches.
        auto& events = Get<game::RandomEventManager>();
        events.randomEvents.clear();
        events.globalEvents.clear();
        auto& stories = Get<game::StoryController>();
        for (auto* pool : {&stories.lvl0Stories, &stories.lvl1Stories, &stories.lvl2Stories,
                           &stories.lvl3Stories, &stories.lvl4Stories}) {
            pool->clear();
        }
        Seconds(3.0f);
    }

    engine::Scene& Scene() { return world.Scene(); }
    template <class T>
    T& Get() {
        T* found = Scene().Find<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    game::Portfolio& Firm() { return Get<game::Portfolio>(); }
    void Seconds(float s) { world.Frames(static_cast<int>(std::lround(s * 60.0f))); }

    // The company of the dealt card at `slot`, bought into for 1,000 at `equity`, then given
    // the terms asked for.
    game::Startup& Hold(std::size_t slot, float equity = 0.1f, float value = 100000.0f,
                        float startingValue = 100000.0f, int runway = 2) {
        auto& logic = Get<game::GameLogic>();
        EXPECT_GT(logic.cardsOnDeck.size(), slot);
        game::Startup* company = logic.cardsOnDeck[slot]->Company();
        EXPECT_NE(company, nullptr);
        company->Invest(equity, 1000.0f);
        company->value = value;
        company->startingValue = startingValue;
        company->costPercent = value / 100.0f;
        company->equityInRound = 0.2f;
        company->addRunway = 4;
        company->turnsLeft = runway;
        company->isFailing = runway <= 3;
        company->investedValue = value * company->equityPurchased;
        return *company;
    }

    game::ContentReport report;
    game::ContentLibrary library;
    testing_support::TestWorld world;
};

}  // namespace economy_tests
