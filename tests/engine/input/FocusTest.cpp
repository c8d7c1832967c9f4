/*
 * Tests moving the focus and working the controls by keyboard alone. A fixture builds a world with
 * a navigator and a canvas, adds focusable controls at chosen places and feeds key presses frame
 * by frame; the tests then ask which entity has the focus, which buttons were pressed or which
 * callbacks ran. Covered are Tab order, arrows by direction, pressing, grabbing and moving a card,
 * and controls such as sliders and text fields that use some keys themselves. Input has to be
 * followed by a frame before its effect can be seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/FocusNavigator.h"
#include "engine/input/Focusable.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "support/TestWorld.h"

namespace {

using engine::FocusDirection;
using engine::Key;
using testing_support::TestWorld;

// A scene with the navigator first and a screen canvas to put controls on.
class FocusFixture : public ::testing::Test {
protected:
    FocusFixture() {
        navigator = &world.Scene().CreateEntity("keyboard").AddComponent<engine::FocusNavigator>();
        canvas = &world.Scene().CreateEntity("canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // Puts a control on the canvas and returns its Focusable, so a test can add a widget to the
    // same entity. The default order of 0 leaves controls tied in the Tab order.
    engine::Focusable& Add(const std::string& name, engine::Vec2 at, int order = 0) {
        engine::Entity& e = world.Scene().CreateEntity(name, canvas);
        e.localPosition = at;
        e.size = {100.0f, 60.0f};
        auto& f = e.AddComponent<engine::Focusable>();
        f.order = order;
        return f;
    }

    engine::Button& AddButton(const std::string& name, engine::Vec2 at, int order = 0) {
        engine::Focusable& f = Add(name, at, order);
        auto& b = f.GetEntity().AddComponent<engine::Button>();
        // The name is copied into the listener because the parameter is a reference, often to a
        // temporary string that is gone by the time the button is pressed.
        b.AddListener([this, name] { pressed.push_back(name); });
        return b;
    }

    // Presses and releases a key with a frame after each, so the press is seen before the release
    // and a second Tap of the same key counts as a new press. Shift goes down first and comes up
    // last, which keeps it held for the whole of the key's press.
    void Tap(Key key, bool withShift = false) {
        engine::Input& input = world.Runtime().GetInput();
        if (withShift) {
            input.FeedKeyDown(Key::Shift);
        }
        input.FeedKeyDown(key);
        world.Frames(1);
        input.FeedKeyUp(key);
        if (withShift) {
            input.FeedKeyUp(Key::Shift);
        }
        world.Frames(1);
    }

    // An empty string stands for no focus.
    std::string Focused() const {
        const engine::Entity* e = navigator->FocusedEntity();
        return e ? e->Name() : "";
    }

    TestWorld world;
    engine::FocusNavigator* navigator = nullptr;
    engine::Entity* canvas = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(FocusFixture, TabFollowsTheOrderSkipsWhatCannotTakeFocusAndWraps) {
    AddButton("late", {100, 100}, 2);
    AddButton("first", {300, 100}, 1);
    AddButton("second", {500, 100}, 1);
    // This button and the hidden one have order 0, so they would come before "first" if they were
    // not skipped.
    AddButton("disabled", {700, 100}, 0).isPressable = false;
    AddButton("hidden", {900, 100}, 0).GetEntity().SetActive(false);
    world.Frames(1);

    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        Tap(Key::Tab);
        seen.push_back(Focused());
    }
    // "first" and "second" share order 1 and so come before "late" with order 2, although "late"
    // was made earlier. The fourth Tab wraps to the start, and Shift+Tab then goes back over the
    // same edge.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "late", "first"}));
    Tap(Key::Tab, true);
    EXPECT_EQ(Focused(), "late");

    // A control that is switched off while it has the focus loses it.
    world.Scene().FindEntity("late")->GetComponent<engine::Button>()->isPressable = false;
    // The navigator notices the change when it runs in a frame, not when the flag is set.
    world.Frames(1);
    EXPECT_EQ(Focused(), "");
}

// One arrow press. The same name in from and to means that the focus must stay where it is.
struct ArrowCase {
    const char* from;
    Key arrow;
    const char* to;
};

// A case reads as "centre_Up_up": where the focus starts, the arrow, where it must land.
std::string ArrowName(const ArrowCase& c) {
    return std::string(c.from) + "_" + engine::KeyName(c.arrow) + "_" + c.to;
}

void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << ArrowName(c);
}

class FocusArrows : public FocusFixture, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(FocusArrows, MoveToTheNearestFocusableThatWay) {
    // A cross around "centre", plus "near" which is closer than "up" but well off to the side:
    // straight ahead wins.
    Add("centre", {500, 500});
    Add("up", {500, 800});
    Add("down", {500, 200});
    Add("left", {200, 500});
    Add("right", {800, 500});
    // From "centre" this is 250 across and 150 up, about 292 away, while "up" is 300 away. By
    // distance alone Up would land here. From "right" it is just 50 to the side, so there it is
    // the proper target.
    Add("near", {750, 650});
    world.Frames(1);
    // Focus is set directly, so each case starts at its own control without depending on the Tab
    // order.
    navigator->SetFocus(
        world.Scene().FindEntity(GetParam().from)->GetComponent<engine::Focusable>());
    Tap(GetParam().arrow);
    EXPECT_EQ(Focused(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, FocusArrows,
    ::testing::Values(ArrowCase{"centre", Key::Up, "up"}, ArrowCase{"centre", Key::Down, "down"},
                      ArrowCase{"centre", Key::Left, "left"},
                      ArrowCase{"centre", Key::Right, "right"},
                      ArrowCase{"up", Key::Up, "up"},  // nothing further: the focus stays
                      ArrowCase{"right", Key::Up, "near"}, ArrowCase{"down", Key::Up, "centre"}),
    [](const ::testing::TestParamInfo<ArrowCase>& test) { return ArrowName(test.param); });

TEST_F(FocusFixture, EnterAndSpacePressTheFocusedButtonAndAClickClearsTheRing) {
    AddButton("invest", {100, 100});
    AddButton("reject", {300, 100});
    world.Frames(1);
    Tap(Key::Enter);  // nothing focused yet: nothing pressed
    EXPECT_TRUE(pressed.empty());
    Tap(Key::Tab);
    Tap(Key::Enter);
    // Moves the focus from "invest" to "reject" on its right, so each of the two keys presses a
    // different button.
    Tap(Key::Right);
    Tap(Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"invest", "reject"}));

    engine::Input& input = world.Runtime().GetInput();
    input.FeedPointerDown({5.0f, 5.0f});
    world.Frames(1);
    input.FeedPointerUp({5.0f, 5.0f});
    world.Frames(1);
    EXPECT_EQ(Focused(), "");
    Tap(Key::Enter);
    // Still the two presses from before: neither the click in the corner nor Enter without a focus
    // added one.
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(FocusFixture, GrabModeReachesTheCallbacksAndHeldArrowsRepeat) {
    engine::Focusable& card = Add("card", {500, 500});
    card.isDraggable = true;
    std::vector<std::string> calls;
    // Set so that a wrong press would show up in the list. On a draggable control Enter and Space
    // grab, so "press" is absent from the expected calls.
    card.onPress = [&] { calls.push_back("press"); };
    card.onGrab = [&] { calls.push_back("grab"); };
    card.onMove = [&](FocusDirection d) {
        calls.push_back(d == FocusDirection::Up     ? "up"
                        : d == FocusDirection::Down ? "down"
                        : d == FocusDirection::Left ? "left"
                                                    : "right");
    };
    card.onDrop = [&] { calls.push_back("drop"); };
    card.onCancel = [&] { calls.push_back("cancel"); };
    Add("other", {800, 500});
    world.Frames(1);

    Tap(Key::Tab);
    Tap(Key::Enter);
    EXPECT_TRUE(navigator->IsGrabbing());
    Tap(Key::Up);
    Tap(Key::Right);  // moves the card, not the focus
    EXPECT_EQ(Focused(), "card");
    Tap(Key::Space);
    EXPECT_FALSE(navigator->IsGrabbing());
    Tap(Key::Space);
    Tap(Key::Escape);
    // While the card is held the same keys mean something else: Space drops it where a moment
    // before it would have grabbed it, and Escape cancels the second grab.
    EXPECT_EQ(calls, (std::vector<std::string>{"grab", "up", "right", "drop", "grab", "cancel"}));

    // Held for a second: one move at once, then one every 0.1 s after the 0.4 s delay.
    calls.clear();
    Tap(Key::Enter);
    engine::Input& input = world.Runtime().GetInput();
    // Tap would release the key after one frame, so the key is fed by hand to keep it down.
    input.FeedKeyDown(Key::Down);
    world.Frames(60);
    input.FeedKeyUp(Key::Down);
    world.Frames(1);
    const auto downs = std::count(calls.begin(), calls.end(), "down");
    // 60 frames are 1 s: one move at once and then about 0.6 / 0.1 = 6 repeats make 7. One either
    // way is allowed for where the repeats fall between frames.
    EXPECT_GE(downs, 6);
    EXPECT_LE(downs, 8);

    // A click while a card is held puts it back.
    calls.clear();
    // The card is still held from the Enter above, so the click has a grab to cancel.
    input.FeedPointerDown({5.0f, 5.0f});
    world.Frames(1);
    input.FeedPointerUp({5.0f, 5.0f});
    world.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel"}));
}

TEST_F(FocusFixture, WithoutCallbacksAHeldEntityMovesInStepsAndEscapePutsItBack) {
    engine::Focusable& card = Add("card", {500, 500});
    card.isDraggable = true;
    card.moveStep = 25.0f;
    world.Frames(1);
    Tap(Key::Tab);
    Tap(Key::Enter);
    Tap(Key::Left);
    Tap(Key::Up);
    // One step left and one up: 500 - 25 = 475 and 500 + 25 = 525, as y grows upwards.
    EXPECT_EQ(card.GetEntity().localPosition, (engine::Vec2{475.0f, 525.0f}));
    Tap(Key::Escape);
    EXPECT_EQ(card.GetEntity().localPosition, (engine::Vec2{500.0f, 500.0f}));
    Tap(Key::Enter);
    Tap(Key::Down);
    // Enter drops the card, which keeps the step down: 500 - 25 = 475. The Escape before it had to
    // restore both steps of the first grab.
    Tap(Key::Enter);
    EXPECT_EQ(card.GetEntity().localPosition, (engine::Vec2{500.0f, 475.0f}));
}

TEST_F(FocusFixture, SlidersStepAndTextInputsKeepTheirKeysUntilTab) {
    engine::Focusable& sliderFocus = Add("stake", {500, 500});
    auto& slider = sliderFocus.GetEntity().AddComponent<engine::Slider>();
    slider.minValue = 0.0f;
    slider.maxValue = 100.0f;
    slider.wholeNumbers = true;
    // Sets the starting value without telling any listener.
    slider.SetValueWithoutNotify(50.0f);
    engine::Focusable& nameFocus = Add("name", {500, 300});
    auto& name = nameFocus.GetEntity().AddComponent<engine::TextInput>();
    AddButton("after", {800, 300});
    world.Frames(1);

    navigator->SetFocus(&sliderFocus);
    Tap(Key::Right);
    Tap(Key::Right);
    Tap(Key::Left);
    // Two steps right and one left leave one step of 5 above 50. The arrows along the slider
    // change the value and leave the focus alone.
    EXPECT_FLOAT_EQ(slider.Value(), 55.0f);
    EXPECT_EQ(Focused(), "stake");
    Tap(Key::Down);  // across the slider: the focus moves
    EXPECT_EQ(Focused(), "name");

    // Focus on a text field does not yet mean typing. Enter starts the editing, and from then on
    // the field takes the keys.
    Tap(Key::Enter);
    ASSERT_TRUE(name.IsFocused());
    // Text arrives apart from key presses. The space in "Ada " comes from here, and the tap of
    // Space that follows must neither add a second one nor press anything.
    world.Runtime().GetInput().FeedText("Ada ");
    Tap(Key::Space);  // typed, not a press
    // "after" lies straight to the right, so the focus would move there if the field did not keep
    // the arrow.
    Tap(Key::Right);
    EXPECT_EQ(Focused(), "name");
    EXPECT_TRUE(pressed.empty());
    Tap(Key::Tab);
    EXPECT_FALSE(name.IsFocused());
    EXPECT_EQ(name.text, "Ada ");
    EXPECT_EQ(Focused(), "after");
}

}  // namespace
