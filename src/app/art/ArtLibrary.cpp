#include "app/art/ArtLibrary.h"

#include <algorithm>

#include "app/art/CardArtist.h"
#include "app/art/IconArtist.h"
#include "app/art/PortraitArtist.h"

namespace app {

ArtLibrary::ArtLibrary() {
    Add(CardArtist::DrawAll());
    Add(IconArtist::DrawAll());
    Add(PortraitArtist::DrawAll());
    std::sort(pieces.begin(), pieces.end(),
              [](const ArtPiece& a, const ArtPiece& b) { return a.name < b.name; });
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        index[pieces[i].name] = i;
    }
}

void ArtLibrary::Add(std::vector<ArtPiece> more) {
    for (ArtPiece& piece : more) {
        pieces.push_back(std::move(piece));
    }
}

const Bitmap* ArtLibrary::Find(const std::string& name) const {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : &pieces[found->second].bitmap;
}

const NineSlice* ArtLibrary::FindNineSlice(const std::string& name) const {
    const auto found = index.find(name);
    if (found == index.end() || !pieces[found->second].nineSlice) {
        return nullptr;
    }
    return &*pieces[found->second].nineSlice;
}

std::vector<std::string> ArtLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(pieces.size());
    for (const ArtPiece& piece : pieces) {
        names.push_back(piece.name);
    }
    return names;
}

std::vector<std::pair<std::string, NineSlice>> ArtLibrary::NineSlices() const {
    std::vector<std::pair<std::string, NineSlice>> slices;
    for (const ArtPiece& piece : pieces) {
        if (piece.nineSlice) {
            slices.emplace_back(piece.name, *piece.nineSlice);
        }
    }
    return slices;
}

}  // namespace app
