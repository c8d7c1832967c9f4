#pragma once

#include <string>

namespace engine {
class DataReader;
}

namespace game {

// A two-step story card told by a character. Only the success texts are ever shown: the second
// card answers the side chosen, whatever happens.
class SO_StoryData {
public:
    SO_StoryData() = default;

    static SO_StoryData FromData(engine::DataReader& reader);

    const std::string& Id() const { return id; }
    const std::string& Character() const { return character; }
    const std::string& CardText() const { return cardText; }
    const std::string& LeftChoice() const { return leftChoice; }
    const std::string& RightChoice() const { return rightChoice; }
    const std::string& LeftSuccess() const { return leftSuccess; }
    const std::string& LeftFail() const { return leftFail; }
    const std::string& RightSuccess() const { return rightSuccess; }
    const std::string& RightFail() const { return rightFail; }
    // Second-step labels, left then right, after a left or a right first choice.
    const std::string& LC1() const { return lc1; }
    const std::string& LC2() const { return lc2; }
    const std::string& RC1() const { return rc1; }
    const std::string& RC2() const { return rc2; }
    // Names the procedurally drawn picture of the card, e.g. "picture/landlord".
    const std::string& Image() const { return image; }
    // The recurring character who tells the story (an id of the character list), whose portrait
    // the card shows; empty for a one-off teller, who has only the picture.
    const std::string& CharacterId() const { return characterId; }

private:
    std::string id;
    std::string character;
    std::string cardText;
    std::string leftChoice;
    std::string rightChoice;
    std::string leftSuccess;
    std::string leftFail;
    std::string rightSuccess;
    std::string rightFail;
    std::string lc1;
    std::string lc2;
    std::string rc1;
    std::string rc2;
    std::string image;
    std::string characterId;
};

}  // namespace game
