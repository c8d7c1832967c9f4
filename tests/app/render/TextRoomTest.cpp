#include <gtest/gtest.h>

#include <memory>

#include "app/render/TextRoom.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/random/SeededRandom.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace {

using engine::Entity;
using engine::Rect;
using engine::TextAlign;
using engine::TextVAlign;
using engine::Vec2;

// A 1000 x 400 panel holding a 200 x 100 label at its centre, with a neighbour 100 to its right.
class TextRoomTest : public ::testing::Test {
protected:
    TextRoomTest() : runtime_(std::make_unique<engine::SeededRandom>(1), "") {
        panel_ = &runtime_.CurrentScene().CreateEntity("Panel");
        panel_->size = {1000.0f, 400.0f};
        panel_->AddComponent<engine::Image>();
        label_ = &Add("Label", {0.0f, 0.0f}, {200.0f, 100.0f});
        label_->AddComponent<engine::Label>("Text");
    }

    Entity& Add(const char* name, Vec2 at, Vec2 size) {
        Entity& e = runtime_.CurrentScene().CreateEntity(name, panel_);
        e.localPosition = at;
        e.size = size;
        return e;
    }

    Rect Grow(float scale, TextAlign align = TextAlign::Centre) {
        return app::TextRoom::Grow(*label_, {label_->size * -0.5f, label_->size}, scale, align,
                                   TextVAlign::Middle, 10.0f);
    }

    engine::Runtime runtime_;
    Entity* panel_ = nullptr;
    Entity* label_ = nullptr;
};

TEST_F(TextRoomTest, GrowsIntoFreeRoomButNotOverNeighboursOrPastThePanel) {
    const Rect normal = Grow(1.0f);
    EXPECT_FLOAT_EQ(normal.size.x, 200.0f);

    const Rect free = Grow(1.5f);
    EXPECT_FLOAT_EQ(free.size.x, 300.0f);
    EXPECT_FLOAT_EQ(free.size.y, 150.0f);

    // A picture 100 to the right (its left edge at 200): the label stops at it.
    Entity& picture = Add("Picture", {250.0f, 0.0f}, {100.0f, 100.0f});
    picture.AddComponent<engine::Image>();
    const Rect beside = Grow(2.0f, TextAlign::Left);
    EXPECT_FLOAT_EQ(beside.min.x, -100.0f);
    EXPECT_FLOAT_EQ(beside.min.x + beside.size.x, 200.0f);

    // A label there instead may grow too: each takes half the gap.
    picture.SetActive(false);
    Entity& other = Add("Other", {250.0f, 0.0f}, {100.0f, 100.0f});
    other.AddComponent<engine::Label>("More");
    const Rect shared = Grow(2.0f, TextAlign::Left);
    EXPECT_FLOAT_EQ(shared.min.x + shared.size.x, 150.0f);

    // Taller than the panel allows: it stops the margin short of the edge.
    label_->size = {200.0f, 300.0f};
    const Rect tall = Grow(2.0f);
    EXPECT_FLOAT_EQ(tall.min.y, -190.0f);
    EXPECT_FLOAT_EQ(tall.size.y, 380.0f);
}

TEST_F(TextRoomTest, ABadgeLaidOverTheLabelStopsItGrowingThatWay) {
    Entity& badge = Add("Badge", {110.0f, 0.0f}, {40.0f, 40.0f});
    badge.AddComponent<engine::Image>();
    const Rect room = Grow(1.5f);
    EXPECT_FLOAT_EQ(room.min.x + room.size.x, 100.0f);
    EXPECT_FLOAT_EQ(room.min.x, -150.0f);
}

}  // namespace
