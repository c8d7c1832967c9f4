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
constexpr float kW = static_cast<float>(PictureArtist::kPictureWidth);
constexpr float kH = static_cast<float>(PictureArtist::kPictureHeight);

float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}

void Sky(Painter& painter, Rgba top, Rgba bottom) {
    painter.FillRect(0, 0, kW, kH, Paint::Linear(Point{0, 0}, top, Point{0, kH}, bottom));
}

void Confetti(Painter& painter, ArtRandom& random, int count, float top, float bottom) {
    const Rgba colours[] = {Rgba::Hex(0xF5C04A), Rgba::Hex(0xE0557A), Rgba::Hex(0x3FA7D6),
                            Rgba::Hex(0x5DAE4B), Rgba::Hex(0xFFF3DE), Rgba::Hex(0xEE8626)};
    for (int i = 0; i < count; ++i) {
        const float x = random.Uniform(6, kW - 6);
        const float y = random.Uniform(top, bottom);
        const float angle = random.Uniform(0, kPi);
        const Rgba colour = colours[random.Below(6)];
        const float length = random.Uniform(3, 6);
        painter.Line(Point{x - std::cos(angle) * length, y - std::sin(angle) * length},
                     Point{x + std::cos(angle) * length, y + std::sin(angle) * length}, 3.2f,
                     colour);
    }
}

void Cloud(Painter& painter, float x, float y, float scale, const Paint& paint) {
    Path cloud;
    cloud.AddCircle(x, y, 16 * scale);
    cloud.AddCircle(x + 20 * scale, y - 8 * scale, 20 * scale);
    cloud.AddCircle(x + 42 * scale, y, 15 * scale);
    cloud.AddRoundedRect(x - 8 * scale, y - 4 * scale, 64 * scale, 20 * scale, 10 * scale);
    painter.FillPath(cloud, paint);
}

void Coin(Painter& painter, float x, float y, float radius) {
    Symbols::Coin(painter, UnitBox{x - radius, y - radius, radius * 2}, Palette::gold,
                  Palette::goldDark, Palette::goldDark);
}

void Boom(Painter& painter) {
    Sky(painter, Rgba::Hex(0xFFE7B0), Rgba::Hex(0xFFC47E));
    Path rays;
    for (int i = 0; i < 12; ++i) {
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
        painter.FillRoundedRect(x, 172 - heights[i], 32, heights[i] + 8, 6, bar);
        painter.FillRoundedRect(x, 172 - heights[i], 32, 8, 4, bar.Lighter(0.25f));
        line.push_back(Point{x + 16, 150 - heights[i]});
    }
    const Point end = line.back();
    const Point before = line[line.size() - 2];
    const float angle = std::atan2(end.y - before.y, end.x - before.x);
    line.back() = Point{end.x - std::cos(angle) * 12, end.y - std::sin(angle) * 12};
    painter.Polyline(line, 7.0f, Rgba::Hex(0x1F6B3A));
    Path head;
    head.AddPolygon({{-6, -13}, {18, 0}, {-6, 13}});
    painter.FillPath(head.Rotated(0, 0, angle).Translated(end.x, end.y), Rgba::Hex(0x1F6B3A));
    Coin(painter, 40, 44, 16);
    Coin(painter, 78, 28, 11);
    Coin(painter, 112, 52, 9);
    ArtRandom random(3);
    Confetti(painter, random, 26, 8, 110);
}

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
    std::vector<Point> shadow;
    shadow.reserve(fall.size());
    for (Point p : fall) {
        shadow.push_back(Point{p.x, p.y + 5});
    }
    painter.Polyline(shadow, 8.0f, Rgba{0, 0, 0, 70});
    painter.Polyline(fall, 8.0f, Rgba::Hex(0xFF5E57));
    const float angle = std::atan2(160.0f - 126.0f, 280.0f - 238.0f);
    Path head;
    head.AddPolygon({{0, -14}, {24, 0}, {0, 14}});
    painter.FillPath(head.Rotated(0, 0, angle).Translated(276, 157), Rgba::Hex(0xFF5E57));
    for (int i = 0; i < 3; ++i) {
        const float x = 250 + i * 22.0f;
        const float y = 40 + i * 26.0f;
        painter.FillEllipse(x, y, 11, 5, Palette::goldDark);
        painter.FillEllipse(x, y - 2, 11, 5, Palette::gold);
    }
}

void Lawsuit(Painter& painter) {
    Sky(painter, Rgba::Hex(0x9A6442), Rgba::Hex(0x70452D));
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
    for (Point pan : {Point{58, 50}, Point{154, 42}}) {
        painter.Line(pan, Point{pan.x - 16, pan.y + 40}, 1.6f, goldShade);
        painter.Line(pan, Point{pan.x + 16, pan.y + 40}, 1.6f, goldShade);
        Path bowl;
        bowl.MoveTo(pan.x - 22, pan.y + 40).QuadTo(pan.x, pan.y + 64, pan.x + 22, pan.y + 40);
        bowl.Close();
        painter.FillPath(bowl, gold);
    }
    painter.FillEllipse(236, 168, 52, 12, Rgba::Hex(0x3A2216));
    painter.FillRoundedRect(186, 150, 100, 18, 6, Rgba::Hex(0x8A5434));
    painter.FillEllipse(236, 150, 50, 10, Rgba::Hex(0xA86A44));
    // The gavel is drawn upright about its head's centre, then swung onto the block.
    Path handle;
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
    const auto place = [&](const Path& part) { return part.Transformed(c, s, -s, c, 226, 112); };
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
    for (int i = 0; i <= 16; ++i) {
        const float x = i * 20.0f;
        string.push_back(Point{x, 14 + 16 * std::sin(i * kPi / 16)});
    }
    painter.Polyline(string, 1.6f, Palette::cream);
    for (int i = 0; i < 16; ++i) {
        const Point a = string[i];
        const Point b = string[i + 1];
        painter.FillPolygon({a, b, Point{(a.x + b.x) / 2, (a.y + b.y) / 2 + 18}}, flags[i % 4]);
    }
    struct Balloon {
        float x, y;
        Rgba colour;
    };
    const Balloon balloons[] = {{54, 78, Rgba::Hex(0xE0557A)},
                                {88, 62, Rgba::Hex(0xF5C04A)},
                                {118, 86, Rgba::Hex(0x3FA7D6)}};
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
    const Path tilted = bottle.Rotated(239, 140, Radians(24));
    painter.FillPath(tilted, Rgba::Hex(0x2E6B45));
    Path label;
    label.AddRoundedRect(222, 116, 34, 26, 3);
    painter.FillPath(label.Rotated(239, 140, Radians(24)), Palette::gold);
    painter.FillEllipse(206, 50, 8, 5, Rgba::Hex(0xC9995A));
    for (int i = 0; i < 9; ++i) {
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
    painter.FillRect(262, 96, 6, 80, Rgba::Hex(0x7A5A3C));
    painter.ShadowRoundedRect(240, 86, 62, 40, 6, 6, Rgba{0, 0, 0, 60});
    painter.FillRoundedRect(238, 80, 62, 40, 6, Palette::cream);
    painter.StrokeRoundedRect(238, 80, 62, 40, 6, 3, Palette::loss);
    StrokeFont::Draw(painter, "TO", 256, 86, 11, 2.6f, Palette::loss);
    StrokeFont::Draw(painter, "LET", 249, 102, 11, 2.6f, Palette::loss);
    painter.FillPolygon({{250, 18}, {296, 18}, {310, 34}, {296, 50}, {250, 50}}, Palette::gold);
    painter.FillCircle(298, 34, 3.5f, Rgba::Hex(0xEAF5F1));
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
        painter.FillRoundedRect(206, 102 + i * 12.0f, i == 5 ? 34.0f : 58.0f, 4, 2,
                                Rgba::Hex(0xC9C2D6));
    }
    painter.StrokeCircle(252, 168, 14, 3, Palette::loss.WithAlpha(0.8f));
    painter.Line(Point{244, 168}, Point{260, 168}, 3, Palette::loss.WithAlpha(0.8f));
    painter.Line(Point{272, 96}, Point{304, 60}, 12, Rgba::Hex(0x4A3A40));
    painter.FillCircle(258, 112, 30, Rgba{190, 230, 245, 110});
    painter.StrokeCircle(258, 112, 30, 8, Rgba::Hex(0x5A4A55));
    painter.Arc(258, 112, 20, Radians(200), Radians(250), 4, Rgba{255, 255, 255, 180});
}

void Press(Painter& painter) {
    Sky(painter, Rgba::Hex(0x1E2744), Rgba::Hex(0x33406A));
    ArtRandom random(9);
    for (int i = 0; i < 7; ++i) {
        const float x = random.Uniform(20, kW - 20);
        const float y = random.Uniform(16, 90);
        const float size = random.Uniform(10, 22);
        painter.FillCircle(x, y, size * 2.2f,
                           Paint::Radial(Point{x, y}, size * 2.2f, Rgba{255, 250, 220, 120},
                                         Rgba{255, 250, 220, 0}));
        std::vector<Point> star;
        for (int k = 0; k < 8; ++k) {
            const float r = (k % 2 == 0) ? size : size * 0.25f;
            const float a = k * kPi / 4;
            star.push_back(Point{x + r * std::cos(a), y + r * std::sin(a)});
        }
        painter.FillPolygon(star, Rgba{255, 252, 235, 230});
    }
    painter.ShadowRoundedRect(86, 132, 150, 80, 10, 10, Rgba{0, 0, 0, 90});
    painter.FillRoundedRect(80, 126, 160, 90, 10, Rgba::Hex(0x8C5A3B));
    painter.FillRoundedRect(80, 126, 160, 14, 6, Rgba::Hex(0xA8724D));
    painter.FillCircle(160, 170, 18, Palette::cream);
    painter.FillCircle(160, 170, 13, Palette::cardGauntlet);
    const Rgba foam[] = {Rgba::Hex(0xE0557A), Rgba::Hex(0x3FA7D6), Rgba::Hex(0xF5C04A),
                         Rgba::Hex(0x5DAE4B), Rgba::Hex(0xEE8626)};
    const Point mics[] = {{104, 84}, {132, 70}, {160, 64}, {188, 70}, {216, 84}};
    for (int i = 0; i < 5; ++i) {
        const Point m = mics[i];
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
    const float towers[][3] = {{0, 30, 40},   {30, 24, 64},  {54, 40, 30},  {94, 20, 80},
                               {200, 30, 54}, {230, 22, 90}, {252, 40, 44}, {292, 28, 70}};
    for (const auto& t : towers) {
        painter.FillRect(t[0], kH - t[2], t[1], t[2], city);
    }
    painter.FillPolygon({{170, 120}, {150, 200}, {190, 200}}, Rgba{255, 220, 170, 60});
    const Rgba smoke = Rgba::Hex(0xF7EEE6);
    Cloud(painter, 110, 182, 1.0f, smoke);
    Cloud(painter, 168, 186, 0.9f, smoke.Darker(0.05f));
    Cloud(painter, 60, 190, 0.8f, smoke.Darker(0.08f));
    Cloud(painter, 214, 190, 0.8f, smoke.Darker(0.03f));
    painter.FillPolygon({{150, 150}, {168, 150}, {196, 86}, {186, 82}}, Rgba{255, 230, 200, 80});
    Symbols::Rocket(painter, UnitBox{150, 20, 120}, Rgba::Hex(0xF4F1EC), Rgba::Hex(0x3FA7D6),
                    Rgba::Hex(0xFF8A3D));
}

void Hack(Painter& painter) {
    Sky(painter, Rgba::Hex(0x17222E), Rgba::Hex(0x2A3B4E));
    ArtRandom random(17);
    for (float y = 14; y < kH; y += 14.0f) {
        float x = 8;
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
    painter.StrokePolygon({{140, 56}, {176, 120}, {104, 120}}, 8, Palette::gold);
    painter.Line(Point{140, 78}, Point{140, 102}, 7, Rgba::Hex(0x5A1E28));
    painter.FillCircle(140, 113, 4, Rgba::Hex(0x5A1E28));
    painter.FillPolygon({{40, 146}, {240, 146}, {258, 166}, {22, 166}}, Rgba::Hex(0x8A90A0));
    painter.FillRoundedRect(120, 150, 40, 6, 3, Rgba::Hex(0x6A7080));
    painter.Arc(266, 88, 18, Radians(160), Radians(330), 8, Rgba::Hex(0xB8BCC8));
    painter.FillRoundedRect(240, 90, 52, 46, 8, Palette::loss);
    painter.FillCircle(266, 108, 6, Rgba::Hex(0x5A1E28));
    painter.FillRoundedRect(263, 108, 6, 16, 3, Rgba::Hex(0x5A1E28));
}

void Pitch(Painter& painter) {
    Sky(painter, Rgba::Hex(0x2A1E2C), Rgba::Hex(0x4A2E3A));
    painter.FillRect(0, 160, kW, 40, Rgba::Hex(0x6A3F28));
    painter.FillPolygon({{120, 0}, {200, 0}, {250, 170}, {70, 170}}, Rgba{255, 240, 200, 36});
    painter.FillEllipse(160, 170, 90, 14, Rgba{255, 240, 200, 50});
    for (float side : {0.0f, 1.0f}) {
        for (int fold = 0; fold < 4; ++fold) {
            const float x = side == 0.0f ? fold * 12.0f : kW - 48 + fold * 12.0f;
            painter.FillRoundedRect(x, -10, 14, 180, 7,
                                    fold % 2 == 0 ? Rgba::Hex(0x9A2E40) : Rgba::Hex(0x7E2434));
        }
    }
    painter.FillRect(0, 0, kW, 14, Rgba::Hex(0x7E2434));
    painter.ShadowRoundedRect(82, 26, 156, 92, 6, 8, Rgba{0, 0, 0, 100});
    painter.FillRoundedRect(78, 20, 164, 96, 6, Palette::white);
    const float bars[] = {18, 30, 44, 62};
    for (int i = 0; i < 4; ++i) {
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
    cup.MoveTo(34, 96).LineTo(130, 96).CubicTo(130, 140, 112, 162, 82, 162);
    cup.CubicTo(52, 162, 34, 140, 34, 96).Close();
    painter.FillPath(cup, Rgba::Hex(0xFFFBF5));
    painter.FillEllipse(82, 96, 48, 10, Rgba::Hex(0xEDE4D8));
    painter.FillEllipse(82, 97, 44, 8, Rgba::Hex(0x9A6440));
    Symbols::Heart(painter, UnitBox{72, 89, 20}, Rgba::Hex(0xF4DDBE));
    for (float x : {64.0f, 86.0f, 106.0f}) {
        painter.Polyline({{x, 80}, {x - 6, 68}, {x, 56}, {x - 6, 44}}, 4, Rgba{255, 255, 255, 150});
    }
}

ArtPiece MakePicture(const std::string& name, const std::function<void(Painter&)>& draw) {
    ArtPiece piece{"picture/" + name,
                   Bitmap(PictureArtist::kPictureWidth, PictureArtist::kPictureHeight),
                   std::nullopt};
    Painter painter(piece.bitmap);
    draw(painter);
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
    const float titleWidth = StrokeFont::Width(title, capHeight);
    StrokeFont::Draw(painter, title, (width - titleWidth) / 2, 56, capHeight, 7.5f, ink);
    painter.FillRect(40, 24, width - 80, 3, ink);
    painter.FillRect(40, 134, width - 80, 5, ink);
    painter.FillRect(40, 143, width - 80, 1.5f, ink);
    painter.FillRect(40, 172, width - 80, 1.5f, ink);
    for (float x : {48.0f, 300.0f, 560.0f}) {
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
    const float towers[][3] = {{60, 50, 90},   {116, 36, 140}, {158, 60, 70}, {226, 30, 170},
                               {262, 54, 110}, {322, 40, 150}, {368, 66, 80}};
    for (const auto& t : towers) {
        painter.FillRect(t[0], photoTop + 250 - t[2], t[1], t[2], Rgba::Hex(0x8E8678));
    }
    painter.SetClip(48, static_cast<int>(photoTop), 400, 250);
    painter.FillRoundedRect(178, photoTop + 196, 140, 90, 40, Rgba::Hex(0x6F6759));
    painter.FillCircle(248, photoTop + 166, 24, Rgba::Hex(0x6F6759));
    painter.FillPolygon({{240, photoTop + 196}, {256, photoTop + 196}, {248, photoTop + 236}},
                        Rgba::Hex(0xA8A092));
    painter.ResetClip();
    painter.StrokeRoundedRect(48, photoTop, 400, 250, 0, 2, ink);
    painter.FillRoundedRect(48, photoTop + 262, 300, 7, 3.5f, text.Darker(0.15f));

    ArtRandom random(23);
    const auto column = [&](float x, float top, float bottom, float columnWidth) {
        float y = top;
        while (y + 8 < bottom) {
            const bool isParagraphEnd = random.Below(7) == 0;
            const float length = isParagraphEnd ? random.Uniform(0.3f, 0.8f) * columnWidth
                                                : columnWidth - random.Uniform(0, 6);
            painter.FillRoundedRect(x, y, length, 6, 3, text);
            y += isParagraphEnd ? 22.0f : 15.0f;
        }
    };
    column(472, photoTop, height - 40, 200);
    column(48, photoTop + 290, height - 40, 190);
    column(258, photoTop + 290, height - 40, 190);
    painter.FillRect(460, photoTop, 1.5f, height - 40 - photoTop, text);
    painter.FillRect(248, photoTop + 290, 1.5f, height - 80 - photoTop - 250, text);
    return piece;
}

// The plant in its pot, from a wilting sprout to a tree of coins.
ArtPiece Growth(int stage) {
    const float size = static_cast<float>(PictureArtist::kGrowthSize);
    ArtPiece piece{"growth/" + std::to_string(stage),
                   Bitmap(PictureArtist::kGrowthSize, PictureArtist::kGrowthSize), std::nullopt};
    Painter painter(piece.bitmap);
    const Rgba backdrops[] = {Rgba::Hex(0xD9D4CE), Rgba::Hex(0xD6ECCF), Rgba::Hex(0xBFE6D3),
                              Rgba::Hex(0xFFE2A0)};
    const float cx = size / 2;
    painter.FillCircle(cx, cx, size / 2 - 2,
                       Paint::Radial(Point{cx, cx * 0.8f}, size * 0.6f,
                                     backdrops[stage].Lighter(0.4f), backdrops[stage]));
    if (stage == 3) {
        Path rays;
        for (int i = 0; i < 16; i += 2) {
            const float a0 = i * kPi / 8;
            const float a1 = (i + 1) * kPi / 8;
            rays.AddPolygon({{cx, 100},
                             {cx + 200 * std::cos(a0), 100 + 200 * std::sin(a0)},
                             {cx + 200 * std::cos(a1), 100 + 200 * std::sin(a1)}});
        }
        painter.FillPath(rays, Rgba{255, 255, 255, 60});
        painter.KeepInsideCircle(cx, cx, size / 2 - 2);
    }
    const Rgba stem = stage == 0 ? Rgba::Hex(0x9A8A5A) : Rgba::Hex(0x3E8E3E);
    const Rgba leaf = stage == 0 ? Rgba::Hex(0xB5A064) : Palette::leaf;
    const Rgba leafDark = leaf.Darker(0.2f);
    const float soil = 178;
    const auto drawLeaf = [&](float x, float y, float length, float angle, bool isDark) {
        Path shape;
        shape.MoveTo(0, 0).QuadTo(length * 0.5f, -length * 0.42f, length, 0);
        shape.QuadTo(length * 0.5f, length * 0.42f, 0, 0).Close();
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        painter.FillPath(shape.Transformed(c, s, -s, c, x, y), isDark ? leafDark : leaf);
        painter.Line(Point{x, y}, Point{x + c * length * 0.8f, y + s * length * 0.8f}, 1.6f,
                     (isDark ? leafDark : leaf).Darker(0.25f));
    };
    if (stage == 0) {
        painter.Polyline(
            {{cx, soil}, {cx - 2, soil - 26}, {cx + 6, soil - 44}, {cx + 18, soil - 40}}, 5, stem);
        drawLeaf(cx + 18, soil - 40, 26, Radians(70), false);
        drawLeaf(cx - 2, soil - 24, 22, Radians(150), true);
    } else if (stage == 1) {
        painter.Line(Point{cx, soil}, Point{cx, soil - 52}, 6, stem);
        drawLeaf(cx, soil - 50, 38, Radians(-30), false);
        drawLeaf(cx, soil - 46, 34, Radians(-155), true);
    } else {
        const float top = stage == 2 ? 92.0f : 54.0f;
        painter.Line(Point{cx, soil}, Point{cx, top}, 8, stem);
        const int pairs = stage == 2 ? 3 : 4;
        for (int i = 0; i < pairs; ++i) {
            const float y = soil - 24 - i * (soil - top - 24) / pairs;
            const float length = 46 - i * 5.0f;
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
            painter.FillCircle(cx, top - 8, 10, Rgba::Hex(0xF28CA8));
            painter.FillCircle(cx, top - 8, 4, Palette::gold);
        }
    }
    const Rgba pot = Rgba::Hex(0xC8674A);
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
    const int plank = size / 4;
    std::vector<float> warp;
    std::vector<float> streaks;
    Noise::FillFractal(warp, 0, 0, size, size, 64.0f, 3, 31u, size / 64);
    Noise::FillFractal(streaks, 0, 0, size, size, 16.0f, 2, 77u, size / 16);
    for (int y = 0; y < size; ++y) {
        const int plankIndex = y / plank;
        for (int x = 0; x < size; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * size + x;
            // Each plank reads the grain noise from a different place, so the boards differ.
            const float bend =
                warp[static_cast<std::size_t>(y) * size + (x + plankIndex * 61) % size];
            const float grain = std::fmod(y / 6.0f + bend * 6.6f + plankIndex * 0.37f, 1.0f);
            const float ring = std::abs(grain - 0.5f) * 2.0f;
            const float streak = streaks[at] - 0.5f;
            Rgba colour = Rgba::Mix(base, ring > 0.8f ? dark : light,
                                    ring > 0.8f ? (ring - 0.8f) * 2.0f : (0.8f - ring) * 0.18f);
            colour = streak > 0 ? colour.Lighter(streak * 0.1f) : colour.Darker(-streak * 0.12f);
            const int inPlank = y % plank;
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

std::vector<ArtPiece> PictureArtist::DrawAll() {
    std::vector<ArtPiece> pieces;
    const std::pair<const char*, std::function<void(Painter&)>> pictures[] = {
        {"boom", Boom},   {"crash", Crash},         {"lawsuit", Lawsuit},
        {"party", Party}, {"landlord", Landlord},   {"regulator", Regulator},
        {"press", Press}, {"rocket", RocketLaunch}, {"hack", Hack},
        {"pitch", Pitch}, {"coffee", Coffee},
    };
    for (const auto& picture : pictures) {
        pieces.push_back(MakePicture(picture.first, picture.second));
    }
    pieces.push_back(Newspaper());
    for (int stage = 0; stage < 4; ++stage) {
        pieces.push_back(Growth(stage));
    }
    pieces.push_back(TableWood());
    return pieces;
}

}  // namespace app
