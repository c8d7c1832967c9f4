/*
 * Makes SDL textures on first request and keeps them, so later requests are a map lookup. Find
 * takes pictures from the art library by name, FromBitmap takes one from the caller, and both hand
 * it to Upload, which adds the margin and stores the result. They share one map, so a caller's key
 * must differ from the art names.
 */
#include "app/render/TextureCache.h"

#include <cstdint>
#include <vector>

#include "app/art/ArtLibrary.h"
#include "app/art/Bitmap.h"

namespace app {

namespace {

constexpr int kPad = 1;

// Copies the picture inside a transparent margin and gives every fully transparent pixel the
// colour of its opaque neighbours: the texture filter mixes colours regardless of alpha, and
// black under the clear pixels would show as a dark fringe round every shape.
std::vector<std::uint8_t> Padded(const Bitmap& bitmap) {
    const int w = bitmap.Width() + 2 * kPad;
    const int h = bitmap.Height() + 2 * kPad;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* src = bitmap.Row(y);
        // Lands one row down and one pixel in. The copy relies on Pitch() being exactly four bytes
        // per pixel of width.
        std::copy(src, src + bitmap.Pitch(),
                  out.begin() + (static_cast<std::size_t>(y + kPad) * w + kPad) * 4);
    }
    // Neighbours are read from out and colours written to bled, so colour spreads by one pixel
    // instead of running on across the clear area.
    std::vector<std::uint8_t> bled = out;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &bled[(static_cast<std::size_t>(y) * w + x) * 4];
            if (p[3] != 0) {
                continue;
            }
            int sum[3] = {0, 0, 0};
            int weight = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) {
                        continue;
                    }
                    const std::uint8_t* q = &out[(static_cast<std::size_t>(ny) * w + nx) * 4];
                    if (q[3] != 0) {
                        for (int k = 0; k < 3; ++k) {
                            // Weighted by alpha so that faint pixels count less: reds of 200 at
                            // alpha 255 and 100 at alpha 51 give 56100 / 306 = 183. The pixel's
                            // own alpha stays 0.
                            sum[k] += q[k] * q[3];
                        }
                        weight += q[3];
                    }
                }
            }
            if (weight > 0) {
                for (int k = 0; k < 3; ++k) {
                    p[k] = static_cast<std::uint8_t>(sum[k] / weight);
                }
            }
        }
    }
    return bled;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const ArtLibrary& art)
    : renderer_(renderer), art_(art) {}

const TextureCache::Texture* TextureCache::Find(const std::string& name) {
    if (auto found = textures_.find(name); found != textures_.end()) {
        return &found->second.texture;
    }
    if (missing_.count(name)) {
        return nullptr;
    }
    const Bitmap* bitmap = art_.Find(name);
    const Texture* texture = bitmap ? Upload(name, *bitmap) : nullptr;
    if (texture) {
        // Comes after Upload has copied the pixels, and just on success; the bitmap is not touched
        // again here.
        art_.Release(name);
    }
    if (!texture) {
        // Failures are remembered too, so a missing name is looked up in the library once and not
        // on every frame.
        missing_[name] = true;
    }
    return texture;
}

const NineSlice* TextureCache::NineSliceOf(const std::string& name) const {
    return art_.FindNineSlice(name);
}

const TextureCache::Texture* TextureCache::FromBitmap(const std::string& key,
                                                      const Bitmap& bitmap) {
    // A known key returns its stored texture without looking at the bitmap, so changed pixels need
    // a new key.
    if (auto found = textures_.find(key); found != textures_.end()) {
        return &found->second.texture;
    }
    return Upload(key, bitmap);
}

const TextureCache::Texture* TextureCache::Upload(const std::string& key, const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) {
        return nullptr;
    }
    const int w = bitmap.Width() + 2 * kPad;
    const int h = bitmap.Height() + 2 * kPad;
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!texture) {
        return nullptr;
    }
    const std::vector<std::uint8_t> pixels = Padded(bitmap);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    ++madeCount_;
    Entry entry;
    // The size is the picture's own: a 64 by 32 picture has a texture of 66 by 34. The raw pointer
    // is read before the owner is moved.
    entry.texture = {texture.get(), bitmap.Width(), bitmap.Height(), kPad};
    entry.owner = std::move(texture);
    auto [it, inserted] = textures_.emplace(key, std::move(entry));
    (void)inserted;
    // An unordered_map does not move its elements when it grows, so this pointer stays valid as
    // more textures are added.
    return &it->second.texture;
}

}  // namespace app
