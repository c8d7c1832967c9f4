#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace game {

class CompanyTeam;

// Whoever writes the notice that announces a random or global event: the event manager keeps
// the texts of its last result here and queues its own entity with the notice manager, which
// shows whatever the texts say when the notice's turn comes.
class EventNoticeSource {
public:
    virtual ~EventNoticeSource() = default;

    std::string noticeTitle;
    std::string description1;
    std::string description2;
    // The notice shows this team's three portraits.
    bool isTeamEvent = false;
    engine::Handle<CompanyTeam> noticeTeam;
};

}  // namespace game
