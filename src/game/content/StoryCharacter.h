#pragma once

#include <string>

namespace engine {
class DataReader;
}

namespace game {

// One of the recurring people who tell the firm's stories: the landlord, the rival partner, the
// journalist and the rest. Stories name their teller by id, so a player who meets the landlord
// again at a later stage meets the same face. The portrait is drawn from the sex, the age group
// and the look; the voice and the thread are the author's notes that keep every story of the
// character in tune.
class StoryCharacter {
public:
    // The codes of the founders' portraits: sex 0 male, 1 female; age 0 young, 1 old.
    static constexpr int male = 0;
    static constexpr int female = 1;
    static constexpr int young = 0;
    static constexpr int old = 1;
    // Ethnicity 0 white, 1 non-white.
    static constexpr int white = 0;
    static constexpr int nonWhite = 1;

    StoryCharacter() = default;

    // "sex" is "male" or "female", "ageGroup" "young" or "old" and "ethnicity" "white" or
    // "nonwhite"; any other word is a fault.
    static StoryCharacter FromData(engine::DataReader& reader);

    const std::string& Id() const { return id; }
    // As the story cards show it, e.g. "Mr Pennock".
    const std::string& Name() const { return name; }
    // Who they are to the firm, e.g. "your landlord".
    const std::string& Role() const { return role; }
    int Sex() const { return sex; }
    int AgeGroup() const { return ageGroup; }
    int Ethnicity() const { return ethnicity; }
    // Which face of the founders' portraits of the same sex, age and ethnicity is theirs, chosen
    // to match the look (wrapped to the faces there are).
    int Face() const { return face; }
    // Face, hair, clothes and anything they are never seen without.
    const std::string& Look() const { return look; }
    const std::string& Voice() const { return voice; }
    const std::string& Thread() const { return thread; }

private:
    std::string id;
    std::string name;
    std::string role;
    int sex = male;
    int ageGroup = young;
    int ethnicity = white;
    int face = 0;
    std::string look;
    std::string voice;
    std::string thread;
};

}  // namespace game
