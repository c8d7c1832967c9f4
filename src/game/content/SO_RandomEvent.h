#pragma once

#include <string>

namespace engine {
class DataReader;
}

namespace game {

// A two-step event card that strikes one company of the portfolio. The first choice and its roll
// pick the outcome text and the second step's labels; the second choice and its own roll pick
// which of the four effect codes is applied.
class SO_RandomEvent {
public:
    SO_RandomEvent() = default;

    static SO_RandomEvent FromData(engine::DataReader& reader);

    const std::string& Id() const { return id; }
    const std::string& CardText() const { return cardText; }
    const std::string& CardTitle() const { return cardTitle; }
    const std::string& LeftChoice() const { return leftChoice; }
    const std::string& RightChoice() const { return rightChoice; }
    const std::string& LeftSuccess() const { return leftSuccess; }
    const std::string& LeftFail() const { return leftFail; }
    const std::string& RightSuccess() const { return rightSuccess; }
    const std::string& RightFail() const { return rightFail; }
    // Second-step labels, left then right, by the first choice's side and roll.
    const std::string& LFC1() const { return lfc1; }
    const std::string& LFC2() const { return lfc2; }
    const std::string& LSC1() const { return lsc1; }
    const std::string& LSC2() const { return lsc2; }
    const std::string& RFC1() const { return rfc1; }
    const std::string& RFC2() const { return rfc2; }
    const std::string& RSC1() const { return rsc1; }
    const std::string& RSC2() const { return rsc2; }
    bool IsCompany() const { return isCompany; }
    int LeftEffectSuc() const { return leftEffectSuccess; }
    int LeftEffectFail() const { return leftEffectFail; }
    int RightEffectSuc() const { return rightEffectSuccess; }
    int RightEffectFail() const { return rightEffectFail; }
    // The designer's reminder of the effect codes; nothing in play reads it.
    const std::string& Notes() const { return notes; }

private:
    std::string id;
    std::string cardText;
    std::string cardTitle;
    std::string leftChoice;
    std::string rightChoice;
    std::string leftSuccess;
    std::string leftFail;
    std::string rightSuccess;
    std::string rightFail;
    std::string lfc1;
    std::string lfc2;
    std::string lsc1;
    std::string lsc2;
    std::string rfc1;
    std::string rfc2;
    std::string rsc1;
    std::string rsc2;
    bool isCompany = false;
    int leftEffectSuccess = 0;
    int leftEffectFail = 0;
    int rightEffectSuccess = 0;
    int rightEffectFail = 0;
    std::string notes =
        "0 - no effect, 1-BreakCompany, 2-Boostcompany, 3-gauntlet game, 4-n/a, 5-BoostExit, "
        "6-HalfValue, 7-ChangeTeam";
};

}  // namespace game
