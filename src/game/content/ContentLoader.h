#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/data/DataDocument.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentReport.h"

namespace game {

// Reads content files into a library. A file is an object of sections, and a section may appear
// in any file and in several, so a long list can be split over files:
//
//   "sectors", "characters", "pitches", "randomEvents", "globalEvents", "quotes", "theories",
//   "gauntletCards": lists of entries of one record type;
//   "stories": {"stage0": [...], ... "stage4": [...]};
//   "headlines": {"cashWin", "exitWin", "turnsWin", "loss"};
//   "advisor": {"welcome", "idle", "helpDashboard", ... "helpRejectedPitch", "triggered"};
//   "maleFirstNames", "femaleFirstNames", "surnames", "rivalFirms": lists of strings.
//
// Entry fields carry the record layout's own names ("companyName", "lfc1", "bodytext") plus an
// "id". A broken entry is reported and skipped, a file that is not JSON is reported and skipped;
// nothing in the content can stop the rest from loading.
class ContentLoader {
public:
    // Every .json file of the folder, in name order, then the check that no list the game draws
    // from is empty.
    static ContentLibrary LoadFolder(const std::string& dir, ContentReport& report);

    // Sectors and characters first, from every document, so that pitches, events and stories in
    // any file can name them; then everything else in document order. No completeness check.
    static void LoadDocuments(const std::vector<engine::DataDocument>& documents,
                              ContentLibrary& library, ContentReport& report);

    // Loads the folder, prints every message and a one-line summary; 0 without errors, else 1.
    // Given the names of the pictures the game draws, the pictures the content names are
    // checked against them too.
    static int CheckContent(const std::string& dir, std::ostream& out,
                            const std::vector<std::string>& pictures = {});
};

}  // namespace game
