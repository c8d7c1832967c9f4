/*
 * Checks the content records in two steps: first that JSON fields land in the right properties,
 * then that the library holding the records keeps them in place. The first test sends one complete
 * JSON object per record type through a shared helper, which parses it, builds the record and
 * fails on faults or leftover keys. The second test builds records directly, without JSON, and
 * follows the pointers the library hands out through many additions and a move. It ends with the
 * refusals: a duplicate id, an unknown id and list numbers outside the accepted range.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/data/DataDocument.h"
#include "engine/data/DataReader.h"
#include "game/content/ContentLibrary.h"

namespace {

using game::ContentLibrary;

// Works for any type with a static FromData that takes a reader. The checks are EXPECT rather than
// ASSERT because a fatal assertion can only return from a void function, so after a failure the
// record is still built and returned.
template <class Record>
Record Read(const std::string& json) {
    engine::DataDocument document = engine::DataDocument::Parse(json, "r.json");
    EXPECT_TRUE(document.IsOk()) << document.Error();
    engine::DataReader reader(document.Root());
    Record record = Record::FromData(reader);
    // The first fault is printed as the reason; the empty check keeps front() from being called on
    // an empty list.
    EXPECT_TRUE(reader.IsOk()) << (reader.Faults().empty() ? "" : reader.Faults().front());
    // A key left unread means the JSON above and FromData disagree on a name, so a misspelled or
    // forgotten field fails even where no property is compared.
    EXPECT_TRUE(reader.UnreadKeys().empty());
    // The document dies here, so the record must own its texts: the callers compare them after
    // this return.
    return record;
}

// Every text holds its own field's name, so a field read into its neighbour shows at once.
TEST(ContentRecords, EachFieldReachesItsOwnProperty) {
    // The four effects get different numbers for the same reason the texts differ: swapping
    // success with failure, or left with right, changes a compared value.
    auto event = Read<game::SO_RandomEvent>(R"({"id": "id", "cardText": "cardText",
        "cardTitle": "cardTitle", "leftChoice": "leftChoice", "rightChoice": "rightChoice",
        "leftSuccess": "leftSuccess", "leftFail": "leftFail", "rightSuccess": "rightSuccess",
        "rightFail": "rightFail", "lfc1": "lfc1", "lfc2": "lfc2", "lsc1": "lsc1", "lsc2": "lsc2",
        "rfc1": "rfc1", "rfc2": "rfc2", "rsc1": "rsc1", "rsc2": "rsc2", "isCompany": true,
        "leftEffectSuccess": 1, "leftEffectFail": 2, "rightEffectSuccess": 3,
        "rightEffectFail": 4})");
    EXPECT_EQ(event.Id(), "id");
    EXPECT_EQ(event.CardText(), "cardText");
    EXPECT_EQ(event.CardTitle(), "cardTitle");
    EXPECT_EQ(event.LeftChoice(), "leftChoice");
    EXPECT_EQ(event.RightChoice(), "rightChoice");
    EXPECT_EQ(event.LeftSuccess(), "leftSuccess");
    EXPECT_EQ(event.LeftFail(), "leftFail");
    EXPECT_EQ(event.RightSuccess(), "rightSuccess");
    EXPECT_EQ(event.RightFail(), "rightFail");
    EXPECT_EQ(event.LFC1(), "lfc1");
    EXPECT_EQ(event.LFC2(), "lfc2");
    EXPECT_EQ(event.LSC1(), "lsc1");
    EXPECT_EQ(event.LSC2(), "lsc2");
    EXPECT_EQ(event.RFC1(), "rfc1");
    EXPECT_EQ(event.RFC2(), "rfc2");
    EXPECT_EQ(event.RSC1(), "rsc1");
    EXPECT_EQ(event.RSC2(), "rsc2");
    EXPECT_TRUE(event.IsCompany());
    EXPECT_EQ(event.LeftEffectSuc(), 1);
    EXPECT_EQ(event.LeftEffectFail(), 2);
    EXPECT_EQ(event.RightEffectSuc(), 3);
    EXPECT_EQ(event.RightEffectFail(), 4);
    // No key supplies the notes, so the text comes from the record itself. rfind with position 0
    // is a prefix test: it gives 0 on a match and npos otherwise.
    EXPECT_EQ(event.Notes().rfind("0 - no effect, 1-BreakCompany", 0), 0u);

    auto story = Read<game::SO_StoryData>(R"({"id": "id", "character": "character",
        "cardText": "cardText", "leftChoice": "leftChoice", "rightChoice": "rightChoice",
        "leftSuccess": "leftSuccess", "leftFail": "leftFail", "rightSuccess": "rightSuccess",
        "rightFail": "rightFail", "lc1": "lc1", "lc2": "lc2", "rc1": "rc1", "rc2": "rc2",
        "image": "image", "characterId": "characterId"})");
    EXPECT_EQ(story.Character(), "character");
    EXPECT_EQ(story.CardText(), "cardText");
    EXPECT_EQ(story.LeftChoice(), "leftChoice");
    EXPECT_EQ(story.RightChoice(), "rightChoice");
    EXPECT_EQ(story.LeftSuccess(), "leftSuccess");
    EXPECT_EQ(story.LeftFail(), "leftFail");
    EXPECT_EQ(story.RightSuccess(), "rightSuccess");
    EXPECT_EQ(story.RightFail(), "rightFail");
    EXPECT_EQ(story.LC1(), "lc1");
    EXPECT_EQ(story.LC2(), "lc2");
    EXPECT_EQ(story.RC1(), "rc1");
    EXPECT_EQ(story.RC2(), "rc2");
    EXPECT_EQ(story.Image(), "image");
    EXPECT_EQ(story.CharacterId(), "characterId");

    // Sex, age group and ethnicity arrive as words and become enumerators; the JSON word is
    // "nonwhite" although the enumerator is nonWhite.
    auto teller = Read<game::StoryCharacter>(R"({"id": "id", "name": "name", "role": "role",
        "sex": "female", "ageGroup": "old", "ethnicity": "nonwhite", "face": 5, "look": "look",
        "voice": "voice", "thread": "thread"})");
    EXPECT_EQ(teller.Id(), "id");
    EXPECT_EQ(teller.Name(), "name");
    EXPECT_EQ(teller.Role(), "role");
    EXPECT_EQ(teller.Sex(), game::StoryCharacter::female);
    EXPECT_EQ(teller.AgeGroup(), game::StoryCharacter::old);
    EXPECT_EQ(teller.Ethnicity(), game::StoryCharacter::nonWhite);
    EXPECT_EQ(teller.Face(), 5);
    EXPECT_EQ(teller.Look(), "look");
    EXPECT_EQ(teller.Voice(), "voice");
    EXPECT_EQ(teller.Thread(), "thread");

    // The values run from 1 to 10 without repeats, so each effect is recognisable. They are whole
    // numbers that a float holds exactly, which makes the exact comparisons below sound.
    auto card = Read<game::SO_BoardGame>(R"({"id": "id", "bodytext": "bodytext",
        "leftChoice": "leftChoice", "rightChoice": "rightChoice", "moraleEffectLeft": 1,
        "moraleEffectRight": 2, "financesEffectLeft": 3, "financesEffectRight": 4,
        "ratingEffectLeft": 5, "ratingEffectRight": 6, "penetrationEffectLeft": 7,
        "penetrationEffectRight": 8, "leftEffectValue": 9, "rightEffectValue": 10})");
    EXPECT_EQ(card.BodyText(), "bodytext");
    EXPECT_EQ(card.LeftChoice(), "leftChoice");
    EXPECT_EQ(card.RightChoice(), "rightChoice");
    EXPECT_EQ(card.MoraleEffectLeft(), 1.0f);
    EXPECT_EQ(card.MoraleEffectRight(), 2.0f);
    EXPECT_EQ(card.FinancesEffectLeft(), 3.0f);
    EXPECT_EQ(card.FinancesEffectRight(), 4.0f);
    EXPECT_EQ(card.RatingEffectLeft(), 5.0f);
    EXPECT_EQ(card.RatingEffectRight(), 6.0f);
    EXPECT_EQ(card.PenetrationEffectLeft(), 7.0f);
    EXPECT_EQ(card.PenetrationEffectRight(), 8.0f);
    EXPECT_EQ(card.LeftEffectValue(), 9.0f);
    EXPECT_EQ(card.RightEffectValue(), 10.0f);

    auto headline = Read<game::SO_Headline>(R"({"id": "id", "headline1": "headline1",
        "headline2": "headline2", "mainBody": "mainBody", "mainBody2": "mainBody2"})");
    EXPECT_EQ(headline.Headline1(), "headline1");
    EXPECT_EQ(headline.Headline2(), "headline2");
    EXPECT_EQ(headline.MainBody(), "mainBody");
    EXPECT_EQ(headline.MainBody2(), "mainBody2");
}

TEST(ContentLibrary, RecordsKeepTheirAddressAndTextsWhateverIsAddedOrMoved) {
    ContentLibrary library;
    const game::SO_StartupData* first =
        library.AddStartup(game::SO_StartupData("wagwise", "Wagwise", "Pets", "Collars."));
    // Fatal, because the pointer is dereferenced further down.
    ASSERT_NE(first, nullptr);
    const game::SO_StoryData* story = library.AddStory(2, game::SO_StoryData());
    ASSERT_NE(story, nullptr);
    // Enough additions to make a plain vector of records reallocate and leave `first` dangling.
    // The ids p0 to p499 are all different, so none is turned down as a duplicate.
    for (int i = 0; i < 500; ++i) {
        library.AddStartup(game::SO_StartupData("p" + std::to_string(i), "P", "Pets", "s"));
    }
    ContentLibrary moved = std::move(library);
    // Compares addresses, not contents: an equal copy at a new place would fail.
    EXPECT_EQ(moved.FindStartup("wagwise"), first);
    EXPECT_EQ(moved.Pitches().front(), first);
    // Read through the old pointer. Strings this short are commonly stored inside the string
    // object itself, so they stay readable only if the record has not moved.
    EXPECT_EQ(first->CompanyName(), "Wagwise");
    EXPECT_EQ(first->Summary(), "Collars.");
    EXPECT_EQ(moved.Stories(2).front(), story);

    // Reading a record twice gives the same texts: nothing is consumed or rewritten.
    std::string summary = first->Summary();
    EXPECT_EQ(moved.FindStartup("wagwise")->Summary(), summary);

    // A second record with a known id is refused with null and does not overwrite the first, as
    // the name read next shows.
    EXPECT_EQ(moved.AddStartup(game::SO_StartupData("wagwise", "Other", "Pets", "s")), nullptr);
    EXPECT_EQ(moved.FindStartup("wagwise")->CompanyName(), "Wagwise");
    EXPECT_EQ(moved.FindStartup("unknown"), nullptr);
    // List 2 took a story above, but 5 is out of range: adding returns null, and asking for list 5
    // or -1 gives an empty list.
    EXPECT_EQ(moved.AddStory(5, game::SO_StoryData()), nullptr);
    EXPECT_TRUE(moved.Stories(-1).empty());
    EXPECT_TRUE(moved.Stories(5).empty());
}

}  // namespace
