/*
 * Feeds small JSON texts, a temporary folder and the game's own content folder to the content
 * loader, and compares the library and the report that come out. The texts are parsed under a file
 * name and loaded together in one call; errors, warnings and skipped entries collect in the
 * report, while good entries go into the library. Fixtures are good entries with one piece
 * changed, so one fault should give one message. Many messages are compared in full, so their
 * wording, entry numbers and file names are part of what is tested.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/content/ContentLoader.h"
#include "game/content/ContentValidator.h"
#include "support/TempFolder.h"

namespace {

using game::ContentLibrary;
using game::ContentLoader;
using game::ContentReport;

// Keeps the library next to its report, so entries reached through pointers from the library stay
// valid while a test looks at both.
struct Loaded {
    ContentLibrary library;
    ContentReport report;
};

// Parses all texts before loading any, so that an entry may refer to something in a later text.
// The name given with a text is the one that messages show. A text that is not valid JSON does not
// stop the call; its fault turns up in the report.
Loaded LoadTexts(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<engine::DataDocument> documents;
    for (const auto& [name, text] : files) {
        documents.push_back(engine::DataDocument::Parse(text, name));
    }
    Loaded loaded;
    ContentLoader::LoadDocuments(documents, loaded.library, loaded.report);
    return loaded;
}

// One line per message, each ended by a line break, and an empty string when there is nothing to
// report. Tests compare with "" to show that a load gave neither errors nor warnings.
std::string AllMessages(const ContentReport& report) {
    std::ostringstream out;
    report.Print(out);
    return out.str();
}

// The sectors that the pitches and global events below refer to. Fintech has no turnValue, which
// is allowed: this text loads without a message.
const char* const sectorsFile = R"({"sectors": [
    {"name": "Fintech", "growth": 0.14},
    {"name": "Pets", "growth": 0.12, "turnValue": [1, 2, 3]}
]})";

// The fields are pasted in as they are, without escaping, so the caller has to pass valid JSON
// members. That also lets a case leave out a field or give it the wrong type.
std::string Pitch(const std::string& id, const std::string& fields) {
    return "{\"id\": \"" + id + "\", " + fields + "}";
}

const std::string goodPitchFields =
    R"("companyName": "Ledgerly", "sector": "Fintech", "summary": "s")";

// Complete except for the one effect code that is passed in, which lets tests go just past either
// end of the range 0 to 9. The other codes are 0, 2 and 9, so both ends also occur as valid
// values.
std::string RandomEvent(const std::string& id, int leftEffectFail) {
    return R"({"id": ")" + id + R"(", "cardText": "t", "cardTitle": "T", "leftChoice": "l",
        "rightChoice": "r", "leftSuccess": "ls", "leftFail": "lf", "rightSuccess": "rs",
        "rightFail": "rf", "lfc1": "a", "lfc2": "b", "lsc1": "c", "lsc2": "d", "rfc1": "e",
        "rfc2": "f", "rsc1": "g", "rsc2": "h", "isCompany": true, "leftEffectSuccess": 0,
        "leftEffectFail": )" +
           std::to_string(leftEffectFail) + R"(, "rightEffectSuccess": 2, "rightEffectFail": 9})";
}

// The text with one piece replaced, for a fixture that differs from a good entry in one field.
std::string With(std::string text, const std::string& from, const std::string& to) {
    // Fails the test if the piece is not there. Without this, a fixture whose wording has changed
    // would load as a good entry and its case would no longer test a fault. Only the first
    // occurrence is replaced.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The two fail texts are empty on purpose: a story may leave them so, while the labels and the
// other texts are needed. The shown name begins with the teller's name, which avoids a warning.
const std::string goodStory = R"({"id": "b", "characterId": "pennock",
    "character": "Mr Pennock, your landlord", "image": "picture/landlord", "cardText": "t",
    "leftChoice": "l", "rightChoice": "r", "leftSuccess": "ls", "leftFail": "",
    "rightSuccess": "rs", "rightFail": "", "lc1": "a", "lc2": "b", "rc1": "c", "rc2": "d"})";

const std::string pennock = R"({"id": "pennock", "name": "Mr Pennock", "role": "your landlord",
    "sex": "male", "ageGroup": "old", "ethnicity": "white", "face": 1, "look": "A flat cap.", "voice": "v", "thread": "t"})";

// The story goes into stage1, the list that StoryCount reads. An empty argument gives an empty
// list, for cases that are about the character alone.
std::string StoriesFile(const std::string& story) {
    return R"({"characters": [)" + pennock + R"(], "stories": {"stage1": [)" + story + "]}}";
}

// Right and left both cost something: the right swipe lowers finances, the left one morale.
const std::string goodCard = R"({"id": "a", "bodytext": "b", "leftChoice": "l",
    "rightChoice": "r", "moraleEffectLeft": 0.1, "moraleEffectRight": -0.1,
    "financesEffectLeft": -0.1, "financesEffectRight": 0.1, "ratingEffectLeft": 0,
    "ratingEffectRight": 0, "penetrationEffectLeft": 0, "penetrationEffectRight": 0,
    "leftEffectValue": 1, "rightEffectValue": 1})";

std::string GauntletFile(const std::string& card) {
    return R"({"gauntletCards": [)" + card + "]}";
}

TEST(ContentFolder, TheShippedContentLoadsCleanly) {
    ContentReport report;
    ContentLibrary library = ContentLoader::LoadFolder(CAPSTAKE_CONTENT_DIR, report);
    // Warnings count here as well as errors: the report has to be completely empty.
    EXPECT_EQ(AllMessages(report), "");

    EXPECT_GE(library.Sectors().size(), 12u);
    EXPECT_GE(library.Pitches().size(), 20u);
    for (const game::SO_StartupData* pitch : library.Pitches()) {
        EXPECT_NE(library.FindSector(pitch->Sector()), nullptr) << pitch->Id();
    }
    // Every effect code should be reachable from some event, or part of the game never shows.
    std::set<int> codes;
    for (const game::SO_RandomEvent* event : library.RandomEvents()) {
        codes.insert({event->LeftEffectSuc(), event->LeftEffectFail(), event->RightEffectSuc(),
                      event->RightEffectFail()});
    }
    // Ten is the full range, 0 to 9. As a set drops repeats and the loader refuses other codes, a
    // size of 10 means that every code occurs.
    EXPECT_EQ(codes.size(), 10u);
    std::set<float> growths;
    for (const game::SectorDesign* sector : library.Sectors()) {
        growths.insert(sector->Growth());
    }
    // A repeated growth would shrink the set, so equal sizes prove that all values differ. The
    // pictures below are checked in the same way.
    EXPECT_EQ(growths.size(), library.Sectors().size()) << "each sector has its own growth";
    std::set<std::string> pictures;
    for (const game::SO_GlobalEvent* event : library.GlobalEvents()) {
        pictures.insert(event->Image());
    }
    EXPECT_EQ(pictures.size(), library.GlobalEvents().size()) << "each has its own picture";
    // A recurring character is met again at a later stage, or there is no thread to follow.
    for (const game::StoryCharacter* character : library.Characters()) {
        // Collects the different stages in which this character tells a story; two stories in one
        // stage count once, so they are not enough for the check.
        std::set<int> stages;
        for (int stage = 0; stage < ContentLibrary::storyStageCount; ++stage) {
            for (const game::SO_StoryData* story : library.Stories(stage)) {
                if (story->CharacterId() == character->Id()) {
                    stages.insert(stage);
                }
            }
        }
        EXPECT_GE(stages.size(), 2u) << character->Id();
    }

    std::ostringstream out;
    // The same folder is checked through the entry point that prints its findings: it returns 0
    // for content without errors and writes a summary line.
    EXPECT_EQ(ContentLoader::CheckContent(CAPSTAKE_CONTENT_DIR, out), 0);
    EXPECT_NE(out.str().find("0 errors"), std::string::npos) << out.str();
}

// One faulty text with the exact message it must cause. The count is a function because the cases
// look at different lists of the library; expectedCount is the number of entries that must survive
// in that list.
struct BrokenCase {
    const char* name;
    std::string fileName;
    std::string text;
    std::string expectedError;
    std::function<std::size_t(const ContentLibrary&)> count;
    std::size_t expectedCount;
};

std::size_t PitchCount(const ContentLibrary& library) {
    return library.Pitches().size();
}

std::size_t CardCount(const ContentLibrary& library) {
    return library.BoardGameCards().size();
}

std::size_t EventCount(const ContentLibrary& library) {
    return library.RandomEvents().size();
}

// Stage 1 is where StoriesFile puts its story.
std::size_t StoryCount(const ContentLibrary& library) {
    return library.Stories(1).size();
}

// The broken entry stands between two good ones, as entry 1. Two surviving pitches then show that
// loading went on past the fault and also kept what came before it.
std::string PitchesFile(const std::string& brokenEntry) {
    return R"({"pitches": [)" + Pitch("a", goodPitchFields) + ", " + brokenEntry + ", " +
           Pitch("c", R"("companyName": "Wagwise", "sector": "Pets", "summary": "s")") + "]}";
}

TEST(ContentLoader, ABrokenEntryIsNamedAndSkippedAlone) {
    // Entry numbers count from 0, and the id follows in brackets when the entry has one that can
    // be read. An entry that is not an object has none, so its message stops at the number.
    const std::string at = "pitches.json: pitches entry 1 (\"b\"): ";
    // For a repeated id or company name the first entry wins and the later one is reported. The
    // effect codes 10 and -1 lie just outside the range, and the -1 case also holds an accepted 9.
    // Asking for stage 5, which does not exist, gives an empty list. The malformed text places its
    // fault on the third line: in two spaces followed by {"id": "b",, the second comma is
    // character 14. Such a file loses all its entries, even the good one before the fault.
    const std::vector<BrokenCase> cases = {
        {"unknown sector", "pitches.json",
         PitchesFile(Pitch("b", R"("companyName": "B", "sector": "Plumbing", "summary": "s")")),
         at + "field \"sector\": no sector is named \"Plumbing\"", PitchCount, 2},
        {"sector in the wrong case", "pitches.json",
         PitchesFile(Pitch("b", R"("companyName": "B", "sector": "fintech", "summary": "s")")),
         at + "field \"sector\": no sector is named \"fintech\" (names are case-sensitive: did "
              "you mean \"Fintech\"?)",
         PitchCount, 2},
        {"missing field", "pitches.json",
         PitchesFile(Pitch("b", R"("companyName": "B", "sector": "Pets")")),
         at + "field \"summary\": missing (expected a string)", PitchCount, 2},
        {"wrong type", "pitches.json",
         PitchesFile(Pitch("b", R"("companyName": "B", "sector": 7, "summary": "s")")),
         at + "field \"sector\": expected a string, found a whole number", PitchCount, 2},
        {"duplicate id", "pitches.json",
         PitchesFile(Pitch("a", R"("companyName": "B", "sector": "Pets", "summary": "s")")),
         "pitches.json: pitches entry 1 (\"a\"): field \"id\": \"a\" is already used by another "
         "pitch",
         PitchCount, 2},
        {"company name shared with another pitch", "pitches.json",
         PitchesFile(Pitch("b", goodPitchFields)),
         at + "field \"companyName\": \"Ledgerly\" is already the name of pitch \"a\"", PitchCount,
         2},
        {"entry that is not an object", "pitches.json", PitchesFile("\"Wagwise\""),
         "pitches.json: pitches entry 1: expected an object, found a string", PitchCount, 2},
        {"empty affectedSectors", "events.json",
         R"({"globalEvents": [
            {"id": "a", "eventTitle": "t", "eventDescription": "d", "affectedSectors": ["Pets"],
             "isPositive": true, "image": "event/boom"},
            {"id": "b", "eventTitle": "t", "eventDescription": "d", "affectedSectors": [],
             "isPositive": false, "image": "event/crash"}]})",
         "events.json: globalEvents entry 1 (\"b\"): field \"affectedSectors\": is empty; a global "
         "event moves at least one sector",
         [](const ContentLibrary& library) { return library.GlobalEvents().size(); }, 1},
        {"unknown affected sector", "events.json",
         R"({"globalEvents": [
            {"id": "b", "eventTitle": "t", "eventDescription": "d",
             "affectedSectors": ["Pets", "Pest"], "isPositive": false, "image": "event/crash"}]})",
         "events.json: globalEvents entry 0 (\"b\"): field \"affectedSectors\": entry 1: no "
         "sector is named \"Pest\"",
         [](const ContentLibrary& library) { return library.GlobalEvents().size(); }, 0},
        {"effect code above 9", "events.json",
         "{\"randomEvents\": [" + RandomEvent("a", 6) + ", " + RandomEvent("b", 10) + "]}",
         "events.json: randomEvents entry 1 (\"b\"): field \"leftEffectFail\": 10 is not an "
         "effect code (0 to 9)",
         [](const ContentLibrary& library) { return library.RandomEvents().size(); }, 1},
        {"effect code below 0", "events.json",
         "{\"randomEvents\": [" + RandomEvent("a", -1) + ", " + RandomEvent("b", 9) + "]}",
         "events.json: randomEvents entry 0 (\"a\"): field \"leftEffectFail\": -1 is not an "
         "effect code (0 to 9)",
         [](const ContentLibrary& library) { return library.RandomEvents().size(); }, 1},
        {"conversation without lines", "advisor.json",
         R"({"advisor": {"idle": [{"id": "a", "conversations": ["Hello"]},
                                  {"id": "b", "conversations": []}]}})",
         "advisor.json: advisor idle entry 1 (\"b\"): field \"conversations\": is empty; the "
         "advisor needs at least one line to say",
         [](const ContentLibrary& library) {
             // The advisor's lines are kept in separate lists, so the count names the list. Entry
             // "a" with its single line is the one that stays.
             return library.Conversations(ContentLibrary::AdvisorList::Idle).size();
         },
         1},
        {"gauntlet value factor of zero", "gauntlet.json",
         GauntletFile(With(goodCard, R"("leftEffectValue": 1)", R"("leftEffectValue": 0)")),
         "gauntlet.json: gauntletCards entry 0 (\"a\"): field \"leftEffectValue\": must be above 0",
         CardCount, 0},
        {"gauntlet card missing a meter", "gauntlet.json",
         GauntletFile(With(goodCard, R"("ratingEffectRight": 0,)", "")),
         "gauntlet.json: gauntletCards entry 0 (\"a\"): field \"ratingEffectRight\": missing "
         "(expected a number)",
         CardCount, 0},
        {"gauntlet card without its text", "gauntlet.json",
         GauntletFile(With(goodCard, R"("bodytext": "b")", R"("bodytext": "")")),
         "gauntlet.json: gauntletCards entry 0 (\"a\"): field \"bodytext\": is empty; the player "
         "reads this text",
         CardCount, 0},
        {"company event with an empty outcome", "events.json",
         "{\"randomEvents\": [" +
             With(RandomEvent("b", 6), R"("rightFail": "rf")", R"("rightFail": "")") + "]}",
         "events.json: randomEvents entry 0 (\"b\"): field \"rightFail\": is empty; the player "
         "reads this text",
         EventCount, 0},
        {"company event without a second-step label", "events.json",
         "{\"randomEvents\": [" + With(RandomEvent("b", 6), R"("rsc2": "h",)", "") + "]}",
         "events.json: randomEvents entry 0 (\"b\"): field \"rsc2\": missing (expected a "
         "string)",
         EventCount, 0},
        {"global event without a picture", "events.json",
         R"({"globalEvents": [
            {"id": "b", "eventTitle": "t", "eventDescription": "d", "affectedSectors": ["Pets"],
             "isPositive": true, "image": ""}]})",
         "events.json: globalEvents entry 0 (\"b\"): field \"image\": is empty; the player reads "
         "this text",
         [](const ContentLibrary& library) { return library.GlobalEvents().size(); }, 0},
        {"story with an empty label", "stories.json",
         StoriesFile(With(goodStory, R"("lc2": "b")", R"("lc2": "")")),
         "stories.json: stories stage1 entry 0 (\"b\"): field \"lc2\": is empty; the player "
         "reads this text",
         StoryCount, 0},
        {"story told by an unknown character", "stories.json",
         StoriesFile(With(goodStory, R"("characterId": "pennock")", R"("characterId": "ghost")")),
         "stories.json: stories stage1 entry 0 (\"b\"): field \"characterId\": no character has "
         "the id \"ghost\"",
         StoryCount, 0},
        {"character of no known sex", "stories.json",
         With(StoriesFile(""), pennock, With(pennock, R"("sex": "male")", R"("sex": "robot")")),
         "stories.json: characters entry 0 (\"pennock\"): field \"sex\": \"robot\" is neither "
         "\"male\" nor \"female\"",
         [](const ContentLibrary& library) { return library.Characters().size(); }, 0},
        {"quote without its author", "quotes.json",
         R"({"quotes": [{"id": "q", "quote": "In the long run.", "reference": ""}]})",
         "quotes.json: quotes entry 0 (\"q\"): field \"reference\": is empty; the player reads "
         "this text",
         [](const ContentLibrary& library) { return library.Quotes().size(); }, 0},
        {"story stage that does not exist", "stories.json", R"({"stories": {"stage5": []}})",
         "stories.json: stories: field \"stage5\": not a list of this section (stage0, stage1, "
         "stage2, stage3, stage4)",
         [](const ContentLibrary& library) { return library.Stories(5).size(); }, 0},
        {"malformed JSON", "pitches.json",
         "{\"pitches\": [\n" + Pitch("a", goodPitchFields) + ",\n  {\"id\": \"b\",, }\n]}",
         "pitches.json: line 3, column 14: syntax error while parsing object key - unexpected ','; "
         "expected string literal",
         PitchCount, 0},
    };
    for (const BrokenCase& c : cases) {
        // Sectors are loaded with every case, because pitches and events are checked against them
        // and would otherwise report unknown sectors as well.
        Loaded loaded = LoadTexts({{"sectors.json", sectorsFile}, {c.fileName, c.text}});
        // Stops the test unless there is exactly one error. That guards the call to front() below,
        // which needs a message, and shows that one fault does not cause further ones.
        ASSERT_EQ(loaded.report.ErrorCount(), 1) << c.name << "\n" << AllMessages(loaded.report);
        EXPECT_EQ(loaded.report.Messages().front().text, c.expectedError) << c.name;
        EXPECT_EQ(c.count(loaded.library), c.expectedCount) << c.name;
        // Both sectors must be there even if the other text cannot be parsed at all: a fault stays
        // within its own file.
        EXPECT_EQ(loaded.library.Sectors().size(), 2u) << c.name << ": other files still load";
    }
}

TEST(ContentLoader, AllFaultsOfOneEntryAreReportedTogether) {
    Loaded loaded = LoadTexts(
        {{"sectors.json", sectorsFile},
         {"pitches.json", PitchesFile(R"({"id": "b", "companyName": 3, "sector": null})")}});
    // Three faults in one entry: companyName is a number, sector is null and summary is missing.
    // The loader goes on checking after the first fault, but counts the entry as skipped once.
    EXPECT_EQ(loaded.report.ErrorCount(), 3) << AllMessages(loaded.report);
    EXPECT_EQ(loaded.report.SkippedEntries(), 1);
    EXPECT_EQ(loaded.library.Pitches().size(), 2u);
}

TEST(ContentLoader, SectionsMaySpreadOverFilesInAnyOrder) {
    // The pitches come first and name a sector defined in a later file.
    Loaded loaded = LoadTexts(
        {{"a.json", R"({"pitches": [)" + Pitch("a", goodPitchFields) + "]}"},
         {"b.json",
          R"({"pitches": [)" +
              Pitch("b", R"("companyName": "Wagwise", "sector": "Pets", "summary": "s")") +
              R"(], "surnames": ["Patel"])"
              R"(, "sectors": [{"name": "Fintech", "growth": 0.1},
                                         {"name": "Pets", "growth": 0.2}]})"}});
    // Nothing may be reported, so the sector names have to be known before the pitches are
    // checked, even though "a" comes from the first text and the sectors from the second.
    EXPECT_EQ(AllMessages(loaded.report), "");
    ASSERT_EQ(loaded.library.Pitches().size(), 2u);
    // The pitches keep the order of the files they came from.
    EXPECT_EQ(loaded.library.Pitches()[0]->Id(), "a");
    EXPECT_EQ(loaded.library.Pitches()[1]->Id(), "b");
    EXPECT_EQ(loaded.library.Surnames(), std::vector<std::string>{"Patel"});
}

TEST(ContentLoader, SlipsThatStillLoadAreWarnings) {
    Loaded loaded = LoadTexts(
        {{"sectors.json", sectorsFile},
         {"pitches.json",
          R"({"pitches": [)" +
              Pitch("a",
                    R"("companyName": "L", "sector": "Fintech", "summary": "s", "imgae": "x")") +
              R"(], "surnames": ["", "Khan"]})"}});
    // The misspelt field is the one warning: it is named and ignored, and the pitch loads without
    // it. Dropping the entry would punish a slip in a field it does not need.
    EXPECT_EQ(loaded.report.WarningCount(), 1);
    EXPECT_NE(AllMessages(loaded.report)
                  .find("warning: pitches.json: pitches entry 0 (\"a\"): field \"imgae\": not a "
                        "field of this entry; ignored"),
              std::string::npos)
        << AllMessages(loaded.report);
    EXPECT_EQ(loaded.library.Pitches().size(), 1u);
    // An empty name is an error, but only that name is dropped.
    EXPECT_EQ(loaded.report.ErrorCount(), 1);
    EXPECT_EQ(loaded.library.Surnames(), std::vector<std::string>{"Khan"});
}

TEST(ContentLoader, StoriesFindTheirTellersInAnyFile) {
    // The stories come first, in a file read before the one that describes their teller.
    Loaded loaded = LoadTexts({{"a.json", R"({"stories": {"stage1": [)" + goodStory + "]}}"},
                               {"b.json", R"({"characters": [)" + pennock + "]}"}});
    // An empty report shows that the teller was looked up after both texts had been read; a check
    // made on reading the story would have found no "pennock".
    EXPECT_EQ(AllMessages(loaded.report), "");
    ASSERT_EQ(loaded.library.Stories(1).size(), 1u);
    // A story holds the id of its teller, not the character itself, so the character has to be
    // fetched from the library by that id.
    const game::StoryCharacter* teller =
        loaded.library.FindCharacter(loaded.library.Stories(1).front()->CharacterId());
    ASSERT_NE(teller, nullptr);
    EXPECT_EQ(teller->Sex(), game::StoryCharacter::male);
    EXPECT_EQ(teller->AgeGroup(), game::StoryCharacter::old);

    // A card that shows another name than its teller's still loads, with a warning; so does a
    // character nobody lets speak.
    const std::string stranger = With(With(goodStory, "Mr Pennock, your landlord", "Mr Smith"),
                                      R"("id": "b")", R"("id": "c")");
    // Differs from "pennock" in its id alone. The two share a name, so the warning below must come
    // from comparing ids with the stories' tellers.
    const std::string silent = With(pennock, R"("id": "pennock")", R"("id": "silent")");
    Loaded slips =
        LoadTexts({{"stories.json", R"({"characters": [)" + pennock + ", " + silent +
                                        R"(], "stories": {"stage2": [)" + stranger + "]}}"}});
    // Has to be called separately after the load: whether a character tells a story can be decided
    // only when all stories are in the library. It adds to the same report.
    game::ContentValidator::CheckComplete(slips.library, slips.report);
    const std::string text = AllMessages(slips.report);
    EXPECT_NE(text.find("warning: stories.json: stories stage2 entry 0 (\"c\"): field "
                        "\"character\": \"Mr Smith\" does not begin with the name of "
                        "\"pennock\", \"Mr Pennock\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("warning: content: character \"silent\" tells no story"), std::string::npos)
        << text;
    // The story counts for "pennock" although it shows a different name, because the link is the
    // characterId.
    EXPECT_EQ(text.find("character \"pennock\" tells no story"), std::string::npos) << text;
    // A warning does not drop the entry: the story with the wrong name is still there.
    EXPECT_EQ(slips.library.Stories(2).size(), 1u);
}

// A choice needs a cost: a meter that falls or a value factor below 1. The field names run against
// the swipe: the right choice takes the fields that end in Left, and the left choice those that
// end in Right. So raising financesEffectLeft from -0.1 to 0.2 makes the right choice free, as
// none of its meters falls and its factor is 1.
TEST(ContentLoader, AGauntletCardThatIsNoDilemmaOrTooLongIsFlagged) {
    struct Case {
        const char* name;
        std::string card;
        std::string warning;
    };
    const std::string at = "warning: gauntlet.json: gauntletCards entry 0 (\"a\"): the ";
    // The last case has a left choice without a falling meter, but its factor of 0.9 is a cost, so
    // no warning follows. In the label case the 26 characters include the spaces: 11 + 1 + 5 + 1 +
    // 8.
    const std::vector<Case> cases = {
        {"both sides cost", goodCard, ""},
        // A right swipe takes the meters named Left: with finances no longer falling it is free.
        {"free right swipe",
         With(goodCard, R"("financesEffectLeft": -0.1)", R"("financesEffectLeft": 0.2)"),
         at + "right choice \"r\" costs nothing: no meter falls (the ...EffectLeft fields) and "
              "rightEffectValue is 1 or more"},
        {"free left swipe",
         With(goodCard, R"("moraleEffectRight": -0.1)", R"("moraleEffectRight": 0)"),
         at + "left choice \"l\" costs nothing: no meter falls (the ...EffectRight fields) and "
              "leftEffectValue is 1 or more"},
        {"a label too long for the card",
         With(goodCard, R"("leftChoice": "l")", R"("leftChoice": "Renegotiate every contract")"),
         "warning: gauntlet.json: gauntletCards entry 0 (\"a\"): field \"leftChoice\": 26 "
         "characters will not fit a choice label (about 24)"},
        {"a lower value is a cost too",
         With(With(goodCard, R"("moraleEffectRight": -0.1)", R"("moraleEffectRight": 0)"),
              R"("leftEffectValue": 1)", R"("leftEffectValue": 0.9)"),
         ""},
    };
    for (const Case& c : cases) {
        Loaded loaded = LoadTexts({{"gauntlet.json", GauntletFile(c.card)}});
        EXPECT_EQ(loaded.report.ErrorCount(), 0) << c.name;
        // Comparing the whole report shows that the flaw gives one warning and nothing else. The
        // line break is added because each printed message ends with one, while an empty report
        // prints nothing.
        EXPECT_EQ(AllMessages(loaded.report), c.warning.empty() ? "" : c.warning + "\n") << c.name;
        EXPECT_EQ(loaded.library.BoardGameCards().size(), 1u) << c.name;
    }
}

TEST(ContentValidator, EveryPictureTheContentNamesMustBeDrawn) {
    Loaded loaded = LoadTexts({{"sectors.json", sectorsFile},
                               {"events.json",
                                R"({"globalEvents": [
            {"id": "a", "eventTitle": "t", "eventDescription": "d", "affectedSectors": ["Pets"],
             "isPositive": true, "image": "picture/boom"},
            {"id": "b", "eventTitle": "t", "eventDescription": "d", "affectedSectors": ["Pets"],
             "isPositive": false, "image": "picture/bust"}]})"},
                               {"stories.json", StoriesFile(goodStory)}});
    // The load itself has no list of pictures and accepts both names. It must be clean before
    // going on, since CheckPictures adds to the same report and the final comparison covers all of
    // it.
    ASSERT_EQ(AllMessages(loaded.report), "");
    // Of the three names used, only "picture/boom" is in the list, so event "a" passes.
    // "picture/crash" is drawn but not used by anything, which is not reported.
    game::ContentValidator::CheckPictures(loaded.library, {"picture/boom", "picture/crash"},
                                          loaded.report);
    EXPECT_EQ(AllMessages(loaded.report),
              "error: content: global event \"b\": field \"image\": no picture is named "
              "\"picture/bust\"\n"
              "error: content: story \"b\": field \"image\": no picture is named "
              "\"picture/landlord\"\n");
}

TEST(ContentLoader, AFolderWithMissingListsFailsTheCheck) {
    testing_support::TempFolder folder;
    // The unnamed stream is destroyed at the end of the statement, which closes the file; its text
    // is therefore on disk before CheckContent reads the folder. The same holds for the next line.
    std::ofstream(folder.Path() / "sectors.json") << sectorsFile;
    std::ofstream(folder.Path() / "notes.txt") << "not content";
    std::ostringstream out;
    // Returns 1 as soon as there are errors. A list with no entries at all is one, even though the
    // single file present is valid.
    EXPECT_EQ(ContentLoader::CheckContent(folder.Str(), out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("error: content: \"pitches\" is empty"), std::string::npos) << text;
    // Lists within a section are checked one by one, so a stage or an advisor list is named
    // together with its section.
    EXPECT_NE(text.find("error: content: \"stories\" \"stage3\" is empty"), std::string::npos);
    EXPECT_NE(text.find("error: content: \"advisor\" \"helpRejectedPitch\" is empty"),
              std::string::npos);
    EXPECT_EQ(text.find("\"advisor\" \"triggered\""), std::string::npos)
        << "triggered lines are optional";
    // The summary is printed even when the check fails, with counts of what was loaded; notes.txt
    // adds nothing to them.
    EXPECT_NE(text.find("checked " + folder.Str() + ": 2 sectors, 0 pitches"), std::string::npos)
        << text;

    std::ostringstream missing;
    // A folder that does not exist is reported in the output and gives 1 too, so a caller sees the
    // same result as for faulty content.
    EXPECT_EQ(ContentLoader::CheckContent(folder.Str() + "/nowhere", missing), 1);
    EXPECT_NE(missing.str().find("cannot be read"), std::string::npos) << missing.str();
}

}  // namespace
