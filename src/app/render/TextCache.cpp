/*
 * Draws texts into white textures and hands out the cached image when the same request returns.
 * Get fits the text to its box first and GetLine takes it as it is; both try Lookup and go to
 * Store on a miss. The list holds the entries in order of use and index_ points into it, so the
 * two have to change together. Returned references point into list nodes and last until Trim drops
 * the entry.
 */
#include "app/render/TextCache.h"

#include <cstdint>

#include "app/render/FontLibrary.h"

namespace app {

namespace {

// Anything in a request that changes the picture has to be part of the key, or one label would get
// another's texture. The separator differs from the one in GetLine, which keeps fitted and
// unfitted texts apart.
std::string Key(const TextRequest& r) {
    std::string key;
    key.reserve(r.text.size() + 48);
    key += r.text;
    key += '\x1f';
    key += std::to_string(r.fontPixels) + ',' + std::to_string(r.minFontPixels) + ',' +
           std::to_string(r.boxWidth) + ',' + std::to_string(r.boxHeight) + ',' +
           (r.bold ? 'b' : 'r') + (r.wrap ? 'w' : 'n') + std::to_string(static_cast<int>(r.align));
    return key;
}

int WrapAlign(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case engine::TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case engine::TextAlign::Centre:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t maxEntries,
                     std::size_t maxPixels)
    : renderer_(renderer),
      fonts_(fonts),
      layout_(fonts),
      maxEntries_(maxEntries),
      maxPixels_(maxPixels) {}

const TextCache::Image* TextCache::Lookup(const std::string& key) {
    auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    // Splicing moves the node without invalidating iterators, so index_ needs no update.
    entries_.splice(entries_.begin(), entries_, found->second);
    found->second->lastUsed = frame_;
    return &found->second->image;
}

const TextCache::Image& TextCache::Get(const TextRequest& request) {
    std::string key = Key(request);
    if (const Image* image = Lookup(key)) {
        return *image;
    }
    const TextLayout::Result fitted = layout_.Fit(request);
    return Store(std::move(key), fitted.lines, fitted.fontPixels, request.bold, request.align,
                 fitted.isShortened);
}

const TextCache::Image& TextCache::GetLine(const std::string& text, int fontPixels, bool bold) {
    std::string key = text + "\x1e" + std::to_string(fontPixels) + (bold ? "b" : "r");
    if (const Image* image = Lookup(key)) {
        return *image;
    }
    // Empty text asks for size 0, for which Store fetches no font and keeps an image without a
    // texture.
    return Store(std::move(key), {text}, text.empty() ? 0 : fontPixels, bold,
                 engine::TextAlign::Left, false);
}

const TextCache::Image& TextCache::Store(std::string key, const std::vector<std::string>& lines,
                                         int fontPixels, bool bold, engine::TextAlign align,
                                         bool isShortened) {
    ++madeCount_;
    Entry entry;
    // The entry holds its own copy of the key so that Trim can find the index_ record from the
    // list's end.
    entry.key = key;
    entry.lastUsed = frame_;
    entry.image.fontPixels = fontPixels;
    entry.image.isShortened = isShortened;
    TTF_Font* font = fontPixels > 0 ? fonts_.Get(fontPixels, bold) : nullptr;
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        joined += (i ? "\n" : "") + lines[i];
    }
    // Blank text, a missing font or a failed render leaves the texture null and the size 0. That
    // result is cached too, so it is not tried again while the entry lasts.
    if (font && joined.find_first_not_of(" \n") != std::string::npos) {
        // The alignment is a setting of the font, which other texts share, so it is set before
        // each render. The wrap width 0 below breaks lines only at the newlines joined in above.
        TTF_SetFontWrappedAlign(font, WrapAlign(align));
        SurfacePtr surface(
            TTF_RenderUTF8_Blended_Wrapped(font, joined.c_str(), {255, 255, 255, 255}, 0));
        if (surface) {
            TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            if (texture) {
                SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
                entry.image.texture = texture.get();
                entry.image.width = surface->w;
                entry.image.height = surface->h;
                entry.owner = std::move(texture);
            }
        }
    }
    pixels_ += static_cast<std::size_t>(entry.image.width) * entry.image.height;
    entries_.push_front(std::move(entry));
    index_[std::move(key)] = entries_.begin();
    // The new entry carries the current frame number, so Trim cannot remove it and front() is
    // still valid.
    Trim();
    return entries_.front().image;
}

void TextCache::Trim() {
    while (!entries_.empty() && (entries_.size() > maxEntries_ || pixels_ > maxPixels_)) {
        const Entry& last = entries_.back();
        // The list is in order of use, so if the last entry belongs to this frame, all of them do.
        // The cache may then stay over its limits until a later frame.
        if (last.lastUsed == frame_) {
            return;
        }
        pixels_ -= static_cast<std::size_t>(last.image.width) * last.image.height;
        // Has to come before pop_back, which destroys the key that `last` refers to.
        index_.erase(last.key);
        entries_.pop_back();
    }
}

}  // namespace app
