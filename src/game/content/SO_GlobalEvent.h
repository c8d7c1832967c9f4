#pragma once

#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace game {

// A market-wide event: every listed sector booms (market doubled) or crashes (halved).
class SO_GlobalEvent {
public:
    SO_GlobalEvent() = default;
    SO_GlobalEvent(std::string id, std::string eventTitle, std::string eventDescription,
                   std::vector<std::string> affectedSectors, bool isPositive, std::string image);

    static SO_GlobalEvent FromData(engine::DataReader& reader);

    const std::string& Id() const { return id; }
    const std::string& EventTitle() const { return eventTitle; }
    const std::string& EventDescription() const { return eventDescription; }
    // Sector names, each equal to a sector's name exactly; valid content lists at least one.
    const std::vector<std::string>& Sectors() const { return affectedSectors; }
    bool IsPositive() const { return isPositive; }
    // Names a procedurally drawn picture, e.g. "picture/crash".
    const std::string& Image() const { return image; }

private:
    std::string id;
    std::string eventTitle;
    std::string eventDescription;
    std::vector<std::string> affectedSectors;
    bool isPositive = false;
    std::string image;
};

}  // namespace game
