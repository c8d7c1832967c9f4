/*
 * Tests drawing by measuring pixels instead of comparing stored images. Single pixels show what is
 * solid, clear or blended, while summed alpha gives the area covered, with soft edges counting by
 * their fraction. Most tests draw on a small clear bitmap, where that sum can be worked out by
 * hand.
 */
#include "app/art/Painter.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/art/Noise.h"
#include "app/art/StrokeFont.h"

namespace {

using app::Bitmap;
using app::Paint;
using app::Painter;
using app::Path;
using app::Point;
using app::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Adds up coverage in whole pixels, so a pixel with alpha 128 counts as about half. The result is
// an area only for opaque paint on a clear bitmap.
double AlphaSum(const Bitmap& bitmap) {
    double sum = 0.0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            sum += bitmap.At(x, y).a;
        }
    }
    return sum / 255.0;
}

TEST(PainterTest, CircleFillsItsCentreLeavesTheCornersAndSoftensItsEdge) {
    Bitmap bitmap(64, 64);
    Painter painter(bitmap);
    painter.FillCircle(32, 32, 20, kRed);
    EXPECT_EQ(bitmap.At(32, 32), kRed);
    EXPECT_EQ(bitmap.At(0, 0).a, 0);
    EXPECT_EQ(bitmap.At(63, 63).a, 0);
    // A pixel the edge runs through is partly covered, neither empty nor solid.
    const int edge = bitmap.At(46, 45).a;
    // The middle of this pixel, (46.5, 45.5), lies about 19.8 from the circle's centre, just
    // inside the radius of 20.
    EXPECT_GT(edge, 40);
    EXPECT_LT(edge, 215);
    EXPECT_NEAR(AlphaSum(bitmap), 3.14159 * 20 * 20, 3.0);
}

TEST(PainterTest, PolygonsCoverTheirExactAreaEvenWhenPartlyOffTheBitmap) {
    struct Case {
        std::vector<Point> points;
        double visibleArea;
    };
    // Only the part on the 40 by 40 bitmap counts. The third shape runs from x = -20 to 10 and is
    // 10 high, so 10 by 10 = 100 remains.
    const Case cases[] = {
        {{{10.25f, 10.5f}, {30.75f, 10.5f}, {30.75f, 20.0f}, {10.25f, 20.0f}}, 20.5 * 9.5},
        {{{5, 5}, {35, 5}, {5, 35}}, 450.0},
        {{{-20, 4}, {10, 4}, {10, 14}, {-20, 14}}, 100.0},
        {{{30, -10}, {50, -10}, {50, 60}, {30, 60}}, 10 * 40.0},
    };
    for (const Case& c : cases) {
        Bitmap bitmap(40, 40);
        Painter painter(bitmap);
        painter.FillPolygon(c.points, kRed);
        EXPECT_NEAR(AlphaSum(bitmap), c.visibleArea, 1.0);
    }
    Bitmap bitmap(40, 40);
    Painter painter(bitmap);
    painter.FillPolygon({{-20, 4}, {10, 4}, {10, 14}, {-20, 14}}, kRed);
    EXPECT_EQ(bitmap.At(0, 8).a, 255);
    EXPECT_EQ(bitmap.At(9, 8).a, 255);
    // Pixel 9 spans x from 9 to 10 and is full, so pixel 10 must get nothing from an edge at
    // exactly 10.
    EXPECT_EQ(bitmap.At(10, 8).a, 0);
}

TEST(PainterTest, ContoursWoundTheOtherWayCutHoles) {
    Bitmap bitmap(40, 40);
    Painter painter(bitmap);
    Path ring;
    // The last argument reverses the circle's direction, which is what makes it a hole.
    ring.AddRoundedRect(2, 2, 36, 36, 6).AddCircle(20, 20, 8, true);
    painter.FillPath(ring, kRed);
    EXPECT_EQ(bitmap.At(20, 20).a, 0);
    EXPECT_EQ(bitmap.At(6, 20).a, 255);
}

TEST(PainterTest, BlendingKeepsStraightAlpha) {
    Bitmap clear(4, 4);
    Painter onClear(clear);
    onClear.FillRect(0, 0, 4, 4, kRed.WithAlpha(0.5f));
    // The colour stays at 255 and only alpha is halved. Premultiplied storage would give a red of
    // about 128.
    EXPECT_EQ(clear.At(1, 1), (Rgba{255, 0, 0, 128}));

    Bitmap white(4, 4, kWhite);
    Painter onWhite(white);
    onWhite.FillRect(0, 0, 4, 4, kRed.WithAlpha(0.5f));
    const Rgba pink = white.At(1, 1);
    EXPECT_EQ(pink.r, 255);
    EXPECT_NEAR(pink.g, 127, 1);
    EXPECT_EQ(pink.a, 255);
}

TEST(PainterTest, ClipAndCutOutsLimitWhatIsDrawn) {
    Bitmap bitmap(40, 40);
    Painter painter(bitmap);
    painter.SetClip(10, 10, 10, 10);
    painter.FillRect(0, 0, 40, 40, kRed);
    EXPECT_EQ(bitmap.At(15, 15).a, 255);
    EXPECT_EQ(bitmap.At(5, 15).a, 0);
    EXPECT_EQ(bitmap.At(25, 15).a, 0);
    painter.ResetClip();
    // A clip larger than the bitmap must not lead to drawing outside it.
    painter.SetClip(-50, -50, 1000, 1000);
    painter.FillRect(0, 0, 40, 40, kRed);
    // This works on pixels already drawn, so it has to follow the fill.
    painter.KeepInsideCircle(20, 20, 12);
    EXPECT_EQ(bitmap.At(20, 20).a, 255);
    EXPECT_EQ(bitmap.At(1, 1).a, 0);
}

TEST(PainterTest, GradientsRunFromOneColourToTheOther) {
    Bitmap bitmap(100, 4);
    Painter painter(bitmap);
    painter.FillRect(0, 0, 100, 4,
                     Paint::Linear(Point{0, 0}, Rgba{0, 0, 0, 255}, Point{100, 0}, kWhite));
    EXPECT_LE(bitmap.At(0, 1).r, 2);
    EXPECT_GE(bitmap.At(99, 1).r, 253);
    // The middle of pixel 50 is at 50.5 of 100, which gives about 129.
    EXPECT_NEAR(bitmap.At(50, 1).r, 128, 3);
    for (int x = 4; x < 100; x += 4) {
        EXPECT_GE(bitmap.At(x, 1).r, bitmap.At(x - 4, 1).r);
    }
}

TEST(PainterTest, ShadowsFadeOutwardsAndStrokesStayOnTheirLine) {
    Bitmap bitmap(80, 80);
    Painter painter(bitmap);
    painter.ShadowRoundedRect(20, 20, 40, 40, 8, 10, Rgba{0, 0, 0, 200});
    EXPECT_GT(bitmap.At(40, 40).a, bitmap.At(40, 22).a);
    EXPECT_GT(bitmap.At(40, 22).a, bitmap.At(40, 14).a);
    // This point is 18 above the shape, beyond the reach of the blur.
    EXPECT_EQ(bitmap.At(40, 2).a, 0);

    Bitmap line(40, 40);
    Painter linePainter(line);
    linePainter.Line(Point{5, 20}, Point{35, 20}, 4, kRed);
    EXPECT_EQ(line.At(20, 19).a, 255);
    EXPECT_EQ(line.At(20, 24).a, 0);
    EXPECT_EQ(line.At(20, 10).a, 0);
    // The line has round ends: 30 by 4 is 120, and two half circles of radius 2 add about 12.6.
    EXPECT_NEAR(AlphaSum(line), 30 * 4 + 3.14159 * 4, 2.0);
}

TEST(PainterTest, BadSizesAndPlacesAreHarmless) {
    Bitmap empty(-5, 10);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.IsBlank());
    Painter painter(empty);
    painter.FillCircle(5, 5, 10, kRed);
    painter.FillPath(Path(), kRed);
    EXPECT_EQ(empty.At(0, 0).a, 0);

    Bitmap bitmap(8, 8);
    // Writes outside the bitmap are ignored, and reads outside it give a clear pixel.
    bitmap.Set(-1, 3, kRed);
    bitmap.Set(8, 3, kRed);
    EXPECT_TRUE(bitmap.IsBlank());
    EXPECT_EQ(bitmap.At(100, 100).a, 0);
    Painter small(bitmap);
    small.FillRect(1e9f, 1e9f, 10, 10, kRed);
    small.FillCircle(4, 4, -3, kRed);
    app::StrokeFont::Draw(small, "\x01?~", 0, 0, 6, 1, kRed);
    EXPECT_TRUE(bitmap.IsBlank());
    EXPECT_EQ(app::StrokeFont::Width("", 10), 0.0f);
}

TEST(PainterTest, FastNoiseMatchesPointNoiseAndTiles) {
    std::vector<float> values;
    app::Noise::FillFractal(values, 3, 5, 20, 10, 4.0f, 3, 9u);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const float expected =
                app::Noise::Fractal((x + 3 + 0.5f) / 4.0f, (y + 5 + 0.5f) / 4.0f, 3, 9u);
            // Values are stored row by row, and each must match the noise taken at the middle of
            // its pixel.
            EXPECT_NEAR(values[y * 20 + x], expected, 1e-5f);
        }
    }
    // The last argument is the repeat length: 1.3 + 8 = 9.3 and 2.7 + 8 = 10.7 must give the same
    // value.
    EXPECT_FLOAT_EQ(app::Noise::Fractal(1.3f, 2.7f, 2, 4u, 8),
                    app::Noise::Fractal(9.3f, 10.7f, 2, 4u, 8));
}

}  // namespace
