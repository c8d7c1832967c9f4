#pragma once

#include <string>
#include <vector>

#include "app/render/SdlHandles.h"
#include "engine/widgets/Label.h"

namespace app {

class FontLibrary;

// What a label asks of the text drawer, in window pixels.
struct TextRequest {
    std::string text;
    int fontPixels = 32;
    int minFontPixels = 18;
    bool bold = false;
    bool wrap = true;
    engine::TextAlign align = engine::TextAlign::Centre;
    int boxWidth = 0;
    int boxHeight = 0;
};

// Fits a text into a box: wraps it at spaces (and inside words too long for a line), shrinks
// it step by step down to the smallest size allowed, and when even that is too big keeps the
// lines that fit and ends the last with an ellipsis. The result never leaves the box.
class TextLayout {
public:
    struct Result {
        int fontPixels = 0;  // 0: nothing can be shown
        std::vector<std::string> lines;
        bool isShortened = false;
    };

    explicit TextLayout(FontLibrary& fonts);

    Result Fit(const TextRequest& request);

    // Lines of at most width pixels; "\n" always breaks.
    std::vector<std::string> Wrap(TTF_Font* font, const std::string& text, int width);
    // The line cut short with an ellipsis to fit width; unchanged if it fits and !always.
    std::string Ellipsise(TTF_Font* font, const std::string& line, int width, bool always);
    int Width(TTF_Font* font, const std::string& text);
    // The height of a block of lines, the way the text drawer stacks them.
    static int BlockHeight(TTF_Font* font, std::size_t lines);

private:
    bool Fits(const TextRequest& request, int fontPixels, std::vector<std::string>& lines);

    FontLibrary& fonts_;
};

}  // namespace app
