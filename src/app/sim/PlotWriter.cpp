/*
 * Collects named series and, when asked to save, paints them onto an in-memory SDL surface and
 * encodes that as a PNG. The two add calls only store data; SavePng does the scaling, layout and
 * drawing, so series have to be added before it, and their order decides their colours and
 * positions. A single band series turns the whole picture into a band chart; otherwise every
 * series gets a histogram panel. Both kinds share the same margins and draw through a small canvas
 * that reduces bars and lines to filled rectangles and text to blits.
 */
#include "app/sim/PlotWriter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "app/render/FontLibrary.h"
#include "app/render/SdlHandles.h"
#include "game/economy/MoneyDisplay.h"
#include "game/economy/NumberFormat.h"

namespace app {

namespace {

struct Colour {
    Uint8 r, g, b;
};
constexpr Colour kInk{40, 40, 48};
constexpr Colour kGrid{222, 222, 228};
constexpr Colour kPalette[] = {{66, 103, 178}, {214, 96, 77},  {56, 158, 104},
                               {168, 92, 176}, {222, 160, 40}, {90, 90, 90}};
constexpr int kMargin = 90;
constexpr int kTitleHeight = 60;

// Borrows the surface and the font library, so both must outlive it; SavePng holds all three as
// locals.
class Canvas {
public:
    Canvas(SDL_Surface* surface, FontLibrary& fonts) : surface_(surface), fonts_(fonts) {}

    // Sizes below 1 are raised to 1, so an empty histogram bin still leaves a mark one pixel high.
    // SDL clips whatever reaches past the surface.
    void Fill(int x, int y, int w, int h, Colour c) {
        SDL_Rect rect{x, y, std::max(1, w), std::max(1, h)};
        SDL_FillRect(surface_, &rect, SDL_MapRGB(surface_->format, c.r, c.g, c.b));
    }

    // Stamps squares along the line, about one per pixel of its longer axis, so steep lines come
    // out as dense as flat ones. From (0, 0) to (10, 4) n is 10 and 11 squares are drawn. Holding
    // n to at least 1 avoids dividing by zero when both ends meet.
    void Line(float x0, float y0, float x1, float y1, int width, Colour c) {
        const float steps = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
        const int n = std::max(1, static_cast<int>(steps));
        for (int i = 0; i <= n; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            Fill(static_cast<int>(x0 + (x1 - x0) * t) - width / 2,
                 static_cast<int>(y0 + (y1 - y0) * t) - width / 2, width, width, c);
        }
    }

    // Text with its left edge at x (or its right edge, when alignRight) and its top at y.
    void Text(const std::string& text, int x, int y, int size, Colour c, bool alignRight = false) {
        TTF_Font* font = fonts_.Get(size, false);
        if (font == nullptr || text.empty()) {
            return;
        }
        SurfacePtr words(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, 255}));
        if (!words) {
            return;
        }
        // The width is known only once the words are rendered, so right alignment has to be worked
        // out here and not by the caller.
        SDL_Rect at{alignRight ? x - words->w : x, y, words->w, words->h};
        SDL_BlitSurface(words.get(), nullptr, surface_, &at);
    }

private:
    SDL_Surface* surface_;
    FontLibrary& fonts_;
};

// Passes 1 as the second argument for small fractional values such as 2.5, and 0 for whole numbers
// and for anything from 10 up, such as 12.5.
std::string Short(double value) {
    return game::NumberFormat::Format(
        value, std::fabs(value) < 10.0 && value != std::floor(value) ? 1 : 0);
}

}  // namespace

PlotWriter::PlotWriter(std::string title, std::string xLabel, std::string yLabel)
    : title_(std::move(title)), xLabel_(std::move(xLabel)), yLabel_(std::move(yLabel)) {}

void PlotWriter::AddHistogram(const std::string& name, std::vector<float> values) {
    Series s;
    s.name = name;
    s.values = std::move(values);
    series_.push_back(std::move(s));
}

void PlotWriter::AddBand(const std::string& name, std::vector<float> low, std::vector<float> middle,
                         std::vector<float> high) {
    Series s;
    s.name = name;
    s.low = std::move(low);
    s.middle = std::move(middle);
    s.high = std::move(high);
    series_.push_back(std::move(s));
    // Nothing sets this back: from here on SavePng draws bands only, and a series from
    // AddHistogram would show no more than its legend entry.
    isBands_ = true;
}

bool PlotWriter::SavePng(const std::string& path, std::string& error) const {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = std::string("cannot make a picture for ") + path + ": " + SDL_GetError();
        return false;
    }
    // A new surface starts fully transparent; this makes it opaque white.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
    FontLibrary fonts;
    Canvas canvas(surface.get(), fonts);
    canvas.Text(title_, kMargin, 16, 26, kInk);
    // The plot area runs from 130 to 1560 across and from 80 to 910 down; the space outside it
    // holds the title and the axis labels.
    const int left = kMargin + 40;
    const int right = kWidth - 40;
    const int top = kTitleHeight + 20;
    const int bottom = kHeight - kMargin;
    canvas.Text(xLabel_, (left + right) / 2, bottom + 48, 20, kInk);

    if (isBands_) {
        std::size_t turns = 1;
        // Starting at 10 gives at least one decade, so yOf cannot divide by zero even when no
        // value exceeds 1.
        float highest = 10.0f;
        for (const Series& s : series_) {
            turns = std::max(turns, s.middle.size());
            for (float v : s.high) {
                highest = std::max(highest, v);
            }
        }
        // Rounded up so that the top grid line is a whole power of ten: a highest value of 25000
        // gives 5 decades and six grid lines, from 1 to 100000.
        const double decades = std::ceil(std::log10(static_cast<double>(highest)));
        // Values below 1, zero and negatives included, are lifted to 1 and sit on the bottom line,
        // since they have no usable logarithm here. With 5 decades, 1000 lands at 910 - 830 * 3 /
        // 5 = 412.
        const auto yOf = [&](float value) {
            const double v = std::log10(std::max(1.0, static_cast<double>(value)));
            return static_cast<float>(bottom - (bottom - top) * v / decades);
        };
        const auto xOf = [&](std::size_t i) {
            return static_cast<float>(left +
                                      (right - left) * static_cast<double>(i) /
                                          static_cast<double>(std::max<std::size_t>(1, turns - 1)));
        };
        for (int d = 0; d <= static_cast<int>(decades); ++d) {
            const float y = yOf(static_cast<float>(std::pow(10.0, d)));
            canvas.Fill(left, static_cast<int>(y), right - left, 1, kGrid);
            canvas.Text(game::MoneyDisplay::FormatOnce(game::MoneyVariant::FullScale,
                                                       static_cast<float>(std::pow(10.0, d)), ""),
                        left - 8, static_cast<int>(y) - 10, 16, kInk, true);
        }
        // Labels about every tenth of the range and counts turns from 1: 500 turns give a step of
        // 50 and the labels 1, 51, 101 up to 451. The step is at least 1, or the loop would not
        // end for fewer than 10 turns.
        for (std::size_t t = 0; t < turns; t += std::max<std::size_t>(1, turns / 10)) {
            canvas.Text(std::to_string(t + 1), static_cast<int>(xOf(t)), bottom + 8, 16, kInk);
        }
        canvas.Text(yLabel_ + " (powers of ten)", kMargin, top - 26, 18, kInk);
        for (std::size_t i = 0; i < series_.size(); ++i) {
            const Series& s = series_[i];
            const Colour c = kPalette[i % std::size(kPalette)];
            const std::vector<float>* lines[] = {&s.low, &s.middle, &s.high};
            for (int l = 0; l < 3; ++l) {
                const std::vector<float>& values = *lines[l];
                // Each segment joins a point to the one before it, so a line with a single value
                // draws nothing. Lines may differ in length; shorter ones simply stop early.
                for (std::size_t t = 1; t < values.size(); ++t) {
                    canvas.Line(xOf(t - 1), yOf(values[t - 1]), xOf(t), yOf(values[t]),
                                l == 1 ? 4 : 1, c);
                }
            }
            canvas.Fill(right - 220, top + 10 + static_cast<int>(i) * 28, 30, 6, c);
            canvas.Text(s.name, right - 180, top + static_cast<int>(i) * 28, 18, kInk);
        }
    } else {
        float lo = 0.0f;
        float hi = 1.0f;
        bool any = false;
        for (const Series& s : series_) {
            for (float v : s.values) {
                // The first value replaces both defaults, so 0 to 1 remains only when there are no
                // values and never widens a real range.
                lo = any ? std::min(lo, v) : v;
                hi = any ? std::max(hi, v) : v;
                any = true;
            }
        }
        // When all values are equal the range would be zero wide and the binning below would
        // divide by zero.
        if (!(hi > lo)) {
            hi = lo + 1.0f;
        }
        const int panels = std::max<int>(1, static_cast<int>(series_.size()));
        const int gap = 26;
        // Five series give (830 - 26 * 4) / 5 = 145 pixels for each panel.
        const int height = (bottom - top - gap * (panels - 1)) / panels;
        for (int p = 0; p < static_cast<int>(series_.size()); ++p) {
            const Series& s = series_[static_cast<std::size_t>(p)];
            const Colour c = kPalette[static_cast<std::size_t>(p) % std::size(kPalette)];
            std::vector<int> bins(kBins, 0);
            for (float v : s.values) {
                // The highest value computes to bin kBins, one past the end; the clamp puts it
                // into the last bin.
                const int b = static_cast<int>((v - lo) / (hi - lo) * kBins);
                ++bins[static_cast<std::size_t>(std::clamp(b, 0, kBins - 1))];
            }
            const int most = std::max(1, *std::max_element(bins.begin(), bins.end()));
            const int panelTop = top + p * (height + gap);
            const int panelBottom = panelTop + height;
            canvas.Fill(left, panelBottom, right - left, 1, kInk);
            const float width = static_cast<float>(right - left) / kBins;
            for (int b = 0; b < kBins; ++b) {
                // Bars are scaled to the tallest bin of their own panel, so heights do not compare
                // across panels. The 20 pixels held back leave room for the caption.
                const int h = static_cast<int>(static_cast<double>(height - 20) *
                                               bins[static_cast<std::size_t>(b)] / most);
                canvas.Fill(left + static_cast<int>(b * width) + 1, panelBottom - h,
                            static_cast<int>(width) - 2, h, c);
            }
            canvas.Text(s.name + " (" + std::to_string(s.values.size()) + " games; tallest bar " +
                            std::to_string(most) + " " + yLabel_ + ")",
                        left + 6, panelTop, 16, kInk);
        }
        // Eleven labels under the lowest panel serve all panels, because they share one range.
        for (int i = 0; i <= 10; ++i) {
            const double v = lo + (hi - lo) * i / 10.0;
            canvas.Text(Short(v), left + (right - left) * i / 10, bottom + 8, 16, kInk);
        }
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace app
