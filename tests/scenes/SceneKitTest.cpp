/*
 * Checks the widgets SceneKit makes and the arithmetic of the layout types that place them. The
 * pointer and button tests start from ButtonUnderCover, which puts one button on a canvas in a
 * live scene; a test adds more widgets through the same kit, then asks the dispatcher which entity
 * is hit or reads the components back. The layout tests build no scene: they compare the edges,
 * gaps and centres of columns, a grid and the fixed boxes of the main game.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Focusable.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "scenes/common/SceneKit.h"
#include "scenes/maingame/MainGameLayout.h"
#include "support/TestWorld.h"

namespace {

using scenes::Box;
using scenes::SceneKit;
using scenes::SceneStyle;
using testing_support::TestWorld;

// A button under whatever a test lays over it, on a screen canvas at the layout's origin.
struct ButtonUnderCover {
    // The order of these members matters: kit and ui are both initialised from world.Scene(), so
    // world has to be declared, and so built, before them.
    TestWorld world;
    SceneKit kit{world.Scene()};
    engine::Entity& ui = world.Scene().CreateEntity("ui");
    engine::Button* button = nullptr;

    ButtonUnderCover() {
        // The canvas is added before the button, so the button is made under an entity that
        // already is a canvas.
        ui.AddComponent<engine::Canvas>();
        button = &kit.Button(&ui, {.name = "Go",
                                   .box = {{400.0f, 300.0f}, {200.0f, 80.0f}},
                                   .text = "Go",
                                   .focusOrder = 7});
    }

    engine::Entity* HitAtButton() {
        // The point is the centre of the button's box, given in canvas units; HitTest wants screen
        // units, hence the conversion.
        const engine::Vec2 screen = world.Runtime().GetInput().CanvasToScreen({400.0f, 300.0f});
        return engine::PointerDispatcher::HitTest(world.Scene(), screen);
    }
};

// What only shows something lets the pointer through to the button under it; a panel that
// says it catches the pointer stops it there.
TEST(SceneKit, DecorationsLetThePointerThroughUnlessTheyCatchIt) {
    ButtonUnderCover decorated;
    // A Box is a centre and a size, so this one spans x 100 to 700 and y 100 to 500. The button
    // spans x 300 to 500 and y 260 to 340, so it is wholly covered.
    const Box cover{{400.0f, 300.0f}, {600.0f, 400.0f}};
    decorated.kit.Panel(
        &decorated.ui,
        {.name = "Panel", .box = cover, .style = SceneStyle::card, .hasShadow = true});
    decorated.kit.Picture(&decorated.ui, {.name = "Picture", .box = cover, .sprite = "icon/coin"});
    decorated.kit.Text(&decorated.ui, {.name = "Text", .box = cover, .text = "Over the button"});
    decorated.kit.Layer(&decorated.ui,
                        {.name = "Strip", .box = cover, .back = SceneStyle::darkStrip});
    // All four covers lie over the button at once, so a single one that stopped the pointer would
    // fail this check.
    EXPECT_EQ(decorated.HitAtButton(), &decorated.button->GetEntity());

    // A second fixture gives the shade a scene of its own, without the four decorations above.
    ButtonUnderCover shaded;
    engine::Image& shade =
        shaded.kit.Panel(&shaded.ui, {.name = "Shade",
                                      .box = cover,
                                      .style = SceneStyle::Flat(SceneStyle::pageShade),
                                      .catchesPointer = true});
    EXPECT_EQ(shaded.HitAtButton(), &shade.GetEntity());
}

TEST(SceneKit, AButtonHasItsFaceFocusAndLabelInTheHouseStyle) {
    ButtonUnderCover f;
    engine::Entity& e = f.button->GetEntity();
    EXPECT_EQ(e.GetComponent<engine::Image>()->colour, SceneStyle::button);
    EXPECT_FLOAT_EQ(e.GetComponent<engine::Image>()->cornerRadius, SceneStyle::radius);
    EXPECT_EQ(e.GetComponent<engine::Focusable>()->order, 7);
    const engine::Label* label = e.GetComponentInChildren<engine::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Go");
    EXPECT_FLOAT_EQ(label->fontSize, SceneStyle::bodySize);
    // The label is the button's 200 by 80 box less the margin, so a change of the margin alone
    // does not break this.
    EXPECT_EQ(label->GetEntity().size, engine::Vec2(200.0f, 80.0f) - SceneStyle::buttonLabelMargin);

    // A pill has round ends whatever its height.
    engine::Button& pill = f.kit.Button(
        &f.ui, {.name = "Pill", .box = {{}, {300.0f, 90.0f}}, .style = SceneStyle::pill});
    // Half of the pill's height of 90 is 45, which makes each end a half circle.
    EXPECT_FLOAT_EQ(pill.GetEntity().GetComponent<engine::Image>()->cornerRadius, 45.0f);
}

TEST(SceneLayout, PartsOfAColumnFillItWithTheirGaps) {
    const scenes::Column column{-730.0f, 460.0f};
    // Part takes an index, a count and a gap. Two parts of a 460 wide column with a gap of 20 are
    // (460 - 20) / 2 = 220 wide each: the first runs from -730 to -510, the second from -490 to
    // -270, the column's own right edge.
    const scenes::Column left = column.Part(0, 2, 20.0f);
    const scenes::Column right = column.Part(1, 2, 20.0f);
    EXPECT_FLOAT_EQ(left.left, column.left);
    EXPECT_FLOAT_EQ(left.width, 220.0f);
    EXPECT_FLOAT_EQ(right.left - left.Right(), 20.0f);
    EXPECT_FLOAT_EQ(right.Right(), column.Right());

    // The arguments are the first column's left edge, the column width and the gap. Column 0 runs
    // from -540 to -20, so column 1 starts at 20 and ends at 540.
    const scenes::ColumnGrid grid{-540.0f, 520.0f, 40.0f};
    EXPECT_FLOAT_EQ(grid[1].left - grid[0].Right(), 40.0f);
    // At takes a centre height and a box height and fills the column's width: the centre is 20 +
    // 520 / 2 = 280 across.
    const Box box = grid[1].At({-250.0f, 88.0f});
    EXPECT_EQ(box.centre, engine::Vec2(280.0f, -250.0f));
    EXPECT_EQ(box.size, engine::Vec2(520.0f, 88.0f));
}

// The figures along the top run right to left from the corner, evenly spaced, and every panel
// of the main game lies on the screen.
TEST(SceneLayout, TheMainGamePanelsSitOnTheScreenWithoutOverlaps) {
    using Layout = scenes::MainGameLayout;
    // Listed from left to right, since the loop measures each box's left edge against the right
    // edge of the one before it.
    const Box row[] = {Layout::failFlag, Layout::valueReadout, Layout::cashReadout,
                       Layout::turnsReadout};
    for (int i = 1; i < 4; ++i) {
        EXPECT_FLOAT_EQ(row[i].Left() - row[i - 1].Right(), Layout::readoutGap) << i;
        EXPECT_FLOAT_EQ(row[i].centre.y, row[0].centre.y) << i;
    }
    const Box screen = scenes::ScreenLayout::screen;
    const Box panels[] = {Layout::failFlag,     Layout::turnsReadout, Layout::investmentBanner,
                          Layout::levelUpPanel, Layout::sliderStrip,  Layout::binStrip,
                          Layout::pitchDeck,    Layout::helpPanel,    Layout::helpButton,
                          Layout::marketTable,  Layout::firmPanel};
    for (const Box& panel : panels) {
        EXPECT_GE(panel.Left(), screen.Left());
        EXPECT_LE(panel.Right(), screen.Right());
        // Heights grow upwards here, so a panel's bottom must not be less than the screen's and
        // its top must not be more.
        EXPECT_GE(panel.Bottom(), screen.Bottom());
        EXPECT_LE(panel.Top(), screen.Top());
    }
    // The screens of the navigation bar stay clear of the figures along the top.
    EXPECT_LE(Layout::marketTable.Top(), Layout::turnsReadout.Bottom());
}

}  // namespace
