#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace game {

class CompanyTeam;

// Whoever writes the notice that announces a random or global event: the event manager keeps
// the texts of its last result here and queues its own entity with the notice manager, which
// shows whatever the texts say when the notice's turn comes.
class EventNoticeSource {
public:
    // What the notice announces, for its look: something that happened to one company, or a
    // market that boomed or crashed.
    enum class NoticeKind { Company, Boom, Crash };

    virtual ~EventNoticeSource() = default;

    std::string noticeTitle;
    std::string description1;
    std::string description2;
    NoticeKind noticeKind = NoticeKind::Company;
    // The notice shows this team's three portraits.
    bool isTeamEvent = false;
    engine::Handle<CompanyTeam> noticeTeam;
    // The team's CEO, CSO and COO portraits as they were when the notice was written: the
    // company may be gone (or the game closed and resumed) before the notice plays.
    std::vector<std::string> noticePortraits;
};

}  // namespace game
