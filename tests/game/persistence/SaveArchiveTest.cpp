/*
 * Checks an archive that runs a single list of fields in three modes: writing to the save store,
 * reading back from it, and showing the values through a field writer. One small component's
 * Persist method serves all three, so a test picks the direction only by the archive it builds.
 * Entities in a list travel by template: they are made again on loading, under the entity of the
 * component that loads them, which is why the fixture registers a template before any test body
 * runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/fields/JsonFields.h"
#include "engine/stores/SaveStore.h"
#include "game/persistence/SaveArchive.h"
#include "support/TestWorld.h"

namespace {

using game::SaveArchive;
using game::SaveKey;

// The stored names differ from the labels passed in Persist ("TestCount" against "count"), so a
// test can tell which of the two a mode used.
constexpr SaveKey<int> kCount{"TestCount", "Ledger"};
constexpr SaveKey<float> kCash{"TestCash", "Ledger"};
constexpr SaveKey<bool> kOpen{"TestOpen", "Ledger"};
constexpr SaveKey<std::vector<float>> kHistory{"TestHistory", "Ledger"};
constexpr SaveKey<int> kWins{"TestWins", "someone else"};
constexpr SaveKey<engine::EntityList> kHeld{"TestHeld", "Ledger"};

// The part of a listed entity that has to survive the round trip; share reaches the saved and the
// shown form through VisitFields.
class Stake : public engine::Component {
public:
    int share = 0;
    void VisitFields(engine::FieldVisitor& v) override { v.Field("share", share); }
};

// A manager with a share of the save of every kind the archive walks.
class Ledger : public engine::Component {
public:
    // These values are not zero, false or empty, so a load that wrongly cleared a field would show
    // in the test with absent keys.
    int count = 3;
    float cash = 1.5f;
    bool open = true;
    std::vector<float> history{1.0f, 2.0f};
    int wins = 0;
    engine::EntityList held;

    // Fields are passed by reference because the same call reads them when saving and assigns them
    // when loading. A field left out here is missing from all three modes at once.
    void Persist(SaveArchive& a) {
        a.Field(kCount, "count", count);
        a.Field(kCash, "cash", cash);
        a.Field(kOpen, "open", open);
        a.Field(kHistory, "history", history);
        a.ReadOnly(kWins, "wins", wins);
        // The last argument is the parent for entities made on loading, so a copy's stakes hang
        // under the copy and not under the ledger that saved them.
        a.Entities(kHeld, "held", held, GetEntity());
    }
};

class SaveArchiveTest : public ::testing::Test {
protected:
    SaveArchiveTest() {
        // The name has to match the one AddStake instantiates, since entities are made again by
        // template name.
        scene().RegisterTemplate(
            "Stake", [](engine::Scene & s, engine::Entity * parent) -> auto& {
                engine::Entity& e = s.CreateEntity("stake", parent);
                e.AddComponent<Stake>();
                return e;
            });
        ledger = &scene().CreateEntity("Ledger").AddComponent<Ledger>();
    }

    engine::Scene& scene() { return world.Scene(); }
    engine::SaveStore& saves() { return scene().Saves(); }
    // Goes through Instantiate and not CreateEntity, because only an entity made from a template
    // can be written in a form that loads again. The list keeps a handle, not the entity itself.
    engine::Entity& AddStake(Ledger& owner, int share) {
        engine::Entity& e = scene().Instantiate("Stake", &owner.GetEntity());
        e.GetComponent<Stake>()->share = share;
        owner.held.push_back(e.GetHandle());
        return e;
    }

    testing_support::TestWorld world;
    Ledger* ledger = nullptr;
};

TEST_F(SaveArchiveTest, WritesUnderTheKeysAndReadsBackIntoTheFields) {
    // Each value differs from its default (count goes from 3 to 7), so a copy that was never
    // loaded could not pass the checks below.
    ledger->count = 7;
    ledger->cash = 250.0f;
    ledger->open = false;
    ledger->history = {4.0f};
    ledger->wins = 9;
    AddStake(*ledger, 20);
    SaveArchive saving = SaveArchive::Saving(saves());
    ledger->Persist(saving);

    EXPECT_EQ(saves().LoadInt("TestCount", 0), 7);
    EXPECT_FLOAT_EQ(saves().LoadFloat("TestCash", 0.0f), 250.0f);
    // The fallback is the opposite of the expected value, so a missing key would fail here.
    EXPECT_FALSE(saves().LoadFlag("TestOpen", true));
    EXPECT_EQ(saves().LoadFloats("TestHistory", {}), std::vector<float>{4.0f});
    // Another class's key is read, never written.
    EXPECT_FALSE(saves().HasKey("TestWins"));

    // Stands in for the class that owns the key. The copy must end with this 2, not the 9 held by
    // the ledger that saved.
    saves().SaveInt("TestWins", 2);
    Ledger& copy = scene().CreateEntity("Copy").AddComponent<Ledger>();
    SaveArchive loading = SaveArchive::Loading(scene());
    copy.Persist(loading);
    EXPECT_EQ(copy.count, 7);
    EXPECT_FLOAT_EQ(copy.cash, 250.0f);
    EXPECT_FALSE(copy.open);
    EXPECT_EQ(copy.history, std::vector<float>{4.0f});
    EXPECT_EQ(copy.wins, 2);
    ASSERT_EQ(copy.held.size(), 1u);
    EXPECT_EQ(copy.held[0]->GetComponent<Stake>()->share, 20);
    EXPECT_EQ(copy.held[0]->Parent(), &copy.GetEntity());
}

TEST_F(SaveArchiveTest, AbsentKeysLeaveTheFieldsTheirOwnValues) {
    // Nothing is saved in this test, so the loading archive finds none of the keys.
    engine::Entity& kept = AddStake(*ledger, 5);
    SaveArchive loading = SaveArchive::Loading(scene());
    ledger->Persist(loading);
    EXPECT_EQ(ledger->count, 3);
    EXPECT_FLOAT_EQ(ledger->cash, 1.5f);
    EXPECT_TRUE(ledger->open);
    EXPECT_EQ(ledger->history, (std::vector<float>{1.0f, 2.0f}));
    ASSERT_EQ(ledger->held.size(), 1u);
    // Comparing addresses shows that the original entity is still held and was not replaced by a
    // new one with the same share.
    EXPECT_EQ(ledger->held[0].Get(), &kept);
}

// Entries that cannot come back leave empty places: one made with the scene is written as one,
// and one whose template the game no longer has is read back as one, in its place.
TEST_F(SaveArchiveTest, EntriesThatCannotComeBackLeaveEmptyPlaces) {
    AddStake(*ledger, 1);
    // Made without a template, so there is nothing to build it from later; its place in the list
    // is saved as empty and raises no message.
    engine::Entity& handMade = scene().CreateEntity("hand made", &ledger->GetEntity());
    ledger->held.push_back(handMade.GetHandle());
    AddStake(*ledger, 3);
    SaveArchive saving = SaveArchive::Saving(saves());
    ledger->Persist(saving);
    EXPECT_TRUE(saves().Messages().empty());

    Ledger& copy = scene().CreateEntity("Copy").AddComponent<Ledger>();
    SaveArchive loading = SaveArchive::Loading(scene());
    copy.Persist(loading);
    // The size stays 3 so that positions keep their meaning: share 1 at index 0, an empty handle
    // at 1, share 3 at 2.
    ASSERT_EQ(copy.held.size(), 3u);
    EXPECT_EQ(copy.held[0]->GetComponent<Stake>()->share, 1);
    EXPECT_FALSE(copy.held[1]);
    EXPECT_EQ(copy.held[2]->GetComponent<Stake>()->share, 3);
}

TEST_F(SaveArchiveTest, ShowingListsTheFieldsUnderTheirOwnNames) {
    AddStake(*ledger, 8);
    nlohmann::json dump = nlohmann::json::object();
    engine::JsonFieldWriter writer(dump, true);
    SaveArchive shown = SaveArchive::Showing(writer);
    ledger->Persist(shown);
    EXPECT_EQ(dump["count"], 3);
    EXPECT_EQ(dump["open"], true);
    EXPECT_EQ(dump["wins"], 0);
    ASSERT_EQ(dump["held"].size(), 1u);
    EXPECT_EQ(dump["held"][0]["Stake"]["share"], 8);
    // Showing uses the labels and not the keys, and leaves the store untouched.
    EXPECT_FALSE(dump.contains("TestCount"));
    EXPECT_FALSE(saves().HasKey("TestCount"));
}

}  // namespace
