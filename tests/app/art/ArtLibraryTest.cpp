/*
 * Checks the drawn picture set as a whole: that each documented name leads to a visible picture,
 * that sizes and shapes are right, and that drawing is repeatable. The suite builds one library
 * and each test reads from it, so a test must not alter it. Pictures are compared by the hash of
 * their bitmap, and names are built through the library's own helpers, which return an empty
 * string for numbers out of range.
 */
#include "app/art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/art/PortraitArtist.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentLoader.h"

namespace {

using app::ArtLibrary;
using app::Bitmap;

// Drawing the library takes a noticeable fraction of a second, so the suite shares one.
class ArtLibraryTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, and its partner once after the last, so the
    // pointer is null outside that span.
    static void SetUpTestSuite() { library = std::make_unique<ArtLibrary>(); }
    static void TearDownTestSuite() { library.reset(); }

    static std::unique_ptr<ArtLibrary> library;
};

std::unique_ptr<ArtLibrary> ArtLibraryTest::library;

// Combines a fixed list with names made by the library's helpers. The loops over card backs and
// portraits take their limits from the library, so added ones are covered without a change here.
std::vector<std::string> DocumentedNames() {
    std::vector<std::string> names = {
        "card/face/pitch",    "card/face/rejected", "card/face/event",    "card/face/global",
        "card/face/story",    "card/face/gauntlet", "icon/boost/pivot",   "icon/boost/exit",
        "icon/boost/value",   "icon/boost/team",    "icon/boost/market",  "icon/zone/invest",
        "icon/zone/reject",   "icon/zone/neutral",  "icon/coin",          "icon/coins",
        "icon/arrow_up",      "icon/arrow_down",    "icon/tab/dashboard", "icon/tab/table",
        "icon/tab/portfolio", "icon/settings",      "icon/close",         "icon/bin",
        "picture/boom",       "picture/crash",      "picture/lawsuit",    "picture/party",
        "picture/landlord",   "picture/regulator",  "picture/press",      "picture/rocket",
        "newspaper/page",     "ui/panel",           "ui/button",          "ui/button_pressed",
        "ui/slider_track",    "ui/slider_handle",   "ui/input",           "ui/shadow",
        "game/ball",          "game/hoop",          "game/backboard",     "game/court",
        "game/golfball",      "game/flag",          "game/particle",      "table/wood"};
    for (int i = 0; i < ArtLibrary::CardBackCount(); ++i) {
        names.push_back(ArtLibrary::CardBackName(i));
    }
    for (int i = 0; i < 4; ++i) {
        names.push_back(ArtLibrary::SpecialismIconName(i));
        names.push_back(ArtLibrary::GrowthName(i));
    }
    // Kinds count from 1, as 0 has no icon and gives an empty name.
    for (int kind = 1; kind <= 3; ++kind) {
        names.push_back(ArtLibrary::IpIconName(kind));
    }
    // The upper limit is included, so this makes eleven names, 0 to 10.
    for (int trait = 0; trait <= 10; ++trait) {
        names.push_back(ArtLibrary::TraitIconName(trait));
    }
    for (int boost = 0; boost < 5; ++boost) {
        names.push_back(ArtLibrary::BoostIconName(boost));
    }
    // The group number packs three yes-or-no choices into 0 to 7. Group 5, for example, gives 1, 0
    // and 1, which is female, young, nonwhite.
    for (int group = 0; group < 8; ++group) {
        for (int k = 0; k < ArtLibrary::PortraitsPerGroup(); ++k) {
            names.push_back(ArtLibrary::PortraitName(group / 4, (group / 2) % 2, group % 2, k));
        }
    }
    return names;
}

TEST_F(ArtLibraryTest, EveryDocumentedPictureExistsAndShowsSomething) {
    // These minimums also keep the literal names in the other tests valid, such as "card/back/3"
    // and a portrait numbered 2.
    EXPECT_GE(ArtLibrary::PortraitsPerGroup(), 6);
    EXPECT_GE(ArtLibrary::CardBackCount(), 5);
    for (const std::string& name : DocumentedNames()) {
        // An empty name means a loop in DocumentedNames went past a helper's range.
        ASSERT_FALSE(name.empty());
        const Bitmap* bitmap = library->Find(name);
        ASSERT_NE(bitmap, nullptr) << name;
        EXPECT_FALSE(bitmap->IsEmpty()) << name;
        EXPECT_FALSE(bitmap->IsBlank()) << name;
    }
    // The library may hold more than the documented names; the story characters' portraits, for
    // instance, are not in the list.
    EXPECT_GE(library->Names().size(), DocumentedNames().size());
}

TEST_F(ArtLibraryTest, PicturesHaveTheirDocumentedSizesAndShapes) {
    struct Expected {
        const char* name;
        int width;
        int height;
    };
    const Expected sizes[] = {{"card/face/story", 360, 520},
                              {"card/back/3", 360, 520},
                              {"portrait/female/old/nonwhite/2", 160, 160},
                              {"icon/trait/1", 96, 96},
                              {"newspaper/page", 720, 960}};
    for (const Expected& expected : sizes) {
        const Bitmap* bitmap = library->Find(expected.name);
        ASSERT_NE(bitmap, nullptr) << expected.name;
        EXPECT_EQ(bitmap->Width(), expected.width) << expected.name;
        EXPECT_EQ(bitmap->Height(), expected.height) << expected.name;
    }
    // Rounded cards and round portraits: clear in the corner, solid in the middle.
    for (const char* name : {"card/face/pitch", "card/back/0", "portrait/male/young/white/0"}) {
        const Bitmap& bitmap = *library->Find(name);
        EXPECT_EQ(bitmap.At(0, 0).a, 0) << name;
        EXPECT_EQ(bitmap.At(bitmap.Width() - 1, bitmap.Height() - 1).a, 0) << name;
        EXPECT_EQ(bitmap.At(bitmap.Width() / 2, bitmap.Height() / 2).a, 255) << name;
    }
}

TEST_F(ArtLibraryTest, TwoBuildsGiveTheSamePixels) {
    const ArtLibrary second;
    // The loop looks up the shared library's names in the second one and uses the results
    // unchecked, so the lists have to match first.
    ASSERT_EQ(second.Names(), library->Names());
    for (const std::string& name : library->Names()) {
        EXPECT_EQ(second.Find(name)->Hash(), library->Find(name)->Hash()) << name;
    }
}

TEST_F(ArtLibraryTest, NoTwoPortraitsAreAlike) {
    std::set<std::uint64_t> seen;
    int count = 0;
    for (const std::string& name : library->Names()) {
        if (name.rfind("portrait/", 0) == 0) {
            ++count;
            // Inserting reports false when the hash is already present, so the name printed is the
            // later of the two lookalikes.
            EXPECT_TRUE(seen.insert(library->Find(name)->Hash()).second) << name;
        }
    }
    // There are 8 groups, so at 6 portraits each this expects 48. Without the count, the test
    // would pass even if no name had the prefix.
    EXPECT_EQ(count, 8 * ArtLibrary::PortraitsPerGroup());
}

TEST_F(ArtLibraryTest, EveryStoryCharacterHasAPortraitOfTheirOwn) {
    game::ContentReport report;
    const game::ContentLibrary content =
        game::ContentLoader::LoadFolder(CAPSTAKE_CONTENT_DIR, report);
    // With no characters loaded, the loop below would check nothing and still pass.
    ASSERT_FALSE(content.Characters().empty());
    // Founders' portraits begin with "portrait/" and characters' with "character/", so this set
    // holds none of the pictures it is later compared with.
    std::set<std::uint64_t> founders;
    for (const std::string& name : library->Names()) {
        if (name.rfind("portrait/", 0) == 0) {
            founders.insert(library->Find(name)->Hash());
        }
    }
    std::set<std::uint64_t> characters;
    for (const game::StoryCharacter* teller : content.Characters()) {
        const std::string name = "character/" + teller->Id();
        EXPECT_EQ(app::PortraitArtist::CharacterName(teller->Id()), name);
        const Bitmap* portrait = library->Find(name);
        ASSERT_NE(portrait, nullptr) << name;
        EXPECT_EQ(portrait->Width(), 160) << name;
        EXPECT_EQ(portrait->Height(), 160) << name;
        // Drawn afresh, not a founder's face under another name, and no two alike.
        EXPECT_EQ(founders.count(portrait->Hash()), 0u) << name;
        EXPECT_TRUE(characters.insert(portrait->Hash()).second) << name;
        // Drawing again outside the library has to give the same pixels, so the result may not
        // depend on what was drawn before it.
        EXPECT_EQ(app::PortraitArtist::DrawCharacter(teller->Id()).bitmap.Hash(), portrait->Hash())
            << name << " is drawn the same every time";
    }
    EXPECT_EQ(app::PortraitArtist::CharacterName("nobody"), "");
    EXPECT_EQ(library->Find("character/nobody"), nullptr);
}

TEST_F(ArtLibraryTest, NineSlicedPiecesFitTheirPictures) {
    const auto slices = library->NineSlices();
    ASSERT_GE(slices.size(), 6u);
    for (const auto& [name, slice] : slices) {
        const Bitmap* bitmap = library->Find(name);
        ASSERT_NE(bitmap, nullptr) << name;
        // Strictly less, so at least one column, and below it one row, remains between the borders
        // to be stretched.
        EXPECT_LT(slice.left + slice.right, bitmap->Width()) << name;
        EXPECT_LT(slice.top + slice.bottom, bitmap->Height()) << name;
        // Asserted first because the next line dereferences the result.
        ASSERT_NE(library->FindNineSlice(name), nullptr);
        EXPECT_EQ(*library->FindNineSlice(name), slice);
    }
    EXPECT_NE(library->FindNineSlice("ui/panel"), nullptr);
    // The slider handle is a real picture that is not sliced, and the name after it does not
    // exist. Both give null.
    EXPECT_EQ(library->FindNineSlice("ui/slider_handle"), nullptr);
    EXPECT_EQ(library->FindNineSlice("no/such/picture"), nullptr);
}

TEST_F(ArtLibraryTest, NamesFromGameNumbersGuardTheirRanges) {
    EXPECT_EQ(library->Find("no/such/picture"), nullptr);
    EXPECT_EQ(library->Find(""), nullptr);
    EXPECT_EQ(ArtLibrary::PortraitName(1, 0, 1, 3), "portrait/female/young/nonwhite/3");
    // Too high a portrait index wraps round instead of failing: with 6 per group, 7 becomes 1. A
    // negative index is refused, as the list below shows.
    EXPECT_EQ(ArtLibrary::PortraitName(0, 1, 0, ArtLibrary::PortraitsPerGroup() + 1),
              "portrait/male/old/white/1");
    // Each portrait call has one bad argument and the rest valid, so a missing guard cannot hide
    // behind another.
    const std::string outOfRange[] = {ArtLibrary::PortraitName(2, 0, 0, 0),
                                      ArtLibrary::PortraitName(0, -1, 0, 0),
                                      ArtLibrary::PortraitName(0, 0, 2, 0),
                                      ArtLibrary::PortraitName(0, 0, 0, -1),
                                      ArtLibrary::SpecialismIconName(4),
                                      ArtLibrary::IpIconName(0),
                                      ArtLibrary::IpIconName(4),
                                      ArtLibrary::TraitIconName(11),
                                      ArtLibrary::TraitIconName(-1),
                                      ArtLibrary::BoostIconName(5),
                                      ArtLibrary::GrowthName(4),
                                      ArtLibrary::CardBackName(ArtLibrary::CardBackCount())};
    for (const std::string& name : outOfRange) {
        EXPECT_EQ(name, "");
    }
}

}  // namespace
