/*
 * Draws text as polylines on a fixed-pitch grid. The text is split into UTF-8 characters, each one
 * is looked up in a table of small move strings, and its moves are parsed into points in glyph
 * units, with arcs flattened to short lines. Drawing scales those points to the wanted height and
 * gathers them in one path that is stroked once. Measuring uses the same advance per character, so
 * the two must change together.
 */
#include "app/art/StrokeFont.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace app {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr float kGlyphWidth = 4.0f;
constexpr float kGlyphHeight = 6.0f;
constexpr float kSpacing = 1.7f;

struct Outline {
    const char* character;
    // "M x y" starts a stroke, "L x y" draws to a point, "E cx cy rx ry from to" follows an
    // elliptic arc from one angle to another in degrees (0 right, 90 down) and "e" does the same
    // as the start of a new stroke.
    const char* moves;
};

// An "E" arc continues the current stroke, so its first point is joined to the last one by a line.
// In "S" the first arc ends at (2, 3), exactly where the second starts; "8" needs "e" because its
// two rings would otherwise be linked. Angles grow clockwise on screen since y points down. "Q"
// and "," reach below 6, so they hang under the capital height.
constexpr Outline kOutlines[] = {
    {"A", "M0 6 L2 0 L4 6 M0.7 4 L3.3 4"},
    {"B", "M0 3 L2.4 3 E2.4 1.5 1.5 1.5 90 -90 L0 0 L0 6 L2.4 6 E2.4 4.5 1.6 1.5 90 -90"},
    {"C", "E2 3 2 3 -40 -320"},
    {"D", "M0 0 L0 6 L1.4 6 E1.4 3 2.6 3 90 -90 L0 0"},
    {"E", "M4 0 L0 0 L0 6 L4 6 M0 3 L3 3"},
    {"F", "M4 0 L0 0 L0 6 M0 3 L3 3"},
    {"G", "E2 3 2 3 -40 -360 L2.2 3"},
    {"H", "M0 0 L0 6 M4 0 L4 6 M0 3 L4 3"},
    {"I", "M2 0 L2 6 M0.8 0 L3.2 0 M0.8 6 L3.2 6"},
    {"J", "M4 0 L4 4 E2 4 2 2 0 180"},
    {"K", "M0 0 L0 6 M4 0 L0 3.6 M1.4 2.5 L4 6"},
    {"L", "M0 0 L0 6 L4 6"},
    {"M", "M0 6 L0 0 L2 4 L4 0 L4 6"},
    {"N", "M0 6 L0 0 L4 6 L4 0"},
    {"O", "E2 3 2 3 0 360"},
    {"P", "M0 6 L0 0 L2.4 0 E2.4 1.6 1.6 1.6 -90 90 L0 3.2"},
    {"Q", "E2 3 2 3 0 360 M2.6 4.4 L4 6.2"},
    {"R", "M0 6 L0 0 L2.4 0 E2.4 1.6 1.6 1.6 -90 90 L0 3.2 M2.2 3.2 L4 6"},
    {"S", "E2 1.5 1.9 1.5 -30 -270 E2 4.5 2 1.5 -90 150"},
    {"T", "M0 0 L4 0 M2 0 L2 6"},
    {"U", "M0 0 L0 4 E2 4 2 2 180 0 L4 0"},
    {"V", "M0 0 L2 6 L4 0"},
    {"W", "M0 0 L1 6 L2 2 L3 6 L4 0"},
    {"X", "M0 0 L4 6 M4 0 L0 6"},
    {"Y", "M0 0 L2 3 L4 0 M2 3 L2 6"},
    {"Z", "M0 0 L4 0 L0 6 L4 6"},
    {"0", "E2 3 2 3 0 360"},
    {"1", "M0.8 1.2 L2.2 0 L2.2 6 M0.8 6 L3.6 6"},
    {"2", "E2 1.9 1.9 1.9 -165 20 L0 6 L4 6"},
    {"3", "E2 1.5 1.8 1.5 -150 90 E2 4.5 2 1.5 -90 150"},
    {"4", "M3 6 L3 0 L0 4.2 L4 4.2"},
    {"5", "M3.8 0 L0.5 0 L0.2 2.8 E2 4.1 2 1.9 -135 150"},
    {"6", "E2 4 2 2 0 360 M0.1 3.6 L2.6 0"},
    {"7", "M0 0 L4 0 L1.5 6"},
    {"8", "E2 1.5 1.7 1.5 0 360 e2 4.5 2 1.5 0 360"},
    {"9", "E2 2 2 2 0 360 M3.9 2.4 L1.4 6"},
    {"\xC2\xA3", "E2.6 1.6 1.5 1.6 -10 -180 L1.1 4.6 L0.3 6 L4 6 M0 3.3 L2.8 3.3"},
    {"-", "M0.8 3.4 L3.2 3.4"},
    {".", "M2 6 L2 6"},
    {",", "M2.2 5.6 L1.6 6.8"},
    {"!", "M2 0 L2 4.2 M2 6 L2 6"},
    {"&", "M4 6 L1 2.2 E1.9 1.3 1.1 1.3 135 -180 E1.7 4.4 1.7 1.6 -110 30 L3.6 3.6"},
    {"'", "M2 0 L2 1.6"},
};

// Splits UTF-8 text into characters, so "£" stays whole.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length: 0xC2, the first byte of the pound sign, gives 2. ASCII
        // and stray continuation bytes count as one character each.
        std::size_t length = 1;
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // For a sequence cut off at the end of the text, substr returns just the bytes that
        // remain, and the index then passes the end and stops the loop.
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace

std::vector<std::vector<Point>> StrokeFont::Strokes(const std::string& character) {
    std::vector<std::vector<Point>> strokes;
    const char* outline = nullptr;
    for (const Outline& candidate : kOutlines) {
        if (character == candidate.character) {
            outline = candidate.moves;
        }
    }
    // Space takes this way out too: it has no outline, so it yields no strokes but still gets its
    // advance in Draw.
    if (outline == nullptr) {
        return strokes;
    }
    std::istringstream moves(outline);
    std::string command;
    while (moves >> command) {
        const char kind = command[0];
        std::vector<float> numbers;
        // The first number is attached to the command letter, as in "M0.7", so it is read from the
        // token itself; the stream supplies the others.
        numbers.push_back(std::strtof(command.c_str() + 1, nullptr));
        const bool isArc = kind == 'E' || kind == 'e';
        const int wanted = isArc ? 6 : 2;
        for (int i = 1; i < wanted; ++i) {
            float value = 0.0f;
            moves >> value;
            numbers.push_back(value);
        }
        // An outline may open with "E", as "C" does, so the first move starts a stroke whatever
        // its letter. Every stroke gets a point straight away, which lets Draw read stroke[0]
        // without a check.
        if (kind == 'M' || kind == 'e' || strokes.empty()) {
            strokes.emplace_back();
        }
        if (isArc) {
            const float from = numbers[4];
            const float to = numbers[5];
            // About one piece per 10 degrees and at least 6: a full ring gives 36 pieces and 37
            // points, the last one closing it.
            const int pieces = std::max(6, static_cast<int>(std::abs(to - from) / 10.0f));
            for (int i = 0; i <= pieces; ++i) {
                const float angle = (from + (to - from) * i / pieces) * kDegrees;
                strokes.back().push_back(Point{numbers[0] + numbers[2] * std::cos(angle),
                                               numbers[1] + numbers[3] * std::sin(angle)});
            }
        } else {
            strokes.back().push_back(Point{numbers[0], numbers[1]});
        }
    }
    return strokes;
}

void StrokeFont::Draw(Painter& painter, const std::string& text, float x, float y, float capHeight,
                      float thickness, const Paint& paint) {
    const float scale = capHeight / kGlyphHeight;
    float penX = x;
    Path path;
    for (const std::string& character : Characters(text)) {
        for (const std::vector<Point>& stroke : Strokes(character)) {
            path.MoveTo(penX + stroke[0].x * scale, y + stroke[0].y * scale);
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                path.LineTo(penX + stroke[i].x * scale, y + stroke[i].y * scale);
            }
        }
        // The advance is the same for every character, known or not: at capHeight 6 the pen moves
        // 5.7 pixels.
        penX += (kGlyphWidth + kSpacing) * scale;
    }
    painter.StrokePath(path, thickness, paint);
}

float StrokeFont::Width(const std::string& text, float capHeight) {
    const std::size_t count = Characters(text).size();
    if (count == 0) {
        return 0.0f;
    }
    const float scale = capHeight / kGlyphHeight;
    // The gap after the last character is not counted: "TM" at capHeight 6 is 2 * 5.7 - 1.7 = 9.7
    // wide.
    return (count * (kGlyphWidth + kSpacing) - kSpacing) * scale;
}

}  // namespace app
