#include "app/art/Rgba.h"

#include <gtest/gtest.h>

namespace {

using app::Rgba;

// The art's palette takes the colours it shares with the scenes from their style, so a byte
// lost on the way would tint every card a shade away from the panels beside it.
TEST(RgbaFromColour, GivesBackTheBytesEveryEngineColourWasMadeFrom) {
    for (int v = 0; v < 256; ++v) {
        const Rgba c = Rgba::From(engine::Colour::Rgb(v, 255 - v, v / 2, v / 255.0f));
        EXPECT_EQ(c.r, v);
        EXPECT_EQ(c.g, 255 - v);
        EXPECT_EQ(c.b, v / 2);
        EXPECT_EQ(c.a, v);
    }
}

TEST(RgbaFromColour, ClampsChannelsOutsideTheRange) {
    const Rgba c = Rgba::From(engine::Colour{-0.5f, 1.5f, 0.5f, 2.0f});
    EXPECT_EQ(c, (Rgba{0, 255, 128, 255}));
}

}  // namespace
