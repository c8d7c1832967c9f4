#pragma once

#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/widgets/Label.h"

namespace scenes {

// How a label is set. Text wraps in its box and shrinks to fit down to minSize before it is cut
// short with an ellipsis. Sizes are reference pixels (1920 x 1080), on world cards too.
struct TextStyle {
    float size = 30.0f;
    float minSize = 24.0f;
    engine::Colour colour{};
    bool bold = false;
    engine::TextAlign align = engine::TextAlign::Centre;
    engine::TextVAlign vAlign = engine::TextVAlign::Middle;

    constexpr TextStyle In(engine::Colour c) const {
        TextStyle s = *this;
        s.colour = c;
        return s;
    }
    constexpr TextStyle Bold() const {
        TextStyle s = *this;
        s.bold = true;
        return s;
    }
    constexpr TextStyle Left() const { return Aligned(engine::TextAlign::Left); }
    constexpr TextStyle Right() const { return Aligned(engine::TextAlign::Right); }
    constexpr TextStyle Top() const {
        TextStyle s = *this;
        s.vAlign = engine::TextVAlign::Top;
        return s;
    }
    // Another size; it shrinks no further than before, or than its new size.
    constexpr TextStyle Sized(float newSize) const {
        TextStyle s = *this;
        s.size = newSize;
        s.minSize = minSize < newSize ? minSize : newSize;
        return s;
    }
    constexpr TextStyle ShrinksTo(float min) const {
        TextStyle s = *this;
        s.minSize = min;
        return s;
    }

private:
    constexpr TextStyle Aligned(engine::TextAlign a) const {
        TextStyle s = *this;
        s.align = a;
        return s;
    }
};

// The look of a panel: a flat rounded colour, or a picture of the art library tinted by it.
struct PanelStyle {
    engine::Colour colour{};
    float radius = 0.0f;  // reference pixels or world units
    std::string_view sprite{};

    constexpr PanelStyle Rounded(float r) const {
        PanelStyle s = *this;
        s.radius = r;
        return s;
    }
};

// The face of a button: its colour, its shape and its label. Rounded buttons have the house
// radius (or round ends when they are lower than twice that); pills always have round ends.
struct ButtonStyle {
    engine::Colour colour{};
    bool isPill = false;
    float labelSize = 30.0f;

    constexpr ButtonStyle In(engine::Colour c) const {
        ButtonStyle s = *this;
        s.colour = c;
        return s;
    }
};

constexpr engine::Colour WithAlpha(engine::Colour c, float alpha) {
    c.a = alpha;
    return c;
}

// The house colours and sizes every scene is built in: the same hues as the app's art, so that
// widgets drawn flat sit well next to the painted cards and icons. The art's palette
// (app::Palette) takes the colours it shares with the scenes from here, so a hue is changed in
// this one place.
struct SceneStyle {
    static constexpr engine::Colour table = engine::Colour::Rgb(0x8C, 0x5A, 0x3B);
    static constexpr engine::Colour tableDark = engine::Colour::Rgb(0x6A, 0x3F, 0x28);
    static constexpr engine::Colour felt = engine::Colour::Rgb(0x2F, 0x6B, 0x55);
    static constexpr engine::Colour feltEdge = engine::Colour::Rgb(0x25, 0x55, 0x44);

    static constexpr engine::Colour panel = engine::Colour::Rgb(0xFF, 0xF6, 0xEA);
    static constexpr engine::Colour panelShade = engine::Colour::Rgb(0xF4, 0xE8, 0xD8);
    static constexpr engine::Colour panelEdge = engine::Colour::Rgb(0xE6, 0xD2, 0xBA);
    static constexpr engine::Colour panelDark = engine::Colour::Rgb(0x3B, 0x2A, 0x35);
    static constexpr engine::Colour panelDarkEdge = engine::Colour::Rgb(0x56, 0x41, 0x4F);
    static constexpr engine::Colour navBar = engine::Colour::Rgb(0x2F, 0x22, 0x2B);
    static constexpr engine::Colour shadow = engine::Colour::Rgb(42, 20, 10, 0.35f);
    // Newsprint: the plain sheet laid over the art's printed front page.
    static constexpr engine::Colour newsprint = engine::Colour::Rgb(231, 224, 207);
    // A picture shown in its own colours.
    static constexpr engine::Colour untinted{};

    // What lies over the table while a page or a deck is read: the table shows through, dimmed.
    static constexpr engine::Colour deckDim = engine::Colour{0.0f, 0.0f, 0.0f, 0.45f};
    static constexpr engine::Colour noticeDim = engine::Colour::Rgb(20, 12, 16, 0.55f);
    static constexpr engine::Colour pageShade = engine::Colour::Rgb(0x1A, 0x12, 0x18, 0.72f);

    static constexpr engine::Colour ink = engine::Colour::Rgb(0x2D, 0x22, 0x30);
    static constexpr engine::Colour inkSoft = engine::Colour::Rgb(0x6E, 0x5E, 0x68);
    static constexpr engine::Colour inkFaint = engine::Colour::Rgb(0xA6, 0x95, 0x9C);
    static constexpr engine::Colour onDark = engine::Colour::Rgb(0xFF, 0xF6, 0xEA);
    static constexpr engine::Colour onButton = engine::Colour::Rgb(0x3B, 0x24, 0x18);
    // A sector's name, in the green of the sector charts.
    static constexpr engine::Colour sectorInk = engine::Colour::Rgb(74, 144, 112);
    // A price on a dark strip.
    static constexpr engine::Colour priceInk = engine::Colour::Rgb(255, 214, 120);

    static constexpr engine::Colour button = engine::Colour::Rgb(0xF2, 0xA9, 0x3B);
    static constexpr engine::Colour buttonSecondary = engine::Colour::Rgb(0xEA, 0xDB, 0xC8);
    static constexpr engine::Colour inputField = engine::Colour::Rgb(0xFF, 0xFD, 0xF9);

    static constexpr engine::Colour pitch = engine::Colour::Rgb(0x21, 0x99, 0x8A);
    static constexpr engine::Colour event = engine::Colour::Rgb(0xEE, 0x86, 0x26);
    static constexpr engine::Colour global = engine::Colour::Rgb(0x7B, 0x55, 0xC0);
    static constexpr engine::Colour story = engine::Colour::Rgb(0xE0, 0x55, 0x7A);
    static constexpr engine::Colour gauntlet = engine::Colour::Rgb(0x2F, 0x46, 0x70);
    static constexpr engine::Colour gain = engine::Colour::Rgb(0x2E, 0x9E, 0x4F);
    static constexpr engine::Colour loss = engine::Colour::Rgb(0xD9, 0x44, 0x3B);
    static constexpr engine::Colour gold = engine::Colour::Rgb(0xF5, 0xC0, 0x4A);
    static constexpr engine::Colour sky = engine::Colour::Rgb(0x9E, 0xD6, 0xE8);

    // The flotation's court.
    static constexpr engine::Colour gymWall = engine::Colour::Rgb(0x2E, 0x3A, 0x5C);
    static constexpr engine::Colour gymWallLight = engine::Colour::Rgb(0x3A, 0x4A, 0x72);
    static constexpr engine::Colour courtWood = engine::Colour::Rgb(0xC8, 0x8A, 0x4E);
    static constexpr engine::Colour courtWoodDark = engine::Colour::Rgb(0xA0, 0x68, 0x36);
    static constexpr engine::Colour ball = engine::Colour::Rgb(0xE8, 0x6A, 0x1E);
    static constexpr engine::Colour rim = engine::Colour::Rgb(0xE0, 0x46, 0x2E);
    static constexpr engine::Colour backboard = engine::Colour::Rgb(0xF4, 0xF4, 0xF0);
    static constexpr engine::Colour net = engine::Colour::Rgb(0xFF, 0xFF, 0xFF, 0.55f);
    // The golf course's putting turf and its cups.
    static constexpr engine::Colour fairway = engine::Colour::Rgb(0x4E, 0x9A, 0x3C);
    static constexpr engine::Colour cup = engine::Colour::Rgb(0x1A, 0x24, 0x14);

    // Reference pixels (1920 x 1080).
    static constexpr float radius = 28.0f;
    static constexpr float smallRadius = 16.0f;
    // The soft shadow under a raised panel: down by this much, and this much larger.
    static constexpr engine::Vec2 shadowOffset{0.0f, -8.0f};
    static constexpr engine::Vec2 shadowGrowth{4.0f, 4.0f};
    // A button's label keeps this much of its width and height clear of the edges.
    static constexpr engine::Vec2 buttonLabelMargin{24.0f, 8.0f};
    // How long a read-out pulses when its figure changes, seconds.
    static constexpr float pulseSeconds = 0.45f;

    // The type scale, largest first. Body text is never under bodySize on a panel beside the
    // table, or under largeBodySize on the game's full-screen pages; smaller sizes are for
    // captions over figures and names under portraits.
    static constexpr float displaySize = 72.0f;
    static constexpr float titleSize = 64.0f;
    static constexpr float scoreSize = 60.0f;
    static constexpr float pageTitleSize = 56.0f;
    static constexpr float headlineSize = 52.0f;
    static constexpr float nameSize = 48.0f;
    static constexpr float strongHeadingSize = 44.0f;
    static constexpr float headingSize = 40.0f;
    static constexpr float subtitleSize = 38.0f;
    static constexpr float readoutSize = 36.0f;
    static constexpr float figureSize = 34.0f;
    // Body text of the game's full-screen pages and of their pill buttons, read from further
    // back than a panel beside the table.
    static constexpr float largeBodySize = 32.0f;
    static constexpr float bodySize = 30.0f;
    static constexpr float captionSize = 28.0f;
    static constexpr float smallCaptionSize = 26.0f;
    static constexpr float labelSize = 24.0f;
    // Text shrinks to fit its box down to this size (or its own, if smaller) before it is cut
    // short with an ellipsis.
    static constexpr float minTextSize = 24.0f;
    // A paragraph gives way a little further than a line; the turn cycle's labels further
    // still, because a card holds a lot of writing in little room.
    static constexpr float paragraphMinTextSize = 22.0f;
    static constexpr float cardMinTextSize = 18.0f;

    static constexpr TextStyle display{displaySize, minTextSize, gold, true};
    static constexpr TextStyle title{titleSize, minTextSize, ink, true};
    static constexpr TextStyle pageTitle{pageTitleSize, minTextSize, onDark, true};
    static constexpr TextStyle heading{headingSize, minTextSize, ink, true};
    static constexpr TextStyle strongHeading{strongHeadingSize, minTextSize, ink, true};
    static constexpr TextStyle largeBody{largeBodySize, minTextSize, ink};
    static constexpr TextStyle body{bodySize, minTextSize, ink};
    static constexpr TextStyle caption{captionSize, minTextSize, inkSoft};
    static constexpr TextStyle label{labelSize, minTextSize, inkSoft};
    // A figure under its caption (a price, a share, a count).
    static constexpr TextStyle figure{figureSize, minTextSize, ink, true};

    static constexpr PanelStyle card{panel, radius};
    static constexpr PanelStyle sheet{panelDark, radius};
    static constexpr PanelStyle paper{untinted, 0.0f, "ui/panel"};
    static constexpr PanelStyle paperCard{panel, 0.0f, "ui/panel"};
    static constexpr PanelStyle darkStrip{untinted, 0.0f, "ui/panel_dark"};
    static constexpr PanelStyle Flat(engine::Colour c) { return {c}; }

    static constexpr ButtonStyle action{button, false, bodySize};
    static constexpr ButtonStyle secondaryAction{buttonSecondary, false, bodySize};
    static constexpr ButtonStyle pill{button, true, largeBodySize};
    static constexpr ButtonStyle secondaryPill{buttonSecondary, true, largeBodySize};
};

}  // namespace scenes
