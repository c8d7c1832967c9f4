#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "game/companies/CompanyTemplate.h"
#include "game/companies/Startup.h"
#include "game/content/ContentLibrary.h"
#include "game/core/CardChoiceHandler.h"
#include "game/core/CardLogic.h"
#include "game/core/GameLogic.h"
#include "game/economy/Portfolio.h"
#include "game/events/NoticeManager.h"
#include "game/events/RandomEventManager.h"
#include "game/events/StoryController.h"
#include "scenes/maingame/CoreBuilder.h"
#include "scenes/maingame/StoryEventsBuilder.h"
#include "support/TestWorld.h"

namespace core_tests {

// Owners of a hand-filled side card's answers, which only count what they hear.
class CountingAnswers : public engine::Component, public game::CardChoiceHandler {
public:
    int positives = 0;
    int negatives = 0;
    void Positive() override { ++positives; }
    void Negative() override { ++negatives; }
};

struct SceneOptions {
    // Owners for cards a test fills by hand.
    bool withStories = false;
    bool withEvents = false;
    bool withNotices = false;
    bool isTutorial = false;
    int pitchCount = 12;
    float startingCash = 50000.0f;
};

// The turn cycle's real pieces, headless: a camera, the focus navigator, the firm, the company
// template and everything BuildCorePieces and BuildStoryEventsPieces make, with the event and
// story pools of `library` (empty unless a test adds records before Build). No sectors and no
// character bank, so a company draws only its own numbers.
class CoreFixture : public ::testing::Test {
protected:
    static constexpr float kDealSeconds = 3.0f;  // a full row dealt and come to rest

    void Build(const SceneOptions& options = {}) {
        for (int i = 0; i < options.pitchCount; ++i) {
            const std::string n = std::to_string(i);
            library.AddStartup(
                game::SO_StartupData("pitch-" + n, "Company " + n, "Fintech", "Summary " + n));
        }
        engine::Scene& scene = world.Scene();
        scene.BeginConstruction();
        navigator = &scene.CreateEntity("Focus").AddComponent<engine::FocusNavigator>();
        camera = &scene.CreateEntity("Camera").AddComponent<engine::Camera>();
        engine::Entity& firm = scene.CreateEntity("Portfolio");
        portfolio = &firm.AddComponent<game::Portfolio>();
        portfolio->startingCash = options.startingCash;
        portfolio->isTutorialOverride = options.isTutorial;
        if (options.withNotices) {
            notices = &scene.CreateEntity("Notices").AddComponent<game::NoticeManager>();
        }
        game::CompanyTemplate::Register(scene, library);
        engine::Entity& canvasRoot = scene.CreateEntity("Canvas");
        canvasRoot.AddComponent<engine::Canvas>();
        if (options.withEvents) {
            events = &scene.CreateEntity("Events").AddComponent<CountingAnswers>();
        }
        if (options.withStories) {
            stories = &scene.CreateEntity("Stories").AddComponent<CountingAnswers>();
        }
        // The managers join the GameLogic entity before the construction closes, so GameLogic
        // finds them when it is created.
        pieces = scenes::BuildCorePieces(scene, canvasRoot, library, options.isTutorial);
        storyEvents = scenes::BuildStoryEventsPieces(scene, *pieces.gameLogic, canvasRoot, library);
        scene.EndConstruction();
    }

    game::GameLogic& Logic() { return *pieces.gameLogic; }
    engine::Input& In() { return world.Runtime().GetInput(); }
    void Seconds(float s) { world.Frames(static_cast<int>(std::lround(s * 60.0f))); }

    std::vector<game::CardLogic*> Table() {
        std::vector<game::CardLogic*> out;
        for (const auto& h : Logic().cardsOnDeck) {
            if (h) {
                out.push_back(h.Get());
            }
        }
        return out;
    }

    static game::Startup* CompanyOf(game::CardLogic& card) {
        return card.startupObject ? card.startupObject->GetComponent<game::Startup>() : nullptr;
    }

    // Companies that have exited do nothing on their turns, so a test can advance turns without
    // their valuation draws getting in the way of the draws it queues.
    void FreezeCompanies() {
        for (game::Startup* s : world.Scene().FindAll<game::Startup>()) {
            s->exit = game::Startup::exitAcquired;
        }
    }

    // Terms that make every share affordable and easy to check.
    static void SetTerms(game::CardLogic& card, float equity, float costPercent) {
        card.equityOnOffer = equity;
        card.costPercent = costPercent;
    }

    engine::Vec2 Screen(engine::Vec2 worldPoint) { return In().WorldToScreen(worldPoint, *camera); }

    void PointerDown(engine::Vec2 worldPoint) {
        In().FeedPointerMove(Screen(worldPoint));
        In().FeedPointerDown(Screen(worldPoint));
        world.Frames(1);
    }
    void PointerHold(engine::Vec2 worldPoint, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            In().FeedPointerMove(Screen(worldPoint));
            world.Frames(1);
        }
    }
    void PointerUp(engine::Vec2 worldPoint) {
        In().FeedPointerUp(Screen(worldPoint));
        world.Frames(1);
    }
    // Moves a held pointer from one world point to another in steps small enough for a
    // dragged card to stay under it, one frame each.
    void PointerMoveHeld(engine::Vec2 from, engine::Vec2 to) {
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from).Length() / 0.4f)));
        for (int i = 1; i <= steps; ++i) {
            PointerHold(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
    }
    // Presses on the card, drags it through `offsets` from its resting place, holds it at each
    // for `holdFrames` and lets go at the last.
    void DragCardThrough(game::CardLogic& card, const std::vector<engine::Vec2>& offsets,
                         int holdFrames = 20) {
        const engine::Vec2 home = card.startPos;
        PointerDown(home);
        engine::Vec2 at = home;
        for (engine::Vec2 offset : offsets) {
            PointerMoveHeld(at, home + offset);
            at = home + offset;
            PointerHold(at, holdFrames);
        }
        PointerUp(at);
    }
    void DragCard(game::CardLogic& card, engine::Vec2 offset, int holdFrames = 20) {
        DragCardThrough(card, {offset}, holdFrames);
    }

    void Key(engine::Key key) {
        In().FeedKeyDown(key);
        world.Frames(1);
        In().FeedKeyUp(key);
        world.Frames(1);
    }
    void Focus(game::CardLogic& card) {
        navigator->SetFocus(card.GetEntity().GetComponent<engine::Focusable>());
    }

    game::ContentLibrary library;
    testing_support::TestWorld world;
    scenes::CorePieces pieces;
    engine::Camera* camera = nullptr;
    engine::FocusNavigator* navigator = nullptr;
    game::Portfolio* portfolio = nullptr;
    game::NoticeManager* notices = nullptr;
    scenes::StoryEventsPieces storyEvents;
    CountingAnswers* stories = nullptr;
    CountingAnswers* events = nullptr;
};

}  // namespace core_tests
