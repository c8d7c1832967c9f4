/*
 * Tests reading JSON through documents, nodes and readers, and the wording of the errors they
 * give. A document parses text and hands out nodes; a node knows its path from the file name down,
 * and a typed read either fills the output or returns an error that begins with that path. A
 * reader sits on an object node, gathers the faults of several reads and remembers which keys were
 * asked for. The exact messages are compared, so changing a wording means changing it here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/DataDocument.h"
#include "engine/data/DataReader.h"
#include "support/TempFolder.h"

namespace {

TEST(DataNode, WalksADocumentAndNamesEveryPlace) {
    engine::DataDocument document = engine::DataDocument::Parse(
        "// authors may leave notes\n{\"pitches\": [{\"sector\": \"Pets\"}, /* two */ 2]}",
        "pitches.json");
    ASSERT_TRUE(document.IsOk()) << document.Error();
    engine::DataNode pitches = document.Root().Get("pitches");
    EXPECT_TRUE(pitches.IsArray());
    EXPECT_EQ(pitches.Size(), 2u);
    engine::DataNode sector = pitches.At(0).Get("sector");
    // The path starts with the name given to Parse and adds one part per step, with entries
    // counted from 0.
    EXPECT_EQ(sector.Path(), "pitches.json: field \"pitches\": entry 0: field \"sector\"");
    EXPECT_EQ(sector.StringOr(""), "Pets");

    // Stepping past the end or into the wrong kind of value gives a missing node, not a crash.
    EXPECT_FALSE(pitches.At(7).Exists());
    // Entry 1 is the number 2, so it has no fields. The missing node can itself be stepped into,
    // which lets callers chain lookups and test once at the end.
    EXPECT_FALSE(pitches.At(1).Get("sector").Exists());
    EXPECT_FALSE(document.Root().Get("nothing").At(3).Get("deeper").Exists());
    EXPECT_EQ(pitches.At(1).Size(), 0u);
    EXPECT_TRUE(pitches.At(1).Keys().empty());
}

TEST(DataNode, KeepsItsValueAfterTheDocumentIsGone) {
    engine::DataNode name;
    {
        // The document dies at the closing brace while name is read after it, so a node has to
        // keep its data alive by itself.
        engine::DataDocument document = engine::DataDocument::Parse("{\"name\": \"Wagwise\"}", "a");
        name = document.Root().Get("name");
    }
    EXPECT_EQ(name.StringOr(""), "Wagwise");
}

// One JSON value and the error it should cause. The error leaves out the path, which is the same
// for all cases and is put in front by the test.
struct ReadCase {
    const char* json;
    const char* expectedError;  // empty when the read succeeds
};

// Wraps the value as field "v" of a small document, reads it into out and returns the error. It
// also checks that Read returns true exactly when the error is empty, so each case tests that as
// well.
template <class Value>
std::string ReadError(const char* json, Value& out) {
    engine::DataDocument document =
        engine::DataDocument::Parse(std::string("{\"v\": ") + json + "}", "f.json");
    EXPECT_TRUE(document.IsOk()) << document.Error();
    std::string error;
    bool isRead = document.Root().Get("v").Read(out, error);
    EXPECT_EQ(isRead, error.empty());
    return error;
}

TEST(DataNode, TypedReadsNameThePathAndWhatWasWrong) {
    const std::string at = "f.json: field \"v\": ";
    const ReadCase stringCases[] = {
        {"\"text\"", ""},
        {"7", "expected a string, found a whole number"},
        {"null", "expected a string, found null"},
    };
    for (const ReadCase& c : stringCases) {
        std::string out = "before";
        std::string error = ReadError(c.json, out);
        // The star looks at the first character, which is the terminating zero for an empty text.
        // An empty expectation therefore compares with "" and not with the bare path.
        EXPECT_EQ(error, *c.expectedError ? at + c.expectedError : "") << c.json;
        EXPECT_EQ(out, *c.expectedError ? "before" : "text") << "a failed read leaves the value";
    }
    // 2.5 is refused and not cut down to 2, and 3000000000 is over the largest 32-bit int,
    // 2147483647.
    const ReadCase intCases[] = {
        {"-3", ""},
        {"2.5", "expected a whole number, found the number 2.5"},
        {"\"3\"", "expected a whole number, found a string"},
        {"3000000000", "3000000000 is too large"},
        {"true", "expected a whole number, found true or false"},
    };
    for (const ReadCase& c : intCases) {
        int out = 0;
        EXPECT_EQ(ReadError(c.json, out), *c.expectedError ? at + c.expectedError : "") << c.json;
    }
    // A whole number is accepted where a float is wanted. 1e39 parses as a double but is over the
    // largest float, about 3.4e38, so the error comes from the read and not from the parser.
    const ReadCase floatCases[] = {
        {"0.25", ""},
        {"4", ""},
        {"1e39", "1e+39 is too large"},
        {"[1]", "expected a number, found a list"},
    };
    for (const ReadCase& c : floatCases) {
        float out = 0.0f;
        EXPECT_EQ(ReadError(c.json, out), *c.expectedError ? at + c.expectedError : "") << c.json;
    }
    bool flag = false;
    EXPECT_EQ(ReadError("1", flag), at + "expected true or false, found a whole number");
    std::vector<std::string> names;
    EXPECT_EQ(ReadError("[\"a\", 2]", names),
              at + "entry 1: expected a string, found a whole number");
    // Entry 0 was a good string, yet nothing of the list is kept once entry 1 fails.
    EXPECT_TRUE(names.empty());
    std::vector<float> values;
    EXPECT_EQ(ReadError("[1, 2.5]", values), "");
    EXPECT_EQ(values, (std::vector<float>{1.0f, 2.5f}));
}

TEST(DataDocument, MalformedTextGivesLineAndColumn) {
    struct Case {
        const char* text;
        const char* expectedStart;
    };
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": [1, 2,, 3]\n}", "x.json: line 3, column 14: "},
        {"", "x.json: line 1, column 1: "},
        {"{\"a\": tru}", "x.json: line 1, column 10: "},
        {"{\"a\": 1}}", "x.json: line 1, column 9: "},
        {"[1e400]", "x.json: line 1, column "},
        {"{\"a\": \"open", "x.json: line 1, column "},
    };
    for (const Case& c : cases) {
        engine::DataDocument document = engine::DataDocument::Parse(c.text, "x.json");
        EXPECT_FALSE(document.IsOk()) << c.text;
        // A reverse search from position 0 can match only at the start, so this asks whether the
        // error begins with the expected text.
        EXPECT_EQ(document.Error().rfind(c.expectedStart, 0), 0u) << document.Error();
        // The JSON library's own prefix must not show through in messages meant for authors.
        EXPECT_EQ(document.Error().find("json.exception"), std::string::npos) << document.Error();
        EXPECT_FALSE(document.Root().Exists());
    }
}

TEST(DataDocument, LoadFileNamesTheFileAndSurvivesAMissingOne) {
    testing_support::TempFolder folder;
    engine::DataDocument missing = engine::DataDocument::LoadFile(folder.Str() + "/absent.json");
    EXPECT_FALSE(missing.IsOk());
    // The message gives the file name alone, without the folder it was looked for in.
    EXPECT_EQ(missing.Error().rfind("absent.json: cannot be opened", 0), 0u) << missing.Error();
}

TEST(DataReader, GathersEveryFaultOfAnEntryAndSpotsUnknownKeys) {
    engine::DataDocument document = engine::DataDocument::Parse(
        "{\"name\": 5, \"growth\": \"high\", \"sumary\": \"typo\", \"extra\": 1}", "s.json");
    // The new path replaces the file's own at the front of each fault, so the messages can say
    // which entry of a larger list is meant.
    engine::DataReader reader(document.Root().WithPath("s.json: sectors entry 0"));
    std::string name;
    float growth = 0.0f;
    std::string summary = "default";
    std::vector<float> chart = {1.0f};
    reader.Read("name", name);
    reader.Read("growth", growth);
    reader.ReadOptional("summary", summary);
    reader.ReadOptional("turnValue", chart);
    // The field is absent, so name serves just as a string to read into, and its type gives the
    // "expected a string" in the fault.
    reader.Read("id", name);
    EXPECT_FALSE(reader.IsOk());
    EXPECT_EQ(
        reader.Faults(),
        (std::vector<std::string>{
            "s.json: sectors entry 0: field \"name\": expected a string, found a whole number",
            "s.json: sectors entry 0: field \"growth\": expected a number, found a string",
            "s.json: sectors entry 0: field \"id\": missing (expected a string)"}));
    // A missing optional field is no fault and leaves the default. The misspelt "sumary" does not
    // count as "summary".
    EXPECT_EQ(summary, "default");
    EXPECT_EQ(chart, std::vector<float>{1.0f});
    // A key counts as read once it was asked for, even if its value was wrong, so "name" and
    // "growth" are not listed.
    EXPECT_EQ(reader.UnreadKeys(), (std::vector<std::string>{"sumary", "extra"}));

    engine::DataDocument list = engine::DataDocument::Parse("[1]", "l.json");
    engine::DataReader notAnObject(list.Root());
    // For something that is not an object, the one fault tells that and does not go on to call the
    // field missing.
    notAnObject.Read("name", name);
    EXPECT_EQ(notAnObject.Faults(),
              std::vector<std::string>{"l.json: expected an object, found a list"});
}

}  // namespace
