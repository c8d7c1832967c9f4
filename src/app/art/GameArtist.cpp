/*
 * Paints the mini-game pictures from plain shapes and gradients. DrawAll calls one function per
 * picture and returns the results in a vector. Each function makes an ArtPiece with its name and a
 * bitmap, then lays shapes on that bitmap through a Painter from back to front, so the order of
 * the statements is the order of the layers. Coordinates are pixels with y growing downwards, and
 * many depend on each other, so moving one shape often means moving its neighbours.
 */
#include "app/art/GameArtist.h"

#include <cmath>
#include <vector>

#include "app/art/ArtRandom.h"
#include "app/art/Painter.h"
#include "app/art/Palette.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;

// Both end points are included, so 48 pieces give 49 points and two arcs that share an angle meet
// exactly. With y downwards, angles 0 to pi trace the lower half and pi to 2 pi the upper: for the
// hoop, pi / 2 gives y 16 + 10 = 26.
std::vector<Point> EllipseArc(float cx, float cy, float rx, float ry, float from, float to) {
    std::vector<Point> points;
    const int pieces = 48;
    for (int i = 0; i <= pieces; ++i) {
        const float angle = from + (to - from) * i / pieces;
        points.push_back(Point{cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
    return points;
}

ArtPiece Basketball() {
    ArtPiece piece{"game/ball", Bitmap(128, 128), std::nullopt};
    Painter painter(piece.bitmap);
    const float c = 64;
    const float r = 60;
    painter.FillCircle(c, c, r,
                       Paint::Radial(Point{46, 42}, 86, Rgba::Hex(0xF7944A), Rgba::Hex(0xB9501E)));
    const Rgba seam = Rgba::Hex(0x3A1E14);
    painter.Line(Point{c - r, c}, Point{c + r, c}, 3.4f, seam);
    painter.Line(Point{c, c - r}, Point{c, c + r}, 3.4f, seam);
    // The side seams are arcs of circles centred 86 pixels left and right of the ball's centre.
    // With radius 62 they cross the middle line at 64 - 86 + 62 = 40 and at 88.
    painter.StrokeCircle(c - 86, c, 62, 3.4f, seam);
    painter.StrokeCircle(c + 86, c, 62, 3.4f, seam);
    // The side circles run well past the ball, so the trim has to follow the seams. The rim drawn
    // next is 2 wide at radius 59 and so ends at the ball's own edge.
    painter.KeepInsideCircle(c, c, r);
    painter.StrokeCircle(c, c, r - 1, 2.0f, Rgba::Hex(0x8A3A16).WithAlpha(0.6f));
    painter.FillEllipse(44, 36, 14, 8, Rgba{255, 255, 255, 60});
    return piece;
}

// The far half of the rim goes down first, then the net, then the near half, so that the net
// appears to hang inside the ring.
ArtPiece Hoop() {
    ArtPiece piece{"game/hoop", Bitmap(160, 120), std::nullopt};
    Painter painter(piece.bitmap);
    const float cx = 80;
    const float rimY = 16;
    const Rgba rim = Rgba::Hex(0xE2552A);
    painter.Polyline(EllipseArc(cx, rimY, 62, 10, kPi, 2 * kPi), 5, rim.Darker(0.3f));
    const int strands = 12;
    const float bottomY = 104;
    const Rgba net = Rgba{255, 255, 255, 225};
    // Strand ends lie on the near half of the rim, from (142, 16) at i = 0 round to (18, 16) at i
    // = 12. The lower ends use the same angles on a narrower ellipse, which tapers the net.
    const auto top = [&](int i) {
        const float angle = kPi * i / strands;
        return Point{cx + 62 * std::cos(angle), rimY + 10 * std::sin(angle)};
    };
    const auto bottom = [&](int i) {
        const float angle = kPi * i / strands;
        return Point{cx + 36 * std::cos(angle), bottomY + 6 * std::sin(angle)};
    };
    // Slides along strand i from the rim at t = 0 to the lower end at t = 1. Strand 0 at t = 1/3
    // is about (133.3, 45.3).
    const auto middle = [&](int i, float t) {
        const Point a = top(i);
        const Point b = bottom(i);
        return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    for (int row = 0; row < 3; ++row) {
        const float t0 = row / 3.0f;
        const float t1 = (row + 1) / 3.0f;
        // Each cell gets both its diagonals, which makes the mesh. The loop stops at strands - 1
        // because it also reads i + 1, and a row ends at the t where the next begins, so the cords
        // join up.
        for (int i = 0; i < strands; ++i) {
            painter.Line(middle(i, t0), middle(i + 1, t1), 2.0f, net);
            painter.Line(middle(i + 1, t0), middle(i, t1), 2.0f, net);
        }
    }
    painter.Polyline(EllipseArc(cx, rimY, 62, 10, 0, kPi), 6, rim);
    painter.Polyline(EllipseArc(cx, rimY, 62, 10, kPi * 0.2f, kPi * 0.45f), 2,
                     Rgba{255, 255, 255, 110});
    return piece;
}

ArtPiece Backboard() {
    ArtPiece piece{"game/backboard", Bitmap(220, 160), std::nullopt};
    Painter painter(piece.bitmap);
    // The post is centred on the board, 96 + 14 = 110, and starts at y 130, where the frame ends
    // (2 + 128).
    painter.FillRoundedRect(96, 130, 28, 30, 4, Rgba::Hex(0x8A90A0));
    painter.ShadowRoundedRect(4, 8, 212, 124, 10, 6, Rgba{0, 0, 0, 70});
    painter.FillRoundedRect(2, 2, 216, 128, 10, Rgba::Hex(0xB8BCC8));
    // The panel sits 6 pixels inside the frame on all four sides, and its gradient runs over
    // exactly its own height, 8 to 124.
    painter.FillRoundedRect(
        8, 8, 204, 116, 6,
        Paint::Linear(Point{0, 8}, Palette::white, Point{0, 124}, Rgba::Hex(0xE8ECF2)));
    painter.StrokeRoundedRect(70, 56, 80, 60, 2, 5, Rgba::Hex(0xE2552A));
    painter.FillPolygon({{14, 12}, {60, 12}, {30, 120}, {14, 120}}, Rgba{255, 255, 255, 90});
    return piece;
}

ArtPiece Court() {
    ArtPiece piece{"game/court", Bitmap(960, 540), std::nullopt};
    Painter painter(piece.bitmap);
    const float floorTop = 300;
    painter.FillRect(
        0, 0, 960, floorTop,
        Paint::Linear(Point{0, 0}, Rgba::Hex(0x4A3A5E), Point{0, floorTop}, Rgba::Hex(0x8E5A6A)));
    // The glow's alpha reaches 0 at the same radius as the circle that carries it, so no edge
    // shows against the wall.
    for (float x : {160.0f, 480.0f, 800.0f}) {
        painter.FillCircle(
            x, 40, 140,
            Paint::Radial(Point{x, 40}, 140, Rgba{255, 240, 200, 70}, Rgba{255, 240, 200, 0}));
    }
    painter.FillRect(0, 220, 960, 56, Rgba::Hex(0x2F4670));
    for (int i = 0; i < 12; ++i) {
        painter.FillRoundedRect(18 + i * 80.0f, 232, 60, 32, 6,
                                i % 3 == 0 ? Palette::button : Rgba{255, 246, 234, 60});
    }
    painter.FillRect(0, 276, 960, 24, Rgba::Hex(0x3A2E39));
    painter.FillRect(
        0, floorTop, 960, 240,
        Paint::Linear(Point{0, floorTop}, Rgba::Hex(0xC98A52), Point{0, 540}, Rgba::Hex(0xE3A468)));
    // Board joints are 44 apart at the back and 96 apart at the front, which gives the
    // perspective. Twelve on either side start 528 pixels from the middle, enough to cover the 480
    // to each edge.
    Path boards;
    for (int i = -12; i <= 12; ++i) {
        boards.MoveTo(480 + i * 44.0f, floorTop).LineTo(480 + i * 96.0f, 540);
    }
    painter.StrokePath(boards, 1.4f, Rgba{120, 70, 30, 70});
    // The gaps between the cross joints widen towards the viewer: 42, 56, then 72 pixels.
    for (float y : {330.0f, 372.0f, 428.0f, 500.0f}) {
        painter.FillRect(0, y, 960, 1.4f, Rgba{120, 70, 30, 50});
    }
    // The grain goes on before the white markings, so it roughens the boards and leaves the lines
    // even.
    painter.AddNoise(0, floorTop, 960, 240, 0.04f, 30, 51u, 2);
    painter.FillRect(0, floorTop + 2, 960, 4, Rgba{255, 255, 255, 190});
    // The ellipse is centred at y 304 and 90 high each way, so it would climb the wall to y 214.
    // The clip leaves the part on the floor.
    painter.SetClip(0, static_cast<int>(floorTop), 960, 240);
    painter.StrokeEllipse(480, floorTop + 4, 300, 90, 5, Rgba{255, 255, 255, 190});
    painter.ResetClip();
    painter.FillRect(350, floorTop + 4, 260, 110, Rgba::Hex(0xC0563C).WithAlpha(0.55f));
    painter.StrokeRoundedRect(350, floorTop + 4, 260, 110, 0, 5, Rgba{255, 255, 255, 200});
    // Centred on the near edge of the painted area, 304 + 110 = 414, so half of the ellipse lies
    // inside it and half in front.
    painter.StrokeEllipse(480, floorTop + 114, 90, 26, 5, Rgba{255, 255, 255, 200});
    painter.FillRect(0, floorTop, 960, 18, Rgba{0, 0, 0, 30});
    return piece;
}

ArtPiece GolfBall() {
    ArtPiece piece{"game/golfball", Bitmap(64, 64), std::nullopt};
    Painter painter(piece.bitmap);
    painter.FillCircle(32, 32, 29,
                       Paint::Radial(Point{24, 22}, 40, Palette::white, Rgba::Hex(0xC9CED6)));
    for (int row = -3; row <= 3; ++row) {
        for (int col = -3; col <= 3; ++col) {
            // Odd rows shift by half a column to stagger the dimples. The test is != 0 because row
            // is negative for half the loop, and -1 % 2 is -1 in C++, not 1.
            const float x = 32 + col * 8.0f + (row % 2 != 0 ? 4.0f : 0.0f);
            const float y = 32 + row * 7.0f;
            const float dx = x - 32;
            const float dy = y - 32;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance < 26) {
                // Dimples narrow towards the edge, as on a curved surface: the half-width is 2.6
                // at the centre and 1.28 at distance 24, while the height stays 2.2.
                const float squash = 1.0f - distance / 40.0f;
                painter.FillEllipse(x, y, 2.2f * squash + 0.4f, 2.2f, Rgba{120, 130, 145, 60});
            }
        }
    }
    painter.KeepInsideCircle(32, 32, 29);
    painter.FillEllipse(24, 20, 7, 4, Rgba{255, 255, 255, 150});
    return piece;
}

// The hole, the pole and the cloth share one sprite. The pole's foot at y 182 stands within the
// dark of the hole, and the cloth starts at x 49, the pole's right edge.
ArtPiece Flag() {
    ArtPiece piece{"game/flag", Bitmap(96, 192), std::nullopt};
    Painter painter(piece.bitmap);
    painter.FillEllipse(48, 178, 26, 8, Rgba::Hex(0x2C3A22));
    painter.StrokeEllipse(48, 178, 26, 8, 2, Rgba::Hex(0x6FA24A));
    painter.FillEllipse(48, 180, 20, 5, Rgba::Hex(0x1A2414));
    painter.FillRoundedRect(
        44, 14, 5, 168, 2.5f,
        Paint::Linear(Point{44, 0}, Palette::white, Point{49, 0}, Rgba::Hex(0xB8BCC8)));
    painter.FillCircle(46.5f, 12, 5, Palette::gold);
    Path flag;
    flag.MoveTo(49, 16).CubicTo(64, 10, 74, 26, 92, 22).LineTo(92, 26);
    flag.CubicTo(80, 40, 66, 50, 49, 60).Close();
    painter.FillPath(flag, Paint::Linear(Point{49, 0}, Palette::loss, Point{92, 0},
                                         Palette::loss.Darker(0.15f)));
    painter.Line(Point{52, 22}, Point{80, 24}, 2, Rgba{255, 255, 255, 60});
    return piece;
}

ArtPiece Green() {
    ArtPiece piece{"game/green", Bitmap(960, 540), std::nullopt};
    Painter painter(piece.bitmap);
    painter.FillRect(
        0, 0, 960, 340,
        Paint::Linear(Point{0, 0}, Rgba::Hex(0x8FD0EA), Point{0, 340}, Rgba::Hex(0xE6F4EE)));
    painter.FillCircle(
        800, 90, 120,
        Paint::Radial(Point{800, 90}, 120, Rgba{255, 248, 210, 160}, Rgba{255, 248, 210, 0}));
    painter.FillCircle(800, 90, 36, Rgba::Hex(0xFFF3C8));
    // One random stream serves the clouds and then the trees. Adding, removing or reordering a
    // draw therefore moves everything placed after it.
    ArtRandom random(61);
    for (int i = 0; i < 4; ++i) {
        const float x = random.Uniform(40, 700);
        const float y = random.Uniform(40, 150);
        const float scale = random.Uniform(1.2f, 2.0f);
        // The puffs are gathered in one path and filled once, because separate fills of this
        // translucent white would build up where they overlap.
        Path cloud;
        cloud.AddCircle(x, y, 16 * scale);
        cloud.AddCircle(x + 20 * scale, y - 8 * scale, 20 * scale);
        cloud.AddCircle(x + 42 * scale, y, 15 * scale);
        cloud.AddRoundedRect(x - 8 * scale, y - 4 * scale, 64 * scale, 20 * scale, 10 * scale);
        painter.FillPath(cloud, Rgba{255, 255, 255, 220});
    }
    Path far;
    far.MoveTo(0, 300).CubicTo(160, 230, 300, 250, 460, 290).CubicTo(600, 250, 780, 220, 960, 280);
    far.LineTo(960, 540).LineTo(0, 540).Close();
    painter.FillPath(far, Rgba::Hex(0x8DBF7A));
    for (int i = 0; i < 9; ++i) {
        const float x = 60 + i * 110.0f + random.Uniform(-20, 20);
        const float y = 290 + random.Uniform(-20, 10);
        painter.FillRect(x - 3, y, 6, 22, Rgba::Hex(0x6A4A30));
        painter.FillCircle(x, y - 6, 20, Rgba::Hex(0x5E9A4E));
        painter.FillCircle(x - 6, y - 12, 9, Rgba::Hex(0x74B060));
    }
    Path fairway;
    fairway.MoveTo(0, 350).CubicTo(240, 318, 620, 318, 960, 346).LineTo(960, 540).LineTo(0, 540);
    fairway.Close();
    painter.FillPath(fairway, Paint::Linear(Point{0, 330}, Rgba::Hex(0x6DB54F), Point{0, 540},
                                            Rgba::Hex(0x4E9A3C)));
    // Stripes start at y 360 and repeat every 34 pixels. The last covers 530 to 546 and runs off
    // the bottom.
    for (int stripe = 0; stripe < 6; ++stripe) {
        const float y = 360 + stripe * 34.0f;
        painter.FillRect(0, y, 960, 16, Rgba{255, 255, 255, 14});
    }
    painter.AddNoise(0, 330, 960, 210, 0.05f, 10, 63u, 2);
    painter.FillEllipse(720, 400, 170, 40, Rgba::Hex(0x7CC75E));
    painter.FillEllipse(250, 470, 110, 26, Rgba::Hex(0xE8D49A));
    painter.StrokeEllipse(250, 470, 110, 26, 3, Rgba::Hex(0xC9B27A));
    return piece;
}

ArtPiece Particle() {
    ArtPiece piece{"game/particle", Bitmap(32, 32), std::nullopt};
    Painter painter(piece.bitmap);
    // The circle fills the bitmap and fades to nothing at its edge. Both ends of the gradient are
    // white, so only the alpha varies and a tint keeps one hue throughout.
    painter.FillCircle(16, 16, 16,
                       Paint::Radial(Point{16, 16}, 16, Palette::white, Rgba{255, 255, 255, 0}));
    return piece;
}

}  // namespace

// Draws everything anew on each call and keeps no copy, so the caller owns the bitmaps.
std::vector<ArtPiece> GameArtist::DrawAll() {
    std::vector<ArtPiece> pieces;
    pieces.push_back(Basketball());
    pieces.push_back(Hoop());
    pieces.push_back(Backboard());
    pieces.push_back(Court());
    pieces.push_back(GolfBall());
    pieces.push_back(Flag());
    pieces.push_back(Green());
    pieces.push_back(Particle());
    return pieces;
}

}  // namespace app
