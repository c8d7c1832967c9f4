#pragma once

#include <string>
#include <vector>

#include "app/art/ArtPiece.h"

namespace app {

// Founder portraits: a friendly head-and-shoulders face on a round, pastel ground, 160 x 160,
// transparent outside the circle. Eight groups (sex x age x ethnicity) of kFacesPerGroup faces
// each, named "portrait/<male|female>/<young|old>/<white|nonwhite>/<k>". Within a group every
// face differs in skin tone, hair style and colour, clothes and extras (glasses, beards,
// earrings, headwear). Every group holds the same number of faces, because the team draw picks
// one index for the four lists of a sex.
class PortraitArtist {
public:
    static constexpr int kSize = 160;
    static constexpr int kFacesPerGroup = 8;

    static std::vector<ArtPiece> DrawAll();
    // One face, for a library that makes them when first needed; codes as for Name.
    static ArtPiece Draw(int sex, int age, int ethnicity, int index);
    // "" for codes out of range (sex, age and ethnicity 0 or 1; index 0..kFacesPerGroup-1).
    static std::string Name(int sex, int age, int ethnicity, int index);
};

}  // namespace app
