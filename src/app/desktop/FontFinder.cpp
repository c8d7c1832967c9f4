/*
 * Asks fontconfig for the files of a regular and a bold sans-serif face. Each weight is searched
 * separately: the best match is tried first, then the sorted list of candidates, and the first one
 * that passes the format and weight checks wins. An empty path means that nothing suitable was
 * found.
 */
#include "app/render/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <cstring>

namespace app {

namespace {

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
    // The characters belong to the pattern, so they are copied into a string before the caller
    // destroys it.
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
        // Fontconfig answers with the nearest face it has, which may not be bold at all, so the
        // weight is checked again here.
        if (IsUsable(match) && (!bold || IsBold(match))) {
            path = FileOf(match);
        }
        FcPatternDestroy(match);
    }
    if (path.empty()) {
        // The best match may be a bitmap face; take the nearest scalable one instead.
        if (FcFontSet* set = FcFontSort(config, pattern, FcTrue, nullptr, &result)) {
            for (int i = 0; i < set->nfont && path.empty(); ++i) {
                // The prepared pattern is a new object and is destroyed on each pass; the set
                // keeps its own patterns until it is destroyed below.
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

FontFiles FontFinder::Find() {
    FontFiles files;
    // If the configuration cannot be loaded, both paths stay empty, which FontLibrary reports as
    // no font found.
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        files.regular = FindFont(config, false);
        files.bold = FindFont(config, true);
        FcConfigDestroy(config);
    }
    return files;
}

}  // namespace app
