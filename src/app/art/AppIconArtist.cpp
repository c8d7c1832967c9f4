#include "app/art/AppIconArtist.h"

#include <algorithm>

#include "app/art/Painter.h"
#include "app/art/Palette.h"
#include "app/art/Path.h"
#include "app/art/StrokeFont.h"
#include "app/art/Symbols.h"
#include "app/art/UnitBox.h"

namespace app {

namespace {

constexpr float kDegree = 3.14159265358979f / 180.0f;
constexpr Rgba kFelt = Rgba::From(scenes::SceneStyle::felt);
constexpr Rgba kFeltEdge = Rgba::From(scenes::SceneStyle::feltEdge);

// A rounded rectangle given in units of the box, turned by `degrees` about (pivotX, pivotY).
Path TurnedRect(const UnitBox& box, float left, float top, float w, float h, float radius,
                float pivotX, float pivotY, float degrees) {
    Path rect;
    rect.AddRoundedRect(box.X(left), box.Y(top), box.Len(w), box.Len(h), box.Len(radius));
    return rect.Rotated(box.X(pivotX), box.Y(pivotY), degrees * kDegree);
}

// A card of w x h units centred on (cx, cy), turned about its centre.
Path CardOutline(const UnitBox& box, float cx, float cy, float w, float h, float radius,
                 float degrees) {
    return TurnedRect(box, cx - w * 0.5f, cy - h * 0.5f, w, h, radius, cx, cy, degrees);
}

}  // namespace

Bitmap AppIconArtist::Draw(int size) {
    const int side = std::clamp(size, kMinSize, kMaxSize);
    Bitmap bitmap(side, side);
    Painter painter(bitmap);
    const UnitBox box{0.0f, 0.0f, static_cast<float>(side)};

    // The felt tile, a little inside the square so its shadow shows.
    Path tile;
    tile.AddRoundedRect(box.X(4), box.Y(4), box.Len(92), box.Len(92), box.Len(20));
    painter.ShadowPath(tile.Translated(0, box.Len(1.5f)), box.Len(2.5f),
                       Palette::shadow.WithAlpha(0.45f));
    painter.FillPath(tile, Paint::Radial(box.At(42, 36), box.Len(70), kFelt.Lighter(0.12f),
                                         kFeltEdge.Darker(0.1f)));

    // The card back, leaning left behind the pitch.
    const float backX = 39, backY = 49, backTurn = -13;
    painter.ShadowPath(CardOutline(box, backX + 1, backY + 2, 40, 56, 6, backTurn), box.Len(2),
                       Palette::shadow);
    painter.FillPath(CardOutline(box, backX, backY, 40, 56, 6, backTurn), Palette::cardBack);
    painter.StrokePath(CardOutline(box, backX, backY, 32, 48, 3.5f, backTurn), box.Len(2.2f),
                       Palette::cardBackTrim);

    // The pitch card, leaning right: paper, a teal band and a white pound sign on it.
    const float cardX = 58, cardY = 47, cardW = 40, cardH = 56, turn = 9;
    const float top = cardY - cardH * 0.5f;
    painter.ShadowPath(CardOutline(box, cardX + 1, cardY + 2.5f, cardW, cardH, 6, turn),
                       box.Len(2.5f), Palette::shadow);
    painter.FillPath(CardOutline(box, cardX, cardY, cardW, cardH, 6, turn), Palette::cardBody);
    const float left = cardX - cardW * 0.5f;
    painter.FillPath(TurnedRect(box, left, top, cardW, 27, 6, cardX, cardY, turn),
                     Palette::cardPitch);
    painter.FillPath(TurnedRect(box, left, top + 21, cardW, 7, 0, cardX, cardY, turn),
                     Palette::cardBody);
    // Lines of the pitch's text, where a card's summary sits.
    for (int i = 0; i < 3; ++i) {
        const float y = top + 29 + 7.5f * static_cast<float>(i);
        const float w = i == 2 ? 16.0f : 26.0f;
        painter.FillPath(TurnedRect(box, cardX - 13, y, w, 3.2f, 1.6f, cardX, cardY, turn),
                         Palette::textFaint);
    }
    const float capHeight = box.Len(14);
    const float poundWidth = StrokeFont::Width("\xC2\xA3", capHeight);
    StrokeFont::Draw(painter, "\xC2\xA3", box.X(cardX + 1) - poundWidth * 0.5f,
                     box.Y(top + 10.5f) - capHeight * 0.5f, capHeight, box.Len(3.4f),
                     Palette::cardBody);

    // The gold coin in front, the prize of a good exit.
    const UnitBox coin{box.X(58), box.Y(58), box.Len(36)};
    painter.ShadowEllipse(coin.X(50), coin.Y(56), coin.Len(44), coin.Len(44), box.Len(2),
                          Palette::shadow);
    Symbols::Coin(painter, coin, Palette::gold, Palette::goldDark, Palette::goldDark.Darker(0.2f));
    return bitmap;
}

}  // namespace app
