#pragma once

#include <string>

namespace engine {
class DataReader;
}

namespace game {

// A newspaper front page for the end of a game. The firm's name is set between the two halves:
// after headline1 on a win's headline, after mainBody in a loss's article.
class SO_Headline {
public:
    SO_Headline() = default;
    SO_Headline(std::string id, std::string headline1, std::string headline2, std::string mainBody,
                std::string mainBody2);

    static SO_Headline FromData(engine::DataReader& reader);

    const std::string& Id() const { return id; }
    const std::string& Headline1() const { return headline1; }
    const std::string& Headline2() const { return headline2; }
    const std::string& MainBody() const { return mainBody; }
    const std::string& MainBody2() const { return mainBody2; }

private:
    std::string id;
    std::string headline1;
    std::string headline2;
    std::string mainBody;
    std::string mainBody2;
};

}  // namespace game
