#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };
enum class TextVAlign { Top, Middle, Bottom };

// A text label. Text wraps inside the rectangle and never spills: the renderer shrinks it down
// to minFontSize and then ends it with an ellipsis.
class Label : public Widget {
public:
    Label() { raycastTarget = false; }
    explicit Label(std::string initial) : Label() { text = std::move(initial); }

    std::string text;
    Colour colour = Colour::Rgb(40, 32, 28);
    float fontSize = 32.0f;     // reference pixels
    float minFontSize = 18.0f;  // reference pixels
    bool bold = false;
    bool wrap = true;
    TextAlign align = TextAlign::Centre;
    TextVAlign vAlign = TextVAlign::Middle;
};

}  // namespace engine
