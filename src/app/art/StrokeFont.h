#pragma once

#include <string>
#include <vector>

#include "app/art/Painter.h"

namespace app {

// A small geometric capital alphabet drawn with round strokes, for the few words the pictures
// themselves carry (a newspaper's masthead, "TM" on a badge). Game text is set by the renderer
// with real fonts; this only has to look tidy at large sizes. Knows A-Z, 0-9, "£", space and
// a few signs; other characters are left blank.
class StrokeFont {
public:
    // Draws `text` with its top-left corner at (x, y); capHeight is the letter height in pixels.
    static void Draw(Painter& painter, const std::string& text, float x, float y, float capHeight,
                     float thickness, const Paint& paint);
    // The width Draw would use, without the stroke's own thickness.
    static float Width(const std::string& text, float capHeight);

private:
    // The strokes of one character in a 4 x 6 box, as polylines.
    static std::vector<std::vector<Point>> Strokes(const std::string& character);
};

}  // namespace app
