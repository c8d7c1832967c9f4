/*
 * Draws the casino pictures: seven square symbols, two wide scenes and a coin, plus the shell
 * logo, which comes from AppIconArtist. Each function makes its named piece, paints into that
 * piece's bitmap from back to front and returns it, and DrawAll collects them. The coordinates are
 * plain pixels of the fixed bitmap sizes, so changing a size means redrawing the shapes.
 */
#include "app/art/CasinoArtist.h"

#include <cmath>
#include <string>

#include "app/art/AppIconArtist.h"
#include "app/art/ArtRandom.h"
#include "app/art/Painter.h"
#include "app/art/Palette.h"
#include "app/art/Symbols.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSymbolSize = 128;

// Gives a transparent, named canvas; the symbol functions place their shapes by hand in its 128 x
// 128 space.
ArtPiece Symbol(const std::string& name) {
    return ArtPiece{"casino/symbol/" + name, Bitmap(kSymbolSize, kSymbolSize), std::nullopt};
}

ArtPiece Diamond() {
    ArtPiece piece = Symbol("diamond");
    Painter p(piece.bitmap);
    const Rgba light = Rgba::Hex(0xB8ECFF);
    const Rgba mid = Rgba::Hex(0x4FB6E8);
    const Rgba deep = Rgba::Hex(0x1E6FA8);
    p.FillPolygon({{24, 44}, {44, 22}, {84, 22}, {104, 44}, {64, 110}}, mid);
    // The lower half is filled dark first, then a lighter wedge goes over its middle, leaving dark
    // facets on both sides. The outline comes after the fills so that they cannot cover it.
    p.FillPolygon({{24, 44}, {104, 44}, {64, 110}}, deep);
    p.FillPolygon({{44, 22}, {64, 44}, {84, 22}}, light);
    p.FillPolygon({{44, 44}, {64, 110}, {84, 44}}, mid);
    p.StrokePolygon({{24, 44}, {44, 22}, {84, 22}, {104, 44}, {64, 110}}, 3, Rgba::Hex(0x0F3F63));
    p.Line(Point{24, 44}, Point{104, 44}, 2, Rgba::Hex(0x0F3F63));
    p.FillCircle(52, 34, 5, Rgba{255, 255, 255, 200});
    return piece;
}

ArtPiece Crown() {
    ArtPiece piece = Symbol("crown");
    Painter p(piece.bitmap);
    Symbols::Crown(p, UnitBox{8, 8, 112}, Palette::gold, Palette::loss);
    return piece;
}

ArtPiece Melon() {
    ArtPiece piece = Symbol("melon");
    Painter p(piece.bitmap);
    Path rind;
    // With y pointing down, 0 to pi is the lower half of the circle, so the slice hangs from its
    // cut edge. The flesh's radius of 44 inside 52 leaves a rind 8 thick.
    rind.AddPie(64, 44, 52, 0, kPi);
    p.FillPath(rind, Rgba::Hex(0x2F8F3A));
    Path flesh;
    flesh.AddPie(64, 44, 44, 0, kPi);
    p.FillPath(flesh, Rgba::Hex(0xF0506A));
    for (int i = 0; i < 6; ++i) {
        // The six seeds run from 36 to 144 degrees in even steps, symmetrical about straight down.
        const float a = kPi * (0.2f + 0.12f * static_cast<float>(i));
        p.FillEllipse(64 + 26 * std::cos(a), 44 + 26 * std::sin(a), 3, 5, Rgba::Hex(0x2B1A1E));
    }
    p.FillRect(12, 42, 104, 4, Rgba::Hex(0xF6E7B0));
    return piece;
}

ArtPiece Bar() {
    ArtPiece piece = Symbol("bar");
    Painter p(piece.bitmap);
    p.FillRoundedRect(10, 38, 108, 52, 10, Rgba::Hex(0x2D2230));
    p.StrokeRoundedRect(10, 38, 108, 52, 10, 4, Palette::gold);
    // Three letters in thick strokes: B, A, R.
    const Rgba ink = Palette::gold;
    Path b;
    // The second MoveTo returns to the top of the stem, so that both bowls of the B start from it.
    b.MoveTo(26, 50).LineTo(26, 78).MoveTo(26, 50).CubicTo(44, 48, 44, 62, 26, 63);
    b.MoveTo(26, 63).CubicTo(46, 62, 46, 80, 26, 78);
    p.StrokePath(b, 5, ink);
    p.Polyline({{52, 78}, {62, 50}, {72, 78}}, 5, ink);
    // At y 68 the legs of the A are at about 55.6 and 68.4, so this crossbar just meets them.
    p.Line(Point{56, 68}, Point{68, 68}, 4, ink);
    Path r;
    r.MoveTo(84, 78).LineTo(84, 50).CubicTo(104, 48, 104, 66, 84, 65).LineTo(100, 78);
    p.StrokePath(r, 5, ink);
    return piece;
}

ArtPiece Seven() {
    ArtPiece piece = Symbol("seven");
    Painter p(piece.bitmap);
    const std::vector<Point> seven{{26, 20},  {104, 20}, {104, 34}, {64, 110},
                                   {44, 110}, {84, 36},  {26, 36}};
    p.FillPolygon(seven, Palette::loss);
    p.StrokePolygon(seven, 4, Rgba::Hex(0x7A1C16));
    p.FillPolygon({{30, 23}, {100, 23}, {100, 27}, {30, 27}}, Rgba{255, 255, 255, 120});
    return piece;
}

ArtPiece Cherry() {
    ArtPiece piece = Symbol("cherry");
    Painter p(piece.bitmap);
    const Rgba stalk = Rgba::Hex(0x3E7A2C);
    Path stalks;
    // Both stalks end at (78, 18) and start at y 84, inside the fruit, whose later painting hides
    // the lower ends.
    stalks.MoveTo(40, 84).QuadTo(50, 40, 78, 18).MoveTo(88, 84).QuadTo(84, 44, 78, 18);
    p.StrokePath(stalks, 5, stalk);
    p.FillEllipse(90, 24, 18, 8, Palette::leaf);
    for (const Point c : {Point{40, 90}, Point{88, 90}}) {
        // The gradient's centre sits up and to the left of the fruit's, so the dark edge gathers
        // at the lower right.
        p.FillCircle(
            c.x, c.y, 22,
            Paint::Radial(Point{c.x - 7, c.y - 8}, 30, Rgba::Hex(0xF0505A), Rgba::Hex(0x9A1422)));
        p.FillEllipse(c.x - 8, c.y - 9, 6, 4, Rgba{255, 255, 255, 170});
    }
    return piece;
}

ArtPiece Lemon() {
    ArtPiece piece = Symbol("lemon");
    Painter p(piece.bitmap);
    p.FillEllipse(64, 66, 48, 36,
                  Paint::Radial(Point{50, 52}, 70, Rgba::Hex(0xFFF08A), Rgba::Hex(0xE8C020)));
    // Centred on the ellipse's ends at x 16 and 112, these discs stick out by 7 as the lemon's
    // tips.
    p.FillCircle(16, 66, 7, Rgba::Hex(0xE8C020));
    p.FillCircle(112, 66, 7, Rgba::Hex(0xE8C020));
    p.StrokeEllipse(64, 66, 48, 36, 3, Rgba::Hex(0xB8901A));
    p.FillEllipse(90, 30, 16, 7, Palette::leaf);
    p.FillEllipse(48, 52, 12, 6, Rgba{255, 255, 255, 150});
    return piece;
}

// A tube of light in three layers: a blurred glow, the coloured line and a thin white core on top.
// The corner radius of half the height makes the ends semicircles.
void Neon(Painter& p, float x, float y, float w, float h, Rgba colour) {
    p.ShadowRoundedRect(x, y, w, h, h * 0.5f, 18, colour.WithAlpha(0.6f));
    p.StrokeRoundedRect(x, y, w, h, h * 0.5f, 5, colour);
    p.StrokeRoundedRect(x, y, w, h, h * 0.5f, 2, Rgba{255, 255, 255, 200});
}

ArtPiece Night() {
    ArtPiece piece{"casino/night", Bitmap(960, 540), std::nullopt};
    Painter p(piece.bitmap);
    p.FillRect(0, 0, 960, 540,
               Paint::Linear(Point{0, 0}, Rgba::Hex(0x141028), Point{0, 360}, Rgba::Hex(0x3A2450)));
    // Stars, roof heights and windows share this generator in turn, so a change in the number of
    // stars also rearranges the buildings.
    ArtRandom random(17);
    for (int i = 0; i < 40; ++i) {
        p.FillCircle(random.Uniform(0, 960), random.Uniform(0, 160), random.Uniform(0.8f, 1.8f),
                     Rgba{255, 255, 240, 160});
    }
    // Terraced fronts with lit windows.
    for (int b = 0; b < 6; ++b) {
        // Fronts 168 wide at steps of 170 leave a 2 pixel gap of sky. The first starts at -20 and
        // the last ends at 998, so both sides of the picture are covered.
        const float left = static_cast<float>(b) * 170.0f - 20.0f;
        // The roof lies between 120 and 180, and the height of 420 therefore always reaches the
        // bottom at 540.
        const float top = 120.0f + random.Uniform(0, 60);
        p.FillRect(left, top, 168, 420, Rgba::Hex(b % 2 == 0 ? 0x2A2038 : 0x322640));
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 3; ++col) {
                // About 55 in 100 windows are lit.
                const bool isLit = random.Uniform(0, 1) > 0.45f;
                p.FillRect(left + 22 + col * 48.0f, top + 24 + row * 60.0f, 28, 38,
                           isLit ? Rgba::Hex(0xF6C96A) : Rgba::Hex(0x1C1626));
            }
        }
    }
    // The casino's door and sign.
    p.FillRect(330, 300, 300, 240, Rgba::Hex(0x1B1424));
    p.FillRoundedRect(420, 380, 120, 160, 10, Rgba::Hex(0xF6C96A).WithAlpha(0.85f));
    // The sign is 360 wide over a front of 300, standing out 30 on each side.
    Neon(p, 300, 250, 360, 44, Rgba::Hex(0xFF4FA8));
    for (int i = 0; i < 7; ++i) {
        // Seven bulbs from x 336 to 624 sit 36 in from either end of the sign, on its middle line
        // at y 272.
        p.FillCircle(336 + i * 48.0f, 272, 9, i % 2 == 0 ? Palette::gold : Rgba::Hex(0x7BE0FF));
    }
    // The pavement is painted late to cover the feet of the buildings and the door; its thin top
    // line repeats the sign's pink as a reflection.
    p.FillRect(0, 500, 960, 40, Rgba::Hex(0x241C2C));
    p.FillRect(0, 500, 960, 3, Rgba{255, 79, 168, 90});
    return piece;
}

ArtPiece Interior() {
    ArtPiece piece{"casino/interior", Bitmap(960, 540), std::nullopt};
    Painter p(piece.bitmap);
    p.FillRect(0, 0, 960, 540,
               Paint::Linear(Point{0, 0}, Rgba::Hex(0x3A1420), Point{0, 540}, Rgba::Hex(0x1A0A12)));
    for (float x : {160.0f, 480.0f, 800.0f}) {
        // The glow fades to the same colour at zero alpha, so it ends without a visible rim.
        p.FillCircle(
            x, 40, 180,
            Paint::Radial(Point{x, 40}, 180, Rgba{255, 210, 140, 90}, Rgba{255, 210, 140, 0}));
        p.FillEllipse(x, 30, 40, 14, Palette::gold);
    }
    // The carpet's pattern.
    p.FillRect(0, 380, 960, 160, Rgba::Hex(0x5A1428));
    for (int i = 0; i < 16; ++i) {
        p.StrokeCircle(30 + i * 60.0f, 460, 22, 3, Palette::gold.WithAlpha(0.5f));
    }
    // A row of machines against the back wall.
    for (int m = 0; m < 5; ++m) {
        // Five machines 120 wide at steps of 180 run from x 60 to 900, leaving equal margins of
        // 60. They stand 10 pixels into the carpet, which is why the carpet is painted first.
        const float x = 60 + m * 180.0f;
        p.FillRoundedRect(x, 190, 120, 200, 16, Rgba::Hex(0x8A1C2C));
        p.FillRoundedRect(x + 14, 220, 92, 60, 6, Rgba::Hex(0xFFF3DE));
        p.FillRoundedRect(x + 14, 300, 92, 20, 4, Palette::gold);
        p.ShadowRoundedRect(x, 186, 120, 20, 10, 10, Rgba{255, 200, 90, 120});
    }
    return piece;
}

ArtPiece PoundCoin() {
    ArtPiece piece{"casino/coin", Bitmap(96, 96), std::nullopt};
    Painter p(piece.bitmap);
    Symbols::Coin(p, UnitBox{4, 4, 88}, Palette::gold, Palette::goldDark, Palette::textOnButton);
    return piece;
}

}  // namespace

std::vector<ArtPiece> CasinoArtist::DrawAll() {
    std::vector<ArtPiece> pieces;
    pieces.push_back(Diamond());
    pieces.push_back(Crown());
    pieces.push_back(Melon());
    pieces.push_back(Bar());
    pieces.push_back(Seven());
    pieces.push_back(Cherry());
    pieces.push_back(Lemon());
    pieces.push_back(Night());
    pieces.push_back(Interior());
    pieces.push_back(PoundCoin());
    // The logo is the application icon's own drawing, so a change to that artist changes this
    // picture too.
    pieces.push_back(ArtPiece{"shell/logo", AppIconArtist::Draw(512), std::nullopt});
    return pieces;
}

}  // namespace app
