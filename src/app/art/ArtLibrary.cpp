/*
 * Keeps the pictures of the artists in one list sorted by name, with a map from each name to its
 * position. Construction draws everything except the portraits, which are listed with empty
 * bitmaps and drawn when Find first asks for them. Release can empty a bitmap again, and the next
 * Find has Redraw make it anew, while the names stay listed throughout. The name builders return
 * an empty string for a number outside their range.
 */
#include "app/art/ArtLibrary.h"

#include <algorithm>

#include "app/art/CardArtist.h"
#include "app/art/CasinoArtist.h"
#include "app/art/GameArtist.h"
#include "app/art/IconArtist.h"
#include "app/art/PictureArtist.h"
#include "app/art/PortraitArtist.h"
#include "app/art/UiArtist.h"

namespace app {

namespace {

// The portrait codes of a portrait's name, in the order Name puts them.
struct PortraitCodes {
    int sex = 0;
    int age = 0;
    int ethnicity = 0;
    int index = 0;
};

// Lists 2 * 2 * 2 * kFacesPerGroup names with the codes they were built from, so that Redraw can
// get from a name back to the arguments of PortraitArtist::Draw without parsing it.
std::vector<std::pair<std::string, PortraitCodes>> PortraitCatalogue() {
    std::vector<std::pair<std::string, PortraitCodes>> out;
    for (int sex = 0; sex < 2; ++sex) {
        for (int age = 0; age < 2; ++age) {
            for (int ethnicity = 0; ethnicity < 2; ++ethnicity) {
                for (int k = 0; k < PortraitArtist::kFacesPerGroup; ++k) {
                    out.push_back(
                        {PortraitArtist::Name(sex, age, ethnicity, k), {sex, age, ethnicity, k}});
                }
            }
        }
    }
    return out;
}

}  // namespace

std::vector<ArtPiece> ArtLibrary::DrawAllOf(Artist artist) {
    switch (artist) {
        case Artist::Cards:
            return CardArtist::DrawAll();
        case Artist::Icons:
            return IconArtist::DrawAll();
        case Artist::Portraits:
            return PortraitArtist::DrawAll();
        case Artist::Pictures:
            return PictureArtist::DrawAll();
        case Artist::Ui:
            return UiArtist::DrawAll();
        case Artist::Casino:
            return CasinoArtist::DrawAll();
        case Artist::Game:
            break;
    }
    return GameArtist::DrawAll();
}

ArtLibrary::ArtLibrary(bool isLettingGo) : isLettingGo_(isLettingGo) {
    Add(Artist::Cards, CardArtist::DrawAll());
    Add(Artist::Icons, IconArtist::DrawAll());
    std::vector<ArtPiece> portraits;
    for (const auto& [name, codes] : PortraitCatalogue()) {
        portraits.push_back({name, Bitmap(), std::nullopt});
    }
    Add(Artist::Portraits, std::move(portraits));
    Add(Artist::Pictures, PictureArtist::DrawAll());
    Add(Artist::Ui, UiArtist::DrawAll());
    Add(Artist::Game, GameArtist::DrawAll());
    Add(Artist::Casino, CasinoArtist::DrawAll());
    // Sorting comes before indexing because the index stores positions; moving or removing an
    // entry later would make names lead to the wrong picture.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.piece.name < b.piece.name; });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        index[entries[i].piece.name] = i;
    }
}

void ArtLibrary::Add(Artist artist, std::vector<ArtPiece> more) {
    for (ArtPiece& piece : more) {
        // Portraits arrive here with empty bitmaps, so they start as not drawn and Find will not
        // hand out the blank.
        entries.push_back({std::move(piece), artist, artist != Artist::Portraits});
    }
}

void ArtLibrary::Redraw(Entry& entry) const {
    if (entry.artist == Artist::Portraits) {
        for (const auto& [name, codes] : PortraitCatalogue()) {
            if (name == entry.piece.name) {
                entry.piece =
                    PortraitArtist::Draw(codes.sex, codes.age, codes.ethnicity, codes.index);
            }
        }
    } else {
        // The artist draws all its pictures again; only this one is kept.
        for (ArtPiece& piece : DrawAllOf(entry.artist)) {
            if (piece.name == entry.piece.name) {
                entry.piece = std::move(piece);
            }
        }
    }
    entry.isDrawn = true;
}

// The pointer leads to the bitmap inside the entry, so after a Release it points to an empty
// bitmap until Find is called for that name again. An unknown name gives null.
const Bitmap* ArtLibrary::Find(const std::string& name) const {
    const auto found = index.find(name);
    if (found == index.end()) {
        return nullptr;
    }
    Entry& entry = entries[found->second];
    if (!entry.isDrawn) {
        Redraw(entry);
    }
    return &entry.piece.bitmap;
}

void ArtLibrary::Release(const std::string& name) const {
    // Without isLettingGo_ the lookup is skipped and the end iterator stands in, so the call does
    // nothing, as it does for an unknown name.
    const auto found = isLettingGo_ ? index.find(name) : index.end();
    if (found != index.end()) {
        Entry& entry = entries[found->second];
        entry.piece.bitmap = Bitmap();
        entry.isDrawn = false;
    }
}

std::size_t ArtLibrary::HeldBytes() const {
    std::size_t bytes = 0;
    for (const Entry& entry : entries) {
        // Both factors are widened before multiplying, so the product is not limited to the range
        // of int; a pitch of 256 and a height of 64 add 16384.
        bytes += static_cast<std::size_t>(entry.piece.bitmap.Pitch()) *
                 static_cast<std::size_t>(entry.piece.bitmap.Height());
    }
    return bytes;
}

const NineSlice* ArtLibrary::FindNineSlice(const std::string& name) const {
    const auto found = index.find(name);
    // This reads the slice without drawing: a released picture still has its own, and a portrait
    // not yet drawn has none.
    if (found == index.end() || !entries[found->second].piece.nineSlice) {
        return nullptr;
    }
    return &*entries[found->second].piece.nineSlice;
}

std::vector<std::string> ArtLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const Entry& entry : entries) {
        names.push_back(entry.piece.name);
    }
    return names;
}

std::vector<std::pair<std::string, NineSlice>> ArtLibrary::NineSlices() const {
    std::vector<std::pair<std::string, NineSlice>> slices;
    for (const Entry& entry : entries) {
        if (entry.piece.nineSlice) {
            slices.emplace_back(entry.piece.name, *entry.piece.nineSlice);
        }
    }
    return slices;
}

int ArtLibrary::PortraitsPerGroup() {
    return PortraitArtist::kFacesPerGroup;
}

// Indexes past the group wrap round: with index equal to kFacesPerGroup the remainder is 0, the
// first face. Negative ones are turned away first because % would keep their sign. The other three
// codes are passed on as given.
std::string ArtLibrary::PortraitName(int sex, int age, int ethnicity, int index) {
    if (index < 0) {
        return "";
    }
    return PortraitArtist::Name(sex, age, ethnicity, index % PortraitArtist::kFacesPerGroup);
}

std::string ArtLibrary::SpecialismIconName(int specialismIndex) {
    if (specialismIndex < 0 || specialismIndex > 3) {
        return "";
    }
    return "icon/specialism/" + std::to_string(specialismIndex);
}

std::string ArtLibrary::IpIconName(int ipKind) {
    // Kinds count from 1, unlike the other numbers here, so 0 gives no icon.
    if (ipKind < 1 || ipKind > 3) {
        return "";
    }
    return "icon/ip/" + std::to_string(ipKind);
}

std::string ArtLibrary::TraitIconName(int trait) {
    if (trait < 0 || trait >= IconArtist::kTraitCount) {
        return "";
    }
    return "icon/trait/" + std::to_string(trait);
}

std::string ArtLibrary::BoostIconName(int boostIndex) {
    if (boostIndex < 0 || boostIndex > 4) {
        return "";
    }
    return "icon/boost/" + std::to_string(boostIndex);
}

std::string ArtLibrary::GrowthName(int successIndex) {
    if (successIndex < 0 || successIndex > 3) {
        return "";
    }
    return "growth/" + std::to_string(successIndex);
}

std::string ArtLibrary::CardBackName(int design) {
    // The highest design is kBackCount - 1, so counting from 0 to just below CardBackCount reaches
    // every back.
    if (design < 0 || design >= CardArtist::kBackCount) {
        return "";
    }
    return "card/back/" + std::to_string(design);
}

int ArtLibrary::CardBackCount() {
    return CardArtist::kBackCount;
}

}  // namespace app
