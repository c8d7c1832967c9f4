#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class SaveArchive;

// The name and portrait pools of founders and associates, and the firm-wide tallies of the
// founders the firm has backed. The tallies tilt the odds of who founds later companies and
// carry over from game to game on the device.
class CharacterBank : public engine::Component {
public:
    static constexpr float modifierFloor = -30.0f;
    static constexpr float modifierCeiling = 10.0f;

    float n_MalesInvested = 0.0f;
    float n_FemalesInvested = 0.0f;
    float n_WhiteInvested = 0.0f;
    float n_NonWhiteInvested = 0.0f;
    float n_YoungInvested = 0.0f;
    float n_OldInvested = 0.0f;
    float genDiversityModifier = 0.0f;
    float ageDiversityModifier = 0.0f;
    float ethnDiversityModifier = 0.0f;

    // Designer values: pools from the content library, portraits as art-library sprite names.
    // The four portrait lists of one sex are meant to be the same length.
    std::vector<std::string> maleFirstNames{"Liam", "Noah"};
    std::vector<std::string> femaleFirstNames;
    std::vector<std::string> surnames;
    std::vector<std::string> ywMaleImages;
    std::vector<std::string> ybMaleImages;
    std::vector<std::string> owMaleImages;
    std::vector<std::string> obMaleImages;
    std::vector<std::string> ywFemaleImages;
    std::vector<std::string> ybFemaleImages;
    std::vector<std::string> owFemaleImages;
    std::vector<std::string> obFemaleImages;

    bool isLoaded = false;

    bool IsManager() const override { return true; }
    void VisitFields(engine::FieldVisitor& v) override;

    int GetGender();
    int GetAge() const { return 0; }
    int GetEthn();
    // An empty pool gives "" rather than a draw out of range.
    std::string GetMaleName();
    std::string GetFemaleName();
    std::string GetSurname();
    std::string GetMaleSprite(int age, int ethn);
    std::string GetFemaleSprite(int age, int ethn);

    void SetGenDiversityModifier(int ceoGender, int teamGender);
    void SetAgeDiversityModifier(int ceoAge, int teamAge);
    void SetEthDiversityModifier(int ceoEth, int teamEth);

    void SaveAll();
    void LoadAll();
    // The nine tallies and modifiers, under their save keys.
    void Persist(SaveArchive& a);

protected:
    void OnStart() override;
    // Writes its share of the save (pausing and quitting write a checkpoint too).
    void OnCheckpoint() override;
};

}  // namespace game
