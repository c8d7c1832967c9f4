/*
 * Reads a folder of JSON files into a ContentLibrary and collects every problem in a ContentReport
 * instead of stopping at the first. LoadFolder gathers and sorts the paths, parses the files and
 * passes them to LoadDocuments, which loads sectors and characters from all documents before any
 * other section. LoadSection picks the record type for a key, and the helper templates walk the
 * entries, read and check each one and add the good ones. A faulty entry, list or document is left
 * out while the rest goes on loading. CheckContent runs the same load and prints the findings with
 * a summary.
 */
#include "game/content/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/data/DataReader.h"
#include "game/content/ContentValidator.h"

namespace game {

namespace {

using Advisor = ContentLibrary::AdvisorList;
using Headline = ContentLibrary::HeadlineList;

// Entries are named in messages by whatever identifies them best, so an author can find the
// entry without counting.
std::string EntryLabel(const engine::DataNode& entry) {
    // The first key with a non-empty string wins, so an entry with both an id and a name is
    // labelled by its id. With none of them the label is empty and messages carry only the entry's
    // position.
    for (const char* key : {"id", "name", "companyName"}) {
        std::string label = entry.Get(key).StringOr("");
        if (!label.empty()) {
            return label;
        }
    }
    return "";
}

// Reads every entry of a list as a Record and passes those without faults to `add`. A section that
// is not a list gives one error and loads nothing; a faulty entry costs only itself.
template <class Record, class Add>
void LoadRecords(const engine::DataNode& list, const std::string& where, ContentLibrary& library,
                 ContentReport& report, Add add) {
    if (!list.IsArray()) {
        report.AddError(where + ": expected a list of entries, found " + list.KindName());
        return;
    }
    for (std::size_t i = 0; i < list.Size(); ++i) {
        // Positions count from 0. The first pitch with id "x1" in a.json becomes: a.json: pitches
        // entry 0 ("x1").
        std::string path = where + " entry " + std::to_string(i);
        std::string label = EntryLabel(list.At(i));
        if (!label.empty()) {
            path += " (\"" + label + "\")";
        }
        // Carries the readable path into the node, so that faults found while reading it can name
        // the entry.
        engine::DataNode entry = list.At(i).WithPath(path);
        engine::DataReader reader(entry);
        Record record = Record::FromData(reader);
        // Rules are only worth checking on an entry whose fields could all be read; otherwise
        // they would repeat the layout's faults in other words.
        if (reader.IsOk()) {
            ContentValidator::Check(record, reader, library, report);
        }
        // Has to come after FromData, since a key counts as unread until something asks for it. An
        // unknown key is only a warning and does not keep the entry out.
        for (const std::string& key : reader.UnreadKeys()) {
            report.AddWarning(entry.Get(key).Path() + ": not a field of this entry; ignored");
        }
        // Asked again because Check was handed the reader in between; a fault recorded there drops
        // the entry too.
        if (!reader.IsOk()) {
            for (const std::string& fault : reader.Faults()) {
                report.AddError(fault);
            }
            // Counted once per entry however many faults it has: three faults give three errors
            // but one skipped entry.
            report.CountSkippedEntry();
            continue;
        }
        add(std::move(record));
    }
}

// The counterpart of LoadRecords for plain strings. There is no reader and no validator here, so
// the two possible faults, an unreadable value and an empty name, are handled in place.
template <class Add>
void LoadNames(const engine::DataNode& list, const std::string& where, ContentReport& report,
               Add add) {
    if (!list.IsArray()) {
        report.AddError(where + ": expected a list of names, found " + list.KindName());
        return;
    }
    for (std::size_t i = 0; i < list.Size(); ++i) {
        engine::DataNode entry = list.At(i).WithPath(where + " entry " + std::to_string(i));
        std::string name;
        std::string fault;
        if (!entry.Read(name, fault)) {
            report.AddError(fault);
            // `fault` already holds the message from Read, so it goes into the report as it is.
            report.CountSkippedEntry();
        } else if (name.empty()) {
            report.AddError(entry.Path() + ": is empty");
            report.CountSkippedEntry();
        } else {
            add(std::move(name));
        }
    }
}

// A section made of named lists ("stories", "headlines", "advisor"): each key must be one of
// `names`, and `load` reads the list of the key at that index.
template <class Load>
void LoadNamedLists(const engine::DataNode& section, const std::string& where,
                    const std::vector<std::string>& names, ContentReport& report, Load load) {
    if (!section.IsObject()) {
        report.AddError(where + ": expected an object of lists, found " + section.KindName());
        return;
    }
    for (const std::string& key : section.Keys()) {
        // The position in `names` is what `load` receives. For the advisor section "helpPitch" is
        // found at 4, so `load` gets 4, that list and a path ending in "advisor helpPitch".
        auto found = std::find(names.begin(), names.end(), key);
        if (found == names.end()) {
            // The error spells out the accepted names, so a mistyped key can be corrected from the
            // message alone. The other lists of the section are still loaded.
            std::string known;
            for (const std::string& name : names) {
                known += (known.empty() ? "" : ", ") + name;
            }
            report.AddError(where + ": field \"" + key + "\": not a list of this section (" +
                            known + ")");
            continue;
        }
        load(static_cast<int>(found - names.begin()), section.Get(key), where + " " + key);
    }
}

// Gives "stage0" to "stage4". The position equals the stage number, which is why LoadSection can
// pass the index straight to AddStory.
std::vector<std::string> StageNames() {
    std::vector<std::string> names;
    names.reserve(ContentLibrary::storyStageCount);
    for (int stage = 0; stage < ContentLibrary::storyStageCount; ++stage) {
        names.push_back("stage" + std::to_string(stage));
    }
    return names;
}

// Built by counting through the enum values, so a name's position can be cast back to the
// HeadlineList it came from.
std::vector<std::string> HeadlineNames() {
    std::vector<std::string> names;
    names.reserve(ContentLibrary::headlineListCount);
    for (int list = 0; list < ContentLibrary::headlineListCount; ++list) {
        names.push_back(ContentLibrary::HeadlineListName(static_cast<Headline>(list)));
    }
    return names;
}

// Follows the same rule as HeadlineNames, for the cast back to AdvisorList.
std::vector<std::string> AdvisorNames() {
    std::vector<std::string> names;
    names.reserve(ContentLibrary::advisorListCount);
    for (int list = 0; list < ContentLibrary::advisorListCount; ++list) {
        names.push_back(ContentLibrary::AdvisorListName(static_cast<Advisor>(list)));
    }
    return names;
}

// Serves only the error message for an unknown section; the keys are really told apart in
// LoadSection and LoadDocuments. A new section needs both its name here and a branch there.
const char* const sectionNames[] = {
    "sectors",       "characters",     "pitches",          "randomEvents", "globalEvents",
    "stories",       "headlines",      "quotes",           "theories",     "advisor",
    "gauntletCards", "maleFirstNames", "femaleFirstNames", "surnames",     "rivalFirms"};

// Sends one section to the loader for its type. "sectors" and "characters" have no branch because
// LoadDocuments takes them itself and must not pass them on: here they would be reported as
// unknown.
void LoadSection(const std::string& key, const engine::DataNode& section,
                 const std::string& fileName, ContentLibrary& library, ContentReport& report) {
    std::string where = fileName + ": " + key;
    if (key == "pitches") {
        LoadRecords<SO_StartupData>(section, where, library, report, [&](SO_StartupData record) {
            library.AddStartup(std::move(record));
        });
    } else if (key == "randomEvents") {
        LoadRecords<SO_RandomEvent>(section, where, library, report, [&](SO_RandomEvent record) {
            library.AddRandomEvent(std::move(record));
        });
    } else if (key == "globalEvents") {
        LoadRecords<SO_GlobalEvent>(section, where, library, report, [&](SO_GlobalEvent record) {
            library.AddGlobalEvent(std::move(record));
        });
    } else if (key == "stories") {
        // Two levels: the outer lambda receives the stage from the key, and the inner one files
        // each story under it. A story listed under "stage2" ends in AddStory with stage 2.
        LoadNamedLists(section, where, StageNames(), report,
                       [&](int stage, const engine::DataNode& list, const std::string& at) {
                           LoadRecords<SO_StoryData>(list, at, library, report,
                                                     [&](SO_StoryData record) {
                                                         library.AddStory(stage, std::move(record));
                                                     });
                       });
    } else if (key == "headlines") {
        LoadNamedLists(
            section, where, HeadlineNames(), report,
            [&](int list, const engine::DataNode& entries, const std::string& at) {
                LoadRecords<SO_Headline>(entries, at, library, report, [&](SO_Headline record) {
                    // The index comes from a match in HeadlineNames, so the cast always yields a
                    // real list.
                    library.AddHeadline(static_cast<Headline>(list), std::move(record));
                });
            });
    } else if (key == "quotes") {
        LoadRecords<SO_Quotes>(section, where, library, report,
                               [&](SO_Quotes record) { library.AddQuote(std::move(record)); });
    } else if (key == "theories") {
        LoadRecords<SO_InvestmentTheory>(
            section, where, library, report,
            [&](SO_InvestmentTheory record) { library.AddTheory(std::move(record)); });
    } else if (key == "advisor") {
        // Works like the headlines: the key selects the list, and every conversation under it is
        // added to that list.
        LoadNamedLists(section, where, AdvisorNames(), report,
                       [&](int list, const engine::DataNode& entries, const std::string& at) {
                           LoadRecords<SO_Conversation>(
                               entries, at, library, report, [&](SO_Conversation record) {
                                   library.AddConversation(static_cast<Advisor>(list),
                                                           std::move(record));
                               });
                       });
    } else if (key == "gauntletCards") {
        LoadRecords<SO_BoardGame>(section, where, library, report, [&](SO_BoardGame record) {
            library.AddBoardGameCard(std::move(record));
        });
    } else if (key == "maleFirstNames") {
        // The four name sections differ only in the library list they fill.
        LoadNames(section, where, report,
                  [&](std::string name) { library.AddMaleFirstName(std::move(name)); });
    } else if (key == "femaleFirstNames") {
        LoadNames(section, where, report,
                  [&](std::string name) { library.AddFemaleFirstName(std::move(name)); });
    } else if (key == "surnames") {
        LoadNames(section, where, report,
                  [&](std::string name) { library.AddSurname(std::move(name)); });
    } else if (key == "rivalFirms") {
        LoadNames(section, where, report,
                  [&](std::string name) { library.AddRivalFirmName(std::move(name)); });
    } else {
        std::string known;
        for (const char* name : sectionNames) {
            known += (known.empty() ? "" : ", ") + std::string(name);
        }
        report.AddError(fileName + ": field \"" + key + "\": not a content section (" + known +
                        ")");
    }
}

}  // namespace

void ContentLoader::LoadDocuments(const std::vector<engine::DataDocument>& documents,
                                  ContentLibrary& library, ContentReport& report) {
    for (const engine::DataDocument& document : documents) {
        if (!document.IsOk()) {
            report.AddError(document.Error());
            continue;
        }
        engine::DataNode root = document.Root();
        if (!root.IsObject()) {
            report.AddError(document.SourceName() +
                            ": expected an object of content sections, found " + root.KindName());
            continue;
        }
        // A document may hold just some of the sections. Without this test a missing one would be
        // reported as not being a list.
        if (root.Has("sectors")) {
            LoadRecords<SectorDesign>(
                root.Get("sectors"), document.SourceName() + ": sectors", library, report,
                [&](SectorDesign design) { library.AddSector(std::move(design)); });
        }
        if (root.Has("characters")) {
            LoadRecords<StoryCharacter>(
                root.Get("characters"), document.SourceName() + ": characters", library, report,
                [&](StoryCharacter character) { library.AddCharacter(std::move(character)); });
        }
    }
    // Unreadable documents and wrong roots were reported in the first pass and are not reported
    // again. This pass relies on Keys() being empty for them.
    for (const engine::DataDocument& document : documents) {
        engine::DataNode root = document.Root();
        for (const std::string& key : root.Keys()) {
            // Already loaded above; loading them again would only meet ids that are taken.
            if (key != "sectors" && key != "characters") {
                LoadSection(key, root.Get(key), document.SourceName(), library, report);
            }
        }
    }
}

// Looks only at the folder itself, not at subfolders. If the folder cannot be read or has no
// matching file, the caller gets an empty library and an error in the report, and the completeness
// check is not run.
ContentLibrary ContentLoader::LoadFolder(const std::string& dir, ContentReport& report) {
    ContentLibrary library;
    std::error_code error;
    std::vector<std::string> paths;
    std::filesystem::directory_iterator entry(dir, error);
    // The error_code forms report a failure through `error` instead of throwing, and the loop
    // tests it before each step.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // Kept apart from `error`, so a single entry whose type cannot be read is passed over
        // without ending the scan. The extension must match exactly: "a.JSON" is not taken.
        std::error_code typeError;
        if (entry->path().extension() == ".json" && entry->is_regular_file(typeError)) {
            paths.push_back(entry->path().string());
        }
    }
    // A scan that fails halfway discards the paths found so far, so a partly listed folder is
    // never loaded as if it were whole.
    if (error) {
        report.AddError("content: the folder " + dir + " cannot be read (" + error.message() + ")");
        return library;
    }
    if (paths.empty()) {
        report.AddError("content: the folder " + dir + " holds no .json files");
        return library;
    }
    // Name order, so that lists split over files always come out the same way.
    std::sort(paths.begin(), paths.end());
    std::vector<engine::DataDocument> documents;
    documents.reserve(paths.size());
    for (const std::string& path : paths) {
        // All files are parsed before any is loaded, because LoadDocuments needs the full set for
        // both of its passes.
        documents.push_back(engine::DataDocument::LoadFile(path));
    }
    LoadDocuments(documents, library, report);
    // Comes last because it judges the library as a whole, which is known only once every document
    // is in.
    ContentValidator::CheckComplete(library, report);
    return library;
}

int ContentLoader::CheckContent(const std::string& dir, std::ostream& out,
                                const std::vector<std::string>& pictures) {
    ContentReport report;
    ContentLibrary library = LoadFolder(dir, report);
    // An empty picture list means that pictures are not checked, not that every picture is
    // missing.
    if (!pictures.empty()) {
        ContentValidator::CheckPictures(library, pictures, report);
    }
    // Must follow the picture check, or its findings would be missing from the printed report.
    report.Print(out);
    // Stories, headlines and conversations are reachable only list by list, so their totals are
    // summed over all valid indices.
    std::size_t stories = 0;
    for (int stage = 0; stage < ContentLibrary::storyStageCount; ++stage) {
        stories += library.Stories(stage).size();
    }
    std::size_t headlines = 0;
    for (int list = 0; list < ContentLibrary::headlineListCount; ++list) {
        headlines += library.Headlines(static_cast<Headline>(list)).size();
    }
    std::size_t conversations = 0;
    for (int list = 0; list < ContentLibrary::advisorListCount; ++list) {
        conversations += library.Conversations(static_cast<Advisor>(list)).size();
    }
    // First names and surnames are counted together; rival firm names get their own figure in the
    // summary.
    std::size_t names = library.MaleFirstNames().size() + library.FemaleFirstNames().size() +
                        library.Surnames().size();
    // The figures count what was stored, so skipped entries show up only at the end. With one
    // error, no warnings and two skipped entries the line closes with "1 error, 0 warnings, 2
    // entries skipped".
    out << "checked " << dir << ": " << library.Sectors().size() << " sectors, "
        << library.Pitches().size() << " pitches, " << library.RandomEvents().size()
        << " company events, " << library.GlobalEvents().size() << " global events, " << stories
        << " stories, " << headlines << " headlines, " << library.Quotes().size() << " quotes, "
        << library.Theories().size() << " theories, " << conversations << " conversations, "
        << library.BoardGameCards().size() << " gauntlet cards, " << library.Characters().size()
        << " characters, " << names << " names, " << library.RivalFirmNames().size()
        << " rival firms; " << report.ErrorCount()
        << (report.ErrorCount() == 1 ? " error, " : " errors, ") << report.WarningCount()
        << (report.WarningCount() == 1 ? " warning, " : " warnings, ") << report.SkippedEntries()
        << (report.SkippedEntries() == 1 ? " entry skipped" : " entries skipped") << '\n';
    // Warnings alone still give 0; a single error gives 1.
    return report.HasErrors() ? 1 : 0;
}

}  // namespace game
