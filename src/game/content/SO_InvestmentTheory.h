#pragma once

#include <string>

namespace engine {
class DataReader;
}

namespace game {

// A statement about a sector that an associate proposes; the theory component copies its text
// and effect code and draws the sector itself.
class SO_InvestmentTheory {
public:
    SO_InvestmentTheory() = default;
    SO_InvestmentTheory(std::string id, std::string theoryDescription, int effect);

    static SO_InvestmentTheory FromData(engine::DataReader& reader);

    const std::string& Id() const { return id; }
    const std::string& TheoryDescription() const { return theoryDescription; }
    int Effect() const { return effect; }

private:
    std::string id;
    std::string theoryDescription;
    int effect = 0;
};

}  // namespace game
