/*
 * Stores the authored content and hands it out by id, by list or as a whole. Each record type has
 * its own shelf, which takes the record and returns a pointer to the stored one, or null if it is
 * refused. Stories, headlines and conversations are also grouped: their Add operations put the
 * shelf's pointer into a stage or list, and the matching getters return that group. Indices are
 * checked on both ways, so a bad one yields null or an empty list.
 */
#include "game/content/ContentLibrary.h"

#include <utility>

namespace game {

namespace {

// Accepts 0 up to size minus one: for the five story stages 4 passes, while 5 and -1 fail.
template <class List>
bool IsIndex(int index, const List& lists) {
    return index >= 0 && static_cast<std::size_t>(index) < lists.size();
}

// Positions must follow the order of HeadlineList, because the enum value is the index. Swapping
// two names would send loaded headlines to the wrong list.
const char* const headlineListNames[] = {"cashWin", "exitWin", "turnsWin", "loss"};

// Same rule as above for AdvisorList: "helpPitch" stands at index 4, the value of HelpPitch. A new
// enum value needs its name here at the same position and a higher advisorListCount.
const char* const advisorListNames[] = {
    "welcome",       "idle",       "helpDashboard",   "helpDealFlow",  "helpPitch",
    "helpPortfolio", "helpTheory", "helpRandomEvent", "helpStoryCard", "helpRejectedPitch",
    "triggered"};

}  // namespace

const char* ContentLibrary::HeadlineListName(HeadlineList list) {
    int index = static_cast<int>(list);
    return index >= 0 && index < headlineListCount ? headlineListNames[index] : "";
}

const char* ContentLibrary::AdvisorListName(AdvisorList list) {
    int index = static_cast<int>(list);
    return index >= 0 && index < advisorListCount ? advisorListNames[index] : "";
}

const SectorDesign* ContentLibrary::AddSector(SectorDesign design) {
    return sectors.Add(std::move(design));
}

const SO_StartupData* ContentLibrary::AddStartup(SO_StartupData record) {
    return startups.Add(std::move(record));
}

const SO_RandomEvent* ContentLibrary::AddRandomEvent(SO_RandomEvent record) {
    return randomEvents.Add(std::move(record));
}

const SO_GlobalEvent* ContentLibrary::AddGlobalEvent(SO_GlobalEvent record) {
    return globalEvents.Add(std::move(record));
}

const SO_StoryData* ContentLibrary::AddStory(int stage, SO_StoryData record) {
    // Checked before the shelf is touched, so a story with a bad stage neither gets stored nor
    // uses up its id.
    if (!IsIndex(stage, storyStages)) {
        return nullptr;
    }
    const SO_StoryData* stored = stories.Add(std::move(record));
    // All stages share one shelf, so an id taken in stage 0 is refused for stage 3 as well, and
    // the null must not reach the stage list.
    if (stored != nullptr) {
        storyStages[static_cast<std::size_t>(stage)].push_back(stored);
    }
    return stored;
}

const SO_Headline* ContentLibrary::AddHeadline(HeadlineList list, SO_Headline record) {
    int index = static_cast<int>(list);
    if (!IsIndex(index, headlineLists)) {
        return nullptr;
    }
    const SO_Headline* stored = headlines.Add(std::move(record));
    // The shelf owns the headline and the list only points to it. An id can therefore appear in
    // just one of the four lists.
    if (stored != nullptr) {
        headlineLists[static_cast<std::size_t>(index)].push_back(stored);
    }
    return stored;
}

const StoryCharacter* ContentLibrary::AddCharacter(StoryCharacter character) {
    return characters.Add(std::move(character));
}

const SO_Quotes* ContentLibrary::AddQuote(SO_Quotes record) {
    return quotes.Add(std::move(record));
}

const SO_InvestmentTheory* ContentLibrary::AddTheory(SO_InvestmentTheory record) {
    return theories.Add(std::move(record));
}

const SO_Conversation* ContentLibrary::AddConversation(AdvisorList list, SO_Conversation record) {
    int index = static_cast<int>(list);
    if (!IsIndex(index, advisorLists)) {
        return nullptr;
    }
    const SO_Conversation* stored = conversations.Add(std::move(record));
    // As with stories and headlines, only a conversation that was really stored joins its list.
    if (stored != nullptr) {
        advisorLists[static_cast<std::size_t>(index)].push_back(stored);
    }
    return stored;
}

const SO_BoardGame* ContentLibrary::AddBoardGameCard(SO_BoardGame record) {
    return boardGames.Add(std::move(record));
}

// Names are plain strings without ids, so nothing is refused here: a name added twice is kept
// twice. The same goes for the three lists below.
void ContentLibrary::AddMaleFirstName(std::string name) {
    maleFirstNames.push_back(std::move(name));
}

void ContentLibrary::AddFemaleFirstName(std::string name) {
    femaleFirstNames.push_back(std::move(name));
}

void ContentLibrary::AddSurname(std::string name) {
    surnames.push_back(std::move(name));
}

void ContentLibrary::AddRivalFirmName(std::string name) {
    rivalFirmNames.push_back(std::move(name));
}

const SO_RandomEvent* ContentLibrary::FindRandomEvent(const std::string& id) const {
    return randomEvents.Find(id);
}

const SO_GlobalEvent* ContentLibrary::FindGlobalEvent(const std::string& id) const {
    return globalEvents.Find(id);
}

const std::vector<const SO_StoryData*>& ContentLibrary::Stories(int stage) const {
    if (!IsIndex(stage, storyStages)) {
        // A member rather than a local vector, since the caller receives a reference that must
        // outlive this call.
        return noStories;
    }
    return storyStages[static_cast<std::size_t>(stage)];
}

const std::vector<const SO_Headline*>& ContentLibrary::Headlines(HeadlineList list) const {
    int index = static_cast<int>(list);
    if (!IsIndex(index, headlineLists)) {
        return noHeadlines;
    }
    return headlineLists[static_cast<std::size_t>(index)];
}

const SO_InvestmentTheory* ContentLibrary::FindTheory(const std::string& id) const {
    return theories.Find(id);
}

const std::vector<const SO_Conversation*>& ContentLibrary::Conversations(AdvisorList list) const {
    int index = static_cast<int>(list);
    if (!IsIndex(index, advisorLists)) {
        return noConversations;
    }
    return advisorLists[static_cast<std::size_t>(index)];
}

const SO_Conversation* ContentLibrary::FindConversation(const std::string& id) const {
    return conversations.Find(id);
}

const SO_BoardGame* ContentLibrary::FindBoardGameCard(const std::string& id) const {
    return boardGames.Find(id);
}

}  // namespace game
