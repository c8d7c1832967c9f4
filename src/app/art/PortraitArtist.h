#pragma once

#include <string>
#include <vector>

#include "app/art/ArtPiece.h"

namespace app {

// Founder portraits: a friendly head-and-shoulders face on a round, pastel ground, 160 x 160,
// transparent outside the circle. Eight groups (sex x age x ethnicity) of kFacesPerGroup faces
// each, named "portrait/<male|female>/<young|old>/<white|nonwhite>/<k>". Within a group every
// face differs in skin tone, hair, clothes and extras (glasses, beards, earrings, headwear), and
// the index k picks the same kind of look across the four groups of one sex, as the team draw
// expects of its parallel lists.
class PortraitArtist {
public:
    static constexpr int kSize = 160;
    static constexpr int kFacesPerGroup = 8;

    static std::vector<ArtPiece> DrawAll();
    // "" for codes out of range (sex, age and ethnicity 0 or 1; index 0..kFacesPerGroup-1).
    static std::string Name(int sex, int age, int ethnicity, int index);
};

}  // namespace app
