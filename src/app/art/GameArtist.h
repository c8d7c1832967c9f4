#pragma once

#include <vector>

#include "app/art/ArtPiece.h"

namespace app {

// Mini-game sprites and backdrops, named "game/...":
// "ball" (a 128 x 128 basketball), "hoop" (160 x 120 rim and net, the rim's centre line at
// y 16), "backboard" (220 x 160), "court" (960 x 540 backdrop, the floor from y 300),
// "golfball" (64 x 64), "flag" (96 x 192, the hole's centre at (48, 178)), "green"
// (960 x 540 golf backdrop, the grass from y 330) and "particle" (32 x 32 soft white dot to tint).
class GameArtist {
public:
    static std::vector<ArtPiece> DrawAll();
};

}  // namespace app
