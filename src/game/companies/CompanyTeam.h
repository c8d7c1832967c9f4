#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class CharacterBank;

// The founding team of a company: its CEO, COO and CSO, their levels and specialisms, and the
// diversity rating their make-up earns the company. Codes: sex 0 male / 1 female, age 0 young /
// 1 old, ethnicity 0 white / 1 non-white. Portraits are art-library sprite names.
class CompanyTeam : public engine::Component {
public:
    static constexpr int maxLevel = 100;
    static constexpr int specialismCount = 4;

    CharacterBank* characterBank = nullptr;
    int diversityRating = 0;

    int ceoGender = 0;
    std::string ceoFirstName;
    std::string ceoSurname;
    std::string ceoSprite;
    int ceoAge = 0;
    int ceoEth = 0;
    int ceoLvl = 0;
    int ceoSpecIndex = 0;

    int cooGender = 0;
    std::string cooFirstName;
    std::string cooSurname;
    std::string cooSprite;
    int cooAge = 0;
    int cooEth = 0;
    int cooLvl = 0;
    int cooSpecIndex = 2;

    int csoGender = 0;
    std::string csoFirstName;
    std::string csoSurname;
    std::string csoSprite;
    int csoAge = 0;
    int csoEth = 0;
    int csoLvl = 0;
    int csoSpecIndex = 1;

    int teamLvl = 0;
    int exp = 0;
    int ceoExpNeeded = 0;
    int csoExpNeeded = 0;
    int cooExpNeeded = 0;
    int ceoStart = 0;
    int csoStart = 0;
    int cooStart = 0;

    int ywf = 0;
    int ydf = 0;
    int ywm = 0;
    int ydm = 0;
    int owf = 0;
    int odf = 0;
    int owm = 0;
    int odm = 0;

    void VisitFields(engine::FieldVisitor& v) override;

    // Draws a whole team onto the existing category counters and returns the rating.
    int SetTeam();
    void CalculateCodes(int Gender, int Age, int Ethnicity);
    void SetDiversityRating();
    // Adds this team to the firm-wide tallies; once, when the firm first invests.
    void Diversitychange();
    void ProgressTurn();
    void LevelTeam();

    // The sum of the three current levels (the views show it as "Lvl " + this).
    int CurrentTeamLevel() const { return ceoLvl + cooLvl + csoLvl; }

protected:
    void OnCreate() override;

private:
    struct Founder {
        int& gender;
        std::string& firstName;
        std::string& surname;
        std::string& sprite;
        int& age;
        int& eth;
        int& lvl;
        int& specIndex;
        int& expNeeded;
        int& start;
    };
    Founder Ceo();
    Founder Coo();
    Founder Cso();
    void DrawFounder(Founder f);
    void NameFounder(Founder f);
    void GainExperience(Founder f);
    void Train(Founder f);
};

}  // namespace game
