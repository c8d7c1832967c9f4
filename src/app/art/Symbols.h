#pragma once

#include "app/art/Painter.h"
#include "app/art/Rgba.h"
#include "app/art/UnitBox.h"

namespace app {

// The game's pictogram vocabulary, each drawn into a 100 x 100 unit box: `ink` is the symbol's
// body and `detail` the colour of its inner marks (usually the colour of whatever lies beneath,
// so the marks read as cut-outs). Icons, card emblems and pictures all draw from this one set so
// that a rocket on a trait badge and a rocket on a story picture look alike.
class Symbols {
public:
    // Specialisms.
    static void Briefcase(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void CodeBrackets(Painter& painter, const UnitBox& box, Rgba ink);
    static void Gear(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Megaphone(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);

    // Intellectual property.
    static void Lightbulb(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Tag(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Copyright(Painter& painter, const UnitBox& box, Rgba ink);

    // Boosts.
    static void Pivot(Painter& painter, const UnitBox& box, Rgba ink);
    static void ExitDoor(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Egg(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Mortarboard(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Target(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);

    // Traits and general signs.
    static void Star(Painter& painter, const UnitBox& box, Rgba ink);
    static void Zombie(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Rocket(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail, Rgba flame);
    static void Heart(Painter& painter, const UnitBox& box, Rgba ink);
    static void Bolt(Painter& painter, const UnitBox& box, Rgba ink);
    static void Leaf(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Crown(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Shield(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Globe(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Flame(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void Coffee(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void SpeechBubble(Painter& painter, const UnitBox& box, Rgba ink, Rgba detail);
    static void ReturnArrow(Painter& painter, const UnitBox& box, Rgba ink);

    // Money and direction.
    static void Coin(Painter& painter, const UnitBox& box, Rgba face, Rgba rim, Rgba mark);
    static void Arrow(Painter& painter, const UnitBox& box, bool isUp, Rgba ink);

    // Interface glyphs, drawn as one colour with real holes so the renderer can tint them.
    static void Gauge(Painter& painter, const UnitBox& box, Rgba ink);
    static void Cards(Painter& painter, const UnitBox& box, Rgba ink);
    static void PieChart(Painter& painter, const UnitBox& box, Rgba ink);
    static void Cog(Painter& painter, const UnitBox& box, Rgba ink);
    static void Cross(Painter& painter, const UnitBox& box, Rgba ink);
    static void Bin(Painter& painter, const UnitBox& box, Rgba ink);
};

}  // namespace app
