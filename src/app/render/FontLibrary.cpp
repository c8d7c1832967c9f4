#include "app/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace app {

namespace {

const char* const kNoFont = "No TrueType font was found: install fonts-dejavu-core";

// A scalable font SDL_ttf can open: fontconfig also lists bitmap fonts, which it cannot.
bool IsUsable(FcPattern* font) {
    FcBool outline = FcFalse;
    if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline) {
        return false;
    }
    FcChar8* format = nullptr;
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch) {
        return false;
    }
    const char* f = reinterpret_cast<const char*>(format);
    return std::strcmp(f, "TrueType") == 0 || std::strcmp(f, "CFF") == 0;
}

std::string FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) {
        return {};
    }
    return reinterpret_cast<const char*>(file);
}

bool IsBold(FcPattern* font) {
    int weight = 0;
    return FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) == FcResultMatch &&
           weight >= FC_WEIGHT_BOLD;
}

// The best sans-serif face of the wanted weight, or "" when nothing usable is installed.
std::string FindFont(FcConfig* config, bool bold) {
    FcPattern* pattern = FcNameParse(
        reinterpret_cast<const FcChar8*>(bold ? "sans-serif:weight=bold" : "sans-serif"));
    if (!pattern) {
        return {};
    }
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    std::string path;
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        if (IsUsable(match) && (!bold || IsBold(match))) {
            path = FileOf(match);
        }
        FcPatternDestroy(match);
    }
    if (path.empty()) {
        // The best match may be a bitmap face; take the nearest scalable one instead.
        if (FcFontSet* set = FcFontSort(config, pattern, FcTrue, nullptr, &result)) {
            for (int i = 0; i < set->nfont && path.empty(); ++i) {
                FcPattern* font = FcFontRenderPrepare(config, pattern, set->fonts[i]);
                if (font && IsUsable(font) && (!bold || IsBold(font))) {
                    path = FileOf(font);
                }
                if (font) {
                    FcPatternDestroy(font);
                }
            }
            FcFontSetDestroy(set);
        }
    }
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        regularPath_ = FindFont(config, false);
        boldPath_ = FindFont(config, true);
        FcConfigDestroy(config);
    }
    Open();
}

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath)
    : regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)) {
    Open();
}

FontLibrary::~FontLibrary() {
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
            boldPath_.clear();
        }
    }
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    if (!IsReady()) {
        return nullptr;
    }
    const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
    const auto key = std::make_pair(size, bold);
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second.get();
    }
    const bool isSynthetic = bold && boldPath_.empty();
    FontPtr font(TTF_OpenFont((bold && !isSynthetic ? boldPath_ : regularPath_).c_str(), size));
    if (!font) {
        return nullptr;
    }
    if (isSynthetic) {
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_Font* raw = font.get();
    fonts_.emplace(key, std::move(font));
    return raw;
}

}  // namespace app
