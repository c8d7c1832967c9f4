/*
 * Finds the largest font size at which a text fits a pixel box, and cuts the text when no allowed
 * size is small enough. Fit tries the wanted size first, then searches the smaller ones by
 * halving, with Fits breaking the text and measuring it at each size. If all fail, it settles on a
 * small size, drops the lines that have no room and lets Ellipsise shorten what is left. Widths
 * come from SDL_ttf in pixels, and cuts fall on UTF-8 character starts.
 */
#include "app/render/TextLayout.h"

#include <algorithm>

#include "app/render/FontLibrary.h"

namespace app {

namespace {

// Where each character starts, so that a cut never splits one in the middle.
std::vector<std::size_t> CharacterStarts(const std::string& s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte begins a character:
        // of the two bytes C3 A9, only the first is recorded.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    return starts;
}

// Gives one more line than there are newlines, so an empty text still yields one empty line and
// "a\n" yields "a" and "".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.pop_back();
    }
    return s;
}

}  // namespace

TextLayout::TextLayout(FontLibrary& fonts) : fonts_(fonts) {}

int TextLayout::Width(TTF_Font* font, const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    int w = 0;
    int h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// Counts a full line skip for each line but the last, which takes just the font's height: three
// lines with skip 30 and height 28 need 88 pixels.
int TextLayout::BlockHeight(TTF_Font* font, std::size_t lines) {
    if (lines == 0) {
        return 0;
    }
    return TTF_FontLineSkip(font) * static_cast<int>(lines - 1) + TTF_FontHeight(font);
}

std::vector<std::string> TextLayout::Wrap(TTF_Font* font, const std::string& text, int width) {
    std::vector<std::string> out;
    for (const std::string& paragraph : SplitLines(text)) {
        std::string line;
        std::size_t pos = 0;
        bool isEmpty = true;
        // The comparison includes the size itself so that an empty paragraph gets one pass; after
        // the last word pos is size + 1, which ends the loop.
        while (pos <= paragraph.size()) {
            std::size_t end = paragraph.find(' ', pos);
            if (end == std::string::npos) {
                end = paragraph.size();
            }
            std::string word = paragraph.substr(pos, end - pos);
            pos = end + 1;
            // Runs of spaces give empty words here. Skipping them means wrapped text has single
            // spaces between words and none at the start of a line.
            if (word.empty()) {
                continue;
            }
            isEmpty = false;
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (Width(font, candidate) <= width) {
                line = candidate;
                continue;
            }
            if (!line.empty()) {
                out.push_back(line);
                line.clear();
            }
            // A word wider than the box is broken where it has to be.
            while (Width(font, word) > width) {
                const std::vector<std::size_t> starts = CharacterStarts(word);
                // A single character cannot be broken further; it stays whole even if too wide,
                // since looping on would never end.
                if (starts.size() < 2) {
                    break;
                }
                // Halving search for the most characters that fit. Starting at 1 makes each piece
                // take at least one character, so the word always gets shorter. With ten
                // characters of which four fit, lo and hi go 1..9, 1..4, 3..4, 4..4.
                std::size_t lo = 1;
                std::size_t hi = starts.size() - 1;
                while (lo < hi) {
                    // Rounded up so that lo = mid makes progress when hi is just one above lo.
                    const std::size_t mid = (lo + hi + 1) / 2;
                    if (Width(font, word.substr(0, starts[mid])) <= width) {
                        lo = mid;
                    } else {
                        hi = mid - 1;
                    }
                }
                out.push_back(word.substr(0, starts[lo]));
                word = word.substr(starts[lo]);
            }
            line = word;
        }
        // A paragraph without words still takes a blank line, which keeps empty lines in the text
        // visible.
        if (!line.empty() || isEmpty) {
            out.push_back(line);
        }
    }
    return out;
}

std::string TextLayout::Ellipsise(TTF_Font* font, const std::string& line, int width, bool always) {
    if (!always && Width(font, line) <= width) {
        return line;
    }
    const std::string dots = TTF_GlyphIsProvided32(font, 0x2026) ? "\xE2\x80\xA6" : "...";
    const std::vector<std::size_t> starts = CharacterStarts(line);
    // The longest start of the line that still fits with the ellipsis after it.
    std::size_t lo = 0;
    // One past the last character start stands for the whole line, which may be kept in full when
    // the ellipsis still fits after it.
    std::size_t hi = starts.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        const std::size_t cut = mid < starts.size() ? starts[mid] : line.size();
        if (Width(font, TrimEnd(line.substr(0, cut)) + dots) <= width) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    const std::size_t cut = lo < starts.size() ? starts[lo] : line.size();
    const std::string shortened = TrimEnd(line.substr(0, cut)) + dots;
    // Zero characters is assumed, not measured, by the search, so the ellipsis alone may still be
    // too wide; the result is then empty.
    return Width(font, shortened) <= width ? shortened : std::string();
}

// Overwrites lines whenever the font is available, even when the answer is false, so a caller must
// save a good result before the next try.
bool TextLayout::Fits(const TextRequest& request, int fontPixels, std::vector<std::string>& lines) {
    TTF_Font* font = fonts_.Get(fontPixels, request.bold);
    if (!font) {
        return false;
    }
    lines = request.wrap ? Wrap(font, request.text, request.boxWidth) : SplitLines(request.text);
    if (BlockHeight(font, lines.size()) > request.boxHeight) {
        return false;
    }
    for (const std::string& line : lines) {
        if (Width(font, line) > request.boxWidth) {
            return false;
        }
    }
    return true;
}

TextLayout::Result TextLayout::Fit(const TextRequest& request) {
    Result result;
    if (request.text.empty() || request.boxWidth <= 0 || request.boxHeight <= 0 ||
        !fonts_.IsReady()) {
        return result;
    }
    const int largest =
        std::clamp(request.fontPixels, FontLibrary::kMinSize, FontLibrary::kMaxSize);
    // Bounded by largest, so a minimum above the wanted size cannot turn the search range round.
    const int smallest = std::clamp(request.minFontPixels, FontLibrary::kMinSize, largest);
    std::vector<std::string> lines;
    if (Fits(request, largest, lines)) {
        result.fontPixels = largest;
        result.lines = std::move(lines);
        return result;
    }
    // The largest size that fits; the text only grows taller as the size grows.
    int lo = smallest;
    int hi = largest - 1;
    int best = 0;
    std::vector<std::string> bestLines;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (Fits(request, mid, lines)) {
            best = mid;
            bestLines = lines;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    if (best > 0) {
        result.fontPixels = best;
        result.lines = std::move(bestLines);
        return result;
    }
    // Too long even at the smallest size: keep what fits and say there is more. A box lower
    // than one line at that size takes a smaller size still, rather than spilling.
    int size = smallest;
    TTF_Font* font = fonts_.Get(size, request.bold);
    while (font && size > FontLibrary::kMinSize && TTF_FontHeight(font) > request.boxHeight) {
        font = fonts_.Get(--size, request.bold);
    }
    if (!font || TTF_FontHeight(font) > request.boxHeight) {
        return result;
    }
    lines = request.wrap ? Wrap(font, request.text, request.boxWidth) : SplitLines(request.text);
    const int skip = std::max(1, TTF_FontLineSkip(font));
    // At least one line: the font's height fits the box.
    const int fitting = 1 + (request.boxHeight - TTF_FontHeight(font)) / skip;
    const auto room = static_cast<std::size_t>(fitting);
    if (lines.size() > room) {
        lines.resize(room);
        // The ellipsis is forced even if this line fits, because it stands for the lines dropped
        // after it.
        lines.back() = Ellipsise(font, lines.back(), request.boxWidth, true);
        result.isShortened = true;
    }
    for (std::string& line : lines) {
        // Reached by unwrapped lines, or by a wrapped one holding a single character wider than
        // the box.
        if (Width(font, line) > request.boxWidth) {
            line = Ellipsise(font, line, request.boxWidth, false);
            result.isShortened = true;
        }
    }
    result.fontPixels = size;
    result.lines = std::move(lines);
    return result;
}

}  // namespace app
