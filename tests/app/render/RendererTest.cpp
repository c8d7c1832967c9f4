/*
 * Renders small scenes into an offscreen canvas and judges them largely by their pixels: strong
 * red, green and blue mark the things drawn, and tests count them inside and outside expected
 * rectangles or probe single points. The fixture pairs a runtime that has a camera with a canvas
 * of the same size, and shares one set of art and fonts across its tests. A test adds entities to
 * the current scene, calls DrawFrame to advance and draw it, then reads the canvas. Loops over
 * cases unload the scene first, so pixels of one case cannot count in the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "app/art/ArtLibrary.h"
#include "app/art/Palette.h"
#include "app/render/FontLibrary.h"
#include "app/render/OffscreenCanvas.h"
#include "app/render/Renderer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorMotion.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/random/SeededRandom.h"
#include "engine/stores/DisplayPreferences.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/PieChart.h"
#include "engine/widgets/VertexWidget.h"
#include "support/TempFolder.h"

namespace {

using engine::Colour;
using engine::Entity;
using engine::Vec2;

// Half the reference size: one reference pixel is half a window pixel, a world unit 50.
constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr float kScale = 0.5f;

const Colour kRed = Colour::Rgb(255, 0, 0);
const Colour kGreen = Colour::Rgb(0, 255, 0);
const Colour kBlue = Colour::Rgb(0, 0, 255);

// Looser than the other two tests so that thin text strokes, softened at their edges, still count.
// An even mix of red and the 250 grey background is about (252, 125, 125) and does not count.
bool IsRed(app::Rgba p) {
    return p.r > 150 && p.g < 90 && p.b < 90;
}
bool IsGreen(app::Rgba p) {
    return p.g > 200 && p.r < 60 && p.b < 60;
}
bool IsBlue(app::Rgba p) {
    return p.b > 200 && p.r < 60 && p.g < 60;
}

// A window-pixel rectangle, from reference-pixel centre and size (y up).
struct PixelBox {
    int x0, y0, x1, y1;  // inclusive-exclusive, y down
    // With the far edges excluded, the box holds exactly (x1 - x0) * (y1 - y0) pixels, which the
    // area checks rely on.
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Flips y and rounds outwards, so a pixel that is partly covered belongs to the box. Centre (960,
// 540) with size (300, 100) gives left 405 and top 540 - 295 = 245, hence x 405 to 555 and y 245
// to 295.
PixelBox FromReference(Vec2 centre, Vec2 size) {
    const float left = (centre.x - size.x * 0.5f) * kScale;
    const float top = kHeight - (centre.y + size.y * 0.5f) * kScale;
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
            static_cast<int>(std::ceil(left + size.x * kScale)),
            static_cast<int>(std::ceil(top + size.y * kScale))};
}

// World units under the default camera to window pixels.
std::pair<int, int> FromWorld(Vec2 world) {
    // The view is 10.8 units high, so a unit is 540 / 10.8 = 50 pixels. World (0, 1.1) lands on
    // pixel (480, 215), above the middle because y is subtracted.
    const float ppu = kHeight / 10.8f;
    return {static_cast<int>(std::lround(kWidth * 0.5f + world.x * ppu)),
            static_cast<int>(std::lround(kHeight * 0.5f - world.y * ppu))};
}

// Gives each test a fresh runtime and canvas, while the art and fonts live as long as the suite.
class RendererTest : public ::testing::Test {
protected:
    // Runs before the first fixture is constructed, which matters because the constructor
    // dereferences both pointers.
    static void SetUpTestSuite() {
        art_ = new app::ArtLibrary();
        fonts_ = new app::FontLibrary();
    }
    static void TearDownTestSuite() {
        delete fonts_;
        delete art_;
    }

    // The seed is fixed so that runs repeat. The near-white background matches none of the three
    // colour tests, so whatever they count was drawn by the test's own entities.
    RendererTest()
        : runtime_(std::make_unique<engine::SeededRandom>(1), ""),
          canvas_(*art_, *fonts_, kWidth, kHeight) {
        // The runtime must lay out for the same size the canvas draws at, or the expected boxes
        // would not line up with the pixels.
        runtime_.GetInput().SetScreenSize({kWidth, kHeight});
        Entity& camera = Scene().CreateEntity("Camera");
        camera.AddComponent<engine::Camera>().background = Colour::Rgb(250, 250, 250);
    }

    engine::Scene& Scene() { return runtime_.CurrentScene(); }

    // The sort order is also part of the name, so canvases of different order can be told apart.
    // Children are placed in reference pixels from the lower left corner, which puts the screen's
    // centre at (960, 540).
    Entity& ScreenCanvas(int sortOrder = 0) {
        Entity& root = Scene().CreateEntity("Canvas" + std::to_string(sortOrder));
        root.AddComponent<engine::Canvas>().sortOrder = sortOrder;
        return root;
    }

    // The parent decides the units: under a screen canvas, place and size are reference pixels;
    // with a null parent they are world units under the camera. Under another panel, place is
    // measured from that panel's centre.
    engine::Image& Panel(Entity* parent, const std::string& name, Vec2 place, Vec2 size,
                         Colour colour) {
        Entity& e = Scene().CreateEntity(name, parent);
        e.localPosition = place;
        e.size = size;
        auto& image = e.AddComponent<engine::Image>();
        image.colour = colour;
        return image;
    }

    // The runtime goes first so that the canvas draws the state after the step. Every call moves
    // time on by a sixtieth of a second, which tests of motion use as their clock.
    void DrawFrame() {
        runtime_.Frame(1.0f / 60.0f);
        canvas_.Draw(Scene());
    }

    // Walks all 518,400 pixels with y down, as PixelBox expects. The place is tested before the
    // colour, so pixels outside the region are not read.
    int Count(const std::function<bool(app::Rgba)>& match,
              const std::function<bool(int, int)>& where) const {
        int n = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (where(x, y) && match(canvas_.PixelAt(x, y))) {
                    ++n;
                }
            }
        }
        return n;
    }

    static app::ArtLibrary* art_;
    static app::FontLibrary* fonts_;
    engine::Runtime runtime_;
    app::OffscreenCanvas canvas_;
};

app::ArtLibrary* RendererTest::art_ = nullptr;
app::FontLibrary* RendererTest::fonts_ = nullptr;

TEST_F(RendererTest, CanvasAndFontsAreAvailableWithoutADisplay) {
    ASSERT_TRUE(canvas_.IsReady()) << canvas_.Error();
    ASSERT_TRUE(fonts_->IsReady()) << fonts_->Error();
}

// Both halves are needed: the count inside shows that text was not simply dropped when it did not
// fit, and the zero outside shows that it was shrunk or cut rather than spilled.
TEST_F(RendererTest, LabelTextIsDrawnInsideItsRectAndNeverSpills) {
    struct Case {
        const char* name;
        std::string text;
        Vec2 size;
        bool wrap;
    };
    const Case cases[] = {
        {"short", "Capstake", {600.0f, 140.0f}, true},
        {"long, wrapped",
         "Pawfect pairs anxious dogs with retired Londoners for long afternoon walks. Investors "
         "love the dogs; the dogs love the biscuits. The founders love the valuation, which is "
         "frankly the part of the deck that needs the most walking.",
         {320.0f, 90.0f},
         true},
        {"long, one line",
         "Follow-on investment round for Series B and beyond",
         {260.0f, 60.0f},
         false},
        {"one huge word", "Supercalifragilisticexpialidociouslyfunded", {200.0f, 120.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the previous case's label would still be in the scene, and its red pixels
        // would be counted against the new box.
        Scene().Unload();
        Entity& root = ScreenCanvas();
        const Vec2 centre{960.0f, 540.0f};
        Entity& e = Scene().CreateEntity("Label", &root);
        e.localPosition = centre;
        e.size = c.size;
        auto& label = e.AddComponent<engine::Label>(c.text);
        label.colour = kRed;
        // At half scale the text may range from 30 window pixels down to 10. The huge word has a
        // box of 100 by 60 window pixels and no space to wrap at.
        label.fontSize = 60.0f;
        label.minFontSize = 20.0f;
        label.wrap = c.wrap;
        DrawFrame();
        const PixelBox box = FromReference(centre, c.size);
        EXPECT_GT(Count(IsRed, [&](int x, int y) { return box.Contains(x, y); }), 150);
        EXPECT_EQ(Count(IsRed, [&](int x, int y) { return !box.Contains(x, y); }), 0);
    }
}

TEST_F(RendererTest, InactivePanelAndEverythingUnderItAreNotDrawn) {
    Entity& root = ScreenCanvas();
    Panel(&root, "Shown", {500.0f, 540.0f}, {300.0f, 300.0f}, kGreen);
    engine::Image& hidden = Panel(&root, "Hidden", {1400.0f, 540.0f}, {300.0f, 300.0f}, kBlue);
    // The child's own active flag is never touched, so the absence of red shows that hiding is
    // inherited from the parent.
    Panel(&hidden.GetEntity(), "Child", {0.0f, 0.0f}, {100.0f, 100.0f}, kRed);
    hidden.GetEntity().SetActive(false);
    DrawFrame();
    const auto anywhere = [](int, int) { return true; };
    // The shown panel covers 150 by 150 = 22,500 window pixels, so the bound leaves ample room for
    // edges while still failing if the panel is missing.
    EXPECT_GT(Count(IsGreen, anywhere), 10000);
    EXPECT_EQ(Count(IsBlue, anywhere), 0);
    EXPECT_EQ(Count(IsRed, anywhere), 0);
}

// The window leaves the screen alone when the fingerprint says the frame is the one shown, so
// every visible change must change it and an unchanged frame must keep it.
TEST_F(RendererTest, FingerprintChangesWithWhatIsShownAndOnlyThen) {
    Entity& root = ScreenCanvas();
    engine::Image& panel = Panel(&root, "Panel", {500.0f, 540.0f}, {300.0f, 300.0f}, kGreen);
    Entity& text = Scene().CreateEntity("Text", &root);
    text.size = {600.0f, 100.0f};
    auto& label = text.AddComponent<engine::Label>();
    label.text = "Turn 1";
    app::Renderer& renderer = *canvas_.GetRenderer();
    // Draws before reading, because the fingerprint describes the frame last drawn. Two calls in a
    // row therefore compare two separate frames.
    const auto print = [&] {
        DrawFrame();
        return renderer.Fingerprint();
    };
    const std::uint64_t first = print();
    EXPECT_EQ(print(), first) << "nothing changed";

    // The changes add up, and each is compared with the state just before it. Hiding the panel
    // comes last, since a later move or recolour of it would not be visible. The first change is a
    // move of just half a window pixel.
    const std::vector<std::function<void()>> changes = {
        [&] { panel.GetEntity().localPosition.x += 1.0f; },
        [&] { panel.colour = kBlue; },
        [&] { label.text = "Turn 2"; },
        [&] { panel.GetEntity().SetActive(false); },
    };
    std::uint64_t last = first;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        const std::uint64_t now = print();
        EXPECT_NE(now, last);
        // A second frame without a change must settle on the same value; a fingerprint that moved
        // with time would fail here.
        EXPECT_EQ(print(), now);
        last = now;
    }
}

TEST_F(RendererTest, TiltedCardAndItsChildrenAreDrawnTurned) {
    // A world card (no canvas) turned 25 degrees, with a blue badge near its top edge.
    engine::Image& card = Panel(nullptr, "Card", {0.0f, 0.0f}, {2.0f, 3.0f}, kGreen);
    Entity& cardEntity = card.GetEntity();
    // A positive angle turns anticlockwise. The badge's centre (0, 1.1) moves to about (-0.46,
    // 1.0), which is pixel (457, 220).
    cardEntity.localRotation = 25.0f;
    Panel(&cardEntity, "Badge", {0.0f, 1.1f}, {0.5f, 0.5f}, kBlue);
    DrawFrame();

    auto at = [&](Vec2 world) {
        const auto [x, y] = FromWorld(world);
        return canvas_.PixelAt(x, y);
    };
    // The turned outline's corners are covered; the upright one's are not.
    const Vec2 corners[4] = {{0.9f, 1.4f}, {-0.9f, 1.4f}, {-0.9f, -1.4f}, {0.9f, -1.4f}};
    // The points lie just inside the upright card, whose half size is 1 by 1.5. Seen from the
    // turned card, (0.9, 1.4) has x = 0.9 cos 25 + 1.4 sin 25, about 1.41, so it is outside.
    for (const Vec2& c : corners) {
        EXPECT_FALSE(IsGreen(at(c)) || IsBlue(at(c))) << c.x << "," << c.y;
        // Drawn in by 5 per cent to keep the probe off the blended edge. Blue is accepted as well
        // as green because the badge lies on the card.
        const Vec2 turned = cardEntity.LocalToWorld(Vec2{c.x * 0.95f, c.y * 0.95f});
        EXPECT_TRUE(IsGreen(at(turned)) || IsBlue(at(turned))) << turned.x << "," << turned.y;
    }
    // The badge turned with the card: it sits up and to the left of the centre, not above it.
    const Vec2 badge = cardEntity.LocalToWorld({0.0f, 1.1f});
    EXPECT_TRUE(IsBlue(at(badge)));
    EXPECT_FALSE(IsBlue(at({0.0f, 1.1f})));
}

TEST_F(RendererTest, FillAmountHalfCoversHalfTheRect) {
    struct Case {
        engine::FillMethod method;
        // Takes y down, as pixels do, so the lower half that a vertical fill covers has a positive
        // y.
        std::function<bool(Vec2)> isFilledSide;  // in the rect's own -1..1 square
    };
    const Case cases[] = {
        {engine::FillMethod::Horizontal, [](Vec2 p) { return p.x < 0.0f; }},
        {engine::FillMethod::Vertical, [](Vec2 p) { return p.y > 0.0f; }},  // pixel y is down
        {engine::FillMethod::Radial, [](Vec2 p) { return p.x > 0.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        Scene().Unload();
        Entity& root = ScreenCanvas();
        const Vec2 centre{960.0f, 540.0f};
        const Vec2 size{600.0f, 400.0f};
        engine::Image& image = Panel(&root, "Gauge", centre, size, kRed);
        image.fillMethod = c.method;
        image.fillAmount = 0.5f;
        DrawFrame();
        const PixelBox box = FromReference(centre, size);
        const float area = static_cast<float>((box.x1 - box.x0) * (box.y1 - box.y0));
        const int filled = Count(IsRed, [&](int x, int y) { return box.Contains(x, y); });
        // The box is 300 by 200 window pixels, so the tolerance allows 2,400 of the 60,000. The
        // share alone would pass with the wrong half filled, which is why the side is checked
        // next.
        EXPECT_NEAR(filled / area, 0.5f, 0.04f);
        // True for pixels that must stay empty. It maps the pixel's centre to the -1..1 square, so
        // x = 555 becomes (555.5 - 480) / 150, about 0.5, and leaves out strips along the border
        // and the middle lines where edges may blend.
        auto side = [&](int x, int y) {
            const Vec2 p{(x + 0.5f - (box.x0 + box.x1) * 0.5f) / ((box.x1 - box.x0) * 0.5f),
                         (y + 0.5f - (box.y0 + box.y1) * 0.5f) / ((box.y1 - box.y0) * 0.5f)};
            return std::fabs(p.x) < 0.95f && std::fabs(p.y) < 0.95f && std::fabs(p.x) > 0.05f &&
                   std::fabs(p.y) > 0.05f && !c.isFilledSide(p);
        };
        EXPECT_EQ(Count(IsRed, [&](int x, int y) { return box.Contains(x, y) && side(x, y); }), 0);
    }
}

TEST_F(RendererTest, ScreenCanvasesDrawOverTheWorldBySortOrderNotByHierarchy) {
    const Vec2 place{960.0f, 540.0f};
    Panel(nullptr, "WorldCard", {0.0f, 0.0f}, {4.0f, 4.0f}, kGreen);
    // The upper canvas is created first on purpose: if creation order decided, the blue panel
    // would cover the red one.
    Entity& top = ScreenCanvas(5);
    Entity& bottom = ScreenCanvas(1);
    Panel(&top, "Top", place, {120.0f, 120.0f}, kRed);
    Panel(&bottom, "Bottom", place, {300.0f, 300.0f}, kBlue);
    DrawFrame();
    const PixelBox middle = FromReference(place, {100.0f, 100.0f});
    const PixelBox ring = FromReference(place, {260.0f, 260.0f});
    const auto inMiddle = [&](int x, int y) { return middle.Contains(x, y); };
    // The ring runs from 140 to 260 reference pixels across, clear of the red panel's edge at 120
    // and the blue one's at 300. It holds 130 * 130 - 70 * 70 = 12,000 window pixels, all inside
    // the green world card, so full blue shows the canvas lies over the world.
    const auto inRing = [&](int x, int y) {
        return ring.Contains(x, y) && !middle.Contains(x, y) &&
               !FromReference(place, {140.0f, 140.0f}).Contains(x, y);
    };
    EXPECT_EQ(Count(IsRed, inMiddle), (middle.x1 - middle.x0) * (middle.y1 - middle.y0));
    EXPECT_EQ(Count(IsBlue, inRing), Count([](app::Rgba) { return true; }, inRing));
}

TEST_F(RendererTest, FlippedCardShowsItsBackFaceOnly) {
    Entity& card = Scene().CreateEntity("EventCard");
    card.size = {2.0f, 3.0f};
    auto& animator = card.AddComponent<engine::Animator>();
    auto& flip = card.AddComponent<engine::AnimatorMotion>(engine::MotionKind::Flip);
    flip.flipOn = {"FlipRandomCard"};
    // The flip takes 12 frames at 60 a second. Three frames catch it before the halfway point, and
    // the 20 that follow take it past its end.
    flip.duration = 0.2f;
    Panel(&card, "Front", {}, {2.0f, 3.0f}, kRed);
    Panel(&card, "Back", {}, {2.0f, 3.0f}, kBlue);
    const auto anywhere = [](int, int) { return true; };
    DrawFrame();
    EXPECT_GT(Count(IsRed, anywhere), 1000);
    // Back is added after Front at the same place and size, so it would cover Front if both were
    // drawn; the back face must be hidden before the flip starts.
    EXPECT_EQ(Count(IsBlue, anywhere), 0);

    animator.SetTrigger("FlipRandomCard");
    DrawFrame();
    DrawFrame();
    DrawFrame();
    // Narrowing about its own centre: still one face, less wide than the card.
    const int narrowing = Count(IsRed, anywhere);
    EXPECT_GT(narrowing, 0);
    // The full card is 100 by 150 window pixels, and a tenth of that must already be gone.
    EXPECT_LT(narrowing, 100 * 150 * 0.9);
    for (int i = 0; i < 20; ++i) {
        DrawFrame();
    }
    EXPECT_EQ(Count(IsRed, anywhere), 0);
    EXPECT_GT(Count(IsBlue, anywhere), 1000);
}

TEST_F(RendererTest, FocusRingFollowsTheHighlightedEntity) {
    Entity& root = ScreenCanvas();
    engine::Image& button = Panel(&root, "Button", {960.0f, 540.0f}, {300.0f, 100.0f}, kGreen);
    const app::Rgba focus = app::Palette::focus;
    const auto isFocus = [&](app::Rgba p) {
        return std::abs(p.r - focus.r) < 12 && std::abs(p.g - focus.g) < 12 &&
               std::abs(p.b - focus.b) < 12;
    };
    const auto anywhere = [](int, int) { return true; };
    // The highlight is held by the renderer and not by the scene, so it has to be set back to null
    // before the second frame to make the ring go away.
    canvas_.GetRenderer()->SetFocusHighlight(&button.GetEntity());
    DrawFrame();
    EXPECT_GT(Count(isFocus, anywhere), 200);
    canvas_.GetRenderer()->SetFocusHighlight(nullptr);
    DrawFrame();
    EXPECT_EQ(Count(isFocus, anywhere), 0);
}

TEST_F(RendererTest, BrokenNumbersAreSkippedAndTheRestIsDrawn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Entity& root = ScreenCanvas();
    Panel(&root, "Fine", {300.0f, 540.0f}, {200.0f, 200.0f}, kGreen);
    // Red marks whatever carries a broken number and green the one sound panel, so a single frame
    // shows both that the bad items are skipped and that they do not stop the others.
    engine::Image& lost = Panel(&root, "Lost", {nan, 540.0f}, {200.0f, 200.0f}, kRed);
    lost.GetEntity().AddComponent<engine::Label>("Nowhere");
    Panel(&root, "Huge", {960.0f, 540.0f}, {inf, 100.0f}, kRed).GetEntity().localScale = {nan,
                                                                                          1.0f};
    Entity& shape = Scene().CreateEntity("Shape", &root);
    shape.localPosition = {960.0f, 540.0f};
    shape.size = {100.0f, 100.0f};
    shape.AddComponent<engine::VertexWidget>().build = [&](engine::VertexWidget& v) {
        // One bad coordinate is enough to drop the whole triangle, although its other two corners
        // are finite.
        v.AddTriangle({{0.0f, nan}, kRed}, {{50.0f, 0.0f}, kRed}, {{0.0f, 50.0f}, kRed});
    };
    Entity& charts = Scene().CreateEntity("Charts", &root);
    charts.localPosition = {1500.0f, 540.0f};
    charts.size = {300.0f, 200.0f};
    // Blue is not counted, because the finite values 1 and 2 might still be drawn. The charts just
    // have to get through the frame without upsetting the rest.
    charts.AddComponent<engine::LineChart>().series.push_back(
        {"v", {1.0f, nan, inf, -inf, 2.0f}, kBlue});
    charts.AddComponent<engine::PieChart>().slices = {{"a", inf, kBlue}, {"b", nan, kBlue}};
    DrawFrame();
    const auto anywhere = [](int, int) { return true; };
    EXPECT_GT(Count(IsGreen, anywhere), 9000);
    EXPECT_EQ(Count(IsRed, anywhere), 0);
}

// Stands outside the fixture because it needs a font library that failed to load in place of the
// shared one.
TEST(FontLibraryTest, MissingFontIsAClearErrorAndLabelsAreSkipped) {
    app::FontLibrary fonts("/nonexistent/font.ttf", "");
    EXPECT_FALSE(fonts.IsReady());
    EXPECT_NE(fonts.Error().find("No TrueType font was found: install fonts-dejavu-core"),
              std::string::npos);
    EXPECT_EQ(fonts.Get(32, false), nullptr);

    app::ArtLibrary art;
    engine::Runtime runtime(std::make_unique<engine::SeededRandom>(1), "");
    Entity& root = runtime.CurrentScene().CreateEntity("Canvas");
    root.AddComponent<engine::Canvas>();
    // Drawing this label goes through the path where no font can be had; the canvas must stay
    // ready after it.
    root.AddComponent<engine::Label>("Still runs");
    app::OffscreenCanvas canvas(art, fonts, 320, 180);
    runtime.Frame(1.0f / 60.0f);
    canvas.Draw(runtime.CurrentScene());
    EXPECT_TRUE(canvas.IsReady());
}

TEST_F(RendererTest, ScreenshotIsWrittenAsPngAndABadPathIsReported) {
    testing_support::TempFolder folder;
    DrawFrame();
    std::string error;
    const std::string path = folder.Str() + "/shot.png";
    ASSERT_TRUE(canvas_.SavePng(path, error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    // Saving does not create missing folders. The message must name the path, so that the user can
    // see which one failed.
    EXPECT_FALSE(canvas_.SavePng(folder.Str() + "/missing/folder/shot.png", error));
    EXPECT_NE(error.find("missing/folder/shot.png"), std::string::npos);
}

TEST_F(RendererTest, LargerTextGrowsWhereThereIsRoomAndNeverCutsShorterThanNormal) {
    struct Case {
        const char* name;
        std::string text;
        Vec2 size;
        // Red pixels stand in for text size. A cut text loses letters and so falls below 0.97,
        // while the small slack allows for slightly different placing of the same text.
        float minGrowth;  // red pixels with the larger text over those with the normal
    };
    const Case cases[] = {
        {"roomy box", "Pitch", {700.0f, 200.0f}, 1.4f},
        // Fits only at the smallest size: the larger text may not grow, but must not be cut.
        {"tight box",
         "A pension fund run entirely on coin tosses. Past performance is exactly half a guide "
         "to the future.",
         {300.0f, 110.0f},
         0.97f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene().Unload();
        Entity& root = ScreenCanvas();
        const Vec2 centre{960.0f, 540.0f};
        Entity& e = Scene().CreateEntity("Label", &root);
        e.localPosition = centre;
        e.size = c.size;
        auto& label = e.AddComponent<engine::Label>(c.text);
        label.colour = kRed;
        label.fontSize = 48.0f;
        label.minFontSize = 20.0f;
        const PixelBox box = FromReference(centre, c.size);
        const auto inside = [&](int x, int y) { return box.Contains(x, y); };
        const auto outside = [&](int x, int y) { return !box.Contains(x, y); };

        // Set for each case, because the preference belongs to the runtime and outlives the
        // unloaded scene: the second case would otherwise begin with larger text.
        engine::DisplayPreferences::SetLargerText(runtime_.Preferences(), false);
        DrawFrame();
        const int normal = Count(IsRed, inside);
        engine::DisplayPreferences::SetLargerText(runtime_.Preferences(), true);
        DrawFrame();
        // Read after the frame, since that is when the renderer has drawn with the new preference.
        EXPECT_FLOAT_EQ(canvas_.GetRenderer()->TextScale(),
                        engine::DisplayPreferences::kLargerTextScale);
        const int larger = Count(IsRed, inside);
        // Guards the comparison below, which would also hold if neither frame drew any text.
        EXPECT_GT(normal, 150);
        EXPECT_GE(static_cast<float>(larger), c.minGrowth * static_cast<float>(normal))
            << normal << " -> " << larger;
        EXPECT_EQ(Count(IsRed, outside), 0);
    }
}

}  // namespace
