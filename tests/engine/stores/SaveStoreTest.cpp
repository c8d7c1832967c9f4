/*
 * Checks that values put into a SaveStore or PreferenceStore come back unchanged, from memory and
 * from the file behind them. Save calls change the store in memory and mark it dirty, Flush writes
 * the file, and a second store opened on the same path reads it back. Entities travel by template
 * name: loading builds a new entity from the template registered in the target scene and fills in
 * the fields that VisitFields names. RegisterCompany therefore has to run on a scene before
 * companies are instantiated or loaded there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/SeededRandom.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveStore.h"
#include "engine/stores/StoreTestSupport.h"
#include "support/TempFolder.h"

namespace {

using stores_test::AnyMessageHas;
using stores_test::ReadFile;
using testing_support::TempFolder;

// Has one field of each kind the tests send through VisitFields. The defaults are zero or empty
// and the round-trip test sets all of them to something else, so a field skipped on the way cannot
// pass by luck.
class Ledger : public engine::Component {
public:
    bool isOpen = false;
    int count = 0;
    float cash = 0.0f;
    double rate = 0.0;
    std::string name;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> words;

    // Serves both saving and loading, so a field left out here would stay at its default in a
    // loaded entity.
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("isOpen", isOpen);
        v.Field("count", count);
        v.Field("cash", cash);
        v.Field("rate", rate);
        v.Field("name", name);
        v.Field("ints", ints);
        v.Field("floats", floats);
        v.Field("words", words);
    }
};

// Starts at 1, not 0, so an untouched badge differs from one whose level was lost and read as
// zero.
class Badge : public engine::Component {
public:
    int level = 1;
    void VisitFields(engine::FieldVisitor& v) override { v.Field("level", level); }
};

// A company-like template: a ledger on the root and two children of the same name, each with
// a badge, so that children are told apart by their order.
void RegisterCompany(engine::Scene& scene, const std::string& templateName) {
    // The name is a parameter so that one scene can know the same shape under two names and a
    // later scene can lack one of them.
    scene.RegisterTemplate(templateName,
                           [](engine::Scene& s, engine::Entity* parent) -> engine::Entity& {
                               engine::Entity& e = s.CreateEntity("company", parent);
                               e.AddComponent<Ledger>();
                               s.CreateEntity("face", &e).AddComponent<Badge>();
                               s.CreateEntity("face", &e).AddComponent<Badge>();
                               return e;
                           });
}

struct World {
    engine::Runtime runtime{std::make_unique<engine::SeededRandom>(1), ""};
    // Refers into runtime, which has to be declared first because members are initialised in
    // declaration order.
    engine::Scene& scene = runtime.CurrentScene();
};

// Neither the child nor the component is checked for null, so the company must come from a
// RegisterCompany template.
int BadgeLevel(const engine::Entity& company, std::size_t child) {
    return company.Child(child)->GetComponent<Badge>()->level;
}

// The first world and store are gone when the inner block ends, so the second half can see only
// what reached the file. Each default passed to a Load call differs from the saved value, so
// falling back to it would fail.
TEST(SaveStore, EveryKindRoundTripsThroughTheFile) {
    TempFolder folder;
    const std::string path = (folder.Path() / "nested" / "save.json").string();
    const engine::RecordRef pitch{"pitch-07", "Ledgerly", "Fintech", "Books that balance."};
    const engine::RecordRef other{"pitch-12", "Hivewise", "Agritech", "Bees, counted."};
    {
        World world;
        RegisterCompany(world.scene, "company");
        RegisterCompany(world.scene, "retired");
        engine::Entity& first = world.scene.Instantiate("company");
        Ledger& ledger = *first.GetComponent<Ledger>();
        ledger.isOpen = true;
        ledger.count = 41;
        // Exact as a float, since neighbouring floats of this size lie 0.125 apart. A file written
        // with too few digits would lose the .5 and fail the EXPECT_EQ below.
        ledger.cash = 1250000.5f;
        ledger.rate = 0.125;
        ledger.name = "Ledgerly";
        ledger.ints = {3, -1};
        ledger.floats = {0.25f, 4.0f};
        ledger.words = {"Seed", "Series A"};
        // Both children are named "face", so levels 1 and 4 come back in the right places only if
        // children are matched by position.
        first.Child(1)->GetComponent<Badge>()->level = 4;
        engine::Entity& second = world.scene.Instantiate("retired");

        engine::SaveStore save(path);
        save.SaveFlag("isNewGame", false);
        // The smallest int, written as a subtraction because 2147483648 does not fit in an int.
        save.SaveInt("Turns", -2147483647 - 1);
        save.SaveFloat("FirmCash", 50000.75f);
        save.SaveString("FirmName", "Northgate");
        save.SaveFloats("PortfolioCashList", {1.5f, -2.0f, 1e30f});
        save.SaveRecord("StartupDataLedgerly", pitch);
        save.SaveRecords("Pitches", {pitch, other});
        // Three slots with three outcomes on loading: a company that is rebuilt, a null that stays
        // null, and one that becomes null because the second scene lacks its template. The list
        // keeps its size of 3, so the indices still match.
        save.SaveEntities("PortfolioCompanies", {&first, nullptr, &second});
        // An empty list is still a saved value and loads as an empty vector, whereas a key that
        // was never saved loads as no value at all.
        save.SaveEntities("ExitedCompanies", {});
        EXPECT_TRUE(save.IsDirty());
        ASSERT_TRUE(save.Flush());
        EXPECT_FALSE(save.IsDirty());
        EXPECT_TRUE(save.Messages().empty());
    }

    World world;
    RegisterCompany(world.scene, "company");
    engine::Entity& holder = world.scene.CreateEntity("portfolio");
    engine::SaveStore save(path);
    // Opening the file reports nothing. The message about "retired" comes with LoadEntities, the
    // call that brings in a scene to look the template up in.
    EXPECT_TRUE(save.Messages().empty());
    EXPECT_FALSE(save.LoadFlag("isNewGame", true));
    EXPECT_EQ(save.LoadInt("Turns", 0), -2147483647 - 1);
    EXPECT_EQ(save.LoadFloat("FirmCash", 0.0f), 50000.75f);
    EXPECT_EQ(save.LoadString("FirmName", ""), "Northgate");
    EXPECT_EQ(save.LoadFloats("PortfolioCashList", {}), (std::vector<float>{1.5f, -2.0f, 1e30f}));
    EXPECT_EQ(save.LoadRecord("StartupDataLedgerly"), pitch);
    EXPECT_EQ(save.LoadRecords("Pitches"), (std::vector<engine::RecordRef>{pitch, other}));

    const auto exited = save.LoadEntities("ExitedCompanies", world.scene, &holder);
    ASSERT_TRUE(exited.has_value());
    EXPECT_TRUE(exited->empty());

    const auto companies = save.LoadEntities("PortfolioCompanies", world.scene, &holder);
    ASSERT_TRUE(companies.has_value());
    ASSERT_EQ(companies->size(), 3u);
    EXPECT_EQ((*companies)[1], nullptr);
    EXPECT_EQ((*companies)[2], nullptr) << "the template \"retired\" is not registered any more";
    EXPECT_TRUE(AnyMessageHas(save.Messages(), "\"retired\""));
    engine::Entity* company = (*companies)[0];
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->Parent(), &holder);
    EXPECT_EQ(company->TemplateName(), "company");
    const Ledger& ledger = *company->GetComponent<Ledger>();
    EXPECT_TRUE(ledger.isOpen);
    EXPECT_EQ(ledger.count, 41);
    EXPECT_EQ(ledger.cash, 1250000.5f);
    EXPECT_EQ(ledger.rate, 0.125);
    EXPECT_EQ(ledger.name, "Ledgerly");
    EXPECT_EQ(ledger.ints, (std::vector<int>{3, -1}));
    EXPECT_EQ(ledger.floats, (std::vector<float>{0.25f, 4.0f}));
    EXPECT_EQ(ledger.words, (std::vector<std::string>{"Seed", "Series A"}));
    EXPECT_EQ(BadgeLevel(*company, 0), 1);
    EXPECT_EQ(BadgeLevel(*company, 1), 4);

    EXPECT_FALSE(save.LoadEntities("NoticeIPOCompanies", world.scene, &holder).has_value());
    EXPECT_FALSE(save.IsDirty()) << "loading changes nothing";
}

// Saving the holdings again every turn must cost nothing when nothing moved: the file is
// written again only after a change, and what the store reads back from memory is what it
// reads back from its file.
TEST(SaveStore, AnEntityListIsWrittenAgainOnlyWhenItChanges) {
    TempFolder folder;
    const std::string path = (folder.Path() / "save.json").string();
    World world;
    RegisterCompany(world.scene, "company");
    engine::Entity& company = world.scene.Instantiate("company");
    Ledger& ledger = *company.GetComponent<Ledger>();
    ledger.words = {"Seed"};
    engine::SaveStore save(path);
    save.SaveEntities("PortfolioCompanies", {&company});
    ASSERT_TRUE(save.Flush());
    const std::string written = ReadFile(path);

    // The pointer is the same here as after each change below, so the store has to compare the
    // entity's contents to tell the two apart.
    save.SaveEntities("PortfolioCompanies", {&company});
    EXPECT_FALSE(save.IsDirty()) << "an unchanged holding";
    // The steps run in order and build up. The order matters for the last one: cash is stored as
    // 7.5 by then and NaN is stored as 0, so the stored value changes. Straight after the initial
    // 0.0 it would be 0 both times.
    const std::vector<std::function<void()>> changes = {
        [&] { ledger.count = 2; },
        [&] { ledger.words.push_back("Series A"); },
        [&] { company.Child(1)->GetComponent<Badge>()->level = 9; },
        [&] { ledger.cash = 7.5f; },
        [&] { ledger.cash = std::numeric_limits<float>::quiet_NaN(); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        save.SaveEntities("PortfolioCompanies", {&company});
        EXPECT_TRUE(save.IsDirty());
        ASSERT_TRUE(save.Flush());
    }
    save.SaveEntities("PortfolioCompanies", {&company, nullptr});
    EXPECT_TRUE(save.IsDirty()) << "a longer list";
    ASSERT_TRUE(save.Flush());
    EXPECT_NE(ReadFile(path), written);

    engine::SaveStore reopened(path);
    engine::Entity& holder = world.scene.CreateEntity("portfolio");
    // One store answers from memory and the other from the file, and both must give the state
    // after all the steps: count 2, two words, level 9 and cash 0.
    for (const engine::SaveStore* store : {&save, &reopened}) {
        const auto loaded = store->LoadEntities("PortfolioCompanies", world.scene, &holder);
        ASSERT_TRUE(loaded.has_value());
        ASSERT_EQ(loaded->size(), 2u);
        EXPECT_EQ((*loaded)[1], nullptr);
        const Ledger& back = *(*loaded)[0]->GetComponent<Ledger>();
        EXPECT_EQ(back.count, 2);
        EXPECT_EQ(back.cash, 0.0f) << "not a finite number";
        EXPECT_EQ(back.words, (std::vector<std::string>{"Seed", "Series A"}));
        EXPECT_EQ(BadgeLevel(*(*loaded)[0], 1), 9);
    }
}

// Types are strict: the int 5 read as a float gives the default -7.5, not 5.0. The eight saved
// keys each meet the seven loaders that do not match them and the absent key meets all eight,
// which makes 64 refused reads.
TEST(SaveStore, MissingOrOtherwiseTypedKeysGiveTheDefault) {
    World world;
    RegisterCompany(world.scene, "company");
    engine::SaveStore save("");
    save.SaveFlag("flag", true);
    save.SaveInt("int", 5);
    save.SaveFloat("float", 2.5f);
    save.SaveString("string", "text");
    save.SaveFloats("floats", {1.0f});
    save.SaveRecord("record", {"id", "a", "b", "c"});
    save.SaveRecords("records", {{"id", "a", "b", "c"}});
    save.SaveEntities("entities", {&world.scene.Instantiate("company")});

    const std::vector<std::string> keys = {"flag",   "int",     "float",    "string", "floats",
                                           "record", "records", "entities", "absent"};
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        if (key != "flag") {
            EXPECT_FALSE(save.LoadFlag(key, false));
        }
        if (key != "int") {
            EXPECT_EQ(save.LoadInt(key, -7), -7);
        }
        if (key != "float") {
            EXPECT_EQ(save.LoadFloat(key, -7.5f), -7.5f);
        }
        if (key != "string") {
            EXPECT_EQ(save.LoadString(key, "fallback"), "fallback");
        }
        if (key != "floats") {
            EXPECT_EQ(save.LoadFloats(key, {9.0f}), std::vector<float>{9.0f});
        }
        if (key != "record") {
            EXPECT_FALSE(save.LoadRecord(key).has_value());
        }
        if (key != "records") {
            EXPECT_FALSE(save.LoadRecords(key).has_value());
        }
        if (key != "entities") {
            EXPECT_FALSE(save.LoadEntities(key, world.scene, nullptr).has_value());
        }
        // A refused read leaves the entry in place, and HasKey goes by the name alone, whatever
        // the type.
        EXPECT_EQ(save.HasKey(key), key != "absent");
    }

    save.DeleteKey("int");
    EXPECT_FALSE(save.HasKey("int"));
    EXPECT_EQ(save.LoadInt("int", 3), 3);
    EXPECT_TRUE(save.Flush()) << "a store without a file always flushes";
}

TEST(SaveStore, NonFiniteFloatsAreStoredAsZeroAndReportedOncePerKey) {
    TempFolder folder;
    const std::string path = (folder.Path() / "save.json").string();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    {
        World world;
        RegisterCompany(world.scene, "company");
        engine::Entity& company = world.scene.Instantiate("company");
        company.GetComponent<Ledger>()->cash = nan;
        company.GetComponent<Ledger>()->floats = {1.0f, -inf};

        engine::SaveStore save(path);
        save.SaveFloat("FirmCash", nan);
        // A second bad value under the same key is also stored as 0 but adds no message.
        save.SaveFloat("FirmCash", inf);
        save.SaveFloats("PortfolioCashList", {1.0f, inf, nan});
        save.SaveEntities("PortfolioCompanies", {&company});
        ASSERT_TRUE(save.Flush());
        // Six bad values fall under three keys: two for FirmCash, two in PortfolioCashList and two
        // inside the company.
        EXPECT_EQ(save.Messages().size(), 3u) << "one message per key, however often it happens";

        engine::PreferenceStore preferences((folder.Path() / "preferences.json").string());
        preferences.SetFloat("sfxVolume", nan);
        // The result is the stored 0 and not the default 0.5, so the key counts as present.
        EXPECT_EQ(preferences.GetFloat("sfxVolume", 0.5f), 0.0f);
        EXPECT_EQ(preferences.Messages().size(), 1u);
    }
    const std::string text = ReadFile(path);
    // JSON has no notation for NaN or infinity, so one that slipped through could not be read back
    // as a number.
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    EXPECT_EQ(text.find("NaN"), std::string::npos) << text;

    World world;
    RegisterCompany(world.scene, "company");
    engine::SaveStore save(path);
    EXPECT_TRUE(save.Messages().empty());
    EXPECT_EQ(save.LoadFloat("FirmCash", 1.0f), 0.0f);
    // Bad elements are replaced in place, so the list keeps its length and the good value its
    // position.
    EXPECT_EQ(save.LoadFloats("PortfolioCashList", {}), (std::vector<float>{1.0f, 0.0f, 0.0f}));
    const auto companies = save.LoadEntities("PortfolioCompanies", world.scene, nullptr);
    ASSERT_TRUE(companies && companies->size() == 1 && (*companies)[0]);
    EXPECT_EQ((*companies)[0]->GetComponent<Ledger>()->cash, 0.0f);
    EXPECT_EQ((*companies)[0]->GetComponent<Ledger>()->floats, (std::vector<float>{1.0f, 0.0f}));
}

TEST(SaveStore, UnicodeAndOddKeysRoundTrip) {
    TempFolder folder;
    const std::string path = (folder.Path() / "save.json").string();
    // Keys that could upset quoting or lookup: quotes, control characters, both slashes, the empty
    // key, and "StartupData", which is a whole key and also the start of two others.
    const std::vector<std::string> keys = {
        "StartupData" + std::string("Zoë's \"Quantum\" Café 🚀"),
        "StartupData",
        "",
        "tab\tnew\nline \\ back/slash",
        "StartupDataFinch & Co.",
    };
    {
        engine::SaveStore save(path);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            save.SaveString(keys[i], keys[i] + " · " + std::to_string(i));
        }
        // Replaces the string just saved under keys[0], since a key holds one value of one type.
        // That is why the reading loop below starts at 1.
        save.SaveRecord(keys[0], {"id-ü", "Zoë's \"Quantum\" Café 🚀", "Déeptech", "日本語"});
        // A name cut in the middle of a character is written with a replacement mark, not lost.
        save.SaveString("cut", std::string("caf\xC3", 4));
        ASSERT_TRUE(save.Flush());
    }
    engine::SaveStore save(path);
    EXPECT_TRUE(save.Messages().empty());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        EXPECT_EQ(save.LoadString(keys[i], "?"), keys[i] + " · " + std::to_string(i));
    }
    const auto record = save.LoadRecord(keys[0]);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->companyName, "Zoë's \"Quantum\" Café 🚀");
    EXPECT_EQ(record->summary, "日本語");
    // The fourth byte, 0xC3, opens a two-byte UTF-8 character that never ends. Just the three
    // bytes before it are compared, which leaves the form of the replacement mark open.
    EXPECT_EQ(save.LoadString("cut", "").substr(0, 3), "caf");
}

// No Flush is called on the store with a file, and it is still alive when the second one opens the
// path, so the values cannot have been written by its destructor.
TEST(PreferenceStore, EachSetReachesTheDiskAtOnce) {
    TempFolder folder;
    const std::string path = (folder.Path() / "preferences.json").string();
    {
        engine::PreferenceStore preferences(path);
        EXPECT_EQ(preferences.GetFloat("musicVolume", 0.5f), 0.5f);
        EXPECT_EQ(preferences.GetString("FirmName"), "");
        preferences.SetFloat("musicVolume", 0.25f);
        preferences.SetString("FirmName", "Northgate");
        preferences.SetInt("FirstGame", 1);

        engine::PreferenceStore reopened(path);
        EXPECT_EQ(reopened.GetFloat("musicVolume", 0.5f), 0.25f);
        EXPECT_EQ(reopened.GetString("FirmName"), "Northgate");
        EXPECT_EQ(reopened.GetInt("FirstGame", 0), 1);
        EXPECT_EQ(reopened.GetInt("FirmName", 3), 3) << "a string read as an int is the default";
        EXPECT_EQ(reopened.GetString("FirstGame", "x"), "x");
        EXPECT_FALSE(reopened.HasKey("AdPresses"));
    }
    engine::PreferenceStore memoryOnly("");
    memoryOnly.SetInt("AdPresses", 2);
    EXPECT_EQ(memoryOnly.GetInt("AdPresses", 0), 2);
    EXPECT_TRUE(memoryOnly.Flush());
}

}  // namespace
