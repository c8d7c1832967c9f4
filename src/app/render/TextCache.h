#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "app/render/SdlHandles.h"
#include "app/render/TextLayout.h"

namespace app {

class FontLibrary;

// Label texts laid out and drawn into textures, kept while they are in use. The glyphs are
// white: the drawer tints them with the label's colour and alpha, so a colour change or a fade
// costs nothing. The cache is bounded by entries and by pixels; the least recently drawn text
// goes first.
class TextCache {
public:
    struct Image {
        SDL_Texture* texture = nullptr;  // nullptr: nothing fits the box
        int width = 0;
        int height = 0;
        int fontPixels = 0;
        bool isShortened = false;
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t maxEntries = 768,
              std::size_t maxPixels = 4u << 20);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text fitted into its box (see TextLayout); never nullptr, but its texture may be.
    const Image& Get(const TextRequest& request);
    // One line as it is, unfitted (a text field that shows the end of a long entry).
    const Image& GetLine(const std::string& text, int fontPixels, bool bold);

    // Texts drawn since the last call are kept until the next one, whatever the budget: the
    // frame's batch still points at their textures.
    void BeginFrame() { ++frame_; }

    std::size_t Size() const { return entries_.size(); }
    // Texts drawn into textures so far: a new texture may reuse a freed one's address.
    std::uint64_t MadeCount() const { return madeCount_; }
    FontLibrary& Fonts() { return fonts_; }

private:
    struct Entry {
        std::string key;
        TexturePtr owner;
        Image image;
        long long lastUsed = 0;
    };
    const Image* Lookup(const std::string& key);
    const Image& Store(std::string key, const std::vector<std::string>& lines, int fontPixels,
                       bool bold, engine::TextAlign align, bool isShortened);
    void Trim();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextLayout layout_;
    std::size_t maxEntries_;
    std::size_t maxPixels_;
    std::size_t pixels_ = 0;
    long long frame_ = 0;
    std::uint64_t madeCount_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace app
