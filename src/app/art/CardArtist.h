#pragma once

#include <vector>

#include "app/art/ArtPiece.h"

namespace app {

// Card faces and backs, 360 x 520, rounded, transparent outside the corners.
// Faces ("card/face/pitch", "rejected", "event", "global", "story", "gauntlet") are a cream
// card with a header band in the kind's colour carrying the kind's emblem, so a kind is told by
// its picture as well as its colour. The renderer writes the texts over three areas:
// the header band (y 0..kHeaderHeight), the body below it and the footer strip
// (y kHeight-kFooterHeight..kHeight). Backs "card/back/0".."card/back/4" are the designs of the
// card-back chooser.
class CardArtist {
public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 520;
    static constexpr int kCornerRadius = 28;
    static constexpr int kHeaderHeight = 118;
    static constexpr int kFooterHeight = 56;
    static constexpr int kBackCount = 5;

    static std::vector<ArtPiece> DrawAll();
};

}  // namespace app
