#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/companies/CompanyTeam.h"
#include "game/companies/CompanyTemplate.h"
#include "game/content/ContentLibrary.h"
#include "game/companies/Startup.h"
#include "game/economy/Portfolio.h"
#include "game/events/EventNoticeSource.h"
#include "game/events/NoticeManager.h"
#include "game/events/NotificationCard.h"
#include "game/minigames/BasketBall.h"
#include "game/minigames/HoopShoot.h"
#include "game/minigames/IPOManager.h"
#include "scenes/maingame/EventsBuilder.h"
#include "support/TestWorld.h"

namespace events_tests {

// An event manager as far as the notices see it: an entity with notice texts.
class FakeEventSource : public engine::Component, public game::EventNoticeSource {};

// The notices and the flotation games as the main game builds them, headless, with a real firm
// and real companies: a camera, the focus navigator, the portfolio, the company template and
// everything BuildEventsPieces makes. No sectors and no character bank, so a company draws only
// its own numbers (from the seeded fallback unless a test queues them).
class EventsFixture : public ::testing::Test {
protected:
    void Build() {
        engine::Scene& scene = world.Scene();
        scene.BeginConstruction();
        navigator = &scene.CreateEntity("Focus").AddComponent<engine::FocusNavigator>();
        camera = &scene.CreateEntity("Camera").AddComponent<engine::Camera>();
        portfolio = &scene.CreateEntity("Portfolio").AddComponent<game::Portfolio>();
        game::CompanyTemplate::Register(scene, library);
        tableWidgets = &scene.CreateEntity("TableWidgets");
        mainPanel = &scene.CreateEntity("MainPanel");
        pieces = scenes::BuildEventsPieces(scene);
        pieces.ipoManager->UICanvas = tableWidgets;
        pieces.ipoManager->gameScreens = {mainPanel};
        scene.EndConstruction();
        world.Frames(2);
        notices = pieces.noticeManager;
        ipo = pieces.ipoManager;
    }

    // A company the firm holds, set up and then given a known state.
    game::Startup& Held(const std::string& name, float value, float stake, float cost) {
        engine::Entity& e =
            world.Scene().Instantiate(game::CompanyTemplate::templateName, &portfolio->GetEntity());
        world.Frames(1);
        game::Startup& s = *e.GetComponent<game::Startup>();
        s.companyName = name;
        s.value = value;
        s.investedValue = stake;
        s.investmentCost = cost;
        s.equityPurchased = value > 0.0f ? stake / value : 0.0f;
        s.equityInRound = 0.2f;
        s.turnsLeft = 3;
        s.turnsActive = 1;
        s.incubatorTurns = 100;
        s.inPortfolio = true;
        s.exit = game::Startup::exitTrading;
        portfolio->portfolioCompanies.push_back(e.GetHandle());
        return s;
    }

    game::Startup& Sold(const std::string& name, float value, float stake, float cost) {
        game::Startup& s = Held(name, value, stake, cost);
        s.SendToAcquire();
        return s;
    }

    game::Startup& Failed(const std::string& name, int turnsLeft) {
        game::Startup& s = Held(name, 400000.0f, 80000.0f, 50000.0f);
        s.GoBroke();
        s.turnsLeft = turnsLeft;
        return s;
    }

    game::Startup& Floated(const std::string& name, float value, float stake, float cost) {
        game::Startup& s = Held(name, value, stake, cost);
        s.SendToIPO();
        return s;
    }

    FakeEventSource& EventSource(const std::string& title) {
        auto& source = world.Scene().CreateEntity("Events").AddComponent<FakeEventSource>();
        source.noticeTitle = title;
        source.description1 = title + " first";
        source.description2 = title + " second";
        return source;
    }

    std::string Title() const { return notices->exitHeader->text; }
    std::string FirstLine() const { return notices->companyStatement->text; }
    std::string SecondLine() const { return notices->returnStatement->text; }
    bool IsPanelShown() const { return notices->exitNotice->IsActiveInHierarchy(); }

    void Seconds(float seconds) {
        world.Frames(static_cast<int>(seconds / testing_support::TestWorld::kStep + 0.5f));
    }

    // Pointer input at world places, as the player's finger would give it.
    engine::Vec2 Screen(engine::Vec2 place) {
        return world.Scene().GetInput().WorldToScreen(place, *camera);
    }
    void PointerDown(engine::Vec2 at) {
        world.Scene().GetInput().FeedPointerDown(Screen(at));
        world.Frames(1);
    }
    void PointerMove(engine::Vec2 to) {
        world.Scene().GetInput().FeedPointerMove(Screen(to));
        world.Frames(1);
    }
    void PointerUp(engine::Vec2 at) {
        world.Scene().GetInput().FeedPointerUp(Screen(at));
        world.Frames(1);
    }
    void Key(engine::Key key) {
        engine::Input& input = world.Scene().GetInput();
        input.FeedKeyDown(key);
        world.Frames(1);
        input.FeedKeyUp(key);
        world.Frames(1);
    }

    // Swipes the notice card away with the pointer: grab its middle, pull it past the edge.
    void SwipeCard(float distance = 4.5f) {
        const engine::Vec2 from = pieces.noticeCard->GetEntity().Position();
        PointerDown(from);
        for (int i = 1; i <= 5; ++i) {
            PointerMove(from + engine::Vec2{distance * static_cast<float>(i) / 5.0f, 0.0f});
        }
        PointerUp(from + engine::Vec2{distance, 0.0f});
    }

    game::ContentLibrary library;
    testing_support::TestWorld world;
    engine::FocusNavigator* navigator = nullptr;
    engine::Camera* camera = nullptr;
    game::Portfolio* portfolio = nullptr;
    engine::Entity* tableWidgets = nullptr;
    engine::Entity* mainPanel = nullptr;
    scenes::EventsPieces pieces;
    game::NoticeManager* notices = nullptr;
    game::IPOManager* ipo = nullptr;
};

}  // namespace events_tests
