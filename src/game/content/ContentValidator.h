#pragma once

#include <string>
#include <vector>

#include "game/content/ContentLibrary.h"
#include "game/content/ContentReport.h"

namespace engine {
class DataReader;
}

namespace game {

// The rules that bind content together, beyond each record's own layout. Each Check looks at a
// record read from an entry before it joins the library: a broken rule is a fault on the entry's
// reader (the entry is then skipped), a likely slip is a warning in the report. Sectors are
// loaded before anything that names them, so the library already knows every sector.
class ContentValidator {
public:
    static void Check(const SectorDesign& design, engine::DataReader& reader,
                      const ContentLibrary& library, ContentReport& report);
    static void Check(const SO_StartupData& record, engine::DataReader& reader,
                      const ContentLibrary& library, ContentReport& report);
    static void Check(const SO_RandomEvent& record, engine::DataReader& reader,
                      const ContentLibrary& library, ContentReport& report);
    static void Check(const SO_GlobalEvent& record, engine::DataReader& reader,
                      const ContentLibrary& library, ContentReport& report);
    static void Check(const SO_StoryData& record, engine::DataReader& reader,
                      const ContentLibrary& library, ContentReport& report);
    static void Check(const SO_Headline& record, engine::DataReader& reader,
                      const ContentLibrary& library, ContentReport& report);
    static void Check(const SO_Quotes& record, engine::DataReader& reader,
                      const ContentLibrary& library, ContentReport& report);
    static void Check(const SO_InvestmentTheory& record, engine::DataReader& reader,
                      const ContentLibrary& library, ContentReport& report);
    static void Check(const SO_Conversation& record, engine::DataReader& reader,
                      const ContentLibrary& library, ContentReport& report);
    static void Check(const SO_BoardGame& record, engine::DataReader& reader,
                      const ContentLibrary& library, ContentReport& report);
    static void Check(const StoryCharacter& character, engine::DataReader& reader,
                      const ContentLibrary& library, ContentReport& report);

    // Every picture the content names (a global event's, a story's) is among `pictures`, the
    // names of the pictures the game draws.
    static void CheckPictures(const ContentLibrary& library,
                              const std::vector<std::string>& pictures, ContentReport& report);

    // Once everything is loaded: every list the game draws from holds at least one entry.
    static void CheckComplete(const ContentLibrary& library, ContentReport& report);

    // Random-event effect codes run from 0 (nothing happens) to 9 (lose a turn of runway).
    static constexpr int firstEffectCode = 0;
    static constexpr int lastEffectCode = 9;
    // A pitch summary has two lines of a card; a little slack before we nag.
    static constexpr int longestSummary = 120;
    // An event's, a story's or a gauntlet card's text has four lines of a card; a choice label
    // three or four words.
    static constexpr int longestCardText = 140;
    static constexpr int longestLabel = 24;
};

}  // namespace game
