#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "app/art/ArtPiece.h"
#include "app/art/Bitmap.h"
#include "app/art/NineSlice.h"

namespace app {

// Every picture of the game, drawn once by our own code when the library is made and then looked
// up by name. The same build always gives the same pixels. Names:
// - "card/face/pitch", "card/face/rejected", "card/face/event", "card/face/global",
//   "card/face/story", "card/face/gauntlet" (360 x 520) and "card/back/0".."card/back/4";
// - "portrait/<male|female>/<young|old>/<white|nonwhite>/<k>", k = 0..PortraitsPerGroup()-1
//   (160 x 160, round, transparent outside the circle);
// - the 96 x 96 icons of IconArtist ("icon/...");
// - "picture/..." event and story pictures, "newspaper/page", "growth/0".."growth/3",
//   "table/wood" (of PictureArtist);
// - "ui/..." interface pieces, the nine-sliced ones listed by NineSlices() (of UiArtist);
// - "game/..." mini-game art (of GameArtist);
// - "casino/..." the casino story's pictures and "shell/logo" (of CasinoArtist).
class ArtLibrary {
public:
    // Draws everything; takes a small part of a second.
    ArtLibrary();

    // nullptr for a name the library does not hold.
    const Bitmap* Find(const std::string& name) const;
    // The stretch borders of a nine-sliced picture; nullptr for other pictures and unknown names.
    const NineSlice* FindNineSlice(const std::string& name) const;
    // Every name, sorted.
    std::vector<std::string> Names() const;
    // The names of the nine-sliced pictures with their borders, sorted by name.
    std::vector<std::pair<std::string, NineSlice>> NineSlices() const;

    static int PortraitsPerGroup();
    // The portrait of a founder by the team codes (sex 0 male / 1 female, age 0 young / 1 old,
    // ethnicity 0 white / 1 non-white) and an index; "" when a code is out of range. The index
    // wraps, so any drawn index finds a face.
    static std::string PortraitName(int sex, int age, int ethnicity, int index);
    // Picture names by the game's numbers; "" when out of range. IP kind 0 (none) has no icon.
    static std::string SpecialismIconName(int specialismIndex);
    static std::string IpIconName(int ipKind);
    static std::string TraitIconName(int trait);
    static std::string BoostIconName(int boostIndex);
    static std::string GrowthName(int successIndex);
    static std::string CardBackName(int design);
    static int CardBackCount();

private:
    void Add(std::vector<ArtPiece> pieces);

    std::vector<ArtPiece> pieces;
    std::unordered_map<std::string, std::size_t> index;
};

}  // namespace app
