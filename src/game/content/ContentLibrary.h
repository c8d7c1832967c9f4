#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/companies/SectorDesign.h"
#include "game/content/ContentShelf.h"
#include "game/content/SO_BoardGame.h"
#include "game/content/SO_Conversation.h"
#include "game/content/SO_GlobalEvent.h"
#include "game/content/SO_Headline.h"
#include "game/content/SO_InvestmentTheory.h"
#include "game/content/SO_Quotes.h"
#include "game/content/SO_RandomEvent.h"
#include "game/content/SO_StartupData.h"
#include "game/content/SO_StoryData.h"
#include "game/content/StoryCharacter.h"

namespace game {

// Every authored record of the game, the sector designs, the recurring characters of the stories
// and the plain lists of names. The
// library owns the records and never moves them, so pools may hold plain pointers to them for
// as long as the library lives; a saved reference is resolved again through the Find operations.
// Ids are unique within a record type.
class ContentLibrary {
public:
    enum class HeadlineList { CashWin, ExitWin, TurnsWin, Loss };
    enum class AdvisorList {
        Welcome,
        Idle,
        HelpDashboard,
        HelpDealFlow,
        HelpPitch,
        HelpPortfolio,
        HelpTheory,
        HelpRandomEvent,
        HelpStoryCard,
        HelpRejectedPitch,
        Triggered
    };
    static constexpr int storyStageCount = 5;
    static constexpr int headlineListCount = 4;
    static constexpr int advisorListCount = 11;

    // The names the lists have in content files ("cashWin", "helpPitch"); "" when out of range.
    static const char* HeadlineListName(HeadlineList list);
    static const char* AdvisorListName(AdvisorList list);

    ContentLibrary() = default;
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;
    ContentLibrary(ContentLibrary&&) = default;
    ContentLibrary& operator=(ContentLibrary&&) = default;

    // Each Add returns the stored record, or null when its id is already taken in that type (or
    // the stage or list is out of range); the record is then dropped.
    const SectorDesign* AddSector(SectorDesign design);
    const SO_StartupData* AddStartup(SO_StartupData record);
    const SO_RandomEvent* AddRandomEvent(SO_RandomEvent record);
    const SO_GlobalEvent* AddGlobalEvent(SO_GlobalEvent record);
    const SO_StoryData* AddStory(int stage, SO_StoryData record);
    const SO_Headline* AddHeadline(HeadlineList list, SO_Headline record);
    const SO_Quotes* AddQuote(SO_Quotes record);
    const SO_InvestmentTheory* AddTheory(SO_InvestmentTheory record);
    const SO_Conversation* AddConversation(AdvisorList list, SO_Conversation record);
    const SO_BoardGame* AddBoardGameCard(SO_BoardGame record);
    const StoryCharacter* AddCharacter(StoryCharacter character);
    void AddMaleFirstName(std::string name);
    void AddFemaleFirstName(std::string name);
    void AddSurname(std::string name);
    void AddRivalFirmName(std::string name);

    // In designer order.
    const std::vector<const SectorDesign*>& Sectors() const { return sectors.All(); }
    // Exact, case-sensitive match.
    const SectorDesign* FindSector(const std::string& name) const { return sectors.Find(name); }

    const std::vector<const SO_StartupData*>& Pitches() const { return startups.All(); }
    const SO_StartupData* FindStartup(const std::string& id) const { return startups.Find(id); }

    const std::vector<const SO_RandomEvent*>& RandomEvents() const { return randomEvents.All(); }
    const SO_RandomEvent* FindRandomEvent(const std::string& id) const;

    const std::vector<const SO_GlobalEvent*>& GlobalEvents() const { return globalEvents.All(); }
    const SO_GlobalEvent* FindGlobalEvent(const std::string& id) const;

    // The stories of portfolio stage 0 to 4; an empty list for any other stage.
    const std::vector<const SO_StoryData*>& Stories(int stage) const;
    const SO_StoryData* FindStory(const std::string& id) const { return stories.Find(id); }

    const std::vector<const SO_Headline*>& Headlines(HeadlineList list) const;
    const SO_Headline* FindHeadline(const std::string& id) const { return headlines.Find(id); }

    const std::vector<const SO_Quotes*>& Quotes() const { return quotes.All(); }
    const SO_Quotes* FindQuote(const std::string& id) const { return quotes.Find(id); }

    const std::vector<const SO_InvestmentTheory*>& Theories() const { return theories.All(); }
    const SO_InvestmentTheory* FindTheory(const std::string& id) const;

    const std::vector<const SO_Conversation*>& Conversations(AdvisorList list) const;
    const SO_Conversation* FindConversation(const std::string& id) const;

    const std::vector<const SO_BoardGame*>& BoardGameCards() const { return boardGames.All(); }
    const SO_BoardGame* FindBoardGameCard(const std::string& id) const;

    // In designer order.
    const std::vector<const StoryCharacter*>& Characters() const { return characters.All(); }
    const StoryCharacter* FindCharacter(const std::string& id) const { return characters.Find(id); }

    const std::vector<std::string>& MaleFirstNames() const { return maleFirstNames; }
    const std::vector<std::string>& FemaleFirstNames() const { return femaleFirstNames; }
    const std::vector<std::string>& Surnames() const { return surnames; }
    const std::vector<std::string>& RivalFirmNames() const { return rivalFirmNames; }

private:
    ContentShelf<SectorDesign> sectors;
    ContentShelf<SO_StartupData> startups;
    ContentShelf<SO_RandomEvent> randomEvents;
    ContentShelf<SO_GlobalEvent> globalEvents;
    ContentShelf<SO_StoryData> stories;
    std::array<std::vector<const SO_StoryData*>, storyStageCount> storyStages;
    ContentShelf<SO_Headline> headlines;
    std::array<std::vector<const SO_Headline*>, headlineListCount> headlineLists;
    ContentShelf<SO_Quotes> quotes;
    ContentShelf<SO_InvestmentTheory> theories;
    ContentShelf<SO_Conversation> conversations;
    std::array<std::vector<const SO_Conversation*>, advisorListCount> advisorLists;
    ContentShelf<SO_BoardGame> boardGames;
    ContentShelf<StoryCharacter> characters;
    std::vector<std::string> maleFirstNames;
    std::vector<std::string> femaleFirstNames;
    std::vector<std::string> surnames;
    std::vector<std::string> rivalFirmNames;
    // Answers for a stage or list that does not exist.
    std::vector<const SO_StoryData*> noStories;
    std::vector<const SO_Headline*> noHeadlines;
    std::vector<const SO_Conversation*> noConversations;
};

}  // namespace game
