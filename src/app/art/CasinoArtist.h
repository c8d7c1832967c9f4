#pragma once

#include <vector>

#include "app/art/ArtPiece.h"

namespace app {

// The pictures of the casino story and of the shell around the game, named:
// - "casino/symbol/diamond", "crown", "melon", "bar", "seven", "cherry", "lemon" (128 x 128):
//   the fruit machine's reel symbols;
// - "casino/night" (960 x 540): a Soho street at night with the casino's neon;
// - "casino/interior" (960 x 540): the gaming floor, warm lamps over dark carpet;
// - "casino/coin" (96 x 96): a pound coin;
// - "shell/logo" (512 x 512): the game's icon, for the splash and title screens.
class CasinoArtist {
public:
    static std::vector<ArtPiece> DrawAll();
};

}  // namespace app
