/*
 * Checks how a SaveStore treats its file: how it replaces a good one, what happens when a write
 * fails and how it recovers from a damaged one. A flush with changes leaves the previous file as
 * save.json.bak, and a store that cannot read its main file on opening turns to that backup. The
 * damaged file is kept under a .damaged-N name. Problems are collected in Messages, whose number
 * and wording the tests check.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/stores/SaveStore.h"
#include "engine/stores/StoreTestSupport.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using stores_test::AnyMessageHas;
using stores_test::ReadFile;
using stores_test::WriteFile;
using testing_support::TempFolder;

// Builds the text by hand, so the tests pin the file format without relying on what SaveStore
// writes. GoodStore(7) gives {"Turns": {"type": "int", "value": 7}}.
std::string GoodStore(int turns) {
    return "{\"Turns\": {\"type\": \"int\", \"value\": " + std::to_string(turns) + "}}";
}

TEST(StoreFile, ReplacingKeepsThePreviousGoodFileAsTheBackup) {
    TempFolder folder;
    const fs::path path = folder.Path() / "save.json";
    engine::SaveStore save(path.string());
    EXPECT_TRUE(save.Messages().empty()) << "a missing file is a fresh store";
    EXPECT_FALSE(save.IsDirty());
    EXPECT_TRUE(save.Flush());
    EXPECT_FALSE(fs::exists(path)) << "nothing changed, nothing written";
    EXPECT_EQ(save.WriteCount(), 0);

    save.SaveInt("Turns", 1);
    ASSERT_TRUE(save.Flush());
    const std::string first = ReadFile(path);
    save.SaveInt("Turns", 1);
    EXPECT_FALSE(save.IsDirty()) << "writing the same value again changes nothing";
    EXPECT_TRUE(save.Flush());
    EXPECT_EQ(save.WriteCount(), 1) << "only real writes are counted";
    save.SaveInt("Turns", 2);
    ASSERT_TRUE(save.Flush());
    EXPECT_EQ(save.WriteCount(), 2);

    // The second real write turned the first file into the backup, byte for byte, so the backup
    // reads 1 and the main file 2.
    EXPECT_EQ(ReadFile(folder.Path() / "save.json.bak"), first);
    EXPECT_EQ(engine::SaveStore((folder.Path() / "save.json.bak").string()).LoadInt("Turns", 0), 1);
    EXPECT_EQ(engine::SaveStore(path.string()).LoadInt("Turns", 0), 2);
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST(StoreFile, AFailedWriteKeepsTheOldFileAndTheValuesInMemory) {
    struct Case {
        const char* name;
        // Plain function pointers work because the lambdas below capture nothing. block runs
        // before each attempt, so it has to bear being called twice.
        void (*block)(const fs::path& folder);
        void (*unblock)(const fs::path& folder);
    };
    const Case cases[] = {
        {"read-only folder",
         [](const fs::path& f) {
             fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
         },
         [](const fs::path& f) { fs::permissions(f, fs::perms::owner_all); }},
        {"temporary name taken by a folder",
         [](const fs::path& f) { fs::create_directory(f / "save.json.tmp"); },
         [](const fs::path& f) { fs::remove(f / "save.json.tmp"); }},
        {"disk full",
         [](const fs::path& f) {
             // The link from the first attempt may still be there, and create_symlink throws when
             // the name is taken. create_directory above needs no guard, as it just returns false
             // for a folder that exists.
             if (!fs::is_symlink(f / "save.json.tmp")) {
                 fs::create_symlink("/dev/full", f / "save.json.tmp");
             }
         },
         [](const fs::path& f) { fs::remove(f / "save.json.tmp"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "read-only folder" && ::geteuid() == 0) {
            continue;  // permissions do not stop root
        }
        // /dev/full is a Linux device on which writes fail as if the disk were full. Where it does
        // not exist the case is skipped.
        if (std::string(c.name) == "disk full" && !fs::exists("/dev/full")) {
            continue;
        }
        TempFolder folder;
        const fs::path path = folder.Path() / "save.json";
        engine::SaveStore save(path.string());
        save.SaveInt("Turns", 1);
        ASSERT_TRUE(save.Flush());
        const std::string good = ReadFile(path);

        save.SaveInt("Turns", 2);
        // Two failures in a row form one streak, so a single message is expected below. Memory
        // holds 2 throughout while the file keeps 1.
        for (int attempt = 0; attempt < 2; ++attempt) {
            c.block(folder.Path());
            EXPECT_FALSE(save.Flush());
        }
        EXPECT_TRUE(save.IsDirty());
        EXPECT_EQ(save.WriteCount(), 1) << "a failed write is not counted as one";
        EXPECT_EQ(save.LoadInt("Turns", 0), 2);
        EXPECT_EQ(ReadFile(path), good);
        ASSERT_EQ(save.Messages().size(), 1u) << "a failing streak is reported once";
        EXPECT_TRUE(AnyMessageHas(save.Messages(), "could not be written to " + path.string()));

        c.unblock(folder.Path());
        EXPECT_TRUE(save.Flush());
        EXPECT_TRUE(AnyMessageHas(save.Messages(), "again"));
        EXPECT_EQ(engine::SaveStore(path.string()).LoadInt("Turns", 0), 2);
    }
}

TEST(StoreFile, ADamagedFileIsMovedAsideAndTheBackupUsed) {
    struct Case {
        const char* name;
        std::string text;
        std::string problem;
    };
    // In the truncated case the third line is four spaces and "type without its closing quote,
    // nine characters, so the error is at column 10, just past the end. The 1e300 case is valid
    // JSON but far above the largest float, about 3.4e38.
    const Case cases[] = {
        {"garbage", "\x89PNG not a save", "not valid JSON at line 1, column 1"},
        {"truncated", "{\n  \"Turns\": {\n    \"type", "truncated at line 3, column 10"},
        {"empty", "", "it is empty"},
        {"trailing garbage", GoodStore(4) + " }", "not valid JSON at line 1"},
        {"not an object", "[1, 2, 3]", "does not hold a table of keyed values"},
        {"untyped value", "{\"Turns\": 4}", "\"Turns\" has no type and value"},
        {"unknown type", "{\"Turns\": {\"type\": \"weird\", \"value\": 4}}",
         "\"Turns\" has the unknown type \"weird\""},
        {"value of the wrong kind", "{\"Turns\": {\"type\": \"int\", \"value\": \"four\"}}",
         "\"Turns\" does not hold a valid int"},
        {"float out of range", "{\"Cash\": {\"type\": \"float\", \"value\": 1e300}}",
         "\"Cash\" does not hold a valid float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path path = folder.Path() / "save.json";
        WriteFile(path, c.text);
        // None of the damaged texts contains a 7, so reading 7 proves that the value came from the
        // backup.
        WriteFile(folder.Path() / "save.json.bak", GoodStore(7));

        engine::SaveStore save(path.string());
        EXPECT_EQ(save.LoadInt("Turns", 0), 7);
        ASSERT_EQ(save.Messages().size(), 1u);
        const std::string& message = save.Messages()[0];
        EXPECT_NE(message.find("The saved game file could not be read ("), std::string::npos)
            << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        EXPECT_NE(message.find("moved to " + path.string() + ".damaged-1"), std::string::npos)
            << message;
        EXPECT_NE(message.find("the backup from "), std::string::npos) << message;
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(ReadFile(path.string() + ".damaged-1"), c.text);

        save.SaveInt("Turns", 8);
        ASSERT_TRUE(save.Flush());
        EXPECT_EQ(engine::SaveStore(path.string()).LoadInt("Turns", 0), 8);
        // The damaged file was moved away, so the flush found nothing at the path to turn into a
        // backup, and the good one survives.
        EXPECT_EQ(ReadFile(folder.Path() / "save.json.bak"), GoodStore(7));
    }
}

TEST(StoreFile, WithoutAGoodBackupTheDefaultsAreUsedAndNothingIsDeleted) {
    TempFolder folder;
    const fs::path path = folder.Path() / "save.json";
    // Takes the first number, so the next damaged file must become .damaged-2 and not overwrite
    // this one.
    WriteFile(path.string() + ".damaged-1", "an older damaged file");

    WriteFile(path, "{");
    {
        engine::SaveStore save(path.string());
        EXPECT_EQ(save.LoadInt("Turns", -1), -1);
        ASSERT_EQ(save.Messages().size(), 1u);
        EXPECT_NE(save.Messages()[0].find("there was no backup, so the defaults are used"),
                  std::string::npos)
            << save.Messages()[0];
    }
    EXPECT_EQ(ReadFile(path.string() + ".damaged-1"), "an older damaged file");
    EXPECT_EQ(ReadFile(path.string() + ".damaged-2"), "{");

    // The main file is valid JSON but not a table, and the backup stops before its value, so
    // neither can be used. Each name is numbered on its own: the main file has reached 3 while the
    // backup starts at 1.
    WriteFile(path, "[]");
    WriteFile(path.string() + ".bak", "{\"Turns\": ");
    engine::SaveStore save(path.string());
    EXPECT_EQ(save.LoadInt("Turns", -1), -1);
    ASSERT_EQ(save.Messages().size(), 1u);
    EXPECT_NE(save.Messages()[0].find("The backup could not be read either"), std::string::npos)
        << save.Messages()[0];
    EXPECT_EQ(ReadFile(path.string() + ".damaged-3"), "[]");
    EXPECT_EQ(ReadFile(path.string() + ".bak.damaged-1"), "{\"Turns\": ");
}

}  // namespace
