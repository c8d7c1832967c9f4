/*
 * Paints single-purpose icons onto a bitmap, each designed on a 100 x 100 grid that the given box
 * scales and positions. Simple shapes convert their coordinates through the box as they are
 * painted, while curved or rotated ones are first built as paths in grid units and placed last.
 * Later shapes cover earlier ones, so the order of the calls in a symbol is part of its design:
 * the main colour generally goes down first and the detail colour on top. Nothing is kept between
 * calls.
 */
#include "app/art/Symbols.h"

#include <cmath>
#include <vector>

#include "app/art/StrokeFont.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;

// Angles follow the bitmap's downward y axis, so 0 points right, 90 down and -90 up, and growing
// angles turn clockwise.
float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// Paths are designed in box units and placed on the bitmap at the end.
Path Place(const Path& units, const UnitBox& box) {
    // The box side stands for 100 units, so a box of size 50 gives k = 0.5 and unit 80 lands 40
    // pixels from the left edge.
    const float k = box.size * 0.01f;
    return units.Transformed(k, 0, 0, k, box.left, box.top);
}

std::vector<Point> Placed(const UnitBox& box, std::initializer_list<Point> units) {
    std::vector<Point> points;
    for (Point p : units) {
        points.push_back(box.At(p.x, p.y));
    }
    return points;
}

// A filled polygon whose corners are rounded by stroking its outline in the same colour.
void SoftPolygon(Painter& painter, const UnitBox& box, std::initializer_list<Point> units,
                 float rounding, Rgba colour) {
    const std::vector<Point> points = Placed(box, units);
    painter.FillPolygon(points, colour);
    // Half of the stroke falls outside the corners, so the shape grows by about rounding / 2 units
    // on each side. Leave that margin when placing corners near the edge of the box.
    painter.StrokePolygon(points, box.Len(rounding), colour);
}

// Builds a triangle from its tip backwards along the heading. Tip, size and the result are in box
// units; only SoftPolygon converts them to pixels, so callers must not pass placed points.
void ArrowHead(Painter& painter, const UnitBox& box, Point tip, float angle, float size,
               Rgba colour) {
    const float back = size * 1.1f;
    const float side = size * 0.85f;
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    // The base centre lies 1.1 * size behind the tip and the two corners 0.85 * size to either
    // side. For tip (94, 50), angle 0 and size 14 that is x 78.6, with corners at y 38.1 and 61.9.
    const Point base{tip.x - dx * back, tip.y - dy * back};
    SoftPolygon(painter, box,
                {tip, Point{base.x - dy * side, base.y + dx * side},
                 Point{base.x + dy * side, base.y - dx * side}},
                3.0f, colour);
}

}  // namespace

// The handle is a full frame from y 16 to 38; the body, starting at y 28, is painted afterwards to
// hide its lower part.
void Symbols::Briefcase(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    painter.StrokeRoundedRect(box.X(35), box.Y(16), box.Len(30), box.Len(22), box.Len(6),
                              box.Len(8), ink);
    painter.FillRoundedRect(box.X(10), box.Y(28), box.Len(80), box.Len(58), box.Len(10), ink);
    painter.Line(box.At(12, 54), box.At(88, 54), box.Len(4), detail);
    painter.FillRoundedRect(box.X(42), box.Y(46), box.Len(16), box.Len(15), box.Len(3), detail);
    // Inset by 3.5 units on all sides, this turns the clasp into a frame of the detail colour.
    painter.FillRoundedRect(box.X(45.5f), box.Y(49.5f), box.Len(9), box.Len(8), box.Len(2), ink);
}

void Symbols::CodeBrackets(Painter& painter, const UnitBox& box, Rgba ink) {
    const float thickness = box.Len(11);
    painter.Polyline(Placed(box, {{30, 24}, {9, 50}, {30, 76}}), thickness, ink);
    painter.Polyline(Placed(box, {{70, 24}, {91, 50}, {70, 76}}), thickness, ink);
    painter.Line(box.At(59, 18), box.At(41, 82), thickness, ink);
}

void Symbols::Gear(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    Path gear;
    // The teeth reach from y 6 to 28 before rotation and the disc's top is at y 19, so each tooth
    // sinks 9 units into the disc and no seam shows between them.
    gear.AddCircle(50, 50, 31);
    for (int tooth = 0; tooth < 8; ++tooth) {
        Path one;
        one.AddRoundedRect(42, 6, 16, 22, 4);
        // The rounded rectangle was the sole shape added to this path, so its first contour is the
        // whole tooth.
        gear.AddPolygon(one.Rotated(50, 50, Radians(45.0f * tooth)).Contours()[0]);
    }
    painter.FillPath(Place(gear, box), ink);
    painter.FillCircle(box.X(50), box.Y(50), box.Len(13), detail);
}

void Symbols::Megaphone(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    painter.Line(box.At(32, 62), box.At(38, 82), box.Len(10), ink);
    SoftPolygon(painter, box, {{20, 38}, {62, 18}, {62, 82}, {20, 62}}, 6, ink);
    painter.FillRoundedRect(box.X(8), box.Y(36), box.Len(16), box.Len(28), box.Len(5), ink);
    // The bell is centred on the horn's wide end and spans the same height, y 18 to 82, so it
    // rounds that end off; the smaller ellipse then suggests the opening.
    painter.FillEllipse(box.X(62), box.Y(50), box.Len(7), box.Len(32), ink);
    painter.FillEllipse(box.X(63), box.Y(50), box.Len(3), box.Len(22), detail);
    // Both sound waves share the centre (66, 50), which keeps them evenly 11 units apart.
    painter.Arc(box.X(66), box.Y(50), box.Len(20), Radians(-35), Radians(35), box.Len(5), ink);
    painter.Arc(box.X(66), box.Y(50), box.Len(31), Radians(-32), Radians(32), box.Len(5), ink);
}

void Symbols::Lightbulb(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    Path bulb;
    bulb.MoveTo(36, 66)
        .CubicTo(34, 56, 22, 52, 22, 38)
        .CubicTo(22, 21, 35, 10, 50, 10)
        .CubicTo(65, 10, 78, 21, 78, 38)
        .CubicTo(78, 52, 66, 56, 64, 66)
        .Close();
    painter.FillPath(Place(bulb, box), ink);
    painter.Polyline(
        Placed(box, {{41, 58}, {41, 44}, {46, 38}, {50, 44}, {54, 38}, {59, 44}, {59, 58}}),
        box.Len(4), detail);
    // The three base pieces get narrower, 28, 24 and 12 units, but each is centred on x 50 like
    // the bulb; a changed width needs its left edge moved by half the difference.
    painter.FillRoundedRect(box.X(36), box.Y(68), box.Len(28), box.Len(8), box.Len(4), ink);
    painter.FillRoundedRect(box.X(38), box.Y(79), box.Len(24), box.Len(7), box.Len(3.5f), ink);
    painter.FillRoundedRect(box.X(44), box.Y(87), box.Len(12), box.Len(6), box.Len(3), ink);
}

void Symbols::Tag(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    SoftPolygon(painter, box, {{12, 30}, {64, 30}, {90, 50}, {64, 70}, {12, 70}}, 8, ink);
    painter.FillCircle(box.X(71), box.Y(50), box.Len(5.5f), detail);
    // At height 20 the text is about 32 units wide, so it runs from x 18 to 50 and stays clear of
    // the hole, which begins at 65.5. Its middle is at y 50, level with the hole.
    StrokeFont::Draw(painter, "TM", box.X(18), box.Y(40), box.Len(20), box.Len(5), detail);
}

void Symbols::Copyright(Painter& painter, const UnitBox& box, Rgba ink) {
    painter.StrokeCircle(box.X(50), box.Y(50), box.Len(38), box.Len(9), ink);
    // Sweeping from 45 to 315 degrees leaves a quarter open on the right, which makes the arc a
    // "C".
    painter.Arc(box.X(50), box.Y(50), box.Len(18), Radians(45), Radians(315), box.Len(9), ink);
}

void Symbols::Pivot(Painter& painter, const UnitBox& box, Rgba ink) {
    const float radius = 30.0f;
    const float thickness = box.Len(10);
    // The starts are 180 degrees apart, so the second arrow is the first turned by half a circle.
    // Each arc covers 125 degrees, leaving 55 for an arrow head and a gap.
    for (float start : {200.0f, 20.0f}) {
        const float end = start + 125.0f;
        painter.Arc(box.X(50), box.Y(50), box.Len(radius), Radians(start), Radians(end), thickness,
                    ink);
        const float angle = Radians(end + 8.0f);
        const Point tip{50 + radius * std::cos(angle), 50 + radius * std::sin(angle)};
        // The head sits a little beyond the arc's end and points along the tangent, a quarter turn
        // on from the radius. The tip is also pushed 6 units that way: for the arc ending at 325
        // degrees it moves from about (76.7, 36.4) to (79.5, 41.7).
        ArrowHead(painter, box, Point{tip.x - std::sin(angle) * 6, tip.y + std::cos(angle) * 6},
                  angle + kPi / 2, 12, ink);
    }
}

void Symbols::ExitDoor(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    painter.StrokeRoundedRect(box.X(14), box.Y(10), box.Len(44), box.Len(80), box.Len(5),
                              box.Len(7), ink);
    // The leaf shares the frame's left edge, and its free edge is set lower, y 20 to 96 against 10
    // to 90, so it looks swung open towards the viewer. It stops at x 44, leaving part of the
    // doorway visible.
    SoftPolygon(painter, box, {{14, 10}, {44, 20}, {44, 96}, {14, 90}}, 5, ink);
    painter.FillCircle(box.X(37), box.Y(55), box.Len(4), detail);
    painter.Line(box.At(54, 50), box.At(80, 50), box.Len(10), ink);
    // The base of the head is at x 78.6, just before the shaft's end at 80, so the two overlap.
    ArrowHead(painter, box, Point{94, 50}, 0.0f, 14, ink);
}

void Symbols::Egg(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    Path egg;
    egg.MoveTo(50, 8)
        .CubicTo(70, 8, 82, 44, 82, 60)
        .CubicTo(82, 80, 68, 92, 50, 92)
        .CubicTo(32, 92, 18, 80, 18, 60)
        .CubicTo(18, 44, 30, 8, 50, 8)
        .Close();
    painter.FillPath(Place(egg, box), ink);
    // The zigzag ends at x 20 and 80, just within the shell, which is widest at y 60 where it
    // spans 18 to 82.
    painter.Polyline(
        Placed(box, {{20, 54}, {31, 46}, {40, 57}, {50, 45}, {60, 57}, {69, 46}, {80, 54}}),
        box.Len(5), detail);
    painter.FillEllipse(box.X(36), box.Y(30), box.Len(5), box.Len(8), detail.WithAlpha(0.35f));
}

void Symbols::Mortarboard(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    Path cap;
    cap.MoveTo(26, 44).LineTo(74, 44).LineTo(74, 68).QuadTo(50, 80, 26, 68).Close();
    painter.FillPath(Place(cap, box), ink);
    // The board follows the cap because its lower edges must cover the cap's straight top at y 44.
    SoftPolygon(painter, box, {{50, 16}, {94, 36}, {50, 56}, {6, 36}}, 4, ink);
    painter.Polyline(Placed(box, {{50, 36}, {82, 44}, {82, 68}}), box.Len(4), detail);
    painter.FillCircle(box.X(82), box.Y(72), box.Len(6), detail);
    painter.FillEllipse(box.X(50), box.Y(36), box.Len(6), box.Len(3), detail);
}

void Symbols::Target(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    // The rings are full discs painted from largest to smallest, each leaving a band of the one
    // before. The centre is left of and below the middle to make room for the arrow at the top
    // right.
    painter.FillCircle(box.X(46), box.Y(54), box.Len(40), ink);
    painter.FillCircle(box.X(46), box.Y(54), box.Len(29), detail);
    painter.FillCircle(box.X(46), box.Y(54), box.Len(19), ink);
    painter.FillCircle(box.X(46), box.Y(54), box.Len(8), detail);
    painter.Line(box.At(48, 52), box.At(82, 18), box.Len(6), ink);
    SoftPolygon(painter, box, {{78, 10}, {92, 8}, {90, 22}, {82, 22}, {78, 18}}, 3, ink);
}

void Symbols::Star(Painter& painter, const UnitBox& box, Rgba ink) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = Radians(-90.0f + 36.0f * i);
        // Even points are tips and odd ones notches, starting straight up. The centre is at y 54
        // because the lower tips reach only 35.6 units down against 44 for the top one, so the
        // star spans about y 10 to 90.
        const float radius = (i % 2 == 0) ? 44.0f : 19.0f;
        points.push_back(box.At(50 + radius * std::cos(angle), 54 + radius * std::sin(angle)));
    }
    painter.FillPolygon(points, ink);
    painter.StrokePolygon(points, box.Len(7), ink);
}

void Symbols::Zombie(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    Path head;
    head.MoveTo(50, 8)
        .CubicTo(76, 8, 84, 28, 84, 50)
        .CubicTo(84, 78, 70, 92, 50, 92)
        .CubicTo(30, 92, 16, 78, 16, 50)
        .CubicTo(16, 28, 24, 8, 50, 8)
        .Close();
    painter.FillPath(Place(head, box), ink);
    const float line = box.Len(5);
    painter.Line(box.At(28, 38), box.At(42, 52), line, detail);
    painter.Line(box.At(42, 38), box.At(28, 52), line, detail);
    painter.StrokeCircle(box.X(64), box.Y(45), box.Len(8), line, detail);
    painter.FillCircle(box.X(65), box.Y(46), box.Len(3), detail);
    painter.Polyline(
        Placed(box, {{30, 72}, {37, 66}, {44, 73}, {51, 66}, {58, 73}, {65, 66}, {71, 71}}), line,
        detail);
    painter.Line(box.At(52, 14), box.At(64, 26), box.Len(3.5f), detail);
    // The stitches sit 30% and 70% along the scar, which runs from (52, 14) to (64, 26), and cross
    // it at a right angle: the first is centred on (55.6, 17.6).
    for (float t : {0.3f, 0.7f}) {
        const float x = 52 + 12 * t;
        const float y = 14 + 12 * t;
        painter.Line(box.At(x + 4, y - 4), box.At(x - 4, y + 4), box.Len(3), detail);
    }
}

void Symbols::Rocket(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail, Rgba flame) {
    // All parts are designed upright and turned by the same angle about the same point, (50, 50);
    // a part with another pivot would drift away from the body.
    const float tilt = Radians(45.0f);
    Path body;
    body.MoveTo(50, 6)
        .CubicTo(64, 18, 68, 42, 64, 68)
        .LineTo(36, 68)
        .CubicTo(32, 42, 36, 18, 50, 6)
        .Close();
    Path fins;
    fins.AddPolygon({{37, 46}, {22, 66}, {24, 76}, {38, 68}});
    fins.AddPolygon({{63, 46}, {78, 66}, {76, 76}, {62, 68}});
    Path fire;
    // A quadratic curve goes only halfway towards its control point here, so the flame ends at y
    // 86 rather than 102, and the inner one at y 80.
    fire.MoveTo(40, 70).QuadTo(50, 102, 60, 70).Close();
    Path inner;
    inner.MoveTo(45, 70).QuadTo(50, 90, 55, 70).Close();
    Path window;
    window.AddCircle(50, 36, 8);
    painter.FillPath(Place(fire.Rotated(50, 50, tilt), box), flame);
    painter.FillPath(Place(inner.Rotated(50, 50, tilt), box), flame.Lighter(0.5f));
    painter.FillPath(Place(fins.Rotated(50, 50, tilt), box), ink);
    painter.FillPath(Place(body.Rotated(50, 50, tilt), box), ink);
    painter.FillPath(Place(window.Rotated(50, 50, tilt), box), detail);
}

void Symbols::Heart(Painter& painter, const UnitBox& box, Rgba ink) {
    Path heart;
    // The two halves mirror each other about x 50, with matching x values adding up to 100 (14 and
    // 86, 42 and 58). Change both sides together.
    heart.MoveTo(50, 88)
        .CubicTo(14, 64, 6, 42, 14, 28)
        .CubicTo(22, 14, 42, 12, 50, 30)
        .CubicTo(58, 12, 78, 14, 86, 28)
        .CubicTo(94, 42, 86, 64, 50, 88)
        .Close();
    painter.FillPath(Place(heart, box), ink);
}

void Symbols::Bolt(Painter& painter, const UnitBox& box, Rgba ink) {
    SoftPolygon(painter, box, {{60, 6}, {22, 56}, {46, 56}, {38, 94}, {78, 40}, {54, 40}, {64, 6}},
                5, ink);
}

void Symbols::Leaf(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    Path leaf;
    leaf.MoveTo(20, 82).CubicTo(14, 40, 44, 14, 88, 12).CubicTo(88, 58, 62, 88, 20, 82).Close();
    painter.FillPath(Place(leaf, box), ink);
    // The midrib, the starts of both side veins and the stem all lie on the line x + y = 102, so
    // the veins branch off exactly and the stem carries the midrib on past the leaf.
    painter.Line(box.At(24, 78), box.At(70, 32), box.Len(4.5f), detail);
    painter.Line(box.At(44, 58), box.At(44, 40), box.Len(3.5f), detail);
    painter.Line(box.At(54, 48), box.At(68, 50), box.Len(3.5f), detail);
    painter.Line(box.At(22, 80), box.At(10, 92), box.Len(6), ink);
}

void Symbols::Crown(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    SoftPolygon(painter, box,
                {{14, 72}, {12, 32}, {32, 50}, {50, 22}, {68, 50}, {88, 32}, {86, 72}}, 5, ink);
    // The stroke around the points above reaches down to y 74.5, past this band's top at 74, so
    // the two parts join without a gap.
    painter.FillRoundedRect(box.X(12), box.Y(74), box.Len(76), box.Len(12), box.Len(4), ink);
    for (Point jewel : {Point{12, 30}, Point{50, 20}, Point{88, 30}}) {
        painter.FillCircle(box.X(jewel.x), box.Y(jewel.y), box.Len(7), ink);
    }
    for (float x : {30.0f, 50.0f, 70.0f}) {
        painter.FillCircle(box.X(x), box.Y(62), box.Len(5), detail);
    }
}

void Symbols::Shield(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    Path shield;
    shield.MoveTo(50, 6)
        .LineTo(86, 18)
        .CubicTo(86, 56, 74, 80, 50, 94)
        .CubicTo(26, 80, 14, 56, 14, 18)
        .Close();
    painter.FillPath(Place(shield, box), ink);
    // The outline has curves, which SoftPolygon cannot take, so its corners are softened here in
    // the same way, by stroking the filled path in its own colour.
    painter.StrokePath(Place(shield, box), box.Len(5), ink);
    painter.Polyline(Placed(box, {{33, 50}, {45, 62}, {68, 36}}), box.Len(9), detail);
}

void Symbols::Globe(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    painter.FillCircle(box.X(50), box.Y(50), box.Len(42), ink);
    const float line = box.Len(4);
    painter.StrokeEllipse(box.X(50), box.Y(50), box.Len(17), box.Len(40), line, detail);
    painter.Line(box.At(50, 10), box.At(50, 90), line, detail);
    painter.Line(box.At(10, 50), box.At(90, 50), line, detail);
    // These lines are 20 units off the centre, where a circle of radius 40 is about 34.6 units
    // wide to each side; ending at x 16 and 84 keeps them within the outline.
    painter.Line(box.At(16, 30), box.At(84, 30), line, detail);
    painter.Line(box.At(16, 70), box.At(84, 70), line, detail);
    // Painted last to cover the line ends. Radius 40 with a thickness of 4 reaches 42, exactly the
    // edge of the disc.
    painter.StrokeCircle(box.X(50), box.Y(50), box.Len(40), line, detail);
}

void Symbols::Flame(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    Path outer;
    outer.MoveTo(52, 6)
        .CubicTo(64, 28, 84, 40, 82, 64)
        .CubicTo(80, 84, 66, 94, 50, 94)
        .CubicTo(32, 94, 18, 82, 18, 64)
        .CubicTo(18, 48, 28, 40, 34, 26)
        .CubicTo(42, 36, 42, 46, 46, 50)
        .CubicTo(54, 38, 56, 22, 52, 6)
        .Close();
    painter.FillPath(Place(outer, box), ink);
    Path inner;
    inner.MoveTo(52, 48)
        .CubicTo(58, 60, 68, 66, 66, 78)
        .CubicTo(64, 88, 58, 92, 50, 92)
        .CubicTo(40, 92, 34, 86, 34, 76)
        .CubicTo(34, 66, 46, 62, 52, 48)
        .Close();
    painter.FillPath(Place(inner, box), detail);
}

void Symbols::Coffee(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    // The handle comes first so that the cup's side covers its inner ends.
    painter.Arc(box.X(74), box.Y(56), box.Len(12), Radians(-80), Radians(80), box.Len(7), ink);
    Path cup;
    cup.MoveTo(16, 38).LineTo(78, 38).LineTo(72, 80).QuadTo(70, 88, 62, 88).LineTo(32, 88);
    cup.QuadTo(24, 88, 22, 80).Close();
    painter.FillPath(Place(cup, box), ink);
    painter.Line(box.At(8, 93), box.At(86, 93), box.Len(6), ink);
    painter.FillRoundedRect(box.X(22), box.Y(44), box.Len(50), box.Len(6), box.Len(3), detail);
    for (float x : {36.0f, 54.0f}) {
        // Steam is a zigzag that steps between x and x - 4 every 7 units, rising from y 30, clear
        // of the rim at 38.
        painter.Polyline(Placed(box, {{x, 30}, {x - 4, 23}, {x, 16}, {x - 4, 9}}), box.Len(5), ink);
    }
}

void Symbols::SpeechBubble(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail) {
    painter.FillRoundedRect(box.X(8), box.Y(14), box.Len(84), box.Len(58), box.Len(22), ink);
    // The tail's upper corners, at y 64 and 68, lie inside the bubble, whose lower edge is at y
    // 72, so both merge into one shape.
    SoftPolygon(painter, box, {{24, 64}, {22, 90}, {46, 68}}, 4, ink);
    for (float x : {30.0f, 50.0f, 70.0f}) {
        painter.FillCircle(box.X(x), box.Y(43), box.Len(6), detail);
    }
}

void Symbols::ReturnArrow(Painter& painter, const UnitBox& box, Rgba ink) {
    painter.Arc(box.X(54), box.Y(54), box.Len(30), Radians(-90), Radians(120), box.Len(11), ink);
    // The arc begins at (54, 24), straight above its centre, and this line carries on from there.
    // It stops at x 36, while the base of the head is at 31.6, so the shaft does not show at the
    // tip.
    painter.Line(box.At(54, 24), box.At(36, 24), box.Len(11), ink);
    ArrowHead(painter, box, Point{14, 24}, kPi, 16, ink);
}

void Symbols::Coin(Painter& painter, const UnitBox& box, Rgba face, Rgba rim, Rgba mark) {
    painter.FillCircle(box.X(50), box.Y(50), box.Len(44), rim);
    // The face is 3 units higher than the rim disc and slightly smaller, so the rim shows 5 units
    // at the bottom and nothing at the top, which gives the coin its thickness. The mark and the
    // rings are centred on the face, at y 47, not on the box.
    painter.FillCircle(box.X(50), box.Y(47), box.Len(42), face);
    painter.StrokeCircle(box.X(50), box.Y(47), box.Len(33), box.Len(3.5f), rim.WithAlpha(0.6f));
    const float capHeight = box.Len(36);
    const float width = StrokeFont::Width("\xC2\xA3", capHeight);
    // Draw wants the top-left corner, so half the width and height are taken off the centre. One
    // character at height 36 is 24 units wide and thus starts at x 38.
    StrokeFont::Draw(painter, "\xC2\xA3", box.X(50) - width * 0.5f, box.Y(47) - capHeight * 0.5f,
                     capHeight, box.Len(8), mark);
    // The shine lies on the upper left at radius 38, between the inner ring at 33 and the face's
    // edge at 42.
    painter.Arc(box.X(50), box.Y(47), box.Len(38), Radians(200), Radians(250), box.Len(4),
                Rgba{255, 255, 255, 140});
}

void Symbols::Arrow(Painter& painter, const UnitBox& box, bool isUp, Rgba ink) {
    const float dir = isUp ? 1.0f : -1.0f;
    // Pointing up leaves v as it is; pointing down mirrors it about the middle to 100 - v, so the
    // tip moves from y 8 to 92 and x stays the same.
    const auto at = [&](float u, float v) { return Point{u, 50 - dir * (50 - v)}; };
    SoftPolygon(painter, box,
                {at(50, 8), at(88, 48), at(64, 48), at(64, 90), at(36, 90), at(36, 48), at(12, 48)},
                8, ink);
}

void Symbols::Gauge(Painter& painter, const UnitBox& box, Rgba ink) {
    // The end is written as 390 rather than 30 so that the sweep runs 240 degrees over the top and
    // leaves the gap at the bottom. The centre is at y 58 to balance that gap.
    painter.Arc(box.X(50), box.Y(58), box.Len(38), Radians(150), Radians(390), box.Len(10), ink);
    for (float degrees : {180.0f, 225.0f, 270.0f, 315.0f, 360.0f}) {
        const float angle = Radians(degrees);
        painter.Line(box.At(50 + 22 * std::cos(angle), 58 + 22 * std::sin(angle)),
                     box.At(50 + 25 * std::cos(angle), 58 + 25 * std::sin(angle)), box.Len(5), ink);
    }
    painter.Line(box.At(50, 58), box.At(68, 36), box.Len(8), ink);
    painter.FillCircle(box.X(50), box.Y(58), box.Len(9), ink);
}

void Symbols::Cards(Painter& painter, const UnitBox& box, Rgba ink) {
    Path back;
    back.AddRoundedRect(18, 14, 42, 62, 8);
    Path front;
    front.AddRoundedRect(40, 24, 42, 62, 8);
    Path gap;
    // This is the front card grown by 7 units on every side. It must keep the front card's pivot
    // and angle, or the gap between the cards becomes uneven.
    gap.AddRoundedRect(33, 17, 56, 76, 14);
    const Path placedBack = Place(back.Rotated(39, 45, Radians(-12)), box);
    const Path placedFront = Place(front.Rotated(61, 55, Radians(10)), box);
    painter.FillPath(placedBack, ink);
    // Erasing has to come between the two fills: earlier there would be no back card to cut, and
    // later it would wipe out the front one.
    painter.Erase(Place(gap.Rotated(61, 55, Radians(10)), box));
    painter.FillPath(placedFront, ink);
}

void Symbols::PieChart(Painter& painter, const UnitBox& box, Rgba ink) {
    Path main;
    // Three quarters of the pie, from the top clockwise to the left. The remaining quarter uses
    // the same radius but a centre 8 units further up and left, so it appears pulled out.
    main.AddPie(53, 53, 38, Radians(-90), Radians(180));
    painter.FillPath(Place(main, box), ink);
    Path slice;
    slice.AddPie(45, 45, 38, Radians(180), Radians(270));
    painter.FillPath(Place(slice, box), ink);
}

void Symbols::Cog(Painter& painter, const UnitBox& box, Rgba ink) {
    Path gear;
    gear.AddCircle(50, 50, 31);
    for (int tooth = 0; tooth < 8; ++tooth) {
        Path one;
        one.AddRoundedRect(42, 6, 16, 22, 4);
        // The extra 22.5 degrees is half a tooth step, so a gap rather than a tooth is at the top,
        // unlike in Gear.
        gear.AddPolygon(one.Rotated(50, 50, Radians(45.0f * tooth + 22.5f)).Contours()[0]);
    }
    // With a single colour there is no detail to paint the hub with, so it is cut from the gear's
    // own path and the background shows through.
    gear.AddCircle(50, 50, 14, true);
    painter.FillPath(Place(gear, box), ink);
}

void Symbols::Cross(Painter& painter, const UnitBox& box, Rgba ink) {
    painter.Line(box.At(20, 20), box.At(80, 80), box.Len(14), ink);
    painter.Line(box.At(80, 20), box.At(20, 80), box.Len(14), ink);
}

void Symbols::Bin(Painter& painter, const UnitBox& box, Rgba ink) {
    painter.StrokeRoundedRect(box.X(38), box.Y(8), box.Len(24), box.Len(14), box.Len(4), box.Len(6),
                              ink);
    // The lid overlaps the bottom of the handle frame, which ends at y 22, and leaves 4 units free
    // above the body.
    painter.FillRoundedRect(box.X(12), box.Y(18), box.Len(76), box.Len(12), box.Len(5), ink);
    Path body;
    body.MoveTo(20, 34).LineTo(80, 34).LineTo(74, 88).QuadTo(73, 94, 66, 94).LineTo(34, 94);
    body.QuadTo(27, 94, 26, 88).Close();
    for (float x : {38.0f, 50.0f, 62.0f}) {
        // The slots are cut from the body's path in the same way as Cog's hub. They run from y 44
        // to 84 and must stay inside the body, which spans y 34 to 94.
        body.AddRoundedRect(x - 3, 44, 6, 40, 3, true);
    }
    painter.FillPath(Place(body, box), ink);
}

}  // namespace app
