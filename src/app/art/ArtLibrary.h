#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "app/art/ArtPiece.h"
#include "app/art/Bitmap.h"
#include "app/art/NineSlice.h"

namespace app {

// Every picture of the game, drawn by our own code and looked up by name. The same build always
// gives the same pixels. The pictures are drawn when the library is made, except the portraits,
// each drawn the first time it is asked for; and a picture the renderer has made a texture of
// is let go (Release) and drawn again only if it is asked for again. Names:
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
    // Draws everything but the portraits; takes a small part of a second. A library that serves
    // one renderer (the window's) lets each picture go once it is a texture; one shared by many
    // (the tests' canvases) keeps them.
    explicit ArtLibrary(bool isLettingGo = false);

    // nullptr for a name the library does not hold. The picture stays until it is released.
    const Bitmap* Find(const std::string& name) const;
    // Lets a picture's pixels go (a texture holds them now) if the library lets pictures go; a
    // later Find draws it again.
    void Release(const std::string& name) const;
    // Bytes of pixels held now.
    std::size_t HeldBytes() const;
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
    // Who draws a picture: the artists draw all theirs at once, the portraits one by one.
    enum class Artist { Cards, Icons, Portraits, Pictures, Ui, Game, Casino };
    struct Entry {
        ArtPiece piece;
        Artist artist = Artist::Cards;
        bool isDrawn = false;
    };
    static std::vector<ArtPiece> DrawAllOf(Artist artist);
    void Add(Artist artist, std::vector<ArtPiece> pieces);
    void Redraw(Entry& entry) const;

    bool isLettingGo_ = false;
    // Drawn and let go as the renderer asks, behind a library that reads as unchanging.
    mutable std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> index;
};

}  // namespace app
