/*
 * Draws a set of bitmaps in code: event scenes, a newspaper page, four stages of a potted plant
 * and a wood tile. DrawAll pairs scene functions with names and hands them to MakePicture, which
 * gives each a fresh bitmap and Painter, runs it and then trims the corners; the page, plant and
 * tile build their own bitmaps. Painting goes back to front, so the order of calls inside a
 * function is the stacking order. Scenes that need random values build their own ArtRandom from a
 * literal and lend it to the helpers, so no scene's drawing depends on another's.
 */
#include "app/art/PictureArtist.h"

#include <cmath>
#include <functional>
#include <string>

#include "app/art/ArtRandom.h"
#include "app/art/Noise.h"
#include "app/art/Painter.h"
#include "app/art/Palette.h"
#include "app/art/StrokeFont.h"
#include "app/art/Symbols.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;
// Float copies of the canvas size, so that scene arithmetic needs no casts. The scenes mix them
// with literals that already assume 320 by 200: a floor at 172 is 28 tall, and Party's string is
// 16 spans of 20. Changing the header sizes alone would leave those literals behind.
constexpr float kW = static_cast<float>(PictureArtist::kPictureWidth);
constexpr float kH = static_cast<float>(PictureArtist::kPictureHeight);

// Scene angles are written in degrees and converted here before they reach cos, sin or a rotation.
// With y growing downwards, 0 points right, 90 down and 270 up.
float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// Covers the whole canvas, so a scene has to call it first or lose what it has already painted.
// The gradient line runs from (0, 0) to (0, kH), so the colour changes with y alone.
void Sky(Painter& painter, Rgba top, Rgba bottom) {
    painter.FillRect(0, 0, kW, kH, Paint::Linear(Point{0, 0}, top, Point{0, kH}, bottom));
}

// Scatters short strokes whose centres lie between top and bottom. Each piece asks for x, y,
// angle, colour and length in separate statements, which fixes the order of the requests; adding
// or moving one changes every later piece.
void Confetti(Painter& painter, ArtRandom& random, int count, float top, float bottom) {
    const Rgba colours[] = {Rgba::Hex(0xF5C04A), Rgba::Hex(0xE0557A), Rgba::Hex(0x3FA7D6),
                            Rgba::Hex(0x5DAE4B), Rgba::Hex(0xFFF3DE), Rgba::Hex(0xEE8626)};
    for (int i = 0; i < count; ++i) {
        // The inset of 6 matches the greatest half length below, so only the thickness of a stroke
        // can pass the side edges.
        const float x = random.Uniform(6, kW - 6);
        const float y = random.Uniform(top, bottom);
        // Half a turn covers every direction, since a stroke looks the same when turned by 180
        // degrees.
        const float angle = random.Uniform(0, kPi);
        // The 6 has to match the number of colours in the table, because the result is used as an
        // index without a check.
        const Rgba colour = colours[random.Below(6)];
        const float length = random.Uniform(3, 6);
        // The stroke runs this far both ways from its centre, so pieces are 6 to 12 long.
        painter.Line(Point{x - std::cos(angle) * length, y - std::sin(angle) * length},
                     Point{x + std::cos(angle) * length, y + std::sin(angle) * length}, 3.2f,
                     colour);
    }
}

// The point (x, y) is the centre of the left puff, not of the cloud: at scale 1 the shape spans x
// - 16 to x + 57 and y - 28 to y + 16. The parts share one path and one fill, because separate
// fills in a translucent paint would look denser where they overlap.
void Cloud(Painter& painter, float x, float y, float scale, const Paint& paint) {
    Path cloud;
    cloud.AddCircle(x, y, 16 * scale);
    cloud.AddCircle(x + 20 * scale, y - 8 * scale, 20 * scale);
    cloud.AddCircle(x + 42 * scale, y, 15 * scale);
    cloud.AddRoundedRect(x - 8 * scale, y - 4 * scale, 64 * scale, 20 * scale, 10 * scale);
    painter.FillPath(cloud, paint);
}

// Turns a centre and radius into the top left corner and side that UnitBox takes: a coin at (40,
// 44) with radius 16 gets a box at (24, 28) of size 32.
void Coin(Painter& painter, float x, float y, float radius) {
    Symbols::Coin(painter, UnitBox{x - radius, y - radius, radius * 2}, Palette::gold,
                  Palette::goldDark, Palette::goldDark);
}

// Rising bars under a line that ends in an arrow head. The rays start at the bottom edge, so the
// ground strip has to follow them to hide the point where they meet.
void Boom(Painter& painter) {
    Sky(painter, Rgba::Hex(0xFFE7B0), Rgba::Hex(0xFFC47E));
    Path rays;
    for (int i = 0; i < 12; ++i) {
        // Twelve wedges, each 7 degrees wide, start every 15 degrees from 180 to 345 and so fan
        // over the upper half with gaps of 8 degrees. The far top corner is about 344 from (40,
        // 200), so a length of 500 puts the ray ends off the canvas.
        const float a0 = Radians(180 + i * 15.0f);
        const float a1 = a0 + Radians(7);
        rays.AddPolygon({{40, 200},
                         {40 + 500 * std::cos(a0), 200 + 500 * std::sin(a0)},
                         {40 + 500 * std::cos(a1), 200 + 500 * std::sin(a1)}});
    }
    painter.FillPath(rays, Rgba{255, 255, 255, 40});
    painter.FillRect(0, 172, kW, 28, Rgba::Hex(0x6FB37F));
    const float heights[] = {34, 54, 72, 100, 128};
    std::vector<Point> line;
    for (int i = 0; i < 5; ++i) {
        const float x = 44 + i * 50.0f;
        const Rgba bar = i % 2 == 0 ? Rgba::Hex(0x2E9E4F) : Rgba::Hex(0x3DB368);
        painter.ShadowRoundedRect(x + 4, 174 - heights[i], 32, heights[i], 6, 5,
                                  Rgba{40, 60, 20, 60});
        // The extra 8 carries the foot of the bar past the ground line at 172 instead of stopping
        // on it: a height of 34 covers y 138 to 180.
        painter.FillRoundedRect(x, 172 - heights[i], 32, heights[i] + 8, 6, bar);
        painter.FillRoundedRect(x, 172 - heights[i], 32, 8, 4, bar.Lighter(0.25f));
        // The line passes 22 above the top of each bar, at the middle of its width of 32.
        line.push_back(Point{x + 16, 150 - heights[i]});
    }
    // Both points are copied before the last one is overwritten, because the arrow head is still
    // placed at the unshortened end.
    const Point end = line.back();
    const Point before = line[line.size() - 2];
    // The last segment runs from (210, 50) to (260, 22), which gives about -29 degrees; negative
    // means upwards here.
    const float angle = std::atan2(end.y - before.y, end.x - before.x);
    line.back() = Point{end.x - std::cos(angle) * 12, end.y - std::sin(angle) * 12};
    painter.Polyline(line, 7.0f, Rgba::Hex(0x1F6B3A));
    Path head;
    head.AddPolygon({{-6, -13}, {18, 0}, {-6, 13}});
    // The head is shaped pointing right about the origin, so it must be turned first and moved
    // second. Turning it after the move would swing it round the canvas corner.
    painter.FillPath(head.Rotated(0, 0, angle).Translated(end.x, end.y), Rgba::Hex(0x1F6B3A));
    Coin(painter, 40, 44, 16);
    Coin(painter, 78, 28, 11);
    Coin(painter, 112, 52, 9);
    ArtRandom random(3);
    Confetti(painter, random, 26, 8, 110);
}

// A falling line over a dark sky and a cracked floor. The cracks start on the floor's upper edge
// at 168, and the second one branches from (158, 178), a point of the first, so the two have to
// move together.
void Crash(Painter& painter) {
    Sky(painter, Rgba::Hex(0x3D2638), Rgba::Hex(0x7A3840));
    Cloud(painter, 40, 40, 1.2f, Rgba::Hex(0x59405A));
    Cloud(painter, 190, 30, 0.9f, Rgba::Hex(0x4D3650));
    Symbols::Bolt(painter, UnitBox{62, 44, 46}, Rgba::Hex(0xF5C04A));
    painter.FillRect(0, 168, kW, 32, Rgba::Hex(0x2C1A28));
    painter.Polyline({{150, 168}, {158, 178}, {150, 186}, {162, 200}}, 2.5f, Rgba::Hex(0x120A10));
    painter.Polyline({{158, 178}, {176, 182}}, 2.0f, Rgba::Hex(0x120A10));
    const std::vector<Point> fall = {{24, 60},  {70, 78},   {96, 66},   {140, 104},
                                     {168, 92}, {214, 136}, {238, 126}, {280, 160}};
    // The shadow is the same path moved down by 5 and painted before the line. Both are 8 wide, so
    // the line covers most of it and leaves a thin dark edge below.
    std::vector<Point> shadow;
    shadow.reserve(fall.size());
    for (Point p : fall) {
        shadow.push_back(Point{p.x, p.y + 5});
    }
    painter.Polyline(shadow, 8.0f, Rgba{0, 0, 0, 70});
    painter.Polyline(fall, 8.0f, Rgba::Hex(0xFF5E57));
    // These numbers repeat the last two points of fall, (238, 126) and (280, 160), and have to
    // change with them. They give about 39 degrees, pointing down and to the right.
    const float angle = std::atan2(160.0f - 126.0f, 280.0f - 238.0f);
    Path head;
    head.AddPolygon({{0, -14}, {24, 0}, {0, 14}});
    // The head's base sits about 5 before the last point, so the wide part of the head covers the
    // blunt end of the line.
    painter.FillPath(head.Rotated(0, 0, angle).Translated(276, 157), Rgba::Hex(0xFF5E57));
    for (int i = 0; i < 3; ++i) {
        const float x = 250 + i * 22.0f;
        const float y = 40 + i * 26.0f;
        // The darker ellipse is 2 lower than the bright one, which reads as the thickness of a
        // coin lying flat.
        painter.FillEllipse(x, y, 11, 5, Palette::goldDark);
        painter.FillEllipse(x, y - 2, 11, 5, Palette::gold);
    }
}

// A pair of scales and a gavel on its block, in front of a panelled wall. The beam, pans and
// chains are painted together on the left, the block and gavel on the right.
void Lawsuit(Painter& painter) {
    Sky(painter, Rgba::Hex(0x9A6442), Rgba::Hex(0x70452D));
    // Panels are 44 wide and start every 56, which leaves gaps of 12. The last starts at 300 and
    // is cut off by the edge of the canvas.
    for (float x = 20; x < kW; x += 56.0f) {
        painter.StrokeRoundedRect(x, 16, 44, 120, 6, 2.0f, Rgba{255, 220, 180, 40});
    }
    painter.FillRect(0, 150, kW, 50, Rgba::Hex(0x5A3521));
    painter.FillRect(0, 150, kW, 5, Rgba::Hex(0x7A4B30));
    const Rgba gold = Palette::gold;
    const Rgba goldShade = Palette::goldDark;
    painter.FillRoundedRect(102, 36, 8, 100, 3, goldShade);
    painter.FillRoundedRect(76, 132, 60, 10, 4, goldShade);
    painter.Line(Point{56, 50}, Point{156, 42}, 6.0f, gold);
    painter.FillCircle(106, 44, 7, gold);
    // The pan points lie 2 inside the ends of the tilted beam, at heights 50 and 42. Everything
    // below is measured from them, so the left bowl hangs 8 lower than the right one.
    for (Point pan : {Point{58, 50}, Point{154, 42}}) {
        painter.Line(pan, Point{pan.x - 16, pan.y + 40}, 1.6f, goldShade);
        painter.Line(pan, Point{pan.x + 16, pan.y + 40}, 1.6f, goldShade);
        Path bowl;
        // A quadratic curve goes half way towards its control point, so a control 24 below the rim
        // makes a bowl 12 deep.
        bowl.MoveTo(pan.x - 22, pan.y + 40).QuadTo(pan.x, pan.y + 64, pan.x + 22, pan.y + 40);
        bowl.Close();
        painter.FillPath(bowl, gold);
    }
    painter.FillEllipse(236, 168, 52, 12, Rgba::Hex(0x3A2216));
    painter.FillRoundedRect(186, 150, 100, 18, 6, Rgba::Hex(0x8A5434));
    painter.FillEllipse(236, 150, 50, 10, Rgba::Hex(0xA86A44));
    // The gavel is drawn upright about its head's centre, then swung onto the block.
    Path handle;
    // The head's centre is the origin, and the handle lies above it from -112 to -16. The head's
    // top is at -17, so the two overlap by 1 and the head, painted later, covers the join.
    handle.AddRoundedRect(-6, -112, 12, 96, 6);
    handle.AddCircle(0, -114, 8);
    Path head;
    head.AddRoundedRect(-38, -17, 76, 34, 10);
    Path bands;
    bands.AddRoundedRect(-30, -20, 9, 40, 4);
    bands.AddRoundedRect(21, -20, 9, 40, 4);
    const float swing = Radians(38);
    const float c = std::cos(swing);
    const float s = std::sin(swing);
    // The first four values turn a part by the swing angle and the last two move the origin to
    // (226, 112); the handle's top at (0, -112) ends up near (295, 24). Sending every part through
    // the same values keeps them aligned while they are filled in different colours.
    const auto place = [&](const Path& part) { return part.Transformed(c, s, -s, c, 226, 112); };
    // The shadow's offset is added after the turn, so it falls straight down the canvas by 8 and
    // right by 4 and does not swing with the gavel.
    painter.ShadowPath(place(head).Translated(4, 8), 6, Rgba{0, 0, 0, 70});
    painter.FillPath(place(handle), Rgba::Hex(0xB3743F));
    painter.FillPath(place(head), Rgba::Hex(0x7A4528));
    painter.FillPath(place(bands), Rgba::Hex(0xC98A4A));
    for (float r : {36.0f, 48.0f}) {
        painter.Arc(236, 150, r, Radians(200), Radians(240), 3.0f, Rgba{255, 240, 210, 150});
        painter.Arc(236, 150, r, Radians(300), Radians(340), 3.0f, Rgba{255, 240, 210, 150});
    }
}

void Party(Painter& painter) {
    Sky(painter, Rgba::Hex(0x3A2A58), Rgba::Hex(0x7A3F7C));
    const Rgba flags[] = {Rgba::Hex(0xF5C04A), Rgba::Hex(0xE0557A), Rgba::Hex(0x3FA7D6),
                          Rgba::Hex(0x5DAE4B)};
    std::vector<Point> string;
    // Seventeen points make sixteen spans. The angle sweeps half a sine wave, so the string hangs
    // from y 14 at both ends and sags to 30 in the middle.
    for (int i = 0; i <= 16; ++i) {
        const float x = i * 20.0f;
        string.push_back(Point{x, 14 + 16 * std::sin(i * kPi / 16)});
    }
    painter.Polyline(string, 1.6f, Palette::cream);
    for (int i = 0; i < 16; ++i) {
        const Point a = string[i];
        const Point b = string[i + 1];
        // Each flag uses two neighbouring points of the string as its upper corners, so it follows
        // the sag. Reading i + 1 stays in range because the string has one more point than there
        // are flags.
        painter.FillPolygon({a, b, Point{(a.x + b.x) / 2, (a.y + b.y) / 2 + 18}}, flags[i % 4]);
    }
    struct Balloon {
        float x, y;
        Rgba colour;
    };
    const Balloon balloons[] = {{54, 78, Rgba::Hex(0xE0557A)},
                                {88, 62, Rgba::Hex(0xF5C04A)},
                                {118, 86, Rgba::Hex(0x3FA7D6)}};
    // Each balloon is painted cord, knot, body, highlight. The knot covers the start of the cord
    // and the body covers the top of the knot. Neighbours overlap as well, so the order of the
    // table decides which balloon is in front.
    for (const Balloon& b : balloons) {
        painter.Polyline(
            {{b.x, b.y + 30}, {b.x - 4, b.y + 50}, {b.x + 4, b.y + 72}, {b.x, b.y + 100}}, 1.4f,
            Palette::cream.WithAlpha(0.8f));
        painter.FillPolygon({{b.x, b.y + 26}, {b.x - 5, b.y + 33}, {b.x + 5, b.y + 33}},
                            b.colour.Darker(0.15f));
        painter.FillEllipse(b.x, b.y, 22, 27, b.colour);
        painter.FillEllipse(b.x - 8, b.y - 10, 5, 8, Rgba{255, 255, 255, 110});
    }
    Path bottle;
    bottle.AddRoundedRect(222, 92, 34, 84, 10);
    bottle.AddRoundedRect(231, 64, 16, 34, 5);
    // The bottle and its label are both turned by 24 degrees about (239, 140). If one pivot or
    // angle changes without the other, the label leaves the bottle.
    const Path tilted = bottle.Rotated(239, 140, Radians(24));
    painter.FillPath(tilted, Rgba::Hex(0x2E6B45));
    Path label;
    label.AddRoundedRect(222, 116, 34, 26, 3);
    painter.FillPath(label.Rotated(239, 140, Radians(24)), Palette::gold);
    painter.FillEllipse(206, 50, 8, 5, Rgba::Hex(0xC9995A));
    for (int i = 0; i < 9; ++i) {
        // Dividing by 8 makes t reach exactly 1 on the ninth drop. The drops arc from (214, 58) to
        // (174, 58), rise 34 at the middle and shrink from radius 5 to 2.5.
        const float t = i / 8.0f;
        painter.FillCircle(214 - t * 40, 58 - std::sin(t * kPi) * 34, 5 - t * 2.5f,
                           Rgba{255, 250, 235, 200});
    }
    for (float x : {166.0f, 286.0f}) {
        Path glass;
        glass.MoveTo(x - 12, 130).LineTo(x + 12, 130).LineTo(x + 8, 160).LineTo(x - 8, 160);
        glass.Close();
        painter.FillPath(glass, Rgba{255, 236, 170, 200});
        painter.Line(Point{x, 160}, Point{x, 180}, 3, Rgba{255, 255, 255, 200});
        painter.Line(Point{x - 9, 182}, Point{x + 9, 182}, 3, Rgba{255, 255, 255, 200});
    }
    ArtRandom random(5);
    Confetti(painter, random, 40, 30, 190);
}

void Landlord(Painter& painter) {
    Sky(painter, Rgba::Hex(0xBFE3F0), Rgba::Hex(0xEAF5F1));
    Cloud(painter, 30, 34, 0.7f, Rgba{255, 255, 255, 220});
    painter.FillRect(0, 176, kW, 24, Rgba::Hex(0x9C9A95));
    painter.FillRect(0, 170, kW, 8, Rgba::Hex(0xC9C5BE));
    const Rgba bricks[] = {Rgba::Hex(0xC8674A), Rgba::Hex(0xD98C5F), Rgba::Hex(0xB85C4A)};
    const Rgba doors[] = {Rgba::Hex(0x2F4670), Rgba::Hex(0x21998A), Rgba::Hex(0xE0557A)};
    // Within a house the order is chimney, roof, wall: the roof hides the chimney's foot and the
    // wall hides the roof's lower edge. Houses are 78 wide and 78 apart, so they join into a
    // terrace without gaps.
    for (int i = 0; i < 3; ++i) {
        const float x = 20 + i * 78.0f;
        painter.FillRect(x + 52, 40, 12, 30, Rgba::Hex(0x7A4536));
        painter.FillPolygon({{x - 4, 72}, {x + 39, 42}, {x + 82, 72}}, Rgba::Hex(0x4A3A40));
        painter.FillRect(x, 70, 78, 102, bricks[i]);
        for (float wx : {x + 10, x + 46}) {
            painter.FillRect(wx, 84, 22, 26, Rgba::Hex(0xFFF3DE));
            painter.FillRect(wx + 2, 86, 18, 22, Rgba::Hex(0x9ED6E8));
            painter.Line(Point{wx + 11, 86}, Point{wx + 11, 108}, 2, Rgba::Hex(0xFFF3DE));
        }
        painter.FillRect(x + 10, 124, 22, 20, Rgba::Hex(0x9ED6E8));
        painter.FillRoundedRect(x + 46, 122, 22, 48, 10, doors[i]);
        painter.FillCircle(x + 62, 148, 2, Palette::gold);
    }
    // The post starts at 96, behind the board that spans 80 to 120, so the board must be painted
    // after it.
    painter.FillRect(262, 96, 6, 80, Rgba::Hex(0x7A5A3C));
    painter.ShadowRoundedRect(240, 86, 62, 40, 6, 6, Rgba{0, 0, 0, 60});
    painter.FillRoundedRect(238, 80, 62, 40, 6, Palette::cream);
    painter.StrokeRoundedRect(238, 80, 62, 40, 6, 3, Palette::loss);
    StrokeFont::Draw(painter, "TO", 256, 86, 11, 2.6f, Palette::loss);
    StrokeFont::Draw(painter, "LET", 249, 102, 11, 2.6f, Palette::loss);
    painter.FillPolygon({{250, 18}, {296, 18}, {310, 34}, {296, 50}, {250, 50}}, Palette::gold);
    // This circle repeats the lower sky colour so that the tag looks pierced. It is paint and not
    // a hole, so it has to change whenever that sky colour does.
    painter.FillCircle(298, 34, 3.5f, Rgba::Hex(0xEAF5F1));
    // The two bytes are the UTF-8 form of the pound sign. Written as escapes, they do not depend
    // on the encoding of the source file.
    StrokeFont::Draw(painter, "\xC2\xA3", 256, 26, 16, 3.2f, Palette::textInk);
    Symbols::Arrow(painter, UnitBox{270, 22, 20}, true, Palette::loss);
}

void Regulator(Painter& painter) {
    Sky(painter, Rgba::Hex(0xE6DFF0), Rgba::Hex(0xC9BFE0));
    const Rgba stone = Rgba::Hex(0xF3EBDD);
    const Rgba shade = Rgba::Hex(0xD8CCB8);
    painter.FillPolygon({{28, 60}, {130, 18}, {232, 60}}, stone);
    painter.FillPolygon({{50, 56}, {130, 26}, {210, 56}}, shade);
    painter.FillRect(24, 58, 212, 12, stone);
    // The right third of each column, 6 of its 18, is painted in the darker stone to make it look
    // round. The columns run from 40 to 226 and so stay under the beam, which spans 24 to 236.
    for (int i = 0; i < 5; ++i) {
        const float x = 40 + i * 42.0f;
        painter.FillRect(x, 70, 18, 84, stone);
        painter.FillRect(x + 12, 70, 6, 84, shade);
        painter.FillRect(x - 3, 70, 24, 6, shade);
    }
    painter.FillRect(16, 154, 228, 10, stone);
    painter.FillRect(8, 164, 244, 10, shade);
    painter.FillRect(0, 174, kW, 26, Rgba::Hex(0xB3A7CC));
    painter.ShadowRoundedRect(198, 92, 84, 100, 6, 8, Rgba{40, 20, 60, 60});
    painter.FillRoundedRect(194, 86, 84, 100, 6, Palette::white);
    for (int i = 0; i < 6; ++i) {
        // The sixth line is cut from 58 to 34, so the block reads as text that ends part of the
        // way along.
        painter.FillRoundedRect(206, 102 + i * 12.0f, i == 5 ? 34.0f : 58.0f, 4, 2,
                                Rgba::Hex(0xC9C2D6));
    }
    painter.StrokeCircle(252, 168, 14, 3, Palette::loss.WithAlpha(0.8f));
    painter.Line(Point{244, 168}, Point{260, 168}, 3, Palette::loss.WithAlpha(0.8f));
    // The handle starts about 21 from the lens centre, inside the radius of 30, so the ring
    // painted afterwards covers the place where they join.
    painter.Line(Point{272, 96}, Point{304, 60}, 12, Rgba::Hex(0x4A3A40));
    painter.FillCircle(258, 112, 30, Rgba{190, 230, 245, 110});
    painter.StrokeCircle(258, 112, 30, 8, Rgba::Hex(0x5A4A55));
    painter.Arc(258, 112, 20, Radians(200), Radians(250), 4, Rgba{255, 255, 255, 180});
}

// Camera flashes behind a lectern with five microphones. The flashes come first so that the
// lectern and microphones stand in front of them.
void Press(Painter& painter) {
    Sky(painter, Rgba::Hex(0x1E2744), Rgba::Hex(0x33406A));
    ArtRandom random(9);
    for (int i = 0; i < 7; ++i) {
        const float x = random.Uniform(20, kW - 20);
        const float y = random.Uniform(16, 90);
        const float size = random.Uniform(10, 22);
        // The glow fades from alpha 120 to 0 while red, green and blue stay the same, so the rim
        // vanishes without an edge or a shift in colour.
        painter.FillCircle(x, y, size * 2.2f,
                           Paint::Radial(Point{x, y}, size * 2.2f, Rgba{255, 250, 220, 120},
                                         Rgba{255, 250, 220, 0}));
        std::vector<Point> star;
        for (int k = 0; k < 8; ++k) {
            // Even points use the full size and odd ones a quarter of it. At steps of 45 degrees
            // this gives a star with four long points, at 0, 90, 180 and 270 degrees.
            const float r = (k % 2 == 0) ? size : size * 0.25f;
            const float a = k * kPi / 4;
            star.push_back(Point{x + r * std::cos(a), y + r * std::sin(a)});
        }
        painter.FillPolygon(star, Rgba{255, 252, 235, 230});
    }
    painter.ShadowRoundedRect(86, 132, 150, 80, 10, 10, Rgba{0, 0, 0, 90});
    // The lectern runs to y 216, below the canvas, so its lower rounded corners are not seen.
    painter.FillRoundedRect(80, 126, 160, 90, 10, Rgba::Hex(0x8C5A3B));
    painter.FillRoundedRect(80, 126, 160, 14, 6, Rgba::Hex(0xA8724D));
    painter.FillCircle(160, 170, 18, Palette::cream);
    painter.FillCircle(160, 170, 13, Palette::cardGauntlet);
    const Rgba foam[] = {Rgba::Hex(0xE0557A), Rgba::Hex(0x3FA7D6), Rgba::Hex(0xF5C04A),
                         Rgba::Hex(0x5DAE4B), Rgba::Hex(0xEE8626)};
    const Point mics[] = {{104, 84}, {132, 70}, {160, 64}, {188, 70}, {216, 84}};
    for (int i = 0; i < 5; ++i) {
        const Point m = mics[i];
        // The stands close in towards the middle, keeping 0.3 of their spread at the lectern's top
        // edge: the microphone at 104 is 56 left of centre, so its stand ends at 160 - 16.8 =
        // 143.2. The stand is painted before the collar and foam that cover its upper end.
        painter.Line(m, Point{160 + (m.x - 160) * 0.3f, 126}, 4, Rgba::Hex(0x2A2A30));
        painter.FillRoundedRect(m.x - 7, m.y + 8, 14, 16, 4, foam[i].Darker(0.3f));
        painter.FillCircle(m.x, m.y, 12, foam[i]);
        painter.FillCircle(m.x - 4, m.y - 4, 3.5f, Rgba{255, 255, 255, 90});
    }
}

void RocketLaunch(Painter& painter) {
    Sky(painter, Rgba::Hex(0x1E2A55), Rgba::Hex(0xF09B6A));
    ArtRandom random(13);
    for (int i = 0; i < 40; ++i) {
        painter.FillCircle(random.Uniform(4, kW - 4), random.Uniform(4, 90),
                           random.Uniform(0.6f, 1.6f), Rgba{255, 246, 220, 200});
    }
    const Rgba city = Rgba::Hex(0x3A2C4F);
    // Each row holds left edge, width and height. Subtracting the height from kH stands the tower
    // on the bottom edge: the first covers x 0 to 30 and y 160 to 200.
    const float towers[][3] = {{0, 30, 40},   {30, 24, 64},  {54, 40, 30},  {94, 20, 80},
                               {200, 30, 54}, {230, 22, 90}, {252, 40, 44}, {292, 28, 70}};
    for (const auto& t : towers) {
        painter.FillRect(t[0], kH - t[2], t[1], t[2], city);
    }
    painter.FillPolygon({{170, 120}, {150, 200}, {190, 200}}, Rgba{255, 220, 170, 60});
    const Rgba smoke = Rgba::Hex(0xF7EEE6);
    // The clouds differ slightly in shade, so their outlines can still be told apart where they
    // overlap.
    Cloud(painter, 110, 182, 1.0f, smoke);
    Cloud(painter, 168, 186, 0.9f, smoke.Darker(0.05f));
    Cloud(painter, 60, 190, 0.8f, smoke.Darker(0.08f));
    Cloud(painter, 214, 190, 0.8f, smoke.Darker(0.03f));
    painter.FillPolygon({{150, 150}, {168, 150}, {196, 86}, {186, 82}}, Rgba{255, 230, 200, 80});
    // The rocket is painted last, in front of the smoke, the towers and both streaks of light.
    Symbols::Rocket(painter, UnitBox{150, 20, 120}, Rgba::Hex(0xF4F1EC), Rgba::Hex(0x3FA7D6),
                    Rgba::Hex(0xFF8A3D));
}

void Hack(Painter& painter) {
    Sky(painter, Rgba::Hex(0x17222E), Rgba::Hex(0x2A3B4E));
    ArtRandom random(17);
    for (float y = 14; y < kH; y += 14.0f) {
        float x = 8;
        // Lays dashes of random length until the row is full. Each pass moves x on by at least 8 +
        // 6 = 14, so the loop ends; the last dash may run past the right edge.
        while (x < kW) {
            const float length = random.Uniform(8, 30);
            painter.FillRoundedRect(x, y, length, 5, 2.5f, Rgba{80, 220, 140, 40});
            x += length + random.Uniform(6, 16);
        }
    }
    painter.ShadowRoundedRect(64, 40, 156, 112, 8, 10, Rgba{0, 0, 0, 110});
    painter.FillRoundedRect(60, 34, 160, 110, 8, Rgba::Hex(0x3C4150));
    painter.FillRoundedRect(68, 42, 144, 94, 4, Rgba::Hex(0x5A1E28));
    painter.FillPolygon({{140, 56}, {176, 120}, {104, 120}}, Palette::gold);
    // Stroking the same triangle in the same colour, 8 wide, makes it 4 larger all round, and
    // leaves more gold around the mark painted on it.
    painter.StrokePolygon({{140, 56}, {176, 120}, {104, 120}}, 8, Palette::gold);
    painter.Line(Point{140, 78}, Point{140, 102}, 7, Rgba::Hex(0x5A1E28));
    painter.FillCircle(140, 113, 4, Rgba::Hex(0x5A1E28));
    painter.FillPolygon({{40, 146}, {240, 146}, {258, 166}, {22, 166}}, Rgba::Hex(0x8A90A0));
    painter.FillRoundedRect(120, 150, 40, 6, 3, Rgba::Hex(0x6A7080));
    // The shackle's left end comes down to about y 94, behind the lock's body, which starts at 90.
    // Its right end stops near 79, above the body, so the padlock hangs open.
    painter.Arc(266, 88, 18, Radians(160), Radians(330), 8, Rgba::Hex(0xB8BCC8));
    painter.FillRoundedRect(240, 90, 52, 46, 8, Palette::loss);
    painter.FillCircle(266, 108, 6, Rgba::Hex(0x5A1E28));
    painter.FillRoundedRect(263, 108, 6, 16, 3, Rgba::Hex(0x5A1E28));
}

// A presentation on a stage. The beam of light and its pool on the floor are translucent, and the
// curtains, board and lectern are painted over them.
void Pitch(Painter& painter) {
    Sky(painter, Rgba::Hex(0x2A1E2C), Rgba::Hex(0x4A2E3A));
    painter.FillRect(0, 160, kW, 40, Rgba::Hex(0x6A3F28));
    painter.FillPolygon({{120, 0}, {200, 0}, {250, 170}, {70, 170}}, Rgba{255, 240, 200, 36});
    painter.FillEllipse(160, 170, 90, 14, Rgba{255, 240, 200, 50});
    for (float side : {0.0f, 1.0f}) {
        for (int fold = 0; fold < 4; ++fold) {
            // The value of side only chooses between left and right, and 0 and 1 are exact in
            // float, so the comparison is reliable. The left folds start at 0, 12, 24 and 36, and
            // the right ones at 48 before the edge. A fold is 14 wide, so neighbours overlap by 2
            // and leave no gap.
            const float x = side == 0.0f ? fold * 12.0f : kW - 48 + fold * 12.0f;
            // Starting at -10 keeps the rounded top above the canvas; the strip painted next
            // covers the upper 14 as well.
            painter.FillRoundedRect(x, -10, 14, 180, 7,
                                    fold % 2 == 0 ? Rgba::Hex(0x9A2E40) : Rgba::Hex(0x7E2434));
        }
    }
    painter.FillRect(0, 0, kW, 14, Rgba::Hex(0x7E2434));
    painter.ShadowRoundedRect(82, 26, 156, 92, 6, 8, Rgba{0, 0, 0, 100});
    painter.FillRoundedRect(78, 20, 164, 96, 6, Palette::white);
    const float bars[] = {18, 30, 44, 62};
    for (int i = 0; i < 4; ++i) {
        // All bars stand on y 100, so the top is 100 less the height: 82 for the first and 38 for
        // the last. Only the last one takes the gain colour.
        painter.FillRoundedRect(98 + i * 30.0f, 100 - bars[i], 20, bars[i], 3,
                                i == 3 ? Palette::gain : Palette::cardPitch.Lighter(0.2f));
    }
    painter.Polyline({{104, 74}, {134, 64}, {164, 52}, {200, 34}}, 4, Palette::loss);
    painter.FillRoundedRect(144, 120, 32, 50, 4, Rgba::Hex(0x5A3A2A));
    painter.FillRoundedRect(136, 116, 48, 10, 4, Rgba::Hex(0x7A4E36));
    painter.Line(Point{160, 116}, Point{168, 100}, 2.5f, Rgba::Hex(0x2A2A30));
    painter.FillCircle(169, 98, 4, Rgba::Hex(0x2A2A30));
}

void Coffee(Painter& painter) {
    Sky(painter, Rgba::Hex(0xF4DDBE), Rgba::Hex(0xE9C79E));
    painter.FillRoundedRect(190, 16, 110, 80, 8, Rgba::Hex(0xFFF6EA));
    painter.FillRoundedRect(196, 22, 98, 68, 5, Rgba::Hex(0xBFE3F0));
    painter.Line(Point{245, 22}, Point{245, 90}, 4, Rgba::Hex(0xFFF6EA));
    // At scale 0.45 the cloud spans about x 199 to 232, inside the pane that starts at 196, so no
    // clip is needed here.
    Cloud(painter, 206, 52, 0.45f, Rgba{255, 255, 255, 200});
    painter.FillRect(0, 150, kW, 50, Rgba::Hex(0x8C5A3B));
    painter.FillRect(0, 150, kW, 6, Rgba::Hex(0xA8724D));
    painter.FillPolygon({{150, 150}, {290, 150}, {300, 158}, {140, 158}}, Rgba::Hex(0xB8BCC8));
    Path screen;
    screen.AddPolygon({{162, 150}, {278, 150}, {270, 78}, {170, 78}});
    painter.FillPath(screen, Rgba::Hex(0x8A90A0));
    painter.FillCircle(220, 112, 12, Rgba::Hex(0xB8BCC8));
    Symbols::Rocket(painter, UnitBox{208, 100, 24}, Palette::cream, Rgba::Hex(0x8A90A0),
                    Rgba::Hex(0xFF8A3D));
    painter.FillEllipse(82, 166, 64, 12, Rgba::Hex(0xEDE4D8));
    painter.FillEllipse(82, 163, 56, 9, Rgba::Hex(0xFFFBF5));
    painter.Arc(128, 124, 16, Radians(-80), Radians(80), 9, Rgba::Hex(0xFFFBF5));
    Path cup;
    // The outline is a flat rim followed by two curves that mirror each other about x 82 and meet
    // at the base, (82, 162). To keep the cup even, a change to a point on one side needs the
    // matching change on the other.
    cup.MoveTo(34, 96).LineTo(130, 96).CubicTo(130, 140, 112, 162, 82, 162);
    cup.CubicTo(52, 162, 34, 140, 34, 96).Close();
    painter.FillPath(cup, Rgba::Hex(0xFFFBF5));
    // The rim ellipse is 48 wide from its centre and the coffee 44, so a pale ring stays visible
    // round the drink. The heart has to come after both.
    painter.FillEllipse(82, 96, 48, 10, Rgba::Hex(0xEDE4D8));
    painter.FillEllipse(82, 97, 44, 8, Rgba::Hex(0x9A6440));
    Symbols::Heart(painter, UnitBox{72, 89, 20}, Rgba::Hex(0xF4DDBE));
    for (float x : {64.0f, 86.0f, 106.0f}) {
        painter.Polyline({{x, 80}, {x - 6, 68}, {x, 56}, {x - 6, 44}}, 4, Rgba{255, 255, 255, 150});
    }
}

// Slanted streaks of rain over the whole picture.
void Rain(Painter& painter, ArtRandom& random, int count, Rgba colour) {
    // There is no clipping in here. Sofa limits the rain to its window by setting a clip before
    // the call, while Flood lets it fall over the whole canvas.
    for (int i = 0; i < count; ++i) {
        // Streaks drift left by 0.35 of their drop, so some have to begin beyond the right edge to
        // reach that side. In the same way y may begin up to 10 above the top.
        const float x = random.Uniform(0, kW + 40);
        const float y = random.Uniform(-10, kH);
        const float length = random.Uniform(8, 16);
        painter.Line(Point{x, y}, Point{x - length * 0.35f, y + length}, 1.6f, colour);
    }
}

// A games pad, centred on (x, y), about 80 x 44 at scale 1.
void GamePad(Painter& painter, float x, float y, float scale, Rgba body) {
    Path pad;
    // The grip circles and the body share one path, so the shadow and the fill each treat the pad
    // as a single shape. The shadow's offset of (2, 4) is fixed and does not follow the scale.
    pad.AddRoundedRect(x - 40 * scale, y - 16 * scale, 80 * scale, 32 * scale, 16 * scale);
    pad.AddCircle(x - 26 * scale, y + 10 * scale, 14 * scale);
    pad.AddCircle(x + 26 * scale, y + 10 * scale, 14 * scale);
    painter.ShadowPath(pad.Translated(2, 4), 4, Rgba{0, 0, 0, 70});
    painter.FillPath(pad, body);
    // The marks are derived from the body colour, so a caller picks a single colour and the cross
    // still shows on it.
    const Rgba mark = body.Lighter(0.55f);
    // These two bars make a cross centred on (x - 24, y): the first spans -32 to -16 across and
    // the second -27 to -21.
    painter.FillRoundedRect(x - 32 * scale, y - 3 * scale, 16 * scale, 6 * scale, 2 * scale, mark);
    painter.FillRoundedRect(x - 27 * scale, y - 8 * scale, 6 * scale, 16 * scale, 2 * scale, mark);
    const Rgba buttons[] = {Rgba::Hex(0xE0557A), Rgba::Hex(0x3FA7D6), Rgba::Hex(0xF5C04A),
                            Rgba::Hex(0x5DAE4B)};
    // The buttons sit round (24, 0), which mirrors the cross, and run top, right, bottom, left in
    // step with the colours above. Both tables need the four entries the loop reads.
    const Point offsets[] = {{24, -7}, {32, 0}, {24, 7}, {16, 0}};
    for (int i = 0; i < 4; ++i) {
        painter.FillCircle(x + offsets[i].x * scale, y + offsets[i].y * scale, 3.6f * scale,
                           buttons[i]);
    }
}

// A percent sign drawn from two rings and a slash, centred on (x, y), `size` tall.
void Percent(Painter& painter, float x, float y, float size, float thickness, Rgba ink) {
    // Every measure except the thickness follows the size. At size 110 the rings have a radius of
    // 17.6 and the slash reaches 52.8 above and below the centre.
    const float r = size * 0.16f;
    painter.StrokeCircle(x - size * 0.24f, y - size * 0.28f, r, thickness, ink);
    painter.StrokeCircle(x + size * 0.24f, y + size * 0.28f, r, thickness, ink);
    painter.Line(Point{x + size * 0.3f, y - size * 0.48f}, Point{x - size * 0.3f, y + size * 0.48f},
                 thickness, ink);
}

void Heatwave(Painter& painter) {
    Sky(painter, Rgba::Hex(0xFFB347), Rgba::Hex(0xFFE9A8));
    const Point sun{238, 62};
    Path rays;
    for (int i = 0; i < 16; ++i) {
        // Sixteen wedges of 9 degrees start every 22.5 degrees and go the whole way round. All of
        // them begin at the sun's centre, so the disc has to be painted after them to cover the
        // crowded middle.
        const float a0 = Radians(i * 22.5f);
        const float a1 = a0 + Radians(9);
        rays.AddPolygon({sun,
                         {sun.x + 260 * std::cos(a0), sun.y + 260 * std::sin(a0)},
                         {sun.x + 260 * std::cos(a1), sun.y + 260 * std::sin(a1)}});
    }
    painter.FillPath(rays, Rgba{255, 255, 255, 46});
    painter.FillCircle(sun.x, sun.y, 52,
                       Paint::Radial(sun, 52, Rgba::Hex(0xFFF6C2), Rgba::Hex(0xFFC93C)));
    const Rgba city = Rgba::Hex(0xD9793A);
    // Rows hold left edge, width and height, as in RocketLaunch, and stand on the bottom edge.
    const float towers[][3] = {{0, 34, 50},   {30, 26, 78},  {52, 40, 40},  {96, 22, 96},
                               {176, 30, 60}, {204, 24, 84}, {226, 44, 46}, {276, 44, 70}};
    for (const auto& t : towers) {
        painter.FillRect(t[0], kH - t[2], t[1], t[2], city);
    }
    for (int i = 0; i < 3; ++i) {
        std::vector<Point> wave;
        for (int k = 0; k <= 32; ++k) {
            const float x = k * 10.0f;
            // Adding i to the angle shifts each line along, so the three waves do not rise and
            // fall together. They lie 16 apart and swing by 3, so they cannot touch.
            wave.push_back(Point{x, 118 + i * 16 + 3 * std::sin(k * 1.3f + i)});
        }
        painter.Polyline(wave, 2.0f, Rgba{255, 255, 255, 70});
    }
    // The thermometer, reading off the top.
    painter.FillRoundedRect(44, 20, 26, 130, 13, Palette::white);
    painter.FillCircle(57, 150, 22, Palette::white);
    // The column starts at 14 while the white tube starts at 20, so the reading shoots past the
    // end of the scale. The tube, column and both bulbs are centred on x 57 and have to move
    // together.
    painter.FillRoundedRect(51, 14, 12, 136, 6, Palette::loss);
    painter.FillCircle(57, 150, 15, Palette::loss);
    for (int i = 0; i < 6; ++i) {
        painter.Line(Point{72, 34 + i * 18.0f}, Point{80, 34 + i * 18.0f}, 2.0f,
                     Rgba::Hex(0x8A4A2A));
    }
    // An ice lolly, melting.
    painter.FillRoundedRect(146, 118, 8, 40, 3, Rgba::Hex(0xD9B27C));
    painter.FillRoundedRect(126, 56, 48, 72, 20, Rgba::Hex(0xE0557A));
    painter.FillRoundedRect(126, 56, 48, 24, 20, Rgba::Hex(0xF5C04A));
    painter.FillEllipse(140, 134, 5, 8, Rgba::Hex(0xE0557A));
    painter.FillEllipse(164, 146, 4, 6, Rgba::Hex(0xE0557A));
    painter.FillEllipse(136, 66, 5, 10, Rgba{255, 255, 255, 110});
}

void Rates(Painter& painter) {
    Sky(painter, Rgba::Hex(0x4B3F72), Rgba::Hex(0x8E6FA8));
    painter.FillRect(0, 168, kW, 32, Rgba::Hex(0x3A3058));
    // A house with a worried face for windows.
    painter.FillPolygon({{30, 100}, {92, 52}, {154, 100}}, Rgba::Hex(0xB85C4A));
    // The wall starts at 98, 2 above the roof's base at 100, and is painted after it, so no line
    // of sky shows between them.
    painter.FillRect(42, 98, 100, 72, Rgba::Hex(0xF3EBDD));
    painter.FillRoundedRect(80, 126, 24, 44, 10, Rgba::Hex(0x2F4670));
    for (float wx : {52.0f, 112.0f}) {
        painter.FillRect(wx, 110, 20, 18, Rgba::Hex(0x9ED6E8));
    }
    painter.FillRect(116, 58, 14, 26, Rgba::Hex(0x7A4536));
    // The sign is 110 tall and centred on (222, 92), so it fills the space beside the house. The
    // arrows and coins follow it and lie on top where they meet.
    Percent(painter, 222, 92, 110, 14, Palette::gold);
    Symbols::Arrow(painter, UnitBox{262, 18, 46}, true, Palette::loss);
    Symbols::Arrow(painter, UnitBox{176, 26, 30}, true, Palette::loss.Lighter(0.2f));
    Coin(painter, 188, 172, 12);
    Coin(painter, 214, 178, 9);
}

void Robot(Painter& painter) {
    Sky(painter, Rgba::Hex(0xBDEBE4), Rgba::Hex(0x7CC8C0));
    painter.FillRect(0, 170, kW, 30, Rgba::Hex(0x4E9E96));
    const Rgba metal = Rgba::Hex(0xE8EEF2);
    const Rgba shade = Rgba::Hex(0xA8B6C0);
    // The aerial ends at y 40 and the head begins at 38, so painting the head afterwards hides the
    // join.
    painter.Line(Point{110, 40}, Point{110, 18}, 4, shade);
    painter.FillCircle(110, 16, 8, Palette::loss);
    painter.FillRoundedRect(60, 150, 100, 50, 18, shade);
    painter.ShadowRoundedRect(54, 44, 116, 100, 24, 8, Rgba{0, 40, 40, 70});
    painter.FillRoundedRect(50, 38, 120, 104, 26, metal);
    painter.FillRoundedRect(40, 72, 14, 34, 6, shade);
    painter.FillRoundedRect(166, 72, 14, 34, 6, shade);
    painter.FillRoundedRect(64, 54, 92, 58, 16, Rgba::Hex(0x22343C));
    for (float ex : {90.0f, 130.0f}) {
        painter.FillCircle(ex, 78, 11, Rgba::Hex(0x6FF0D8));
        painter.FillCircle(ex + 3, 75, 3.5f, Palette::white);
    }
    // With y growing downwards, the sweep from 20 to 160 degrees passes through the lowest point
    // at 90, which makes the mouth smile.
    painter.Arc(110, 90, 16, Radians(20), Radians(160), 4, Rgba::Hex(0x6FF0D8));
    painter.FillRoundedRect(86, 120, 48, 12, 4, shade);
    // Three lines at 98, 110 and 122 split the grille, 48 wide from x 86, into four equal cells of
    // 12.
    for (int i = 1; i < 4; ++i) {
        painter.Line(Point{86 + i * 12.0f, 120}, Point{86 + i * 12.0f, 132}, 2, metal);
    }
    // It has written a musical.
    Symbols::SpeechBubble(painter, UnitBox{192, 20, 110}, Palette::white, Rgba::Hex(0x7CC8C0));
    const Rgba note = Rgba::Hex(0x3A2A58);
    for (const Point n : {Point{226, 78}, Point{262, 66}}) {
        painter.FillEllipse(n.x, n.y, 9, 7, note);
        painter.Line(Point{n.x + 8, n.y}, Point{n.x + 8, n.y - 34}, 3, note);
    }
    // The ends repeat the tops of the two stems: 226 + 8 = 234 and 78 - 34 = 44, then 262 + 8 =
    // 270 and 66 - 34 = 32. If a note moves, this line has to move too.
    painter.Line(Point{234, 44}, Point{270, 32}, 6, note);
    Symbols::Star(painter, UnitBox{34, 10, 22}, Palette::gold);
    Symbols::Star(painter, UnitBox{180, 148, 18}, Palette::gold);
}

void Launchpad(Painter& painter) {
    Sky(painter, Rgba::Hex(0x2A2E4A), Rgba::Hex(0x6A4A5A));
    painter.FillRect(0, 172, kW, 28, Rgba::Hex(0x3A3236));
    // The tower.
    const Rgba steel = Rgba::Hex(0x9A8F98);
    painter.FillRect(40, 40, 8, 132, steel);
    painter.FillRect(72, 40, 8, 132, steel);
    // Six bays of 22 fill the 132 of the posts' height exactly. The braces run between x 44 and
    // 76, the centre lines of the posts.
    for (int i = 0; i < 6; ++i) {
        const float y = 40 + i * 22.0f;
        painter.Line(Point{44, y}, Point{76, y + 22}, 3, steel);
        painter.Line(Point{76, y}, Point{44, y + 22}, 3, steel);
    }
    painter.FillRect(30, 36, 60, 8, steel.Lighter(0.2f));
    // The explosion: a cloud of smoke with fire at its heart.
    const Point blast{196, 112};
    painter.FillCircle(blast.x, blast.y, 90,
                       Paint::Radial(blast, 90, Rgba{255, 200, 120, 120}, Rgba{255, 120, 80, 0}));
    const Rgba smoke = Rgba::Hex(0xB9AEB2);
    for (const Point p : {Point{150, 150}, Point{236, 150}, Point{196, 160}, Point{166, 118},
                          Point{228, 112}, Point{196, 84}}) {
        // The puffs share one flat colour, so they merge into a single mass of smoke. The flame is
        // painted afterwards so that it glows in front.
        painter.FillCircle(p.x, p.y, 30, smoke);
    }
    Symbols::Flame(painter, UnitBox{152, 70, 88}, Rgba::Hex(0xFF8A3D), Rgba::Hex(0xFFD35C));
    // Bits of rocket, and the famous sandwich.
    painter.FillRoundedRect(96, 30, 16, 40, 7, Palette::white);
    painter.FillPolygon({{96, 34}, {104, 14}, {112, 34}}, Palette::loss);
    Path fin;
    fin.AddPolygon({{0, 0}, {22, 6}, {4, 18}});
    // The fin is turned about its own corner at the origin and only then moved, so (270, 34) is
    // where that corner lands.
    painter.FillPath(fin.Rotated(0, 0, Radians(30)).Translated(270, 34), Rgba::Hex(0x3FA7D6));
    Path sandwich;
    sandwich.AddPolygon({{0, 0}, {44, 0}, {0, 34}});
    const Path placed = sandwich.Rotated(0, 0, Radians(-18)).Translated(244, 48);
    // The sandwich is one shape painted three times, lowest first, at offsets 6, 3 and 0. Only a
    // strip of each lower copy shows, which gives bread, filling and bread. The offsets follow the
    // turn, so the layers stack straight down.
    painter.FillPath(placed.Translated(0, 6), Rgba::Hex(0xE9C48A));
    painter.FillPath(placed.Translated(0, 3), Rgba::Hex(0x6FB37F));
    painter.FillPath(placed, Rgba::Hex(0xF7E2B5));
}

void Sofa(Painter& painter) {
    painter.FillRect(0, 0, kW, kH, Rgba::Hex(0xE9D8C2));
    painter.FillRect(0, 160, kW, 40, Rgba::Hex(0xA8724D));
    // A window with the rain outside.
    painter.FillRoundedRect(196, 16, 104, 84, 6, Rgba::Hex(0xFFF6EA));
    painter.FillRect(204, 24, 88, 68, Rgba::Hex(0x8FA4B8));
    // At scale 0.6 the cloud spans about x 204 to 248 and y 27 to 54. It fits the pane, so it can
    // be painted before the clip is set.
    Cloud(painter, 214, 44, 0.6f, Rgba::Hex(0x6F8296));
    // The clip repeats the pane's rectangle and keeps the streaks off the wall. It has to be reset
    // before the sofa is painted, since it would cut away everything outside the window.
    painter.SetClip(204, 24, 88, 68);
    ArtRandom random(41);
    Rain(painter, random, 40, Rgba{230, 240, 255, 170});
    painter.ResetClip();
    painter.Line(Point{248, 24}, Point{248, 92}, 4, Rgba::Hex(0xFFF6EA));
    // The sofa.
    const Rgba cloth = Rgba::Hex(0x3FA7D6);
    painter.ShadowRoundedRect(24, 150, 200, 22, 10, 8, Rgba{60, 30, 20, 70});
    // The order is back, seat, arms: the seat covers the lower part of the back, and the arms
    // cover the ends of both.
    painter.FillRoundedRect(30, 84, 180, 60, 18, cloth.Darker(0.12f));
    painter.FillRoundedRect(20, 110, 200, 50, 16, cloth);
    painter.FillRoundedRect(12, 100, 30, 60, 14, cloth.Darker(0.06f));
    painter.FillRoundedRect(198, 100, 30, 60, 14, cloth.Darker(0.06f));
    painter.FillRect(34, 158, 8, 12, Rgba::Hex(0x5A3A2A));
    painter.FillRect(198, 158, 8, 12, Rgba::Hex(0x5A3A2A));
    // A new puppy, curled up.
    const Rgba fur = Rgba::Hex(0xD9A066);
    // The puppy and the games pad are painted after the sofa because they rest on it. The body
    // comes first, then the head that overlaps its left side, then the small features.
    painter.FillEllipse(82, 108, 34, 18, fur);
    painter.FillCircle(56, 98, 16, fur);
    painter.FillEllipse(46, 92, 7, 12, fur.Darker(0.25f));
    painter.FillCircle(52, 98, 2.5f, Palette::textInk);
    painter.FillCircle(42, 104, 3.5f, Palette::textInk);
    painter.Arc(112, 104, 12, Radians(-60), Radians(60), 5, fur);
    GamePad(painter, 160, 120, 0.7f, Rgba::Hex(0x3A3A48));
}

void Strike(Painter& painter) {
    Sky(painter, Rgba::Hex(0xC9D6E0), Rgba::Hex(0xEEF2F4));
    painter.FillRect(0, 150, kW, 50, Rgba::Hex(0x8C8E94));
    painter.FillRect(0, 150, kW, 6, Rgba::Hex(0xB8BAC0));
    // A closed station gate.
    for (float x = 170; x < 310; x += 14.0f) {
        painter.FillRect(x, 70, 4, 82, Rgba::Hex(0x4A4E58));
    }
    painter.FillRect(166, 66, 144, 8, Rgba::Hex(0x4A4E58));
    painter.FillRect(166, 110, 144, 6, Rgba::Hex(0x4A4E58));
    painter.FillRoundedRect(206, 30, 70, 28, 6, Rgba::Hex(0x2F4670));
    StrokeFont::Draw(painter, "SHUT", 218, 37, 14, 3, Palette::white);
    // The picket sign.
    painter.FillRect(84, 70, 8, 94, Rgba::Hex(0xA8724D));
    painter.ShadowRoundedRect(30, 24, 118, 58, 6, 6, Rgba{0, 0, 0, 60});
    painter.FillRoundedRect(26, 18, 124, 58, 6, Palette::white);
    painter.StrokeRoundedRect(26, 18, 124, 58, 6, 4, Palette::loss);
    StrokeFont::Draw(painter, "STRIKE", 38, 36, 20, 4, Palette::loss);
    // Everyone cycles instead.
    const Rgba frame = Rgba::Hex(0xE0557A);
    const Rgba tyre = Rgba::Hex(0x2A2A30);
    painter.StrokeCircle(120, 164, 20, 4, tyre);
    painter.StrokeCircle(186, 164, 20, 4, tyre);
    // The frame starts and ends at the wheel centres, (120, 164) and (186, 164). Its joints at
    // (142, 136), (176, 136) and (152, 164) are repeated in the calls below, so moving the bicycle
    // means changing all of them.
    painter.Polyline({{120, 164}, {142, 136}, {176, 136}, {186, 164}}, 4, frame);
    painter.Polyline({{142, 136}, {152, 164}, {176, 136}}, 4, frame);
    painter.Line(Point{152, 164}, Point{120, 164}, 4, frame);
    painter.Line(Point{176, 136}, Point{172, 124}, 4, tyre);
    painter.Line(Point{164, 124}, Point{180, 124}, 4, tyre);
    painter.Line(Point{142, 136}, Point{138, 128}, 4, tyre);
    painter.FillRoundedRect(128, 124, 20, 6, 3, tyre);
    Symbols::Megaphone(painter, UnitBox{250, 120, 56}, Palette::gold, Palette::goldDark);
}

void Exam(Painter& painter) {
    painter.FillRect(0, 0, kW, kH, Rgba::Hex(0x6A8F6A));
    // The grain goes on before the paper, so it marks the desk and not the sheet.
    painter.AddNoise(0, 0, kW, kH, 0.06f, 24, 51u);
    // The paper, a little askew.
    Path paper;
    paper.AddRoundedRect(-70, -84, 140, 168, 4);
    const Path sheet = paper.Rotated(0, 0, Radians(-6)).Translated(112, 104);
    painter.ShadowPath(sheet.Translated(4, 6), 6, Rgba{0, 0, 0, 80});
    painter.FillPath(sheet, Palette::white);
    // The drawing calls below take points, not paths, so the sheet's turn of -6 degrees and its
    // move to (112, 104) are worked out again by hand. These values must match the ones used for
    // the sheet, or the writing slides off the paper.
    const float c = std::cos(Radians(-6));
    const float s = std::sin(Radians(-6));
    const auto at = [&](float x, float y) {
        // Positions are given from the middle of the sheet: (-54, -52), the start of the first
        // line, lands near (52.9, 57.9).
        return Point{112 + x * c - y * s, 104 + x * s + y * c};
    };
    for (int i = 0; i < 9; ++i) {
        const float y = -52 + i * 14.0f;
        // Every third line stops at 10 instead of 54, so the nine lines read as three paragraphs.
        painter.Line(at(-54, y), at(i % 3 == 2 ? 10.0f : 54.0f, y), 3, Rgba::Hex(0xC9C2D6));
    }
    painter.Line(at(-54, -68), at(10, -68), 5, Rgba::Hex(0x5A5060));
    // The grade, in red.
    const Point grade = at(30, 40);
    StrokeFont::Draw(painter, "C", grade.x - 14, grade.y - 24, 44, 7, Palette::loss);
    painter.Line(Point{grade.x - 22, grade.y + 30}, Point{grade.x + 22, grade.y + 26}, 5,
                 Palette::loss);
    // The pen that gave it.
    Path pen;
    pen.AddRoundedRect(-8, -60, 16, 110, 6);
    // The barrel ends at y 50 and the tip starts at 48; the overlap closes the seam between the
    // two parts of the path.
    pen.AddPolygon({{-8, 48}, {8, 48}, {0, 66}});
    painter.FillPath(pen.Rotated(0, 0, Radians(28)).Translated(230, 110), Palette::loss);
    Symbols::Mortarboard(painter, UnitBox{238, 16, 72}, Rgba::Hex(0x2A2A30), Palette::gold);
}

void Shutters(Painter& painter) {
    Sky(painter, Rgba::Hex(0xB6BCC8), Rgba::Hex(0xDADDE3));
    painter.FillRect(0, 176, kW, 24, Rgba::Hex(0x8C8E94));
    // The old store front.
    painter.FillRect(16, 20, 288, 156, Rgba::Hex(0xC8674A));
    painter.FillRect(16, 20, 288, 10, Rgba::Hex(0xA8523A));
    painter.FillRect(28, 38, 264, 34, Rgba::Hex(0x2E3A4F));
    StrokeFont::Draw(painter, "CLOSING DOWN", 42, 46, 18, 3.5f, Palette::gold);
    const Rgba shutter = Rgba::Hex(0xB8BCC8);
    for (float x : {30.0f, 166.0f}) {
        painter.FillRect(x, 82, 124, 94, shutter);
        // Slats fall every 8 from 86 to 174 and are 2 thick, so the last one ends on the foot of
        // the shutter at 176.
        for (float y = 86; y < 176; y += 8.0f) {
            painter.FillRect(x, y, 124, 2, shutter.Darker(0.2f));
        }
        painter.FillRoundedRect(x + 54, 168, 16, 6, 3, Rgba::Hex(0x4A4E58));
    }
    // The very last sale.
    Path sign;
    sign.AddRoundedRect(-40, -18, 80, 36, 4);
    const Path placed = sign.Rotated(0, 0, Radians(-10)).Translated(228, 122);
    painter.FillPath(placed, Palette::gold);
    // The lettering has its own canvas position and does not go through the transform that tilts
    // the sign, so moving the sign means moving this text by hand.
    StrokeFont::Draw(painter, "SALE", 206, 112, 16, 3.5f, Palette::loss);
    painter.Line(Point{60, 110}, Point{124, 150}, 5, Rgba::Hex(0xE0557A).WithAlpha(0.8f));
    painter.Line(Point{124, 110}, Point{60, 150}, 5, Rgba::Hex(0xE0557A).WithAlpha(0.8f));
}

void Remote(Painter& painter) {
    painter.FillRect(0, 0, kW, kH, Rgba::Hex(0x3A3050));
    painter.FillRect(0, 156, kW, 44, Rgba::Hex(0x5A3A2A));
    // The television, full of services nobody watches.
    painter.FillRoundedRect(40, 150, 160, 8, 3, Rgba::Hex(0x2A2A30));
    painter.FillRect(112, 134, 16, 18, Rgba::Hex(0x2A2A30));
    painter.ShadowRoundedRect(30, 18, 180, 118, 8, 10, Rgba{0, 0, 0, 120});
    painter.FillRoundedRect(26, 14, 188, 122, 8, Rgba::Hex(0x1E1E24));
    painter.FillRoundedRect(34, 22, 172, 106, 4, Rgba::Hex(0x26304A));
    const Rgba tiles[] = {Rgba::Hex(0xE0557A), Rgba::Hex(0x3FA7D6), Rgba::Hex(0xF5C04A),
                          Rgba::Hex(0x5DAE4B), Rgba::Hex(0xEE8626), Rgba::Hex(0x9A6ACF)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Twelve tiles share six colours. The rows start at colours 0, 4 and 2, so tiles one
            // above the other never match.
            const int k = (row * 4 + col) % 6;
            // The tiles are darkened so that the bright cross painted over them stands out.
            painter.FillRoundedRect(42 + col * 40.0f, 30 + row * 32.0f, 34, 26, 4,
                                    tiles[k].Darker(0.35f));
        }
    }
    Symbols::Cross(painter, UnitBox{84, 36, 72}, Palette::loss);
    // The remote, and someone asleep.
    Path remote;
    remote.AddRoundedRect(-14, -46, 28, 92, 12);
    painter.FillPath(remote.Rotated(0, 0, Radians(24)).Translated(262, 140), Rgba::Hex(0x2A2A30));
    // The buttons are given in canvas coordinates and not turned with the body. This one lies
    // about 24 up the tilted axis from (262, 140), and the others step 6 left and 12 down to
    // follow the lean. A new angle means new button positions.
    painter.FillCircle(272, 118, 6, Palette::loss);
    for (int i = 0; i < 3; ++i) {
        painter.FillCircle(256 - i * 6.0f, 146 + i * 12.0f, 3.5f, Rgba::Hex(0x8A90A0));
    }
    StrokeFont::Draw(painter, "Z", 236, 28, 26, 4, Palette::cream);
    StrokeFont::Draw(painter, "Z", 268, 58, 18, 3, Palette::cream.WithAlpha(0.8f));
    StrokeFont::Draw(painter, "Z", 290, 80, 12, 2.5f, Palette::cream.WithAlpha(0.6f));
}

void Sleep(Painter& painter) {
    Sky(painter, Rgba::Hex(0x141B3C), Rgba::Hex(0x30407A));
    ArtRandom random(29);
    for (int i = 0; i < 36; ++i) {
        painter.FillCircle(random.Uniform(4, kW - 4), random.Uniform(4, 120),
                           random.Uniform(0.6f, 1.8f), Rgba{255, 246, 220, 210});
    }
    Path moon;
    // Both curves join the same two points, (92, 26) and (98, 102). The first swings far to the
    // left and the second returns on a shallower path, and the space between them is the crescent.
    moon.MoveTo(92, 26).CubicTo(40, 18, 20, 104, 98, 102).CubicTo(58, 92, 50, 40, 92, 26).Close();
    painter.FillPath(moon, Rgba::Hex(0xFFF1B8));
    // The ring that keeps the score.
    const Point ring{214, 112};
    painter.FillCircle(ring.x, ring.y, 70,
                       Paint::Radial(ring, 70, Rgba{120, 200, 255, 80}, Rgba{120, 200, 255, 0}));
    painter.StrokeCircle(ring.x, ring.y + 4, 50, 16, Rgba{0, 0, 0, 70});
    painter.StrokeCircle(ring.x, ring.y, 50, 16, Rgba::Hex(0xB8BCC8));
    painter.Arc(ring.x, ring.y, 50, Radians(200), Radians(280), 5, Rgba{255, 255, 255, 160});
    // The two arcs split one full turn: 220 degrees are coloured and the other 140 are faint. That
    // is about 61 percent, close to the 62 written in the ring. The number and the angles are
    // separate literals, so they have to be changed together.
    painter.Arc(ring.x, ring.y, 70, Radians(-90), Radians(130), 6, Palette::neutral);
    painter.Arc(ring.x, ring.y, 70, Radians(130), Radians(270), 6, Rgba{255, 255, 255, 40});
    StrokeFont::Draw(painter, "62", ring.x - 20, ring.y - 14, 28, 5, Palette::cream);
}

void Banana(Painter& painter) {
    Sky(painter, Rgba::Hex(0xDCE8F0), Rgba::Hex(0xB8CCDA));
    painter.FillRect(0, 152, kW, 48, Rgba::Hex(0x8C5A3B));
    painter.FillRect(0, 152, kW, 6, Rgba::Hex(0xA8724D));
    // The computer, and its decision.
    painter.FillRect(82, 128, 20, 26, Rgba::Hex(0x8A90A0));
    painter.FillRoundedRect(60, 148, 64, 8, 4, Rgba::Hex(0x8A90A0));
    painter.ShadowRoundedRect(22, 22, 140, 106, 8, 8, Rgba{0, 0, 0, 80});
    painter.FillRoundedRect(18, 18, 148, 112, 8, Rgba::Hex(0x3C4150));
    painter.FillRoundedRect(26, 26, 132, 94, 4, Rgba::Hex(0x1F2D3A));
    Path banana;
    // Two curves join the same ends, and the depth of their control points sets the thickness. The
    // lower one passes y 91.5 half way along and the upper one 75.5, so the fruit is 16 thick
    // there.
    banana.MoveTo(44, 56).QuadTo(84, 132, 140, 46).QuadTo(80, 100, 44, 56).Close();
    painter.FillPath(banana, Rgba::Hex(0xF5D547));
    painter.Polyline({{52, 64}, {88, 86}, {132, 58}}, 2, Rgba::Hex(0xE0B93A));
    painter.FillRoundedRect(136, 38, 8, 14, 3, Rgba::Hex(0x6A4A2A));
    Symbols::Star(painter, UnitBox{130, 28, 18}, Palette::gold);
    // The goose, delighted with its mortgage.
    const Rgba goose = Palette::white;
    painter.ShadowEllipse(246, 182, 46, 8, 5, Rgba{0, 0, 0, 60});
    painter.FillEllipse(244, 146, 44, 30, goose);
    painter.FillPolygon({{282, 138}, {306, 126}, {296, 150}}, goose);
    painter.Polyline({{214, 134}, {204, 100}, {210, 70}}, 18, goose);
    painter.FillCircle(212, 64, 15, goose);
    painter.FillPolygon({{198, 60}, {174, 68}, {198, 72}}, Rgba::Hex(0xFF8A3D));
    painter.FillCircle(208, 60, 3, Palette::textInk);
    painter.Arc(248, 146, 24, Radians(200), Radians(320), 4, Rgba::Hex(0xD8DCE4));
    painter.Line(Point{236, 176}, Point{234, 190}, 4, Rgba::Hex(0xFF8A3D));
    painter.Line(Point{256, 176}, Point{258, 190}, 4, Rgba::Hex(0xFF8A3D));
    Coin(painter, 290, 40, 14);
}

void Moon(Painter& painter) {
    Sky(painter, Rgba::Hex(0x0E1228), Rgba::Hex(0x262B52));
    ArtRandom random(37);
    for (int i = 0; i < 50; ++i) {
        painter.FillCircle(random.Uniform(4, kW - 4), random.Uniform(4, kH - 4),
                           random.Uniform(0.5f, 1.6f), Rgba{255, 246, 220, 200});
    }
    const Point moon{110, 108};
    painter.FillCircle(moon.x, moon.y, 96,
                       Paint::Radial(moon, 96, Rgba{255, 250, 220, 60}, Rgba{255, 250, 220, 0}));
    // The gradient is centred on (86, 84), up and to the left of the disc, so light seems to come
    // from there. The far rim is about 112 from that point, so a radius of 110 darkens nearly all
    // the way across.
    painter.FillCircle(moon.x, moon.y, 78,
                       Paint::Radial(Point{86, 84}, 110, Rgba::Hex(0xF4F1E4), Rgba::Hex(0xB8B4A8)));
    const float craters[][3] = {
        {82, 74, 14}, {140, 92, 10}, {104, 140, 18}, {66, 120, 8}, {146, 136, 7}};
    for (const auto& c : craters) {
        painter.FillCircle(c[0], c[1], c[2], Rgba::Hex(0xA8A498));
        // The paler floor is 0.8 of the crater's size and moved down and right by 0.2 of its
        // radius, which leaves a dark crescent at the upper left. For the first crater that is
        // radius 11.2 at (84.8, 76.8).
        painter.FillCircle(c[0] + c[2] * 0.2f, c[1] + c[2] * 0.2f, c[2] * 0.8f,
                           Rgba::Hex(0xC8C4B6));
    }
    // Ice, found.
    for (const Point cube : {Point{98, 96}, Point{118, 104}}) {
        painter.FillRoundedRect(cube.x - 10, cube.y - 10, 20, 20, 4, Rgba{190, 235, 255, 220});
        painter.FillRoundedRect(cube.x - 6, cube.y - 7, 7, 5, 2, Rgba{255, 255, 255, 200});
    }
    // And the first lunar gin and tonic, waiting for it.
    Path glass;
    glass.MoveTo(222, 70).LineTo(282, 70).LineTo(272, 170).LineTo(232, 170).Close();
    painter.FillPath(glass, Rgba{200, 230, 255, 70});
    Path drink;
    // The drink follows the slope of the glass: at y 104 the side of the glass is near x 225.4 and
    // the drink starts at 226. A change to the glass has to be repeated here.
    drink.MoveTo(226, 104).LineTo(278, 104).LineTo(272, 166).LineTo(232, 166).Close();
    painter.FillPath(drink, Rgba{220, 245, 235, 150});
    // The outline waits until the drink is in, so the tint does not cover the edge of the glass.
    painter.StrokePath(glass, 3, Rgba{230, 245, 255, 200});
    painter.FillCircle(264, 100, 16, Rgba::Hex(0xF5E04A));
    painter.FillCircle(264, 100, 12, Rgba::Hex(0xFFF3A8));
    for (int i = 0; i < 6; ++i) {
        painter.FillCircle(238 + i * 6.0f, 150 - i * 7.0f, 2.2f, Rgba{255, 255, 255, 180});
    }
    Symbols::Rocket(painter, UnitBox{262, 10, 40}, Palette::cream, Rgba::Hex(0x3FA7D6),
                    Rgba::Hex(0xFF8A3D));
}

void Flood(Painter& painter) {
    Sky(painter, Rgba::Hex(0x6F7F90), Rgba::Hex(0xA8B4C0));
    Cloud(painter, 30, 30, 1.1f, Rgba::Hex(0x5A6878));
    Cloud(painter, 190, 22, 1.3f, Rgba::Hex(0x4E5C6C));
    const Rgba bricks[] = {Rgba::Hex(0xC8674A), Rgba::Hex(0xD98C5F), Rgba::Hex(0xB85C4A),
                           Rgba::Hex(0xC97A52)};
    // The walls are 72 wide and 76 apart, which leaves gaps of 4, but each roof reaches 2 beyond
    // its wall on both sides, so neighbouring roofs just touch.
    for (int i = 0; i < 4; ++i) {
        const float x = 10 + i * 76.0f;
        painter.FillPolygon({{x - 2, 76}, {x + 36, 52}, {x + 74, 76}}, Rgba::Hex(0x4A3A40));
        painter.FillRect(x, 74, 72, 110, bricks[i]);
        for (float wx : {x + 10, x + 42}) {
            painter.FillRect(wx, 88, 20, 24, Rgba::Hex(0xFFF3DE));
            painter.FillRect(wx + 2, 90, 16, 20, Rgba::Hex(0x9ED6E8));
        }
    }
    ArtRandom random(43);
    // The rain is painted before the river, so the water tints the streaks that fall below its
    // surface.
    Rain(painter, random, 70, Rgba{230, 240, 255, 130});
    // The river, up to the windows.
    std::vector<Point> surface;
    for (int k = 0; k <= 32; ++k) {
        // The surface swings by 4 about y 128, and its 33 points run from x 0 to 320.
        surface.push_back(Point{k * 10.0f, 128 + 4 * std::sin(k * 0.9f)});
    }
    // A copy of the surface gains the two bottom corners and becomes the filled body of water. The
    // surface itself stays open, so the pale crest is stroked along the waves only and not down
    // the sides.
    std::vector<Point> water = surface;
    water.push_back(Point{kW, kH});
    water.push_back(Point{0, kH});
    painter.FillPolygon(water, Rgba{60, 120, 170, 215});
    painter.Polyline(surface, 3, Rgba{200, 230, 255, 200});
    // A bus stop, mostly underwater, and a duck enjoying it.
    painter.FillRect(262, 70, 6, 70, Rgba::Hex(0x4A4E58));
    painter.FillCircle(265, 66, 14, Palette::loss);
    painter.FillCircle(265, 66, 9, Palette::white);
    const Rgba duck = Rgba::Hex(0xF5C04A);
    painter.FillEllipse(150, 138, 20, 11, duck);
    painter.FillCircle(164, 124, 9, duck);
    painter.FillPolygon({{171, 122}, {182, 125}, {171, 128}}, Rgba::Hex(0xFF8A3D));
    painter.FillCircle(166, 121, 1.8f, Palette::textInk);
    for (int i = 0; i < 3; ++i) {
        painter.Arc(150, 148, 24 + i * 10.0f, Radians(20), Radians(160), 2,
                    Rgba{220, 240, 255, 120});
    }
}

void Budget(Painter& painter) {
    Sky(painter, Rgba::Hex(0xCDEBC4), Rgba::Hex(0x8FCB8A));
    painter.FillRect(0, 172, kW, 28, Rgba::Hex(0x5A8F52));
    // The red despatch box, held up for the cameras.
    painter.ShadowRoundedRect(44, 70, 134, 88, 8, 8, Rgba{20, 40, 20, 80});
    painter.FillRoundedRect(94, 44, 34, 16, 6, Rgba::Hex(0x7A2A24));
    // This inner shape repeats the upper sky colour so that the handle looks open. It has to
    // follow any change to that colour. The case painted next covers everything below y 60.
    painter.FillRoundedRect(100, 50, 22, 10, 3, Rgba::Hex(0xCDEBC4));
    painter.FillRoundedRect(40, 60, 142, 92, 8, Rgba::Hex(0xB8322A));
    painter.FillRoundedRect(40, 60, 142, 18, 8, Rgba::Hex(0xCC4A3A));
    painter.FillCircle(111, 112, 24, Palette::gold);
    Symbols::Leaf(painter, UnitBox{95, 96, 32}, Rgba::Hex(0x2E9E4F), Rgba::Hex(0x1F6B3A));
    // What it pays for: a heat pump and an e-bike.
    painter.FillRoundedRect(212, 96, 78, 66, 6, Rgba::Hex(0xEEF2F4));
    painter.StrokeCircle(251, 129, 24, 4, Rgba::Hex(0x8A90A0));
    for (int i = 0; i < 4; ++i) {
        // Four blades, 90 degrees apart, start at 20 degrees so that they do not form an upright
        // cross. They are 20 long and stay within the ring of radius 24.
        const float a = Radians(i * 90.0f + 20);
        painter.Line(Point{251, 129}, Point{251 + 20 * std::cos(a), 129 + 20 * std::sin(a)}, 6,
                     Rgba::Hex(0xA8B6C0));
    }
    painter.FillCircle(251, 129, 5, Rgba::Hex(0x8A90A0));
    painter.FillRect(226, 162, 8, 10, Rgba::Hex(0x8A90A0));
    painter.FillRect(270, 162, 8, 10, Rgba::Hex(0x8A90A0));
    Symbols::Bolt(painter, UnitBox{276, 30, 32}, Palette::gold);
    Symbols::Leaf(painter, UnitBox{198, 20, 40}, Rgba::Hex(0x3DB368), Rgba::Hex(0x1F6B3A));
    Symbols::Leaf(painter, UnitBox{20, 16, 30}, Rgba::Hex(0x3DB368), Rgba::Hex(0x1F6B3A));
}

void Kibble(Painter& painter) {
    Sky(painter, Rgba::Hex(0xF6E3D0), Rgba::Hex(0xEBCBAE));
    painter.FillRect(0, 160, kW, 40, Rgba::Hex(0xC9A27E));
    // The luxury bag, a little too proud of itself.
    Path bag;
    bag.MoveTo(40, 40).LineTo(140, 40).LineTo(150, 168).LineTo(30, 168).Close();
    // The shadow is taken from the bag's own path, so a change to the bag's outline carries over
    // to it.
    painter.ShadowPath(bag.Translated(4, 6), 6, Rgba{60, 30, 20, 70});
    painter.FillPath(bag, Rgba::Hex(0x2E2540));
    painter.FillRect(40, 40, 100, 12, Rgba::Hex(0x3E3456));
    painter.FillRoundedRect(50, 74, 80, 56, 6, Palette::gold);
    Symbols::Crown(painter, UnitBox{74, 80, 32}, Rgba::Hex(0x2E2540), Palette::goldDark);
    painter.FillRoundedRect(60, 116, 60, 6, 3, Rgba::Hex(0x2E2540));
    // The very ordinary food that came out of it.
    painter.ShadowEllipse(228, 170, 62, 10, 6, Rgba{60, 30, 20, 70});
    painter.FillEllipse(228, 156, 62, 20, Rgba::Hex(0xE0557A));
    painter.FillEllipse(228, 150, 50, 13, Rgba::Hex(0xB8405E));
    // Pieces land at x 188 to 268 and y 138 to 150, while the bowl's opening is centred at y 150.
    // They are painted after the bowl and so heap up over its far rim.
    ArtRandom random(47);
    for (int i = 0; i < 22; ++i) {
        const float x = 228 + random.Uniform(-40, 40);
        const float y = 146 + random.Uniform(-8, 4);
        painter.FillCircle(x, y, random.Uniform(4, 6), Rgba::Hex(0x8A5A34));
    }
    // And the owner's question.
    painter.FillCircle(236, 64, 34, Palette::white);
    // The sweep from 180 to 450 degrees is three quarters of a circle: it starts at the left, goes
    // over the top and ends at the lowest point, (236, 66). The short line starts there, which
    // completes the question mark above its dot.
    painter.Arc(236, 54, 12, Radians(180), Radians(450), 6, Palette::loss);
    painter.Line(Point{236, 66}, Point{236, 74}, 6, Palette::loss);
    painter.FillCircle(236, 86, 4, Palette::loss);
}

void Trophy(Painter& painter) {
    Sky(painter, Rgba::Hex(0x3A2A58), Rgba::Hex(0x6A3F7C));
    Path rays;
    for (int i = 0; i < 12; ++i) {
        // Twelve wedges of 12 degrees leave gaps of 18. The farthest corner is about 194 from
        // (160, 90), so a length of 300 hides the ray ends off the canvas.
        const float a0 = Radians(i * 30.0f);
        const float a1 = a0 + Radians(12);
        rays.AddPolygon({{160, 90},
                         {160 + 300 * std::cos(a0), 90 + 300 * std::sin(a0)},
                         {160 + 300 * std::cos(a1), 90 + 300 * std::sin(a1)}});
    }
    painter.FillPath(rays, Rgba{255, 255, 255, 24});
    // The cup.
    const Rgba gold = Palette::gold;
    const Rgba shade = Palette::goldDark;
    // The handles are whole ellipses painted before the cup, which then covers their inner parts
    // and leaves only the loops at the sides.
    painter.StrokeEllipse(112, 64, 18, 24, 7, shade);
    painter.StrokeEllipse(208, 64, 18, 24, 7, shade);
    Path cup;
    cup.MoveTo(116, 30).LineTo(204, 30).CubicTo(204, 96, 184, 118, 160, 118);
    cup.CubicTo(136, 118, 116, 96, 116, 30).Close();
    painter.FillPath(cup, Paint::Linear(Point{116, 0}, gold.Lighter(0.2f), Point{204, 0}, shade));
    // The stem runs from 116 to 140, while the cup ends at 118 and the base starts at 138. The
    // overlap of 2 at both ends prevents gaps.
    painter.FillRect(152, 116, 16, 24, shade);
    painter.FillRoundedRect(124, 138, 72, 14, 4, gold);
    painter.FillRoundedRect(114, 150, 92, 22, 4, Rgba::Hex(0x5A3A2A));
    // The badger who won it.
    painter.FillEllipse(160, 66, 26, 22, Rgba::Hex(0x4A4A52));
    painter.FillEllipse(160, 62, 7, 22, Palette::white);
    for (float ex : {150.0f, 170.0f}) {
        painter.FillCircle(ex, 64, 3, Palette::textInk);
    }
    painter.FillCircle(160, 82, 4, Palette::textInk);
    painter.FillCircle(138, 48, 6, Rgba::Hex(0x4A4A52));
    painter.FillCircle(182, 48, 6, Rgba::Hex(0x4A4A52));
    GamePad(painter, 252, 150, 0.7f, Rgba::Hex(0x3FA7D6));
    GamePad(painter, 62, 156, 0.6f, Rgba::Hex(0xE0557A));
    ArtRandom random(53);
    Confetti(painter, random, 36, 6, 130);
}

void Pound(Painter& painter) {
    Sky(painter, Rgba::Hex(0x5A3A4A), Rgba::Hex(0x9A5A5A));
    // A flight of stairs, and the pound on its way down them.
    const Rgba step = Rgba::Hex(0x3A2634);
    for (int i = 0; i < 5; ++i) {
        // The width shrinks by as much as the left edge moves, so every band ends at the right
        // side of the canvas. The second, for example, runs from x 64 at y 88. Five bands of 28
        // from y 60 end exactly at 200.
        painter.FillRect(i * 64.0f, 60 + i * 28.0f, kW - i * 64.0f, 28, step.Lighter(i * 0.05f));
    }
    Path sign;
    sign.AddCircle(0, 0, 38);
    const Path coin = sign.Translated(212, 96);
    painter.ShadowPath(coin.Translated(4, 6), 6, Rgba{0, 0, 0, 90});
    painter.FillPath(coin, Palette::gold);
    painter.StrokeCircle(212, 96, 32, 3, Palette::goldDark);
    StrokeFont::Draw(painter, "\xC2\xA3", 198, 76, 40, 6, Palette::goldDark);
    for (int i = 0; i < 3; ++i) {
        // The arcs grow from radius 48 to 64 and fade from 0.35 to 0.15, like a trail left behind
        // at the coin's upper left.
        painter.Arc(212, 96, 48 + i * 8.0f, Radians(200), Radians(250), 3,
                    Palette::white.WithAlpha(0.35f - i * 0.1f));
    }
    Symbols::Arrow(painter, UnitBox{264, 130, 48}, false, Palette::loss);
    // The croissant that now costs a fiver.
    Path croissant;
    // The upper control point is above the canvas at -20, but the curve only reaches y 16. The
    // lower edge passes y 48 at the middle, so the croissant is 32 thick there and narrows to a
    // point at each end.
    croissant.MoveTo(24, 52).QuadTo(70, -20, 116, 52).QuadTo(70, 44, 24, 52).Close();
    painter.FillPath(croissant, Rgba::Hex(0xE2A24E));
    for (float x : {52.0f, 70.0f, 88.0f}) {
        // The scores fan out from the middle: the one at 52 leans left by 5.4, the one at 70 is
        // upright and the one at 88 leans right.
        painter.Line(Point{x, 22}, Point{x + (x - 70) * 0.3f, 38}, 3, Rgba::Hex(0xB8792E));
    }
    painter.FillRoundedRect(122, 10, 54, 26, 5, Palette::white);
    painter.Line(Point{122, 23}, Point{110, 32}, 2, Palette::white);
    // The 5 is joined on as a separate string because a hexadecimal escape takes in every hex
    // digit that follows. Written in the same literal, the 5 would become part of the escape.
    StrokeFont::Draw(painter, std::string("\xC2\xA3") + "5", 132, 15, 16, 3.5f, Palette::loss);
}

// Runs one scene on a new bitmap and returns the finished piece. The name given here becomes the
// part after "picture/".
ArtPiece MakePicture(const std::string& name, const std::function<void(Painter&)>& draw) {
    ArtPiece piece{"picture/" + name,
                   Bitmap(PictureArtist::kPictureWidth, PictureArtist::kPictureHeight),
                   std::nullopt};
    // The Painter works on the bitmap inside the piece, so the piece has to exist first and is
    // returned once the drawing is done.
    Painter painter(piece.bitmap);
    draw(painter);
    // The corners are rounded after the scene has run, so whatever it painted there is cut as
    // well. Done earlier, the scene would simply paint over them.
    painter.KeepInsideRoundedRect(0, 0, kW, kH, 18);
    return piece;
}

// A front page: cream paper, masthead, rules, a photo and columns of grey text lines.
ArtPiece Newspaper() {
    const float width = static_cast<float>(PictureArtist::kPageWidth);
    const float height = static_cast<float>(PictureArtist::kPageHeight);
    ArtPiece piece{"newspaper/page", Bitmap(PictureArtist::kPageWidth, PictureArtist::kPageHeight),
                   std::nullopt};
    Painter painter(piece.bitmap);
    const Rgba paper = Rgba::Hex(0xF5EEDC);
    const Rgba ink = Rgba::Hex(0x2A2420);
    const Rgba text = Rgba::Hex(0xB9B0A0);
    painter.FillRoundedRect(
        0, 0, width, height, 6,
        Paint::Linear(Point{0, 0}, paper, Point{0, height}, paper.Darker(0.08f)));

    const std::string title = "THE SQUARE MILE";
    const float capHeight = 46;
    // The title is measured at the same cap height it is drawn with; centring fails if the two
    // differ.
    const float titleWidth = StrokeFont::Width(title, capHeight);
    StrokeFont::Draw(painter, title, (width - titleWidth) / 2, 56, capHeight, 7.5f, ink);
    painter.FillRect(40, 24, width - 80, 3, ink);
    painter.FillRect(40, 134, width - 80, 5, ink);
    painter.FillRect(40, 143, width - 80, 1.5f, ink);
    painter.FillRect(40, 172, width - 80, 1.5f, ink);
    for (float x : {48.0f, 300.0f, 560.0f}) {
        // The middle strip is 120 wide and the outer two 110. Comparing floats for equality works
        // here because x holds the same literal it is tested against.
        painter.FillRoundedRect(x, 152, x == 300.0f ? 120.0f : 110.0f, 8, 4, text);
    }
    // The fold, where the page was creased to stand on a news-stand.
    painter.FillRect(40, height * 0.5f, width - 80, 2, Rgba{0, 0, 0, 14});
    painter.FillRect(40, height * 0.5f + 2, width - 80, 2, Rgba{255, 255, 255, 40});
    const float photoTop = 470;
    painter.FillRect(48, photoTop, 400, 250, Rgba::Hex(0xA8A092));
    painter.FillRect(48, photoTop, 400, 160,
                     Paint::Linear(Point{0, photoTop}, Rgba::Hex(0xD8D2C4),
                                   Point{0, photoTop + 160}, Rgba::Hex(0xBDB5A6)));
    // Rows hold left edge, width and height. The towers stand on the lower edge of the photo, at
    // photoTop + 250.
    const float towers[][3] = {{60, 50, 90},   {116, 36, 140}, {158, 60, 70}, {226, 30, 170},
                               {262, 54, 110}, {322, 40, 150}, {368, 66, 80}};
    for (const auto& t : towers) {
        painter.FillRect(t[0], photoTop + 250 - t[2], t[1], t[2], Rgba::Hex(0x8E8678));
    }
    // The figure's shoulders reach photoTop + 286 and the photo ends at photoTop + 250, so the
    // clip cuts them at the frame. The cast to int loses nothing, because photoTop is a whole
    // number. The clip must be reset before the frame and the text columns are drawn.
    painter.SetClip(48, static_cast<int>(photoTop), 400, 250);
    painter.FillRoundedRect(178, photoTop + 196, 140, 90, 40, Rgba::Hex(0x6F6759));
    painter.FillCircle(248, photoTop + 166, 24, Rgba::Hex(0x6F6759));
    painter.FillPolygon({{240, photoTop + 196}, {256, photoTop + 196}, {248, photoTop + 236}},
                        Rgba::Hex(0xA8A092));
    painter.ResetClip();
    painter.StrokeRoundedRect(48, photoTop, 400, 250, 0, 2, ink);
    painter.FillRoundedRect(48, photoTop + 262, 300, 7, 3.5f, text.Darker(0.15f));

    ArtRandom random(23);
    // Fills a column with bars from top to bottom. The generator is captured by reference and
    // shared by the three calls below, so changing their order or the size of one changes the
    // columns after it.
    const auto column = [&](float x, float top, float bottom, float columnWidth) {
        float y = top;
        // A bar is 6 tall, so testing y + 8 keeps even the last one clear of the bottom.
        while (y + 8 < bottom) {
            // About one line in seven ends a paragraph: it is cut to between 0.3 and 0.8 of the
            // width and followed by a step of 22 instead of 15.
            const bool isParagraphEnd = random.Below(7) == 0;
            const float length = isParagraphEnd ? random.Uniform(0.3f, 0.8f) * columnWidth
                                                : columnWidth - random.Uniform(0, 6);
            painter.FillRoundedRect(x, y, length, 6, 3, text);
            y += isParagraphEnd ? 22.0f : 15.0f;
        }
    };
    // One column stands beside the photo, whose right edge is at 448. The other two share the
    // space under it, from 48 to 238 and from 258 to 448. The thin rules at 460 and 248 fall in
    // the gaps between them.
    column(472, photoTop, height - 40, 200);
    column(48, photoTop + 290, height - 40, 190);
    column(258, photoTop + 290, height - 40, 190);
    painter.FillRect(460, photoTop, 1.5f, height - 40 - photoTop, text);
    // This height makes the rule end at height - 40, level with the columns: it starts at photoTop
    // + 290 and the photoTop terms cancel.
    painter.FillRect(248, photoTop + 290, 1.5f, height - 80 - photoTop - 250, text);
    return piece;
}

// The plant in its pot, from a wilting sprout to a tree of coins.
ArtPiece Growth(int stage) {
    const float size = static_cast<float>(PictureArtist::kGrowthSize);
    ArtPiece piece{"growth/" + std::to_string(stage),
                   Bitmap(PictureArtist::kGrowthSize, PictureArtist::kGrowthSize), std::nullopt};
    Painter painter(piece.bitmap);
    // The stage is used as an index with no check, so it must be 0 to 3. DrawAll's loop keeps to
    // that range.
    const Rgba backdrops[] = {Rgba::Hex(0xD9D4CE), Rgba::Hex(0xD6ECCF), Rgba::Hex(0xBFE6D3),
                              Rgba::Hex(0xFFE2A0)};
    // The plant and pot take their x positions from cx, but their heights are literals, so a
    // change to kGrowthSize would not scale them.
    const float cx = size / 2;
    painter.FillCircle(cx, cx, size / 2 - 2,
                       Paint::Radial(Point{cx, cx * 0.8f}, size * 0.6f,
                                     backdrops[stage].Lighter(0.4f), backdrops[stage]));
    if (stage == 3) {
        Path rays;
        // Stepping by 2 draws every other slice of a sixteen-part circle: eight rays of 22.5
        // degrees with equal gaps.
        for (int i = 0; i < 16; i += 2) {
            const float a0 = i * kPi / 8;
            const float a1 = (i + 1) * kPi / 8;
            rays.AddPolygon({{cx, 100},
                             {cx + 200 * std::cos(a0), 100 + 200 * std::sin(a0)},
                             {cx + 200 * std::cos(a1), 100 + 200 * std::sin(a1)}});
        }
        painter.FillPath(rays, Rgba{255, 255, 255, 60});
        // The rays are 200 long, so they are trimmed back to the backdrop's circle. This happens
        // before the plant and pot are painted, so the cut affects only what is already there.
        painter.KeepInsideCircle(cx, cx, size / 2 - 2);
    }
    const Rgba stem = stage == 0 ? Rgba::Hex(0x9A8A5A) : Rgba::Hex(0x3E8E3E);
    const Rgba leaf = stage == 0 ? Rgba::Hex(0xB5A064) : Palette::leaf;
    const Rgba leafDark = leaf.Darker(0.2f);
    const float soil = 178;
    // The leaf is shaped lying along the x axis with its base at the origin, then turned and moved
    // to (x, y). The angle is therefore the direction it grows in: -30 is up and to the right,
    // -155 up and to the left. Control points at 0.42 of the length give it a half width of 0.21.
    const auto drawLeaf = [&](float x, float y, float length, float angle, bool isDark) {
        Path shape;
        shape.MoveTo(0, 0).QuadTo(length * 0.5f, -length * 0.42f, length, 0);
        shape.QuadTo(length * 0.5f, length * 0.42f, 0, 0).Close();
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        painter.FillPath(shape.Transformed(c, s, -s, c, x, y), isDark ? leafDark : leaf);
        // The vein applies the same turn by hand to the point 0.8 of the way along the leaf, so it
        // stays on the centre line at any angle.
        painter.Line(Point{x, y}, Point{x + c * length * 0.8f, y + s * length * 0.8f}, 1.6f,
                     (isDark ? leafDark : leaf).Darker(0.25f));
    };
    if (stage == 0) {
        painter.Polyline(
            {{cx, soil}, {cx - 2, soil - 26}, {cx + 6, soil - 44}, {cx + 18, soil - 40}}, 5, stem);
        // Positive angles point downwards, so at 70 and 150 degrees both leaves of the wilting
        // plant droop.
        drawLeaf(cx + 18, soil - 40, 26, Radians(70), false);
        drawLeaf(cx - 2, soil - 24, 22, Radians(150), true);
    } else if (stage == 1) {
        painter.Line(Point{cx, soil}, Point{cx, soil - 52}, 6, stem);
        drawLeaf(cx, soil - 50, 38, Radians(-30), false);
        drawLeaf(cx, soil - 46, 34, Radians(-155), true);
    } else {
        // Soil is at 178, so the stem is 86 tall in stage 2 and 124 in stage 3, which leaves room
        // for a fourth pair of leaves.
        const float top = stage == 2 ? 92.0f : 54.0f;
        painter.Line(Point{cx, soil}, Point{cx, top}, 8, stem);
        const int pairs = stage == 2 ? 3 : 4;
        for (int i = 0; i < pairs; ++i) {
            // Spaces the pairs evenly from 24 above the soil. Stage 3 gives (178 - 54 - 24) / 4 =
            // 25, so the pairs sit at 154, 129, 104 and 79. Dividing by the number of pairs keeps
            // the last one below the top, where the single upright leaf goes.
            const float y = soil - 24 - i * (soil - top - 24) / pairs;
            const float length = 46 - i * 5.0f;
            // Higher pairs are shorter, from 46 down in steps of 5, and point more steeply: the
            // right leaf goes from -25 towards -90 and the left from -155 towards -90. The tests
            // on i are opposites, so each pair has one dark leaf and the dark side alternates.
            drawLeaf(cx, y, length, Radians(-25 - i * 4.0f), i % 2 == 0);
            drawLeaf(cx, y - 10, length, Radians(-155 + i * 4.0f), i % 2 == 1);
        }
        drawLeaf(cx, top + 2, 30, Radians(-90), false);
        if (stage == 3) {
            const Point coins[] = {
                {cx - 50, 96}, {cx + 52, 86}, {cx - 30, 56}, {cx + 28, 44}, {cx, 30}};
            for (Point c : coins) {
                Coin(painter, c.x, c.y, 15);
            }
            for (Point spark : {Point{40, 70}, Point{214, 120}, Point{196, 40}}) {
                Symbols::Star(painter, UnitBox{spark.x - 8, spark.y - 8, 16}, Palette::white);
            }
        } else {
            // Stage 2 ends in a flower just above the stem, where stage 3 has its coins and stars.
            painter.FillCircle(cx, top - 8, 10, Rgba::Hex(0xF28CA8));
            painter.FillCircle(cx, top - 8, 4, Palette::gold);
        }
    }
    const Rgba pot = Rgba::Hex(0xC8674A);
    // The pot is painted after the plant on purpose: its rim and the ellipse of soil cover the
    // foot of the stem at 178, so the plant seems to grow out of it.
    painter.ShadowEllipse(cx, 236, 56, 8, 6, Rgba{60, 30, 20, 70});
    Path body;
    body.MoveTo(cx - 52, 186)
        .LineTo(cx + 52, 186)
        .LineTo(cx + 40, 236)
        .QuadTo(cx, 240, cx - 40, 236);
    body.Close();
    painter.FillPath(body, Paint::Linear(Point{cx - 52, 0}, pot.Lighter(0.1f), Point{cx + 52, 0},
                                         pot.Darker(0.12f)));
    painter.FillRoundedRect(cx - 60, 172, 120, 22, 8, pot.Lighter(0.12f));
    painter.FillEllipse(cx, 176, 52, 5, Rgba::Hex(0x5A3A2A));
    if (stage == 0) {
        // Only the wilting stage has a crack in its pot.
        painter.Polyline({{cx - 20, 206}, {cx - 10, 214}, {cx - 16, 224}}, 2, pot.Darker(0.35f));
    }
    return piece;
}

// Walnut planks with a wavy grain; every feature repeats with the tile so copies join unseen.
ArtPiece TableWood() {
    const int size = PictureArtist::kTableTile;
    ArtPiece piece{"table/wood", Bitmap(size, size), std::nullopt};
    const Rgba dark = Palette::tableDark;
    const Rgba light = Palette::tableLight;
    const Rgba base = Palette::table;
    // There are four planks as long as size divides by 4. With a remainder, the last rows would
    // count as a fifth.
    const int plank = size / 4;
    std::vector<float> warp;
    std::vector<float> streaks;
    // The last argument divides the tile by the same 64 or 16 that is passed as a float before it.
    // Integer division drops any remainder, so the size has to be a multiple of 64 for both to
    // come out even.
    Noise::FillFractal(warp, 0, 0, size, size, 64.0f, 3, 31u, size / 64);
    Noise::FillFractal(streaks, 0, 0, size, size, 16.0f, 2, 77u, size / 16);
    for (int y = 0; y < size; ++y) {
        const int plankIndex = y / plank;
        for (int x = 0; x < size; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * size + x;
            // Each plank reads the grain noise from a different place, so the boards differ.
            const float bend =
                warp[static_cast<std::size_t>(y) * size + (x + plankIndex * 61) % size];
            // Keeps only the fraction, so the grain repeats about every 6 rows, bent sideways by
            // the noise. For y 15 on the first plank with a bend of 0.5, the sum is 2.5 + 3.3 =
            // 5.8, so the grain is 0.8 and the ring value below is 0.6.
            const float grain = std::fmod(y / 6.0f + bend * 6.6f + plankIndex * 0.37f, 1.0f);
            // Folds the ramp into a triangle: 0 in the middle and 1 at both ends. The two ends
            // then match where the fraction jumps from 1 back to 0, so the dark line has no hard
            // edge.
            const float ring = std::abs(grain - 0.5f) * 2.0f;
            const float streak = streaks[at] - 0.5f;
            // Above 0.8 the colour moves towards dark, by up to 0.4; below it towards light, by up
            // to 0.144. Both amounts are 0 at 0.8, so the two halves meet at the base colour. The
            // ring of 0.6 above mixes in 0.036 of light.
            Rgba colour = Rgba::Mix(base, ring > 0.8f ? dark : light,
                                    ring > 0.8f ? (ring - 0.8f) * 2.0f : (0.8f - ring) * 0.18f);
            // The streak is negative in the second case, so it is negated to pass Darker a
            // positive amount.
            colour = streak > 0 ? colour.Lighter(streak * 0.1f) : colour.Darker(-streak * 0.12f);
            const int inPlank = y % plank;
            // The first row of a plank replaces the grain with a dark seam, and the next row is
            // lightened like a lit edge. The seam also hides the jump in grain from one plank to
            // the next, including where one tile meets the tile above.
            if (inPlank == 0) {
                colour = dark.Darker(0.2f);
            } else if (inPlank == 1) {
                colour = Rgba::Mix(colour, light, 0.3f);
            }
            piece.bitmap.Set(x, y, colour);
        }
    }
    return piece;
}

}  // namespace

// Builds every piece and returns them by value, in this order: the scenes as listed, the
// newspaper, the plant stages from 0 to 3 and the wood. A new scene needs a function and one entry
// in the table.
std::vector<ArtPiece> PictureArtist::DrawAll() {
    std::vector<ArtPiece> pieces;
    // The first member of each pair becomes the name after "picture/", so renaming an entry
    // renames its piece. It need not match the function's own name: "rocket" is drawn by
    // RocketLaunch.
    const std::pair<const char*, std::function<void(Painter&)>> pictures[] = {
        {"boom", Boom},
        {"crash", Crash},
        {"lawsuit", Lawsuit},
        {"party", Party},
        {"landlord", Landlord},
        {"regulator", Regulator},
        {"press", Press},
        {"rocket", RocketLaunch},
        {"hack", Hack},
        {"pitch", Pitch},
        {"coffee", Coffee},
        // The global events' own pictures.
        {"heatwave", Heatwave},
        {"rates", Rates},
        {"robot", Robot},
        {"launchpad", Launchpad},
        {"sofa", Sofa},
        {"strike", Strike},
        {"exam", Exam},
        {"shutters", Shutters},
        {"remote", Remote},
        {"sleep", Sleep},
        {"banana", Banana},
        {"moon", Moon},
        {"flood", Flood},
        {"budget", Budget},
        {"kibble", Kibble},
        {"trophy", Trophy},
        {"pound", Pound},
    };
    for (const auto& picture : pictures) {
        pieces.push_back(MakePicture(picture.first, picture.second));
    }
    pieces.push_back(Newspaper());
    // The limit of 4 matches the four backdrops that Growth indexes; raising it needs a new
    // backdrop as well.
    for (int stage = 0; stage < 4; ++stage) {
        pieces.push_back(Growth(stage));
    }
    pieces.push_back(TableWood());
    return pieces;
}

}  // namespace app
