#pragma once

#include <vector>

#include "app/art/ArtPiece.h"

namespace app {

// Illustrations: the event and story pictures, the newspaper front page, the four growth pictures
// of the firm's success plant and the table top.
// - "picture/<name>" (kPictureWidth x kPictureHeight, rounded corners): boom, crash, lawsuit,
//   party, landlord, regulator, press, rocket, hack, pitch, coffee; and the global events'
//   heatwave, rates, robot, launchpad, sofa, strike, exam, shutters, remote, sleep, banana, moon,
//   flood, budget, kibble, trophy, pound.
// - "newspaper/page" (kPageWidth x kPageHeight): masthead, rules, a photo and columns of text;
//   the headline is written over kHeadline and the body text over kBody (x, y, width, height
//   in page pixels), both left clear.
// - "growth/0".."growth/3": a potted plant from wilting (0) to blooming with coins (3).
// - "table/wood": a warm wooden table top that tiles seamlessly in both directions.
class PictureArtist {
public:
    static constexpr int kPictureWidth = 320;
    static constexpr int kPictureHeight = 200;
    static constexpr int kPageWidth = 720;
    static constexpr int kPageHeight = 960;
    static constexpr int kHeadline[4] = {48, 196, 624, 138};
    static constexpr int kBody[4] = {48, 348, 624, 96};
    static constexpr int kGrowthSize = 256;
    static constexpr int kTableTile = 256;

    static std::vector<ArtPiece> DrawAll();
};

}  // namespace app
