#pragma once

#include <vector>

#include "app/art/ArtPiece.h"

namespace app {

// The 96 x 96 icons, named "icon/...":
// - "icon/specialism/0".."3": business, technology, operations, marketing (a founder's
//   specialism index; the CEO starts on 0, the CSO on 1, the COO on 2);
// - "icon/ip/1".."3": intellectual-property kinds 1 patent, 2 trademark, 3 copyright;
// - "icon/boost/pivot", "exit", "value" (the incubator), "team", "market", and the same under
//   "icon/boost/0".."4" in the order of the boost panel;
// - "icon/trait/0".."10": hexagonal trait badges; 1 is the zombie;
// - "icon/zone/invest", "icon/zone/reject", "icon/zone/neutral": the glowing zone lights;
// - "icon/coin", "icon/coins", "icon/arrow_up" (green), "icon/arrow_down" (red);
// - white, tintable interface glyphs: "icon/tab/dashboard", "icon/tab/table",
//   "icon/tab/portfolio", "icon/settings", "icon/close", "icon/bin".
class IconArtist {
public:
    static constexpr int kSize = 96;
    static constexpr int kTraitCount = 11;

    static std::vector<ArtPiece> DrawAll();
};

}  // namespace app
