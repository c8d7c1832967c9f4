#include "game/content/ContentValidator.h"

#include <cctype>
#include <string>

#include "engine/data/DataReader.h"

namespace game {

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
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
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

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
    for (const SectorDesign* sector : library.Sectors()) {
        if (SameIgnoringCase(sector->Name(), name)) {
            return problem + " (names are case-sensitive: did you mean " + Quoted(sector->Name()) +
                   "?)";
        }
    }
    return problem;
}

void CheckEffectCode(int code, const char* key, engine::DataReader& reader) {
    if (code < ContentValidator::firstEffectCode || code > ContentValidator::lastEffectCode) {
        reader.AddFault(key, std::to_string(code) + " is not an effect code (0 to 9)");
    }
}

void RequireNotEmpty(bool isEmpty, const std::string& list, const std::string& why,
                     ContentReport& report) {
    if (isEmpty) {
        report.AddError("content: " + list + " is empty; " + why);
    }
}

}  // namespace

void ContentValidator::Check(const SectorDesign& design, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    if (design.Name().empty()) {
        reader.AddFault("name", "is empty; pitches and events find a sector by its name");
    } else if (library.FindSector(design.Name()) != nullptr) {
        reader.AddFault("name", Quoted(design.Name()) + " is already the name of another sector");
    }
}

void ContentValidator::Check(const SO_StartupData& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport& report) {
    CheckId(record.Id(), library.FindStartup(record.Id()), "pitch", reader);
    if (record.CompanyName().empty()) {
        reader.AddFault("companyName", "is empty");
    }
    // A company saves its record under its name, so two pitches of one name would share a key.
    for (const SO_StartupData* other : library.Pitches()) {
        if (other->CompanyName() == record.CompanyName()) {
            reader.AddFault("companyName", Quoted(record.CompanyName()) +
                                               " is already the name of pitch " +
                                               Quoted(other->Id()));
            break;
        }
    }
    if (library.FindSector(record.Sector()) == nullptr) {
        reader.AddFault("sector", SectorProblem(record.Sector(), library));
    }
    int length = CharacterCount(record.Summary());
    if (length > longestSummary) {
        report.AddWarning(reader.Entry().Get("summary").Path() + ": " + std::to_string(length) +
                          " characters will not fit the pitch card (about 110)");
    }
}

void ContentValidator::Check(const SO_RandomEvent& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(record.Id(), library.FindRandomEvent(record.Id()), "company event", reader);
    CheckEffectCode(record.LeftEffectSuc(), "leftEffectSuccess", reader);
    CheckEffectCode(record.LeftEffectFail(), "leftEffectFail", reader);
    CheckEffectCode(record.RightEffectSuc(), "rightEffectSuccess", reader);
    CheckEffectCode(record.RightEffectFail(), "rightEffectFail", reader);
}

void ContentValidator::Check(const SO_GlobalEvent& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport& report) {
    CheckId(record.Id(), library.FindGlobalEvent(record.Id()), "global event", reader);
    const std::vector<std::string>& names = record.Sectors();
    if (names.empty()) {
        reader.AddFault("affectedSectors", "is empty; a global event moves at least one sector");
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (library.FindSector(names[i]) == nullptr) {
            reader.AddFault("affectedSectors",
                            "entry " + std::to_string(i) + ": " + SectorProblem(names[i], library));
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (names[j] == names[i]) {
                report.AddWarning(reader.Entry().Get("affectedSectors").Path() + ": " +
                                  Quoted(names[i]) + " is listed twice and would move twice");
            }
        }
    }
}

void ContentValidator::Check(const SO_StoryData& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(record.Id(), library.FindStory(record.Id()), "story", reader);
}

void ContentValidator::Check(const SO_Headline& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(record.Id(), library.FindHeadline(record.Id()), "headline", reader);
}

void ContentValidator::Check(const SO_Quotes& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(record.Id(), library.FindQuote(record.Id()), "quote", reader);
}

void ContentValidator::Check(const SO_InvestmentTheory& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(record.Id(), library.FindTheory(record.Id()), "theory", reader);
}

void ContentValidator::Check(const SO_Conversation& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(record.Id(), library.FindConversation(record.Id()), "conversation", reader);
    if (record.Conversation().empty()) {
        reader.AddFault("conversations", "is empty; the advisor needs at least one line to say");
    }
}

void ContentValidator::Check(const SO_BoardGame& record, engine::DataReader& reader,
                             const ContentLibrary& library, ContentReport&) {
    CheckId(record.Id(), library.FindBoardGameCard(record.Id()), "gauntlet card", reader);
    // The company's value is multiplied by these; zero or less would wipe it out or turn it
    // negative, which no sale or flotation can price.
    if (!(record.LeftEffectValue() > 0.0f)) {
        reader.AddFault("leftEffectValue", "must be above 0");
    }
    if (!(record.RightEffectValue() > 0.0f)) {
        reader.AddFault("rightEffectValue", "must be above 0");
    }
}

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
    for (int stage = 0; stage < ContentLibrary::storyStageCount; ++stage) {
        RequireNotEmpty(library.Stories(stage).empty(),
                        "\"stories\" \"stage" + std::to_string(stage) + "\"",
                        "every portfolio stage tells its own stories", report);
    }
    for (int list = 0; list < ContentLibrary::headlineListCount; ++list) {
        RequireNotEmpty(library.Headlines(static_cast<Headline>(list)).empty(),
                        std::string("\"headlines\" \"") +
                            ContentLibrary::HeadlineListName(static_cast<Headline>(list)) + "\"",
                        "every end of a game shows a front page", report);
    }
    RequireNotEmpty(library.Quotes().empty(), "\"quotes\"", "the loading screen shows one", report);
    RequireNotEmpty(library.Theories().empty(), "\"theories\"", "a theory card needs one to draw",
                    report);
    for (int list = 0; list < static_cast<int>(Advisor::Triggered); ++list) {
        RequireNotEmpty(library.Conversations(static_cast<Advisor>(list)).empty(),
                        std::string("\"advisor\" \"") +
                            ContentLibrary::AdvisorListName(static_cast<Advisor>(list)) + "\"",
                        "the advisor draws from every list but \"triggered\"", report);
    }
    RequireNotEmpty(library.BoardGameCards().empty(), "\"gauntletCards\"",
                    "the gauntlet never deals a card from an empty bank", report);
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
