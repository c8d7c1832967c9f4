#pragma once

#include <map>
#include <string>
#include <utility>

#include "app/render/SdlHandles.h"

namespace app {

// The game's typeface: a sans-serif TrueType font, regular and bold, found by FontFinder
// and opened at each pixel size on first use. Without a usable font the library is not ready
// and Error() says what to install; text is then simply not drawn.
class FontLibrary {
public:
    FontLibrary();
    // Uses these files instead of the ones FontFinder finds; an empty bold path makes bold
    // synthetic.
    FontLibrary(std::string regularPath, std::string boldPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool IsReady() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::string& RegularPath() const { return regularPath_; }
    const std::string& BoldPath() const { return boldPath_; }

    // The font at an em size in pixels (clamped to kMinSize..kMaxSize); nullptr when not ready.
    TTF_Font* Get(int pixelSize, bool bold);

    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 400;

private:
    void Open();

    std::string regularPath_;
    std::string boldPath_;
    std::string error_;
    bool isTtfStarted_ = false;
    std::map<std::pair<int, bool>, FontPtr> fonts_;
};

}  // namespace app
