/*
 * Tests each record against the library as loaded so far, and later the finished library as a
 * whole. A Check overload usually looks up the record's own id first, then tests required texts,
 * lengths and the names that must lead to other records. Faults go to the entry's reader and
 * warnings straight to the report, so one entry can produce both. CheckPictures and CheckComplete
 * have no entry at hand, so they take no reader and write errors to the report themselves. The
 * helpers in the unnamed namespace hold the shared tests and most of the message wording.
 */
#include "game/content/ContentValidator.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/data/DataReader.h"

namespace game {

namespace {

// Marks where content text starts and ends inside a message, so that an empty name or one with a
// stray space at the end can still be seen.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The length test has to come first: the loop below uses positions of a to index b.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A plain char may be negative for bytes above 127, and std::tolower is undefined for
        // negative values other than EOF, hence the casts. The comparison goes byte by byte, not
        // letter by letter.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Characters as a reader counts them: UTF-8 continuation bytes are part of the one before.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (char c : text) {
        // A continuation byte has 10 as its top two bits. The letter é is the bytes C3 A9: C3
        // masks to C0 and is counted, A9 masks to 80 and is not, so the letter counts as one.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// The caller passes as `taken` what the library finds under this id. The record itself has not
// joined yet, so a non-null result is a different record. The empty id is tested first, so it is
// reported as empty and not as a duplicate.
template <class Record>
void CheckId(const std::string& id, const Record* taken, const char* kind,
             engine::DataReader& reader) {
    if (id.empty()) {
        reader.AddFault("id", "is empty; every entry needs an id of its own");
    } else if (taken != nullptr) {
        reader.AddFault("id", Quoted(id) + " is already used by another " + kind);
    }
}

// Names the sector that differs only in case, since that is the usual slip.
std::string SectorProblem(const std::string& name, const ContentLibrary& library) {
    std::string problem = "no sector is named " + Quoted(name);
    // Callers come here after the lookup by name has failed. With a sector "Energy" in the
    // library, the name "energy" brings the hint; the first such sector in library order is the
    // one suggested. Without a match the plain message is returned.
    for (const SectorDesign* sector : library.Sectors()) {
        if (SameIgnoringCase(sector->Name(), name)) {
            return problem + " (names are case-sensitive: did you mean " + Quoted(sector->Name()) +
                   "?)";
        }
    }
    return problem;
}

// Both ends are valid: 0 and 9 pass, -1 and 10 are faults. The message spells the range out as
// text, so it has to change together with the two constants.
void CheckEffectCode(int code, const char* key, engine::DataReader& reader) {
    if (code < ContentValidator::firstEffectCode || code > ContentValidator::lastEffectCode) {
        reader.AddFault(key, std::to_string(code) + " is not an effect code (0 to 9)");
    }
}

// Texts the player reads on a card; an empty one would leave a blank card or a blank label.
void RequireTexts(std::initializer_list<std::pair<const char*, const std::string*>> texts,
                  engine::DataReader& reader) {
    for (const auto& [key, text] : texts) {
        // Only a text of length zero is caught; one made of spaces passes. The loop carries on
        // after a fault, so each empty field of an entry gets a fault under its own key.
        if (text->empty()) {
            reader.AddFault(key, "is empty; the player reads this text");
        }
    }
}

// Card texts and choice labels too long for a card still load, with a warning to shorten them.
void WarnIfLong(std::initializer_list<std::pair<const char*, const std::string*>> texts, int limit,
                const char* what, engine::DataReader& reader, ContentReport& report) {
    for (const auto& [key, text] : texts) {
        const int length = CharacterCount(*text);
        // The limit itself still fits: at a limit of 24, a label of 24 characters passes and one
        // of 25 warns. The warning goes to the report and not to the reader, so length alone does
        // not make the entry faulty.
        if (length > limit) {
            report.AddWarning(reader.Entry().Get(key).Path() + ": " + std::to_string(length) +
                              " characters will not fit " + what + " (about " +
                              std::to_string(limit) + ")");
        }
    }
}

// A gauntlet choice that moves no meter down and keeps or raises the value is no dilemma.
void CheckChoiceHasACost(const char* side, const std::string& label,
                         std::initializer_list<float> meters, float valueFactor,
                         const char* meterFields, const char* valueField,
                         engine::DataReader& reader, ContentReport& report) {
    // One falling meter or a factor below 1 is enough to count as a cost. Changes of 0, 0.1, 0 and
    // 0 with a factor of 1 bring the warning; a factor of 0.9, or -0.1 on one meter, prevents it.
    bool isCostly = valueFactor < 1.0f;
    for (float change : meters) {
        isCostly = isCostly || change < 0.0f;
    }
    if (!isCostly) {
        report.AddWarning(reader.Entry().Path() + ": the " + side + " choice " + Quoted(label) +
                          " costs nothing: no meter falls (" + meterFields + ") and " + valueField +
                          " is 1 or more");
    }
}

// An empty list has no entry to point at, so the message starts with "content: " in place of a
// path, and the error is added to the report directly.
void RequireNotEmpty(bool isEmpty, const std::string& list, const std::string& why,
                     ContentReport& report) {
    if (isEmpty) {
        report.AddError("content: " + list + " is empty; " + why);
    }
}

}  // namespace

// Sectors are checked by name, not by id, because other records refer to them by name. The report
// parameter is unnamed since this check raises faults only.
void ContentValidator::Check(const SectorDesign& design, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    if (design.Name().empty()) {
        reader.AddFault("name", "is empty; pitches and events find a sector by its name");
    } else if (library.FindSector(design.Name()) != nullptr) {
        reader.AddFault("name", Quoted(design.Name()) + " is already the name of another sector");
    }
}

// The sector lookup works only if sectors are in the library before the first pitch is checked;
// otherwise a correct sector name would be reported as unknown.
void ContentValidator::Check(const SO_StartupData& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport& report) {
    CheckId(record.Id(), library.FindStartup(record.Id()), "pitch", reader);
    if (record.CompanyName().empty()) {
        reader.AddFault("companyName", "is empty");
    }
    // A company saves its record under its name, so two pitches of one name would share a key.
    for (const SO_StartupData* other : library.Pitches()) {
        // Names are compared exactly, so two that differ in case count as different. The fault
        // gives the id of the other pitch, because the shared name alone would not tell which
        // entry to look at.
        if (other->CompanyName() == record.CompanyName()) {
            reader.AddFault("companyName", Quoted(record.CompanyName()) +
                                               " is already the name of pitch " +
                                               Quoted(other->Id()));
            // One clash is enough to make the entry faulty, so the search stops at the first.
            break;
        }
    }
    if (library.FindSector(record.Sector()) == nullptr) {
        reader.AddFault("sector", SectorProblem(record.Sector(), library));
    }
    int length = CharacterCount(record.Summary());
    // A summary of 120 characters passes and one of 121 warns. The entry still loads, because the
    // warning does not touch the reader.
    if (length > longestSummary) {
        report.AddWarning(reader.Entry().Get("summary").Path() + ": " + std::to_string(length) +
                          " characters will not fit the pitch card (about 110)");
    }
}

void ContentValidator::Check(const SO_RandomEvent& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport& report) {
    CheckId(record.Id(), library.FindRandomEvent(record.Id()), "company event", reader);
    // Each key is paired with the address of the record's own string, so nothing is copied. The
    // key is what the fault is filed under, so it must be the field name used in the content file.
    RequireTexts({{"cardTitle", &record.CardTitle()},
                  {"cardText", &record.CardText()},
                  {"leftChoice", &record.LeftChoice()},
                  {"rightChoice", &record.RightChoice()},
                  {"leftSuccess", &record.LeftSuccess()},
                  {"leftFail", &record.LeftFail()},
                  {"rightSuccess", &record.RightSuccess()},
                  {"rightFail", &record.RightFail()},
                  {"lsc1", &record.LSC1()},
                  {"lsc2", &record.LSC2()},
                  {"lfc1", &record.LFC1()},
                  {"lfc2", &record.LFC2()},
                  {"rsc1", &record.RSC1()},
                  {"rsc2", &record.RSC2()},
                  {"rfc1", &record.RFC1()},
                  {"rfc2", &record.RFC2()}},
                 reader);
    // Running texts are held to the card limit of 140 characters and short labels, in the next
    // call, to 24. A new text field belongs in the list that matches where it is shown, and in the
    // required list above if it may not be empty.
    WarnIfLong({{"cardText", &record.CardText()},
                {"leftSuccess", &record.LeftSuccess()},
                {"leftFail", &record.LeftFail()},
                {"rightSuccess", &record.RightSuccess()},
                {"rightFail", &record.RightFail()}},
               longestCardText, "the card", reader, report);
    WarnIfLong({{"leftChoice", &record.LeftChoice()},
                {"rightChoice", &record.RightChoice()},
                {"lsc1", &record.LSC1()},
                {"lsc2", &record.LSC2()},
                {"lfc1", &record.LFC1()},
                {"lfc2", &record.LFC2()},
                {"rsc1", &record.RSC1()},
                {"rsc2", &record.RSC2()},
                {"rfc1", &record.RFC1()},
                {"rfc2", &record.RFC2()}},
               longestLabel, "a choice label", reader, report);
    // The four outcomes carry separate codes, and each is checked under its own key. Code 0 is
    // valid, so an outcome without an effect is no fault.
    CheckEffectCode(record.LeftEffectSuc(), "leftEffectSuccess", reader);
    CheckEffectCode(record.LeftEffectFail(), "leftEffectFail", reader);
    CheckEffectCode(record.RightEffectSuc(), "rightEffectSuccess", reader);
    CheckEffectCode(record.RightEffectFail(), "rightEffectFail", reader);
}

void ContentValidator::Check(const SO_GlobalEvent& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport& report) {
    CheckId(record.Id(), library.FindGlobalEvent(record.Id()), "global event", reader);
    RequireTexts({{"eventTitle", &record.EventTitle()},
                  {"eventDescription", &record.EventDescription()},
                  {"image", &record.Image()}},
                 reader);
    WarnIfLong({{"eventDescription", &record.EventDescription()}}, longestCardText, "the card",
               reader, report);
    const std::vector<std::string>& names = record.Sectors();
    // An empty list makes the loop below do nothing, so without this test an event that moves no
    // sector would pass unnoticed.
    if (names.empty()) {
        reader.AddFault("affectedSectors", "is empty; a global event moves at least one sector");
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (library.FindSector(names[i]) == nullptr) {
            // The position counts from 0, so "entry 1" is the second name in the list. Each
            // unknown name gets its own fault, with the case hint where one applies.
            reader.AddFault("affectedSectors",
                            "entry " + std::to_string(i) + ": " + SectorProblem(names[i], library));
        }
        // Each name is compared only with those before it, so a pair is reported once. In "A",
        // "B", "A" the third name meets the first and gives one warning; a name listed three times
        // forms three pairs and gives three.
        for (std::size_t j = 0; j < i; ++j) {
            if (names[j] == names[i]) {
                report.AddWarning(reader.Entry().Get("affectedSectors").Path() + ": " +
                                  Quoted(names[i]) + " is listed twice and would move twice");
            }
        }
    }
}

// The story's character id is resolved here, so characters have to be in the library before
// stories are checked. Whether the image exists is left to CheckPictures; here it only has to be
// named.
void ContentValidator::Check(const SO_StoryData& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport& report) {
    CheckId(record.Id(), library.FindStory(record.Id()), "story", reader);
    // The fail texts are never shown, so they may stay empty.
    RequireTexts({{"character", &record.Character()},
                  {"cardText", &record.CardText()},
                  {"leftChoice", &record.LeftChoice()},
                  {"rightChoice", &record.RightChoice()},
                  {"leftSuccess", &record.LeftSuccess()},
                  {"rightSuccess", &record.RightSuccess()},
                  {"lc1", &record.LC1()},
                  {"lc2", &record.LC2()},
                  {"rc1", &record.RC1()},
                  {"rc2", &record.RC2()},
                  {"image", &record.Image()}},
                 reader);
    WarnIfLong({{"cardText", &record.CardText()},
                {"leftSuccess", &record.LeftSuccess()},
                {"rightSuccess", &record.RightSuccess()}},
               longestCardText, "the card", reader, report);
    WarnIfLong({{"leftChoice", &record.LeftChoice()},
                {"rightChoice", &record.RightChoice()},
                {"lc1", &record.LC1()},
                {"lc2", &record.LC2()},
                {"rc1", &record.RC1()},
                {"rc2", &record.RC2()}},
               longestLabel, "a choice label", reader, report);
    // Naming a character is optional, and a story without an id is finished here. Everything below
    // concerns the teller alone, so a check meant for all stories has to stand above this return.
    if (record.CharacterId().empty()) {
        return;
    }
    const StoryCharacter* teller = library.FindCharacter(record.CharacterId());
    if (teller == nullptr) {
        // An id that leads nowhere is a fault, while a name that does not match is only a warning.
        // Calling rfind with position 0 tests for a prefix: for a character "Ann Lee" the text
        // "Ann Lee, banker" passes, and "Banker Ann Lee" warns.
        reader.AddFault("characterId", "no character has the id " + Quoted(record.CharacterId()));
    } else if (record.Character().rfind(teller->Name(), 0) != 0) {
        // The card shows the story's own text as the name; it should still be the same person.
        report.AddWarning(reader.Entry().Get("character").Path() + ": " +
                          Quoted(record.Character()) + " does not begin with the name of " +
                          Quoted(teller->Id()) + ", " + Quoted(teller->Name()));
    }
}

// Only the id must be unique. Two characters may share a name, since stories refer to them by id.
void ContentValidator::Check(const StoryCharacter& character, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(character.Id(), library.FindCharacter(character.Id()), "character", reader);
    RequireTexts(
        {{"name", &character.Name()}, {"role", &character.Role()}, {"look", &character.Look()}},
        reader);
}

void ContentValidator::Check(const SO_Headline& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(record.Id(), library.FindHeadline(record.Id()), "headline", reader);
    // Every front page has a headline and an article; the second halves may be empty.
    RequireTexts({{"headline1", &record.Headline1()}, {"mainBody", &record.MainBody()}}, reader);
}

// Both the quote and its reference are required, so a quote without a known source needs some text
// in the second field to load.
void ContentValidator::Check(const SO_Quotes& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(record.Id(), library.FindQuote(record.Id()), "quote", reader);
    RequireTexts({{"quote", &record.Quote()}, {"reference", &record.Reference()}}, reader);
}

void ContentValidator::Check(const SO_InvestmentTheory& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(record.Id(), library.FindTheory(record.Id()), "theory", reader);
    RequireTexts({{"theoryDescription", &record.TheoryDescription()}}, reader);
}

void ContentValidator::Check(const SO_Conversation& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(record.Id(), library.FindConversation(record.Id()), "conversation", reader);
    // Only a conversation with nothing in it is refused here; the content of its lines is not
    // examined.
    if (record.Conversation().empty()) {
        reader.AddFault("conversations", "is empty; the advisor needs at least one line to say");
    }
}

// The two sides of a card are checked with crossed fields, so the arguments must not be tidied
// into matching names. Pairing a choice with the meters of its own name would judge it by the
// other choice's effects.
void ContentValidator::Check(const SO_BoardGame& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport& report) {
    CheckId(record.Id(), library.FindBoardGameCard(record.Id()), "gauntlet card", reader);
    RequireTexts({{"bodytext", &record.BodyText()},
                  {"leftChoice", &record.LeftChoice()},
                  {"rightChoice", &record.RightChoice()}},
                 reader);
    WarnIfLong({{"bodytext", &record.BodyText()}}, longestCardText, "the card", reader, report);
    WarnIfLong({{"leftChoice", &record.LeftChoice()}, {"rightChoice", &record.RightChoice()}},
               longestLabel, "a choice label", reader, report);
    // A right swipe takes the meter changes named Left and the value factor named Right.
    CheckChoiceHasACost("right", record.RightChoice(),
                        {record.MoraleEffectLeft(), record.FinancesEffectLeft(),
                         record.RatingEffectLeft(), record.PenetrationEffectLeft()},
                        record.RightEffectValue(), "the ...EffectLeft fields", "rightEffectValue",
                        reader, report);
    // The mirror of the call above: the left choice is judged by the meters named Right together
    // with the value factor named Left.
    CheckChoiceHasACost("left", record.LeftChoice(),
                        {record.MoraleEffectRight(), record.FinancesEffectRight(),
                         record.RatingEffectRight(), record.PenetrationEffectRight()},
                        record.LeftEffectValue(), "the ...EffectRight fields", "leftEffectValue",
                        reader, report);
    // The company's value is multiplied by these; zero or less would wipe it out or turn it
    // negative, which no sale or flotation can price.
    if (!(record.LeftEffectValue() > 0.0f)) {
        reader.AddFault("leftEffectValue", "must be above 0");
    }
    if (!(record.RightEffectValue() > 0.0f)) {
        reader.AddFault("rightEffectValue", "must be above 0");
    }
}

// Works on records that are already in the library, so a missing picture is an error in the report
// and the record stays. An empty `pictures` would turn every image into an error, so call this
// only with a real list of names.
void ContentValidator::CheckPictures(const ContentLibrary& library,
                                     const std::vector<std::string>& pictures,
                                     ContentReport& report) {
    const auto check = [&](const std::string& what, const std::string& image) {
        // The match is exact, case included. Each image is searched for from the start of the
        // list.
        if (std::find(pictures.begin(), pictures.end(), image) == pictures.end()) {
            report.AddError("content: " + what + ": field \"image\": no picture is named " +
                            Quoted(image));
        }
    };
    for (const SO_GlobalEvent* event : library.GlobalEvents()) {
        check("global event " + Quoted(event->Id()), event->Image());
    }
    // Stories are kept per stage, so all stages have to be walked to reach every story.
    for (int stage = 0; stage < ContentLibrary::storyStageCount; ++stage) {
        for (const SO_StoryData* story : library.Stories(stage)) {
            check("story " + Quoted(story->Id()), story->Image());
        }
    }
}

// Meant to run once after all documents are loaded, because a section may come from any of them.
// No test returns early, so one run reports every empty list.
void ContentValidator::CheckComplete(const ContentLibrary& library, ContentReport& report) {
    using Advisor = ContentLibrary::AdvisorList;
    using Headline = ContentLibrary::HeadlineList;
    RequireNotEmpty(library.Sectors().empty(), "\"sectors\"", "every company sells into a sector",
                    report);
    RequireNotEmpty(library.Pitches().empty(), "\"pitches\"", "there is nothing to deal", report);
    RequireNotEmpty(library.RandomEvents().empty(), "\"randomEvents\"",
                    "without company events no event of either kind is dealt", report);
    RequireNotEmpty(library.GlobalEvents().empty(), "\"globalEvents\"",
                    "a global event needs one to draw", report);
    // Each stage is tested by itself; a full "stage0" does not make up for an empty "stage3", and
    // the message names the stage that is empty.
    for (int stage = 0; stage < ContentLibrary::storyStageCount; ++stage) {
        RequireNotEmpty(library.Stories(stage).empty(),
                        "\"stories\" \"stage" + std::to_string(stage) + "\"",
                        "every portfolio stage tells its own stories", report);
    }
    // The loop counter is cast to the enum, which relies on the headline lists being numbered from
    // 0 without gaps up to headlineListCount.
    for (int list = 0; list < ContentLibrary::headlineListCount; ++list) {
        RequireNotEmpty(library.Headlines(static_cast<Headline>(list)).empty(),
                        std::string("\"headlines\" \"") +
                            ContentLibrary::HeadlineListName(static_cast<Headline>(list)) + "\"",
                        "every end of a game shows a front page", report);
    }
    RequireNotEmpty(library.Quotes().empty(), "\"quotes\"", "the loading screen shows one", report);
    RequireNotEmpty(library.Theories().empty(), "\"theories\"", "a theory card needs one to draw",
                    report);
    // The loop ends just before Triggered, which leaves that list out. This relies on Triggered
    // being the last advisor list: one added after it would go unchecked, one added before it is
    // covered.
    for (int list = 0; list < static_cast<int>(Advisor::Triggered); ++list) {
        RequireNotEmpty(library.Conversations(static_cast<Advisor>(list)).empty(),
                        std::string("\"advisor\" \"") +
                            ContentLibrary::AdvisorListName(static_cast<Advisor>(list)) + "\"",
                        "the advisor draws from every list but \"triggered\"", report);
    }
    RequireNotEmpty(library.BoardGameCards().empty(), "\"gauntletCards\"",
                    "the gauntlet never deals a card from an empty bank", report);
    for (const StoryCharacter* character : library.Characters()) {
        bool tellsAStory = false;
        // The outer loop stops after the first stage with a story by this character. The match is
        // on the character id, so a story that only shows the name does not count.
        for (int stage = 0; stage < ContentLibrary::storyStageCount && !tellsAStory; ++stage) {
            for (const SO_StoryData* story : library.Stories(stage)) {
                tellsAStory = tellsAStory || story->CharacterId() == character->Id();
            }
        }
        // A character without a story harms no draw, so this is a warning, unlike the empty lists
        // around it.
        if (!tellsAStory) {
            report.AddWarning("content: character " + Quoted(character->Id()) + " tells no story");
        }
    }
    // The name lists are tested one by one, so a full list of surnames does not hide a missing
    // list of first names.
    RequireNotEmpty(library.MaleFirstNames().empty(), "\"maleFirstNames\"",
                    "founders are named from it", report);
    RequireNotEmpty(library.FemaleFirstNames().empty(), "\"femaleFirstNames\"",
                    "founders are named from it", report);
    RequireNotEmpty(library.Surnames().empty(), "\"surnames\"", "founders are named from it",
                    report);
    RequireNotEmpty(library.RivalFirmNames().empty(), "\"rivalFirms\"",
                    "rival firms are named from it", report);
}

}  // namespace game
