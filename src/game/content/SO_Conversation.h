#pragma once

#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace game {

// Lines the advisor says one after another, one per tap.
class SO_Conversation {
public:
    SO_Conversation() = default;
    SO_Conversation(std::string id, std::vector<std::string> conversations);

    static SO_Conversation FromData(engine::DataReader& reader);

    const std::string& Id() const { return id; }
    const std::vector<std::string>& Conversation() const { return conversations; }

private:
    std::string id;
    std::vector<std::string> conversations;
};

}  // namespace game
