#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveStore.h"
#include "engine/stores/StoreTestSupport.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using stores_test::AnyMessageHas;
using stores_test::WriteFile;
using testing_support::TempFolder;

std::string Nested(int depth, const std::string& core) {
    return std::string(static_cast<std::size_t>(depth), '[') + core +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Files built to hurt: each is moved aside like any damaged file, the game starts from the
// defaults, and the message says why in a sentence of its own size, never repeating the file.
TEST(HostileStore, FilesThatWouldCrashAreMovedAsideWithAShortMessage) {
    const std::string deep = Nested(60000, "1");
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"a type nested 60,000 deep", "{\"Turns\": {\"type\": " + deep + ", \"value\": 1}}",
         "nests deeper than"},
        {"a value nested 60,000 deep inside a company",
         "{\"PortfolioCompanies\": {\"type\": \"entities\", \"value\": [{\"template\": \"Company\","
         " \"components\": {\"Startup\": {\"traits\": " +
             deep + "}}}]}}",
         "nests deeper than"},
        {"an unknown type of a megabyte",
         "{\"Turns\": {\"type\": \"" + std::string(1 << 20, 'x') + "\", \"value\": 1}}",
         "has the unknown type \"xxxxxxxxxxxxxxxxxxxxxxxx...\""},
        {"an unknown type that is an object",
         "{\"Turns\": {\"type\": {\"a\": [1, 2, 3]}, \"value\": 1}}",
         "has the unknown type a value of kind object"},
        {"a key of a megabyte", "{\"" + std::string(1 << 20, 'k') + "\": {\"value\": 1}}",
         "has no type and value"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path path = folder.Path() / "save.json";
        WriteFile(path, c.text);
        engine::SaveStore save(path.string());
        ASSERT_EQ(save.Messages().size(), 1u) << c.what;
        const std::string& message = save.Messages()[0];
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find("moved to"), std::string::npos) << c.what;
        EXPECT_LT(message.size(), 400u) << c.what;
        EXPECT_TRUE(fs::exists(folder.Path() / "save.json.damaged-1")) << c.what;
        EXPECT_EQ(save.LoadInt("Turns", -1), -1) << c.what;
        // The store still writes, and what it writes reads back.
        save.SaveInt("Turns", 3);
        ASSERT_TRUE(save.Flush()) << c.what;
        EXPECT_EQ(engine::SaveStore(path.string()).LoadInt("Turns", 0), 3) << c.what;
    }
    // A depth a real file could have passes.
    TempFolder folder;
    const fs::path path = folder.Path() / "preferences.json";
    WriteFile(path, "{\"x\": {\"type\": \"floats\", \"value\": " + Nested(1, "1.5") + "}}");
    EXPECT_TRUE(engine::PreferenceStore(path.string()).Messages().empty());
}

// A value stored as another kind than the game keeps it is not misread, and the player is told
// which key it was.
TEST(HostileStore, AReTypedEntryIsReportedByKey) {
    TempFolder folder;
    const fs::path path = folder.Path() / "save.json";
    WriteFile(path, R"({"FirmCash": {"type": "int", "value": 7}})");
    engine::SaveStore save(path.string());
    EXPECT_TRUE(save.Messages().empty()) << "the file itself is sound";
    EXPECT_FLOAT_EQ(save.LoadFloat("FirmCash", 50.0f), 50.0f);
    ASSERT_EQ(save.Messages().size(), 1u);
    EXPECT_NE(save.Messages()[0].find("\"FirmCash\" is stored as \"int\" where the game keeps a "
                                      "float"),
              std::string::npos)
        << save.Messages()[0];
    save.LoadFloat("FirmCash", 50.0f);
    EXPECT_EQ(save.Messages().size(), 1u) << "once per key";
}

// A store whose place cannot be looked at says so, instead of taking it for a first run.
TEST(HostileStore, APlaceThatCannotBeLookedAtIsReported) {
    TempFolder folder;
    WriteFile(folder.Path() / "plain", "not a folder");
    engine::SaveStore save((folder.Path() / "plain" / "save.json").string());
    ASSERT_FALSE(save.Messages().empty());
    EXPECT_TRUE(AnyMessageHas(save.Messages(), "could not be looked at"));
    save.SaveInt("Turns", 1);
    EXPECT_FALSE(save.Flush());
    EXPECT_TRUE(AnyMessageHas(save.Messages(), "could not be written"));
}

}  // namespace
