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

ArtLibrary::ArtLibrary() {
    Add(CardArtist::DrawAll());
    Add(IconArtist::DrawAll());
    Add(PortraitArtist::DrawAll());
    Add(PictureArtist::DrawAll());
    Add(UiArtist::DrawAll());
    Add(GameArtist::DrawAll());
    Add(CasinoArtist::DrawAll());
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

int ArtLibrary::PortraitsPerGroup() {
    return PortraitArtist::kFacesPerGroup;
}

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
    if (design < 0 || design >= CardArtist::kBackCount) {
        return "";
    }
    return "card/back/" + std::to_string(design);
}

int ArtLibrary::CardBackCount() {
    return CardArtist::kBackCount;
}

}  // namespace app
