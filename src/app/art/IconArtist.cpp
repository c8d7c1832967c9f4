/*
 * Draws the square icons for badges, zone lights, money and interface glyphs. DrawAll passes one
 * vector through a chain of Add functions, and each appends its family of named pieces. Most go
 * through a Make function that prepares the bitmap and background and then calls a symbol drawer,
 * a callback that paints into a UnitBox, so one symbol can serve at several sizes and colours.
 * Badge symbols are drawn twice, first as a shadow, and that shared step sets a rule on ink and
 * under that the drawers may rely on.
 */
#include "app/art/IconArtist.h"

#include <cmath>
#include <functional>
#include <string>

#include "app/art/Painter.h"
#include "app/art/Palette.h"
#include "app/art/Symbols.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;
// A float copy of the class constant, so that halves and offsets are worked out in floating point;
// the centre is 48. Bitmaps are still sized with the int IconArtist::kSize.
constexpr float kSize = static_cast<float>(IconArtist::kSize);

// The outline tells the families apart: circles for specialisms, squares for intellectual
// property, hexagons for traits and medals for boosts. A medal is filled as a circle and gets its
// gold ring in DrawBadge.
enum class BadgeShape { circle, square, hexagon, medal };

// A symbol drawn into a unit box, given the ink and the colour of what lies beneath it.
using SymbolDrawer = std::function<void(Painter&, const UnitBox&, Rgba ink, Rgba under)>;

// The first corner is at 30 degrees and the rest follow every 60, so corners fall at 90 and 270
// degrees: the hexagon stands on a point and its left and right sides are vertical.
Path HexagonPath(float centreX, float centreY, float radius) {
    std::vector<Point> points;
    for (int i = 0; i < 6; ++i) {
        const float angle = kPi / 6.0f + i * kPi / 3.0f;
        points.push_back(
            Point{centreX + radius * std::cos(angle), centreY + radius * std::sin(angle)});
    }
    Path path;
    path.AddPolygon(points);
    return path;
}

// Fills one outline centred at (48, 46 + dy), 2 pixels above the middle to leave room for the lip
// and the shadow. A positive inset shrinks the shape and, for the square, its corner radius with
// it.
void FillBadgeShape(Painter& painter, BadgeShape shape, float dy, float inset, const Paint& paint) {
    const float centre = kSize * 0.5f;
    const float radius = 41.0f - inset;
    switch (shape) {
        case BadgeShape::circle:
        case BadgeShape::medal:
            painter.FillCircle(centre, centre - 2 + dy, radius, paint);
            break;
        case BadgeShape::square:
            painter.FillRoundedRect(centre - radius, centre - 2 - radius + dy, radius * 2,
                                    radius * 2, 20.0f - inset * 0.5f, paint);
            break;
        case BadgeShape::hexagon: {
            // The path is made 3.5 smaller because the 9-wide stroke in the same paint adds 4.5
            // outside it. The stroke thickens the hexagon to about the size of the other badges.
            const Path hexagon = HexagonPath(centre, centre - 2 + dy, radius - 3.5f);
            painter.FillPath(hexagon, paint);
            painter.StrokePath(hexagon, 9.0f, paint);
            break;
        }
    }
}

// A flat, rounded badge with a darker lip below it and a soft shadow on the table.
void DrawBadge(Painter& painter, BadgeShape shape, Rgba colour) {
    const float centre = kSize * 0.5f;
    painter.ShadowEllipse(centre, centre + 6, 40, 38, 6, Palette::shadow.WithAlpha(0.3f));
    // The lip is the same shape 4 pixels lower. The face then covers all of it but a strip along
    // the bottom, so the lip must come first.
    FillBadgeShape(painter, shape, 4.0f, 0.0f, colour.Darker(0.3f));
    FillBadgeShape(painter, shape, 0.0f, 0.0f,
                   Paint::Linear(Point{0, 6}, colour.Lighter(0.18f), Point{0, 86}, colour));
    if (shape == BadgeShape::medal) {
        // The gold ring covers radii 34 to 39 and the thin dark one about 38.75 to 40.25, so both
        // stay on the face, whose radius is 41.
        painter.StrokeCircle(centre, centre - 2, 36.5f, 5.0f, Palette::gold);
        painter.StrokeCircle(centre, centre - 2, 39.5f, 1.5f, Palette::goldDark.WithAlpha(0.6f));
    }
    painter.FillEllipse(centre, 24, 24, 10, Rgba{255, 255, 255, 34});
}

// Paints the symbol twice: first 3.5 pixels lower in a darkened badge colour, then in its real
// colours. In the shadow pass ink and under are the same colour, so details meant to look cut out
// vanish into one silhouette. AddTraits depends on that equality to recognise the pass.
void DrawSymbol(Painter& painter, const SymbolDrawer& symbol, Rgba ink, Rgba under,
                float size = 54.0f) {
    // Centres the box on the badge rather than on the bitmap: size 54 gives left 21 and top 19, so
    // its middle is (48, 46).
    const UnitBox box{(kSize - size) * 0.5f, (kSize - size) * 0.5f - 2.0f, size};
    const Rgba shadow = under.Darker(0.35f);
    symbol(painter, box.Shifted(0.0f, 3.5f), shadow, shadow);
    symbol(painter, box, ink, under);
}

ArtPiece MakeIcon(const std::string& name, BadgeShape shape, Rgba colour,
                  const SymbolDrawer& symbol, float symbolSize = 54.0f) {
    ArtPiece piece{name, Bitmap(IconArtist::kSize, IconArtist::kSize), std::nullopt};
    Painter painter(piece.bitmap);
    DrawBadge(painter, shape, colour);
    // The badge's own colour is passed as under, so the parts a symbol paints in it look like
    // openings through to the badge.
    DrawSymbol(painter, symbol, Palette::cream, colour, symbolSize);
    return piece;
}

// Glyphs have no badge, shadow or second pass. The box leaves 10 pixels free on all sides (10 + 76
// = 86), and plain white lets a tint set the final colour.
ArtPiece MakeGlyph(const std::string& name,
                   const std::function<void(Painter&, const UnitBox&, Rgba)>& glyph) {
    ArtPiece piece{name, Bitmap(IconArtist::kSize, IconArtist::kSize), std::nullopt};
    Painter painter(piece.bitmap);
    glyph(painter, UnitBox{10, 10, 76}, Palette::white);
    return piece;
}

// A lamp with a halo, lit in the zone's colour, with the sign of what the zone does.
ArtPiece MakeZoneLight(const std::string& name, Rgba colour,
                       const std::function<void(Painter&)>& sign) {
    ArtPiece piece{name, Bitmap(IconArtist::kSize, IconArtist::kSize), std::nullopt};
    Painter painter(piece.bitmap);
    const float centre = kSize * 0.5f;
    // The halo fades to zero alpha at radius 47, just inside the bitmap's 48, so its glow is not
    // cut off at the sides.
    painter.FillCircle(
        centre, centre, 47,
        Paint::Radial(Point{centre, centre}, 47, colour.WithAlpha(0.55f), colour.WithAlpha(0.0f)));
    painter.FillCircle(centre, centre, 31, colour.Darker(0.25f));
    // The lens is 2 smaller than the dark disc and 1 higher, so the rim shows 1 pixel at the top
    // and 3 at the bottom. The gradient starts up and to the left, as if lit from there.
    painter.FillCircle(
        centre, centre - 1, 29,
        Paint::Radial(Point{centre - 8, centre - 10}, 34, colour.Lighter(0.45f), colour));
    painter.FillEllipse(centre - 7, centre - 14, 12, 7, Rgba{255, 255, 255, 110});
    // The sign comes last so that neither the lens nor its highlight washes over it.
    sign(painter);
    return piece;
}

// The number at the end of each name is the specialism's index. The calls may be reordered, but a
// symbol has to keep its number.
void AddSpecialisms(std::vector<ArtPiece>& pieces) {
    pieces.push_back(MakeIcon("icon/specialism/0", BadgeShape::circle, Rgba::Hex(0x3E7CC0),
                              [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
                                  Symbols::Briefcase(p, b, ink, under);
                              }));
    // A SymbolDrawer takes four arguments. A symbol that has no use for the colour beneath is
    // wrapped in a lambda that leaves the last one unnamed and drops it.
    pieces.push_back(MakeIcon(
        "icon/specialism/1", BadgeShape::circle, Rgba::Hex(0x21998A),
        [](Painter& p, const UnitBox& b, Rgba ink, Rgba) { Symbols::CodeBrackets(p, b, ink); }));
    pieces.push_back(MakeIcon("icon/specialism/2", BadgeShape::circle, Rgba::Hex(0xE08A2E),
                              [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
                                  Symbols::Gear(p, b, ink, under);
                              }));
    pieces.push_back(MakeIcon("icon/specialism/3", BadgeShape::circle, Rgba::Hex(0xD9507A),
                              [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
                                  Symbols::Megaphone(p, b, ink, under);
                              }));
}

// Numbering starts at 1 here, to match the kinds, so there is no "icon/ip/0".
void AddIntellectualProperty(std::vector<ArtPiece>& pieces) {
    pieces.push_back(MakeIcon("icon/ip/1", BadgeShape::square, Rgba::Hex(0xE2A12C),
                              [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
                                  Symbols::Lightbulb(p, b, ink, under);
                              }));
    pieces.push_back(MakeIcon("icon/ip/2", BadgeShape::square, Rgba::Hex(0x5A6FC4),
                              [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
                                  Symbols::Tag(p, b, ink, under);
                              }));
    pieces.push_back(MakeIcon(
        "icon/ip/3", BadgeShape::square, Rgba::Hex(0x8E5BB5),
        [](Painter& p, const UnitBox& b, Rgba ink, Rgba) { Symbols::Copyright(p, b, ink); }));
}

// Delivers each boost twice with the same pixels, once under its word and once under its number:
// the first entry becomes both "icon/boost/pivot" and "icon/boost/0".
void AddBoosts(std::vector<ArtPiece>& pieces) {
    struct Boost {
        const char* name;
        Rgba colour;
        SymbolDrawer symbol;
    };
    // The position in this table is the number in the second name, so reordering entries changes
    // which picture a number shows. The loop below counts to 5 and has to follow the table's
    // length.
    const Boost boosts[] = {
        {"pivot", Rgba::Hex(0x3E8ED0),
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba) { Symbols::Pivot(p, b, ink); }},
        {"exit", Rgba::Hex(0xD9443B),
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
             Symbols::ExitDoor(p, b, ink, under);
         }},
        {"value", Rgba::Hex(0xE5A03A),
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
             Symbols::Egg(p, b, ink, under);
         }},
        {"team", Rgba::Hex(0x4E6E8E),
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
             Symbols::Mortarboard(p, b, ink, under);
         }},
        {"market", Rgba::Hex(0x2E9E4F),
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
             Symbols::Target(p, b, ink, under);
         }},
    };
    for (int i = 0; i < 5; ++i) {
        const Boost& boost = boosts[i];
        // Medals take a smaller symbol, 46 rather than 54, to stay clear of the gold ring.
        ArtPiece named = MakeIcon(std::string("icon/boost/") + boost.name, BadgeShape::medal,
                                  boost.colour, boost.symbol, 46.0f);
        // Copies the bitmap, so it has to come before named is moved into the vector.
        ArtPiece indexed{"icon/boost/" + std::to_string(i), named.bitmap, std::nullopt};
        pieces.push_back(std::move(named));
        pieces.push_back(std::move(indexed));
    }
}

// What each trait badge shows: 0 rising star, 1 zombie, 2 rocket growth, 3 loved by customers,
// 4 disruptor, 5 green, 6 market leader, 7 strong moat, 8 international, 9 hyped,
// 10 hustle culture.
void AddTraits(std::vector<ArtPiece>& pieces) {
    const Rgba flame = Rgba::Hex(0xFFB347);
    // An entry's position is its trait number. The eleven entries fill the array exactly; a larger
    // kTraitCount needs a new entry here too, since calling an empty std::function throws.
    const std::pair<Rgba, SymbolDrawer> traits[IconArtist::kTraitCount] = {
        {Rgba::Hex(0xE9A92A),
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba) { Symbols::Star(p, b, ink); }},
        {Rgba::Hex(0x6E9A45), [](Painter& p, const UnitBox& b, Rgba ink,
                                 Rgba under) { Symbols::Zombie(p, b, ink, under); }},
        {Rgba::Hex(0x3E8ED0),
         [flame](Painter& p, const UnitBox& b, Rgba ink, Rgba under) {
             // The shadow pass draws in one colour (ink and under alike); the flame joins it.
             Symbols::Rocket(p, b, ink, under, ink == under ? ink : flame);
         }},
        {Rgba::Hex(0xE0557A),
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba) { Symbols::Heart(p, b, ink); }},
        {Rgba::Hex(0x7B55C0),
         [](Painter& p, const UnitBox& b, Rgba ink, Rgba) { Symbols::Bolt(p, b, ink); }},
        {Rgba::Hex(0x4FA35A), [](Painter& p, const UnitBox& b, Rgba ink,
                                 Rgba under) { Symbols::Leaf(p, b, ink, under); }},
        {Rgba::Hex(0xD98B26), [](Painter& p, const UnitBox& b, Rgba ink,
                                 Rgba under) { Symbols::Crown(p, b, ink, under); }},
        {Rgba::Hex(0x4E6E8E), [](Painter& p, const UnitBox& b, Rgba ink,
                                 Rgba under) { Symbols::Shield(p, b, ink, under); }},
        {Rgba::Hex(0x21998A), [](Painter& p, const UnitBox& b, Rgba ink,
                                 Rgba under) { Symbols::Globe(p, b, ink, under); }},
        {Rgba::Hex(0xE4572E), [](Painter& p, const UnitBox& b, Rgba ink,
                                 Rgba under) { Symbols::Flame(p, b, ink, under); }},
        {Rgba::Hex(0x8A5A3C), [](Painter& p, const UnitBox& b, Rgba ink,
                                 Rgba under) { Symbols::Coffee(p, b, ink, under); }},
    };
    for (int i = 0; i < IconArtist::kTraitCount; ++i) {
        // Hexagons use size 50, between the medal's 46 and the default 54, as their flat sides lie
        // nearer the centre than a circle's edge.
        pieces.push_back(MakeIcon("icon/trait/" + std::to_string(i), BadgeShape::hexagon,
                                  traits[i].first, traits[i].second, 50.0f));
    }
}

// Each sign is placed by hand around the centre of 48. The arrow's box runs from (30, 29) for 36
// pixels, so its middle is (48, 47), which is also the centre of the lens.
void AddZoneLights(std::vector<ArtPiece>& pieces) {
    const float c = kSize * 0.5f;
    pieces.push_back(MakeZoneLight("icon/zone/invest", Palette::gain, [c](Painter& p) {
        Symbols::Arrow(p, UnitBox{c - 18, c - 19, 36}, true, Palette::white);
    }));
    pieces.push_back(MakeZoneLight("icon/zone/reject", Palette::loss, [c](Painter& p) {
        Symbols::Cross(p, UnitBox{c - 16, c - 16, 32}, Palette::white);
    }));
    pieces.push_back(MakeZoneLight("icon/zone/neutral", Palette::neutral, [c](Painter& p) {
        p.Line(Point{c - 12, c}, Point{c + 12, c}, 8, Palette::white);
    }));
}

void AddMoney(std::vector<ArtPiece>& pieces) {
    {
        ArtPiece coin{"icon/coin", Bitmap(IconArtist::kSize, IconArtist::kSize), std::nullopt};
        // The painter works on the bitmap inside coin, so all drawing has to be done before the
        // piece is moved into the vector. The block ends the painter's life there too.
        Painter painter(coin.bitmap);
        painter.ShadowEllipse(48, 88, 34, 6, 5, Palette::shadow.WithAlpha(0.35f));
        Symbols::Coin(painter, UnitBox{6, 4, 84}, Palette::gold, Palette::goldDark,
                      Palette::goldDark);
        pieces.push_back(std::move(coin));
    }
    {
        ArtPiece coins{"icon/coins", Bitmap(IconArtist::kSize, IconArtist::kSize), std::nullopt};
        Painter painter(coins.bitmap);
        painter.ShadowEllipse(48, 86, 40, 7, 5, Palette::shadow.WithAlpha(0.35f));
        // Stacks four coins from the bottom up, at y 78, 68, 58 and 48, so that each covers the
        // back of the one below. A coin is three ellipses: a dark edge 3 lower, the body, and a
        // bright face 2 higher.
        for (int i = 0; i < 4; ++i) {
            const float y = 78 - i * 10.0f;
            painter.FillEllipse(40, y + 3, 30, 11, Palette::goldDark.Darker(0.15f));
            painter.FillEllipse(40, y, 30, 11, Palette::goldDark);
            painter.FillEllipse(40, y - 2, 28, 9.5f, Palette::gold);
        }
        // The upright coin is drawn after the pile because its box, 46 to 94 across, overlaps the
        // pile's right side, which reaches x 70.
        Symbols::Coin(painter, UnitBox{46, 38, 48}, Palette::gold, Palette::goldDark,
                      Palette::goldDark);
        pieces.push_back(std::move(coins));
    }
    for (bool isUp : {true, false}) {
        ArtPiece arrow{isUp ? "icon/arrow_up" : "icon/arrow_down",
                       Bitmap(IconArtist::kSize, IconArtist::kSize), std::nullopt};
        Painter painter(arrow.bitmap);
        const Rgba colour = isUp ? Palette::gain : Palette::loss;
        // The darker copy 4 pixels lower gives the arrow the same kind of lip as the badges.
        Symbols::Arrow(painter, UnitBox{10, 14, 76}, isUp, colour.Darker(0.3f));
        Symbols::Arrow(painter, UnitBox{10, 10, 76}, isUp, colour);
        pieces.push_back(std::move(arrow));
    }
}

void AddInterfaceGlyphs(std::vector<ArtPiece>& pieces) {
    // Symbols that take just a painter, a box and an ink can be handed over directly. Those with
    // further parameters, such as the arrow's direction, need a lambda to supply them.
    pieces.push_back(MakeGlyph("icon/tab/dashboard", Symbols::Gauge));
    pieces.push_back(MakeGlyph("icon/tab/table", Symbols::Cards));
    pieces.push_back(MakeGlyph("icon/tab/portfolio", Symbols::PieChart));
    pieces.push_back(MakeGlyph("icon/settings", Symbols::Cog));
    pieces.push_back(MakeGlyph("icon/close", Symbols::Cross));
    pieces.push_back(MakeGlyph("icon/bin", Symbols::Bin));

    // The notices' badges, white on the kind's colour: money in, a flotation, money lost, a
    // smaller slice, a shock from outside.
    pieces.push_back(MakeGlyph("icon/notice/sale", [](Painter& p, const UnitBox& b, Rgba ink) {
        Symbols::Arrow(p, b, true, ink);
    }));
    pieces.push_back(MakeGlyph("icon/notice/flotation", [](Painter& p, const UnitBox& b, Rgba ink) {
        // The rocket needs three tones, but the glyph must stay white to take a tint. Lower alphas
        // of the ink, 0.55 beneath and 0.8 for the flame, keep its parts distinct.
        Symbols::Rocket(p, b, ink, ink.WithAlpha(0.55f), ink.WithAlpha(0.8f));
    }));
    pieces.push_back(MakeGlyph("icon/notice/failure", [](Painter& p, const UnitBox& b, Rgba ink) {
        Symbols::Arrow(p, b, false, ink);
    }));
    pieces.push_back(MakeGlyph("icon/notice/dilution", Symbols::PieChart));
    pieces.push_back(MakeGlyph("icon/notice/event", Symbols::Bolt));
}

}  // namespace

// The vector is filled family by family, 46 pieces in all, with the boosts counted under both
// their names.
std::vector<ArtPiece> IconArtist::DrawAll() {
    std::vector<ArtPiece> pieces;
    AddSpecialisms(pieces);
    AddIntellectualProperty(pieces);
    AddBoosts(pieces);
    AddTraits(pieces);
    AddZoneLights(pieces);
    AddMoney(pieces);
    AddInterfaceGlyphs(pieces);
    return pieces;
}

}  // namespace app
