/*
 * Draws founders' genders, ethnicities, names and sprites at random, and keeps tallies of founders
 * already counted that shift the first two draws. Each diversity setter adds one team to a pair of
 * tallies and recomputes the matching modifier; GetGender and GetEthn add theirs to the roll.
 * Persist holds the one list of saved fields, shared by loading on start, saving at a checkpoint
 * and showing them to a field visitor.
 */
#include "game/companies/CharacterBank.h"

#include "engine/core/Scene.h"
#include "engine/fields/FieldVisitor.h"
#include "engine/random/RandomSource.h"
#include "game/persistence/SaveArchive.h"

namespace game {

namespace {

float ClampModifier(float modifier) {
    if (modifier <= CharacterBank::modifierFloor) {
        return CharacterBank::modifierFloor;
    }
    if (modifier >= CharacterBank::modifierCeiling) {
        return CharacterBank::modifierCeiling;
    }
    return modifier;
}

// The CEO weighs three times: the tally of the attribute's "0" side gains the founders without
// it, the other side the founders with it plus two more for a CEO with it.
float UpdateTally(float& zeroSide, float& oneSide, int ceoCode, int teamCode) {
    // teamCode is how many of the three founders have the attribute. From empty tallies, ceoCode 1
    // and teamCode 2 add 1 and 4, a modifier of (4 - 1) / 10 = 0.3 before clamping.
    zeroSide += static_cast<float>(3 - teamCode);
    oneSide += static_cast<float>(teamCode + 2 * ceoCode);
    return ClampModifier((oneSide - zeroSide) / 10.0f);
}

}  // namespace

void CharacterBank::VisitFields(engine::FieldVisitor& v) {
    // Reuses the save list so that a saved field also shows here; isLoaded is shown but not saved.
    SaveArchive shown = SaveArchive::Showing(v);
    Persist(shown);
    v.Field("isLoaded", isLoaded);
}

// The archive decides the direction, so a field added here is both saved and loaded.
void CharacterBank::Persist(SaveArchive& a) {
    a.Field(keys::N_Males, "n_MalesInvested", n_MalesInvested);
    a.Field(keys::N_Females, "n_FemalesInvested", n_FemalesInvested);
    a.Field(keys::N_White, "n_WhiteInvested", n_WhiteInvested);
    a.Field(keys::N_NonWhite, "n_NonWhiteInvested", n_NonWhiteInvested);
    a.Field(keys::N_Young, "n_YoungInvested", n_YoungInvested);
    a.Field(keys::N_Old, "n_OldInvested", n_OldInvested);
    a.Field(keys::GenDiv, "genDiversityModifier", genDiversityModifier);
    a.Field(keys::AgeDiv, "ageDiversityModifier", ageDiversityModifier);
    a.Field(keys::EthDiv, "ethnDiversityModifier", ethnDiversityModifier);
}

void CharacterBank::OnStart() {
    LoadAll();
}

void CharacterBank::OnCheckpoint() {
    SaveAll();
}

int CharacterBank::GetGender() {
    // With a modifier of 0, rolls 50 to 99 give 1, which is 50 of the 99; a modifier of 1 lets a
    // roll of 49 do so too.
    const float sum =
        static_cast<float>(GetScene().Random().RangeInclusive(1, 99)) + genDiversityModifier;
    return sum >= 50.0f ? 1 : 0;
}

int CharacterBank::GetEthn() {
    const float sum =
        static_cast<float>(GetScene().Random().RangeInclusive(1, 99)) + ethnDiversityModifier;
    return sum < 50.0f ? 1 : 0;
}

namespace {

std::string DrawFrom(engine::RandomSource& random, const std::vector<std::string>& pool) {
    // An empty pool gives an empty name and draws nothing from the random source.
    if (pool.empty()) {
        return "";
    }
    return pool[random.Index(pool.size())];
}

// One index is drawn over the young-white list and used in whichever list the founder's age and
// ethnicity choose; a shorter list wraps instead of reading past its end.
std::string DrawSprite(engine::RandomSource& random, int age, int ethn,
                       const std::vector<std::string>& youngWhite,
                       const std::vector<std::string>& oldWhite,
                       const std::vector<std::string>& youngNonWhite,
                       const std::vector<std::string>& oldNonWhite) {
    // The draw comes before the list is chosen, so age and ethnicity do not change how many
    // numbers are taken from the random source.
    const int index = youngWhite.empty() ? 0 : random.Range(0, static_cast<int>(youngWhite.size()));
    const std::vector<std::string>& list =
        ethn == 1 ? (age == 1 ? oldNonWhite : youngNonWhite) : (age == 1 ? oldWhite : youngWhite);
    if (list.empty()) {
        return "";
    }
    // Index 7 in a list of 5 picks entry 2.
    return list[static_cast<std::size_t>(index) % list.size()];
}

}  // namespace

std::string CharacterBank::GetMaleName() {
    return DrawFrom(GetScene().Random(), maleFirstNames);
}

std::string CharacterBank::GetFemaleName() {
    return DrawFrom(GetScene().Random(), femaleFirstNames);
}

std::string CharacterBank::GetSurname() {
    return DrawFrom(GetScene().Random(), surnames);
}

std::string CharacterBank::GetMaleSprite(int age, int ethn) {
    return DrawSprite(GetScene().Random(), age, ethn, ywMaleImages, owMaleImages, ybMaleImages,
                      obMaleImages);
}

std::string CharacterBank::GetFemaleSprite(int age, int ethn) {
    return DrawSprite(GetScene().Random(), age, ethn, ywFemaleImages, owFemaleImages,
                      ybFemaleImages, obFemaleImages);
}

void CharacterBank::SetGenDiversityModifier(int ceoGender, int teamGender) {
    // Adds to the tallies as well, so calling it twice for one team counts that team twice.
    genDiversityModifier = UpdateTally(n_MalesInvested, n_FemalesInvested, ceoGender, teamGender);
}

void CharacterBank::SetAgeDiversityModifier(int ceoAge, int teamAge) {
    ageDiversityModifier = UpdateTally(n_YoungInvested, n_OldInvested, ceoAge, teamAge);
}

void CharacterBank::SetEthDiversityModifier(int ceoEth, int teamEth) {
    ethnDiversityModifier = UpdateTally(n_WhiteInvested, n_NonWhiteInvested, ceoEth, teamEth);
}

void CharacterBank::SaveAll() {
    // Before LoadAll has run, the fields do not yet hold the saved values, and writing them would
    // overwrite the player's progress.
    if (!isLoaded) {
        return;
    }
    SaveArchive saving = SaveArchive::Saving(GetScene().Saves());
    Persist(saving);
}

void CharacterBank::LoadAll() {
    SaveArchive loading = SaveArchive::Loading(GetScene());
    Persist(loading);
    // A hand-edited save must not push the odds past what play itself can reach.
    genDiversityModifier = ClampModifier(genDiversityModifier);
    ageDiversityModifier = ClampModifier(ageDiversityModifier);
    ethnDiversityModifier = ClampModifier(ethnDiversityModifier);
    // Set last, which opens SaveAll only once the loaded values are in place.
    isLoaded = true;
}

}  // namespace game
