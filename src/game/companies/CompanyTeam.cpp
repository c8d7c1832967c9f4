/*
 * Makes up a company's three founders and moves their levels on. SetTeam draws codes, levels and
 * specialisms from the character bank and the scene's random source, then names and portraits to
 * match, and scores the mix. Ceo, Coo and Cso wrap each officer's fields in a Founder of
 * references, so one set of private helpers writes straight into the members. Later, ProgressTurn
 * raises levels by shared experience and LevelTeam by training.
 */
#include "game/companies/CompanyTeam.h"

#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "game/companies/CharacterBank.h"

namespace game {

void CompanyTeam::VisitFields(engine::FieldVisitor& v) {
    v.Field("diversityRating", diversityRating);
    v.Field("ceoGender", ceoGender);
    v.Field("ceoFirstName", ceoFirstName);
    v.Field("ceoSurname", ceoSurname);
    v.Field("ceoSprite", ceoSprite);
    v.Field("ceoAge", ceoAge);
    v.Field("ceoEth", ceoEth);
    v.Field("ceoLvl", ceoLvl);
    v.Field("cooGender", cooGender);
    v.Field("cooFirstName", cooFirstName);
    v.Field("cooSurname", cooSurname);
    v.Field("cooSprite", cooSprite);
    v.Field("cooAge", cooAge);
    v.Field("cooEth", cooEth);
    v.Field("cooLvl", cooLvl);
    v.Field("csoGender", csoGender);
    v.Field("csoFirstName", csoFirstName);
    v.Field("csoSurname", csoSurname);
    v.Field("csoSprite", csoSprite);
    v.Field("csoAge", csoAge);
    v.Field("csoEth", csoEth);
    v.Field("csoLvl", csoLvl);
    v.Field("teamLvl", teamLvl);
    v.Field("exp", exp);
    v.Field("ceoExpNeeded", ceoExpNeeded);
    v.Field("csoExpNeeded", csoExpNeeded);
    v.Field("cooExpNeeded", cooExpNeeded);
    v.Field("ceoStart", ceoStart);
    v.Field("csoStart", csoStart);
    v.Field("cooStart", cooStart);
    v.Field("ywf", ywf);
    v.Field("ydf", ydf);
    v.Field("ywm", ywm);
    v.Field("ydm", ydm);
    v.Field("owf", owf);
    v.Field("odf", odf);
    v.Field("owm", owm);
    v.Field("odm", odm);
    // The specialisms are part of the team's design and are not kept in a save.
    if (v.IsDump()) {
        v.Field("ceoSpecIndex", ceoSpecIndex);
        v.Field("cooSpecIndex", cooSpecIndex);
        v.Field("csoSpecIndex", csoSpecIndex);
    }
}

void CompanyTeam::OnCreate() {
    characterBank = Require<CharacterBank>();
}

CompanyTeam::Founder CompanyTeam::Ceo() {
    // The values bind to Founder's references by position, and many are plain ints, so a swapped
    // pair would compile and write to the wrong field.
    return {ceoGender, ceoFirstName, ceoSurname,   ceoSprite,    ceoAge,
            ceoEth,    ceoLvl,       ceoSpecIndex, ceoExpNeeded, ceoStart};
}

CompanyTeam::Founder CompanyTeam::Coo() {
    return {cooGender, cooFirstName, cooSurname,   cooSprite,    cooAge,
            cooEth,    cooLvl,       cooSpecIndex, cooExpNeeded, cooStart};
}

CompanyTeam::Founder CompanyTeam::Cso() {
    return {csoGender, csoFirstName, csoSurname,   csoSprite,    csoAge,
            csoEth,    csoLvl,       csoSpecIndex, csoExpNeeded, csoStart};
}

int CompanyTeam::SetTeam() {
    if (!characterBank) {
        return diversityRating;
    }
    // Naming reads the sex, age and ethnicity codes, so each founder has to be drawn before being
    // named.
    DrawFounder(Ceo());
    DrawFounder(Coo());
    DrawFounder(Cso());
    // A snapshot of the drawn levels: turns and training leave it alone, and CurrentTeamLevel
    // gives the live sum.
    teamLvl = cooLvl + ceoLvl + csoLvl;
    NameFounder(Ceo());
    NameFounder(Coo());
    NameFounder(Cso());
    SetDiversityRating();
    return diversityRating;
}

void CompanyTeam::DrawFounder(Founder f) {
    engine::RandomSource& random = GetScene().Random();
    f.gender = characterBank->GetGender();
    f.age = characterBank->GetAge();
    f.eth = characterBank->GetEthn();
    CalculateCodes(f.gender, f.age, f.eth);
    f.lvl = random.RangeInclusive(1, 99);
    f.start = f.lvl;
    // Whole-number division: levels 1 to 49 need 0 and levels 50 to 99 need 1.
    f.expNeeded = f.lvl / 50;
    // Half the draws keep the specialism the officer already had; the rest pick 0 to 3.
    if (random.RangeInclusive(0, 1) == 1) {
        f.specIndex = random.RangeInclusive(0, specialismCount - 1);
    }
}

void CompanyTeam::NameFounder(Founder f) {
    if (f.gender == 1) {
        f.firstName = characterBank->GetFemaleName();
        f.sprite = characterBank->GetFemaleSprite(f.age, f.eth);
    } else {
        f.firstName = characterBank->GetMaleName();
        f.sprite = characterBank->GetMaleSprite(f.age, f.eth);
    }
    f.surname = characterBank->GetSurname();
}

void CompanyTeam::CalculateCodes(int Gender, int Age, int Ethnicity) {
    const bool female = Gender == 1;
    const bool old = Age == 1;
    const bool nonWhite = Ethnicity == 1;
    // Binds to one of the eight counters, so codes 1, 0, 1 (a young non-white woman) raise ydf.
    int& counter = old ? (nonWhite ? (female ? odf : odm) : (female ? owf : owm))
                       : (nonWhite ? (female ? ydf : ydm) : (female ? ywf : ywm));
    ++counter;
}

void CompanyTeam::SetDiversityRating() {
    for (int counter : {ywf, ydf, ywm, ydm, owf, odf, owm, odm}) {
        // Only a category with exactly one founder scores. From empty counters, three different
        // founders add 3, a matching pair and one other add 1, and three alike add 0.
        if (counter == 1) {
            ++diversityRating;
        }
    }
}

void CompanyTeam::Diversitychange() {
    if (!characterBank) {
        return;
    }
    // Each sum runs from 0 to 3, the number of founders with code 1; a woman leading one man and
    // one woman passes 1 and 2.
    characterBank->SetAgeDiversityModifier(ceoAge, ceoAge + cooAge + csoAge);
    characterBank->SetEthDiversityModifier(ceoEth, ceoEth + cooEth + csoEth);
    characterBank->SetGenDiversityModifier(ceoGender, ceoGender + cooGender + csoGender);
}

void CompanyTeam::ProgressTurn() {
    ++exp;
    GainExperience(Ceo());
    GainExperience(Cso());
    GainExperience(Coo());
}

void CompanyTeam::GainExperience(Founder f) {
    // At most one level a turn. At exp 5, a founder at level 60 who needs 5 becomes 61 and next
    // needs 61 / 50 + 5 = 6, which the following turn reaches.
    if (exp >= f.expNeeded && f.lvl < maxLevel) {
        ++f.lvl;
        f.expNeeded = f.lvl / 50 + exp;
    }
}

void CompanyTeam::LevelTeam() {
    Train(Ceo());
    Train(Cso());
    Train(Coo());
}

void CompanyTeam::Train(Founder f) {
    f.lvl += GetScene().Random().RangeInclusive(20, 39);
    if (f.lvl > maxLevel) {
        f.lvl = maxLevel;
    }
}

}  // namespace game
