/*
 * Opens fonts on demand and caches them by size and weight. Both constructors end in Open, which
 * starts SDL_ttf and test-opens the files, leaving a message in error_ when the regular face
 * cannot be used. Get then serves from the cache or loads the face.
 */
#include "app/render/FontLibrary.h"

#include <algorithm>

#include "app/render/FontFinder.h"

namespace app {

namespace {

const char* const kNoFont = "No TrueType font was found: install fonts-dejavu-core";

}  // namespace

FontLibrary::FontLibrary() {
    const FontFiles files = FontFinder::Find();
    regularPath_ = files.regular;
    boldPath_ = files.bold;
    Open();
}

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath)
    : regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)) {
    Open();
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed while SDL_ttf is still running, so the cache is emptied before
    // TTF_Quit.
    fonts_.clear();
    if (isTtfStarted_) {
        TTF_Quit();
    }
}

void FontLibrary::Open() {
    if (regularPath_.empty()) {
        error_ = kNoFont;
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("The font renderer could not start: ") + TTF_GetError();
        return;
    }
    isTtfStarted_ = true;
    FontPtr probe(TTF_OpenFont(regularPath_.c_str(), 16));
    if (!probe) {
        error_ = std::string(kNoFont) + " (\"" + regularPath_ +
                 "\" could not be opened: " + TTF_GetError() + ")";
        return;
    }
    if (!boldPath_.empty()) {
        FontPtr boldProbe(TTF_OpenFont(boldPath_.c_str(), 16));
        if (!boldProbe) {
            // A bad bold file is not an error: with the path cleared, Get emboldens the regular
            // face instead.
            boldPath_.clear();
        }
    }
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    if (!IsReady()) {
        return nullptr;
    }
    // Clamping before the key is made lets all sizes beyond a limit share one cached font.
    const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
    const auto key = std::make_pair(size, bold);
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second.get();
    }
    const bool isSynthetic = bold && boldPath_.empty();
    FontPtr font(TTF_OpenFont((bold && !isSynthetic ? boldPath_ : regularPath_).c_str(), size));
    // A failure is not cached, so the next request tries the file again.
    if (!font) {
        return nullptr;
    }
    if (isSynthetic) {
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    // The cache keeps ownership; callers must not close the returned font.
    TTF_Font* raw = font.get();
    fonts_.emplace(key, std::move(font));
    return raw;
}

}  // namespace app
