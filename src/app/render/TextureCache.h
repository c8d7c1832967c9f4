#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "app/render/SdlHandles.h"

namespace app {

class ArtLibrary;
class Bitmap;
struct NineSlice;

// The art library's pictures as textures, made the first time each is drawn. Every texture has
// a one-pixel transparent margin, so that a turned card's edge is smoothed by the texture filter
// instead of showing stairs; Texture::pad tells where the picture itself starts.
class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;  // the picture, without the margin
        int height = 0;
        int pad = 0;
    };

    TextureCache(SDL_Renderer* renderer, const ArtLibrary& art);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr for a name the art library does not hold (or a texture SDL could not make).
    const Texture* Find(const std::string& name);
    // A picture the renderer draws itself (its round corners and discs), kept under a key.
    const Texture* FromBitmap(const std::string& key, const Bitmap& bitmap);
    // The stretch borders of a nine-sliced picture; nullptr for the others.
    const NineSlice* NineSliceOf(const std::string& name) const;
    std::size_t Size() const { return textures_.size(); }
    std::uint64_t MadeCount() const { return madeCount_; }

private:
    struct Entry {
        TexturePtr owner;
        Texture texture;
    };
    const Texture* Upload(const std::string& key, const Bitmap& bitmap);

    SDL_Renderer* renderer_;
    const ArtLibrary& art_;
    std::unordered_map<std::string, Entry> textures_;
    std::unordered_map<std::string, bool> missing_;
    std::uint64_t madeCount_ = 0;
};

}  // namespace app
