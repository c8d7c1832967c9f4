#pragma once

#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace game {

// The designer's values of one market sector: its name (which pitches and global events must
// match exactly), the growth the market table shows and the chart values the pitch and company
// views plot. The market size is not designed: it is drawn afresh whenever a game scene starts.
class SectorDesign {
public:
    SectorDesign() = default;
    SectorDesign(std::string name, float growth, std::vector<float> turnValue);

    static SectorDesign FromData(engine::DataReader& reader);

    // The sector's identity as well as its name.
    const std::string& Id() const { return name; }
    const std::string& Name() const { return name; }
    // A fraction: 0.25 is shown as "25%".
    float Growth() const { return growth; }
    // Market sizes in £ billions, oldest first.
    const std::vector<float>& TurnValue() const { return turnValue; }

private:
    std::string name;
    float growth = 0.0f;
    std::vector<float> turnValue;
};

}  // namespace game
