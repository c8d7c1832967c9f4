/*
 * Plays the showcase scene through the text commands of a HeadlessDriver and checks what changed.
 * The fixture registers and loads the scene, lets it run for a second and keeps its controller;
 * the tests then send taps, drags and keys through Run and read the outcome from the controller,
 * the cards, the recorded audio or the driver's two streams. Screen widgets are tapped at canvas
 * positions, while cards are pressed and dragged at world positions. Steps within a test build on
 * one another, as cash, flips and card positions carry over.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/HeadlessDriver.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Camera.h"
#include "engine/fields/StateDump.h"
#include "engine/input/FocusNavigator.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Rigidbody.h"
#include "scenes/showcase/ShowcaseCard.h"
#include "scenes/showcase/ShowcaseController.h"
#include "scenes/showcase/ShowcaseScene.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// The showcase loaded headless, driven through the same driver commands a script uses.
class ShowcaseFixture : public ::testing::Test {
public:
    // The scene is registered before the driver is told to load it by name, and the controller is
    // looked up only after the load, as it belongs to the loaded scene.
    ShowcaseFixture() : driver(world.Runtime(), TestWorld::kStep, out, err) {
        world.Runtime().RegisterScene(scenes::ShowcaseScene::kName, scenes::ShowcaseScene::Build);
        Run("scene Showcase");
        Run("seconds 1");
        controller = world.Scene().Find<scenes::ShowcaseController>();
    }

    // A refused command fails the test but does not stop it, and the driver's error text is added
    // to the message. Every command passes 1 as its line number.
    void Run(const std::string& line) { EXPECT_TRUE(driver.Execute(line, 1)) << line << err.str(); }

    // A tap on the middle of a screen widget, by its entity's name.
    void TapWidget(const std::string& name) {
        engine::Entity* e = world.Scene().FindEntity(name);
        // The assertion leaves only this helper when the widget is missing; the calling test is
        // marked as failed and goes on.
        ASSERT_NE(e, nullptr) << name;
        std::ostringstream line;
        line << "uitap " << e->Position().x << " " << e->Position().y;
        Run(line.str());
    }

    bool Heard(const std::string& clip) {
        // Searches every request recorded so far, not just those since the last tap, so a clip
        // counts as heard from its first request on.
        const auto& played = world.Runtime().RecordedAudio().Requests();
        return std::any_of(played.begin(), played.end(),
                           [&](const auto& r) { return r.clip == clip; });
    }

    // The name must belong to an entity of the scene that carries a ShowcaseCard.
    scenes::ShowcaseCard& Card(const std::string& name) {
        return *world.Scene().FindEntity(name)->GetComponent<scenes::ShowcaseCard>();
    }

    // The driver is built from the runtime and both streams, so they are declared ahead of it;
    // members are built in this order and destroyed in reverse.
    TestWorld world;
    std::ostringstream out;
    std::ostringstream err;
    app::HeadlessDriver driver;
    scenes::ShowcaseController* controller = nullptr;
};

TEST_F(ShowcaseFixture, BuildsHeadlessAndSettles) {
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(engine::PointerDispatcher::MainCamera(world.Scene()), nullptr);
    Run("seconds 3");
    // The ball has fallen onto the floor and stopped bouncing there.
    engine::Entity* ball = world.Scene().FindEntity("Ball");
    // The resting height is -4.6, give or take 0.05.
    EXPECT_NEAR(ball->Position().y, -4.9f + 0.3f, 0.05f);
    // Height alone could match while the ball is passing through, so its speed must be low as
    // well.
    EXPECT_LT(ball->GetComponent<engine::Rigidbody>()->Velocity().Length(), 0.5f);
    for (const char* name : {"CardPawfect", "CardRent rise", "CardThe Tube"}) {
        EXPECT_TRUE(Card(name).IsResting()) << name;
    }
    // The state command writes to the out stream, where the controller's entry is then looked for.
    Run("state");
    EXPECT_NE(out.str().find("\"ShowcaseController\""), std::string::npos);
}

// One tap and the test of its effect. The check gets the fixture as an argument, so the table's
// lambdas capture nothing.
struct TapCase {
    const char* button;
    std::function<bool(ShowcaseFixture&)> done;
    const char* what;
};

TEST_F(ShowcaseFixture, EveryButtonDoesWhatItSays) {
    // The order counts. Invest takes 20% of 500K, that is 100K, from the 250K the scene starts
    // with; the last case then expects the same 150K, which shows that the disabled button spent
    // nothing.
    const TapCase cases[] = {
        {"InvestButton",
         [](ShowcaseFixture& f) { return f.controller->Cash() == 150000.0f && f.Heard("coins"); },
         "Invest buys 20% of a 500K round"},
        {"KickButton",
         [](ShowcaseFixture& f) {
             auto* ball = f.world.Scene().FindEntity("Ball")->GetComponent<engine::Rigidbody>();
             // The upward speed is read straight after the tap, before gravity has had time to use
             // it up.
             return f.controller->Kicks() == 1 && ball->Velocity().y > 2.0f;
         },
         "Kick throws the ball up"},
        {"NoticesButton",
         [](ShowcaseFixture& f) {
             return f.controller->IsPanelOpen() &&
                    f.world.Scene().FindEntity("Notices")->IsActiveSelf() && f.Heard("ui/open");
         },
         "the notices panel opens"},
        {"FollowOnButton", [](ShowcaseFixture& f) { return f.controller->Cash() == 150000.0f; },
         "the disabled button does nothing"},
    };
    for (const TapCase& c : cases) {
        TapWidget(c.button);
        EXPECT_TRUE(c.done(*this)) << c.what;
    }

    // Closed again, the panel slides away and then leaves the scene.
    TapWidget("NoticesClose");
    // The panel counts as closed from the tap on, while its entity is checked only after 0.6
    // seconds, when the slide is over.
    EXPECT_FALSE(controller->IsPanelOpen());
    Run("seconds 0.6");
    EXPECT_FALSE(world.Scene().FindEntity("Notices")->IsActiveSelf());

    // Dealing again refills the cash and sends the cards back to their slots from the deck.
    TapWidget("DealButton");
    // Two frames are enough for the deal to begin but not for a card to arrive, so the card must
    // still be on its way here and at rest a second later.
    Run("frames 2");
    EXPECT_FALSE(Card("CardPawfect").IsResting());
    EXPECT_EQ(controller->Cash(), 250000.0f);
    Run("seconds 1");
    EXPECT_TRUE(Card("CardPawfect").IsResting());
    EXPECT_TRUE(Card("CardThe Tube").IsResting());
}

TEST_F(ShowcaseFixture, CardsFollowThePointerAndTurnOverInTheZone) {
    // A short drag: the card follows, leans, and goes back to its slot without turning.
    Run("down 0 1.6");
    // The drag is split into two moves, so the card is still in motion across the table when its
    // lean is checked.
    Run("move 0.4 1.8");
    Run("move 0.8 2.0");
    scenes::ShowcaseCard& card = Card("CardRent rise");
    EXPECT_TRUE(card.IsHeld());
    EXPECT_NEAR(card.GetEntity().Position().x, 0.8f, 1e-3f);
    EXPECT_LT(card.GetEntity().localRotation, -1.0f);  // leaning into a move to the right
    Run("up 0.8 2.0");
    Run("seconds 1");
    EXPECT_TRUE(card.IsResting());
    // The release at (0.8, 2.0) was outside the zone, so the count of turns is still zero.
    EXPECT_EQ(card.Flips(), 0);

    // The card is back in its slot, so the same starting point picks it up again; this time it is
    // let go two units higher, inside the zone.
    Run("drag 0 1.6 0 3.6 0.3");
    Run("seconds 1");
    EXPECT_EQ(card.Flips(), 1);
    EXPECT_TRUE(card.IsResting());
}

TEST_F(ShowcaseFixture, TheKeyboardReachesTheButtonsAndCarriesCards) {
    auto* navigator = world.Scene().Find<engine::FocusNavigator>();
    // Nothing may have the focus before the first Tab, so null is tested before the name is read.
    // The frame limit turns a button that Tab cannot reach into a failure instead of an endless
    // loop.
    while (navigator->FocusedEntity() == nullptr ||
           navigator->FocusedEntity()->Name() != "InvestButton") {
        Run("key Tab");
        ASSERT_LT(world.Runtime().Clock().FrameCount(), 400) << "Tab never reached Invest";
    }
    Run("key Enter");
    EXPECT_EQ(controller->Cash(), 150000.0f);

    // No null test is needed now: the loop above ended with the focus on a button.
    while (navigator->FocusedEntity()->Name() != "CardPawfect") {
        Run("key Tab");
        ASSERT_LT(world.Runtime().Clock().FrameCount(), 400) << "Tab never reached a card";
    }
    // Space picks the card up, each Up carries it higher, and Enter lets it go in the zone, where
    // it turns over once as it does with the pointer.
    Run("key Space");
    Run("key Up");
    Run("key Up");
    Run("seconds 0.3");
    EXPECT_TRUE(Card("CardPawfect").IsHeld());
    EXPECT_GE(Card("CardPawfect").GetEntity().Position().y, 3.1f);
    Run("key Enter");
    Run("seconds 1");
    EXPECT_EQ(Card("CardPawfect").Flips(), 1);
    EXPECT_TRUE(Card("CardPawfect").IsResting());
}

TEST_F(ShowcaseFixture, TheDriverPhotographsTheScene) {
    testing_support::TempFolder folder;
    // The test does not make the shots folder itself, so the screenshot has to create it for the
    // file to load.
    const std::string path = (folder.Path() / "shots" / "rest.png").string();
    Run("screenshot " + path);
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1920);
    EXPECT_EQ(shot->h, 1080);
    // The middle of the table, between the buttons and the floor, is green felt.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    // The pixel at column 960, row 760. Rows are stepped by the pitch, since a surface may pad
    // them beyond width times four bytes.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + 760 * rgba->pitch + 960 * 4;
    EXPECT_GT(p[1], p[0] + 20) << "not felt: " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);

    // A screenshot without a path is refused.
    EXPECT_FALSE(driver.Execute("screenshot", 2));
    // A screen script run without the screenshot tool still says @OUT@: refused, nothing made.
    const std::filesystem::path unfilled = folder.Path() / "@OUT@" / "rest.png";
    // The 3 given here as the line number is the one the error text must quote below.
    EXPECT_FALSE(driver.Execute("screenshot " + unfilled.string(), 3));
    EXPECT_NE(err.str().find("line 3: screenshot: the path"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("placeholder @OUT@"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "@OUT@"));
}

}  // namespace
