/*
 * Draws the card faces and card backs, each into its own transparent bitmap, and returns them with
 * their lookup names. The faces share one routine that reads a table of name, colour and emblem,
 * while each back has its own function and borrows the common border and, except for the skyline,
 * the centre medallion. Everything is painted back to front, so the order of calls decides what
 * covers what. Patterns are drawn larger than their area and then cut by a clip rectangle or by
 * the card's rounded outline, and borders come last to lie on top.
 */
#include "app/art/CardArtist.h"

#include <cmath>
#include <functional>
#include <string>

#include "app/art/ArtRandom.h"
#include "app/art/Painter.h"
#include "app/art/Palette.h"
#include "app/art/StrokeFont.h"
#include "app/art/Symbols.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;
// Float copies of the class constants for the geometry; the SetClip calls use the integer
// originals.
constexpr float kWidth = static_cast<float>(CardArtist::kWidth);
constexpr float kHeight = static_cast<float>(CardArtist::kHeight);
constexpr float kRadius = static_cast<float>(CardArtist::kCornerRadius);
constexpr float kHeader = static_cast<float>(CardArtist::kHeaderHeight);
constexpr float kFooter = static_cast<float>(CardArtist::kFooterHeight);

using Emblem = std::function<void(Painter&, const UnitBox&, Rgba ink, Rgba under)>;

// One row of the face table. The emblem is called twice per face, large and faint in the band and
// small on the badge, so it must draw relative to the box it is given. Its last colour is the one
// it sits on, for symbols that need to show the background through themselves.
struct FaceStyle {
    const char* name;
    Rgba colour;
    Emblem emblem;
    bool isHatched;
};

// Paints from the bottom layer up: body, header band, badge, footer, outline. Header and footer
// both refill the whole card shape under a clip, which gives them the card's exact corners without
// a special shape.
void DrawFace(Painter& painter, const FaceStyle& style) {
    const Rgba colour = style.colour;
    painter.FillRoundedRect(
        0, 0, kWidth, kHeight, kRadius,
        Paint::Linear(Point{0, kHeader}, Palette::cardBody, Point{0, kHeight},
                      Rgba::Mix(Palette::cardBody, Palette::cardBodyShade, 0.7f)));

    // The header band: the card's own rounded top, cut straight along its lower edge.
    painter.SetClip(0, 0, CardArtist::kWidth, CardArtist::kHeaderHeight);
    painter.FillRoundedRect(
        0, 0, kWidth, kHeight, kRadius,
        Paint::Linear(Point{0, 0}, colour.Lighter(0.14f), Point{0, kHeader}, colour.Darker(0.04f)));
    if (style.isHatched) {
        // Each stripe rises 126 and moves 126 to the right, a 45 degree slant. The first starts a
        // band height left of the card so that the lower left corner is covered too, and both ends
        // overshoot the band by 4 so the clip cuts them flush.
        for (float x = -kHeader; x < kWidth; x += 26.0f) {
            painter.Line(Point{x, kHeader + 4}, Point{x + kHeader + 8, -4}, 9.0f,
                         Rgba{255, 255, 255, 22});
        }
    }
    painter.FillCircle(40, 12, 56, Rgba{255, 255, 255, 16});
    painter.FillCircle(150, 122, 40, Rgba{255, 255, 255, 12});
    // The box runs from x 222 to 372 and y -14 to 136, past the right edge, the top and the band's
    // lower edge, so the emblem appears cropped by the clip.
    const UnitBox emblemBox{222, -14, 150};
    style.emblem(painter, emblemBox, Rgba{255, 255, 255, 52}, colour);
    // Stripes, circles and emblem reach into the rounded top corners, where the clip rectangle
    // does not stop them; this cuts them back to the card's outline.
    painter.KeepInsideRoundedRect(0, 0, kWidth, kHeight, kRadius);
    painter.ResetClip();
    // Two strips, 4 and 3 pixels high with falling alpha, make a soft shadow of the band on the
    // body.
    painter.FillRect(0, kHeader, kWidth, 4, colour.Darker(0.3f).WithAlpha(0.25f));
    painter.FillRect(0, kHeader + 4, kWidth, 3, colour.Darker(0.3f).WithAlpha(0.1f));

    // A small emblem badge on the band's edge, the kind's sign at reading size.
    painter.ShadowEllipse(kWidth - 52, kHeader + 4, 27, 27, 6, Palette::shadow.WithAlpha(0.25f));
    // The badge is centred at (308, 120), across the band's edge at 118, so it can only be drawn
    // once the band's clip is gone. Radii 27 and 22 leave a 5 pixel pale ring, and the 28 pixel
    // emblem box fits inside the inner disc, its corners about 20 from the centre.
    painter.FillCircle(kWidth - 52, kHeader + 2, 27, Palette::cardBody);
    painter.FillCircle(kWidth - 52, kHeader + 2, 22, colour);
    style.emblem(painter, UnitBox{kWidth - 52 - 14, kHeader + 2 - 14, 28}, Palette::cardBody,
                 colour);

    // The footer strip, tinted with the kind's colour, for the numbers.
    painter.SetClip(0, CardArtist::kHeight - CardArtist::kFooterHeight, CardArtist::kWidth,
                    CardArtist::kFooterHeight);
    // The clip leaves only rows 464 to 519, so the strip gets a straight top and the card's own
    // rounded bottom corners.
    painter.FillRoundedRect(0, 0, kWidth, kHeight, kRadius,
                            Rgba::Mix(Palette::cardBody, colour, 0.16f));
    painter.ResetClip();
    painter.FillRect(18, kHeight - kFooter, kWidth - 36, 2, colour.WithAlpha(0.35f));

    // Moving the outline in by half its width of 2, and cutting the radius by the same 1, keeps it
    // parallel to the card's edge.
    painter.StrokeRoundedRect(1, 1, kWidth - 2, kHeight - 2, kRadius - 1, 2.0f,
                              colour.Darker(0.2f).WithAlpha(0.5f));
}

// The two escaped bytes are the pound sign in UTF-8. The glyph is centred by stepping back half
// its measured width and half its cap height from the box's middle, which is 50 on the box's own
// scale. It has no use for the colour beneath, so that parameter is unnamed.
void PoundEmblem(Painter& painter, const UnitBox& box, Rgba ink, Rgba) {
    const float capHeight = box.Len(66);
    const float width = StrokeFont::Width("\xC2\xA3", capHeight);
    StrokeFont::Draw(painter, "\xC2\xA3", box.X(50) - width * 0.5f, box.Y(50) - capHeight * 0.5f,
                     capHeight, box.Len(13), ink);
}

// The order here is the order of the faces in DrawAll's result, and each name becomes the end of
// "card/face/...". The small lambdas fit symbols with differing parameters to the one Emblem
// signature.
std::vector<FaceStyle> FaceStyles() {
    return {
        {"pitch", Palette::cardPitch, PoundEmblem, false},
        {"rejected", Palette::cardRejected,
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba) { Symbols::ReturnArrow(p, b, ink); },
         true},
        {"event", Palette::cardEvent,
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba) { Symbols::Bolt(p, b, ink); }, false},
        {"global", Palette::cardGlobal,
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
             Symbols::Globe(p, b, ink, under);
         },
         false},
        {"story", Palette::cardStory,
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
             Symbols::SpeechBubble(p, b, ink, under);
         },
         false},
        {"gauntlet", Palette::cardGauntlet,
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
             Symbols::Shield(p, b, ink, under);
         },
         false},
    };
}

// Every back shares the rounded card, a cream inset border and a medallion in the middle.
void BackFrame(Painter& painter, Rgba border) {
    // The corner radius shrinks as the line moves inwards: 28 at the card's edge, 16 at inset 16
    // and 10 at inset 26.
    painter.StrokeRoundedRect(16, 16, kWidth - 32, kHeight - 32, kRadius - 12, 5.0f, border);
    painter.StrokeRoundedRect(26, 26, kWidth - 52, kHeight - 52, kRadius - 18, 1.6f,
                              border.WithAlpha(0.7f));
}

// Expects the back's pattern to be finished, as it covers the centre. The discs of radius 62 and
// 53 leave a rim 9 wide. The arc runs from 54 to 306 degrees, leaving a 108 degree opening on the
// right, and the small diamond sits there, shifted 2 right of centre.
void Medallion(Painter& painter, Rgba ring, Rgba fill, Rgba mark) {
    const float cx = kWidth * 0.5f;
    const float cy = kHeight * 0.5f;
    painter.ShadowEllipse(cx, cy + 6, 62, 62, 12, Rgba{0, 0, 0, 90});
    painter.FillCircle(cx, cy, 62, ring);
    painter.FillCircle(cx, cy, 53, fill);
    painter.StrokeCircle(cx, cy, 46, 2.0f, ring.WithAlpha(0.7f));
    painter.Arc(cx, cy, 26, kPi * 0.3f, kPi * 1.7f, 14.0f, mark);
    painter.FillPolygon({{cx + 2, cy - 9}, {cx + 11, cy}, {cx + 2, cy + 9}, {cx - 7, cy}}, mark);
}

void ClassicBack(Painter& painter) {
    painter.FillRoundedRect(
        0, 0, kWidth, kHeight, kRadius,
        Paint::Radial(Point{kWidth / 2, kHeight / 2}, 340, Palette::cardBack.Lighter(0.12f),
                      Palette::cardBack.Darker(0.15f)));
    painter.SetClip(30, 30, CardArtist::kWidth - 60, CardArtist::kHeight - 60);
    Path lattice;
    // Each line moves 520 sideways over the card's height of 520, so the lines must start a full
    // height left of the card to fill its left side.
    for (float d = -kHeight; d < kWidth + kHeight; d += 30.0f) {
        lattice.MoveTo(d, 0).LineTo(d + kHeight, kHeight);
        lattice.MoveTo(d, kHeight).LineTo(d + kHeight, 0);
    }
    painter.StrokePath(lattice, 2.0f, Palette::cardBackTrim.WithAlpha(0.18f));
    int row = 0;
    for (float y = 15; y < kHeight; y += 30.0f, ++row) {
        // Odd rows shift by half a step: row 0 starts at x 15, row 1 at 30.
        for (float x = (row % 2 == 0) ? 15.0f : 30.0f; x < kWidth; x += 30.0f) {
            painter.FillCircle(x, y, 2.2f, Palette::cardBackTrim.WithAlpha(0.35f));
        }
    }
    // The border lines at 16 and 26 lie outside the pattern's clip at 30, so the clip must go
    // before they are drawn.
    painter.ResetClip();
    BackFrame(painter, Palette::cardBackTrim);
    Medallion(painter, Palette::cardBackTrim, Palette::cardBack, Palette::cardBackTrim);
}

void SunburstBack(Painter& painter) {
    const Rgba base = Rgba::Hex(0xE0672F);
    painter.FillRoundedRect(0, 0, kWidth, kHeight, kRadius, base);
    painter.SetClip(0, 0, CardArtist::kWidth, CardArtist::kHeight);
    Path rays;
    const float cx = kWidth / 2;
    const float cy = kHeight / 2;
    // The circle is cut into 24 slices of 15 degrees and every second one is filled, giving 12
    // rays with the base colour between them. Their length of 700 is well past the 316 from centre
    // to corner, so the outer ends never show.
    for (int i = 0; i < 24; i += 2) {
        const float a0 = i * kPi / 12.0f;
        const float a1 = (i + 1) * kPi / 12.0f;
        rays.AddPolygon({{cx, cy},
                         {cx + 700 * std::cos(a0), cy + 700 * std::sin(a0)},
                         {cx + 700 * std::cos(a1), cy + 700 * std::sin(a1)}});
    }
    painter.FillPath(rays, Rgba::Hex(0xF0913F));
    // A translucent glow over the rays; its radius of 320 just passes the corners, so the fade
    // spans the whole card.
    painter.FillRoundedRect(
        0, 0, kWidth, kHeight, kRadius,
        Paint::Radial(Point{cx, cy}, 320, Rgba{255, 220, 150, 90}, Rgba{120, 30, 10, 70}));
    // The rays cross the rounded corners, which a rectangular clip cannot cut.
    painter.KeepInsideRoundedRect(0, 0, kWidth, kHeight, kRadius);
    BackFrame(painter, Palette::cream);
    Medallion(painter, Palette::cream, Rgba::Hex(0xC2452A), Palette::cream);
}

void ChevronBack(Painter& painter) {
    const Rgba base = Rgba::Hex(0x1F8577);
    painter.FillRoundedRect(
        0, 0, kWidth, kHeight, kRadius,
        Paint::Linear(Point{0, 0}, base.Lighter(0.1f), Point{0, kHeight}, base.Darker(0.15f)));
    painter.SetClip(30, 30, CardArtist::kWidth - 60, CardArtist::kHeight - 60);
    Path strong;
    Path faint;
    int row = 0;
    // Works up from y 540 to -32 in 14 rows, alternating between two paths because each path is
    // stroked in a single colour. The ends lie 20 outside the card, out of sight.
    for (float y = kHeight + 20; y > -40; y -= 44.0f, ++row) {
        Path& chevron = row % 2 == 0 ? strong : faint;
        chevron.MoveTo(-20, y + 60).LineTo(kWidth / 2, y - 30).LineTo(kWidth + 20, y + 60);
    }
    painter.StrokePath(strong, 16.0f, Rgba{255, 243, 222, 60});
    painter.StrokePath(faint, 16.0f, Rgba{255, 243, 222, 28});
    painter.ResetClip();
    BackFrame(painter, Palette::cream);
    Medallion(painter, Palette::cream, base.Darker(0.2f), Palette::gold);
}

void PolkaBack(Painter& painter) {
    const Rgba base = Rgba::Hex(0xD94D72);
    painter.FillRoundedRect(0, 0, kWidth, kHeight, kRadius, base);
    painter.SetClip(30, 30, CardArtist::kWidth - 60, CardArtist::kHeight - 60);
    int row = 0;
    for (float y = 10; y < kHeight; y += 34.0f, ++row) {
        // Odd rows start 17 further right, half the spacing of 34, so the dots are staggered.
        for (float x = (row % 2 == 0) ? 10.0f : 27.0f; x < kWidth; x += 34.0f) {
            painter.FillCircle(x, y, 7.0f, Rgba{255, 240, 230, 70});
        }
    }
    painter.ResetClip();
    BackFrame(painter, Palette::cream);
    Medallion(painter, Palette::cream, base.Darker(0.25f), Palette::cream);
}

void SkylineBack(Painter& painter) {
    const Rgba night = Rgba::Hex(0x23305A);
    painter.FillRoundedRect(
        0, 0, kWidth, kHeight, kRadius,
        Paint::Linear(Point{0, 0}, night.Darker(0.3f), Point{0, kHeight}, Rgba::Hex(0x8A4E78)));
    // One generator serves both stars and windows. The 60 stars take four numbers each, so
    // changing their count or their draws also changes which windows are lit below.
    ArtRandom random(41);
    for (int i = 0; i < 60; ++i) {
        const float x = random.Uniform(24, kWidth - 24);
        const float y = random.Uniform(24, kHeight * 0.62f);
        painter.FillCircle(x, y, random.Uniform(0.8f, 2.0f),
                           Rgba{255, 246, 220, static_cast<std::uint8_t>(random.Uniform(90, 230))});
    }
    // The crescent needs a bitmap of its own, because erasing the bite directly on the card would
    // cut through the sky as well. Blitted at (234, 56), the moon's centre of (36, 36) lands on
    // (270, 92), the centre of the glow painted just before.
    Bitmap moon(72, 72);
    Painter moonPainter(moon);
    moonPainter.FillCircle(36, 36, 30, Rgba::Hex(0xFFF1C9));
    Path bite;
    bite.AddCircle(50, 26, 26);
    moonPainter.Erase(bite);
    painter.FillCircle(
        270, 92, 56,
        Paint::Radial(Point{270, 92}, 56, Rgba{255, 241, 201, 60}, Rgba{255, 241, 201, 0}));
    painter.Blit(moon, 234, 56);
    const Rgba far = Rgba::Hex(0x3C3466);
    const Rgba near = Rgba::Hex(0x1C1A33);
    painter.SetClip(0, 0, CardArtist::kWidth, CardArtist::kHeight);
    const float ground = kHeight - 60;
    // Each row is left edge, width and height above the ground line at 460. {150, 34, 250} spans x
    // 150 to 184 with its roof at 210; the extra 60 carries every tower down to the card's bottom
    // edge.
    const float farTowers[][3] = {{20, 60, 150},  {70, 40, 210},  {105, 55, 120}, {150, 34, 250},
                                  {190, 60, 170}, {240, 44, 230}, {280, 50, 140}, {322, 40, 190}};
    for (const auto& tower : farTowers) {
        painter.FillRect(tower[0], ground - tower[2], tower[1], tower[2] + 60, far);
    }
    painter.StrokeCircle(300, ground - 120, 62, 4.0f, far.Lighter(0.1f));
    // Each line is a full diameter, so eight of them, 22.5 degrees apart, make sixteen spokes.
    for (int spoke = 0; spoke < 8; ++spoke) {
        const float a = spoke * kPi / 8.0f;
        painter.Line(Point{300 + 62 * std::cos(a), ground - 120 + 62 * std::sin(a)},
                     Point{300 - 62 * std::cos(a), ground - 120 - 62 * std::sin(a)}, 1.6f,
                     far.Lighter(0.1f));
    }
    Path shard;
    // The base goes 10 below the ground line to meet the dark strip painted there at the end.
    shard.AddPolygon({{150, ground + 10}, {186, ground - 300}, {210, ground + 10}});
    painter.FillPath(shard, near.Lighter(0.12f));
    Path gherkin;
    gherkin.MoveTo(60, ground).CubicTo(48, ground - 120, 80, ground - 190, 86, ground - 196);
    gherkin.CubicTo(92, ground - 190, 124, ground - 120, 112, ground).Close();
    painter.FillPath(gherkin, near.Lighter(0.08f));
    // The dome's diameter of 68 equals the width of the block below, so its sides run straight
    // into the walls.
    painter.FillCircle(262, ground - 70, 34, near);
    painter.FillRect(250, ground - 118, 24, 20, near);
    painter.FillRect(228, ground - 70, 68, 80, near);
    const float nearTowers[][3] = {{0, 50, 90}, {118, 34, 110}, {300, 60, 100}, {212, 18, 60}};
    for (const auto& tower : nearTowers) {
        painter.FillRect(tower[0], ground - tower[2], tower[1], tower[2] + 60, near);
        for (float y = ground - tower[2] + 10; y < ground; y += 14.0f) {
            // A column is kept only if its 5 pixel window ends more than 2 short of the tower's
            // right side; the 18 wide tower at 212 gets one column, at 218. Unlit windows still
            // use up a random number.
            for (float x = tower[0] + 6; x + 5 < tower[0] + tower[1] - 2; x += 11.0f) {
                if (random.Below(3) == 0) {
                    painter.FillRect(x, y, 5, 6, Rgba{255, 214, 120, 150});
                }
            }
        }
    }
    painter.FillRect(0, ground + 10, kWidth, 60, near.Darker(0.3f));
    // The first tower and the ground strip fill the square bottom corners, so the card is rounded
    // again before its border goes on.
    painter.KeepInsideRoundedRect(0, 0, kWidth, kHeight, kRadius);
    painter.ResetClip();
    BackFrame(painter, Palette::cardBackTrim);
}

}  // namespace

std::vector<ArtPiece> CardArtist::DrawAll() {
    std::vector<ArtPiece> pieces;
    for (const FaceStyle& style : FaceStyles()) {
        // Inside this member function kWidth and kHeight are the class's integers, not the float
        // constants above.
        ArtPiece piece{std::string("card/face/") + style.name, Bitmap(kWidth, kHeight),
                       std::nullopt};
        Painter painter(piece.bitmap);
        DrawFace(painter, style);
        // The painter works on this piece's bitmap, so all drawing must be done before the piece
        // is moved into the list.
        pieces.push_back(std::move(piece));
    }
    // The position is the design number in the name, so "card/back/0" is ClassicBack and
    // "card/back/4" SkylineBack; reordering swaps the pictures behind the names. There must be
    // kBackCount entries, since a missing one would be an empty function that throws when called.
    const std::function<void(Painter&)> backs[kBackCount] = {ClassicBack, SunburstBack, ChevronBack,
                                                             PolkaBack, SkylineBack};
    for (int i = 0; i < kBackCount; ++i) {
        ArtPiece piece{"card/back/" + std::to_string(i), Bitmap(kWidth, kHeight), std::nullopt};
        Painter painter(piece.bitmap);
        backs[i](painter);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace app
