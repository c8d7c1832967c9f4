#pragma once

#include <string>

namespace engine {
class DataReader;
}

namespace game {

// A gauntlet card: two choices, each moving the four meters and multiplying the company's value.
// Which swipe takes which set is the gauntlet's rule, not the card's: a right swipe applies the
// meter changes named Left and the value factor named Right.
class SO_BoardGame {
public:
    SO_BoardGame() = default;

    static SO_BoardGame FromData(engine::DataReader& reader);

    const std::string& Id() const { return id; }
    const std::string& BodyText() const { return bodytext; }
    const std::string& LeftChoice() const { return leftChoice; }
    const std::string& RightChoice() const { return rightChoice; }
    float MoraleEffectLeft() const { return moraleEffectLeft; }
    float MoraleEffectRight() const { return moraleEffectRight; }
    float FinancesEffectLeft() const { return financesEffectLeft; }
    float FinancesEffectRight() const { return financesEffectRight; }
    float RatingEffectLeft() const { return ratingEffectLeft; }
    float RatingEffectRight() const { return ratingEffectRight; }
    float PenetrationEffectLeft() const { return penetrationEffectLeft; }
    float PenetrationEffectRight() const { return penetrationEffectRight; }
    float LeftEffectValue() const { return leftEffectValue; }
    float RightEffectValue() const { return rightEffectValue; }

private:
    std::string id;
    std::string bodytext;
    std::string leftChoice;
    std::string rightChoice;
    float moraleEffectLeft = 0.0f;
    float moraleEffectRight = 0.0f;
    float financesEffectLeft = 0.0f;
    float financesEffectRight = 0.0f;
    float ratingEffectLeft = 0.0f;
    float ratingEffectRight = 0.0f;
    float penetrationEffectLeft = 0.0f;
    float penetrationEffectRight = 0.0f;
    float leftEffectValue = 1.0f;
    float rightEffectValue = 1.0f;
};

}  // namespace game
