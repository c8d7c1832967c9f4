/*
 * Builds cartoon portraits from four small numbers: sex, age, ethnicity and an index within the
 * group. MakeFace turns the numbers into a Face by modular arithmetic over colour and style
 * tables, so the same numbers give the same face. FaceDrawer then paints that Face in layers from
 * back to front, working in a 100 x 100 box that is scaled to the bitmap at the last moment. Hair
 * styles are data: contours written as short strings in kHairShapes, which ParsePath reads each
 * time a layer needs them. Later layers hide the edges of earlier ones, so the order of calls in
 * FaceDrawer::Draw is part of the picture.
 */
#include "app/art/PortraitArtist.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "app/art/Painter.h"
#include "app/art/UnitBox.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;

// The numeric values matter: ShapeOf uses them as indexes into kHairShapes. InHairOrder takes
// hijab to be the last style, so a new one goes before it, with its table entry at the same
// position.
enum class Hair {
    crop,
    quiff,
    sidePart,
    buzz,
    curlyTop,
    bald,
    receding,
    manBun,
    locs,
    swept,
    turban,
    longStraight,
    bangs,
    bob,
    bun,
    ponytail,
    afro,
    pixie,
    curlyLong,
    braids,
    hijab,
};

enum class Beard { none, stubble, full, boxed, moustache, goatee };
enum class Collar { crew, vNeck, shirt, blazer, hoodie, turtleneck };
enum class Glasses { none, round, square };
enum class Earrings { none, stud, hoop };

// Everything that varies between portraits. MakeFace fills it once and FaceDrawer only reads it,
// so rules that tie features together, such as a turban bringing a full beard, belong in MakeFace.
struct Face {
    bool isFemale = false;
    bool isOld = false;
    Rgba skin;
    Rgba hair;
    Rgba background;
    Rgba clothes;
    // Headwear (turban, hijab) or a second garment colour.
    Rgba accent;
    Hair hairStyle = Hair::crop;
    Beard beard = Beard::none;
    Collar collar = Collar::crew;
    Glasses glasses = Glasses::none;
    Earrings earrings = Earrings::none;
    bool isOpenSmile = false;
    // 0 a soft, round jaw; 1 a squarer one.
    float jaw = 0.5f;
};

float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// Scales by a hundredth of the box size and then shifts to its corner. In a box 200 pixels wide at
// (0, 0), k is 2 and the unit point (50, 19) lands on pixel position (100, 38).
Path Place(const Path& units, const UnitBox& box) {
    const float k = box.size * 0.01f;
    return units.Transformed(k, 0, 0, k, box.left, box.top);
}

// The same contour mirrored about the face's centre line.
Path Mirrored(const Path& path) {
    // Maps x to 100 - x, so a point at 40 moves to 60 while y stays. It works in portrait units
    // and must come before Place, since the 100 would be wrong once the path is in pixels.
    return path.Transformed(-1, 0, 0, 1, 100, 0);
}

// The jaw value moves only the control points beside the chin: at 0.2 the right one sits at x
// 62.6, at 0.9 it sits at 64.7, which fills out the lower cheek. The chin stays at y 73 and the
// widest points at x 28.5 and 71.5, positions that the ears, beard and glasses are placed against.
Path HeadPath(float jaw) {
    Path head;
    head.MoveTo(50, 19)
        .CubicTo(63, 19, 71.5f, 29, 71.5f, 43)
        .CubicTo(71.5f, 58, 62 + 3 * jaw, 73, 50, 73)
        .CubicTo(38 - 3 * jaw, 73, 28.5f, 58, 28.5f, 43)
        .CubicTo(28.5f, 29, 37, 19, 50, 19)
        .Close();
    return head;
}

// A bumpy outline made of overlapping circles along an arc: curls.
void AddCurls(Path& path, float centreX, float centreY, float radiusX, float radiusY, float from,
              float to, float curl, int count) {
    // The loop includes both ends, so it adds count + 1 circles. From 185 to 355 degrees with a
    // count of 9, that is ten circles about 18.9 degrees apart. With y pointing down, 270 degrees
    // is the top of the arc. Over a full turn the last circle lands on the first. A count of 0
    // would divide by zero here, which is why HairPath checks it first.
    for (int i = 0; i <= count; ++i) {
        const float angle = Radians(from + (to - from) * i / count);
        path.AddCircle(centreX + radiusX * std::cos(angle), centreY + radiusY * std::sin(angle),
                       curl);
    }
}

// A row of curls: circles of radius `curl` along an arc (see AddCurls). No curls when count is 0.
struct Curls {
    float centreX = 0;
    float centreY = 0;
    float radiusX = 0;
    float radiusY = 0;
    float from = 0;
    float to = 0;
    float curl = 0;
    int count = 0;
};

// An arc drawn in the hair's shade (the knot of a bun). None when its radius is 0.
struct HairArc {
    float x = 0;
    float y = 0;
    float radius = 0;
    float from = 0;
    float to = 0;
    float thickness = 0;
};

// What a contour cannot say: strands and plaits painted in a pattern, and the shine of a crown.
enum class HairDetail { none, locs, braids, shine };

// A hair style as the shapes it is drawn with, in the portrait's 100 x 100 box (y down).
// Contours are written in a small path language: "M x y" starts a contour, "L x y" a line,
// "Q cx cy x y" and "C c1x c1y c2x c2y x y" curves, "Z" closes it, "O cx cy r" adds a circle and
// "E cx cy rx ry" an ellipse. The back is drawn behind the head, the shoulders over the clothes
// (and again mirrored), the front over the forehead with the temples (mirrored too).
struct HairShape {
    // Not used for drawing: it lets InHairOrder check at compile time that the entry sits at the
    // index of its style.
    Hair style = Hair::crop;
    // An empty string means the layer is absent. BackHair stops at an empty back before it looks
    // at the curls or the knot, so those two need a back contour to appear at all.
    const char* back = "";
    Curls backCurls{};
    HairArc knot{};
    const char* shoulders = "";
    const char* front = "";
    Curls frontCurls{};
    const char* temples = "";
    // Below 1 the front is painted partly see-through, as the buzz cut does at 0.88 to let some of
    // the scalp tint it. At 1 the hair colour is used unchanged.
    float frontAlpha = 1.0f;
    // A soft sheen on the crown, so a flat colour still reads as hair.
    bool hasSheen = true;
    // Governs earrings as well as ears, because Jewellery asks the same question before it draws
    // anything.
    bool showsEars = true;
    HairDetail detail = HairDetail::none;
};

constexpr const char* kLongBack =
    "M25 42 C22 18 36 10 50 10 C64 10 78 18 75 42 C75 62 80 80 80 92 Q50 98 20 92 "
    "C20 80 25 62 25 42 Z";
constexpr const char* kLongFront =
    "M26.5 50 C23 22 36 13 50 13 C64 13 77 22 73.5 50 L71 50 C71 36 62 27 51 25 "
    "C40 27 30 36 29 50 Z";
// The left strand only, from x 22 to 33. Body fills it and then its mirror image, so the right one
// needs no text of its own.
constexpr const char* kLongStrands = "M26 46 C26 64 22 78 24 92 L33 92 C32 78 33 64 32 46 Z";
constexpr const char* kBunFront =
    "M27.5 46 C24 24 36 15 50 15 C64 15 76 24 72.5 46 L71 46 C70 34 60 28 50 28 "
    "C40 28 30 34 29 46 Z";

// One entry per style, in the order of Hair.
constexpr HairShape kHairShapes[] = {
    {.style = Hair::crop,
     .front = "M27 46 C24 24 36 14 50 14 C64 14 76 24 73 46 L71.2 46 C71 38 69 33 66 31 "
              "C60 28 56 30.5 50 29.5 C44 30.5 38 28 34 31 C31 33 29 38 28.8 46 Z"},
    {.style = Hair::quiff,
     .front = "M27 46 C23 26 28 9 46 8 C62 7 77 16 73 46 L71.2 46 C71 36 68 30 62 28 "
              "C54 26 50 29 44 28 C38 28 31 33 28.8 46 Z"},
    {.style = Hair::sidePart,
     .front = "M27 46 C23 24 36 13 50 13 C66 13 77 24 73 46 L71.2 46 C71 38 70 32 66 29 "
              "C56 24 40 30 31 40 L28.8 46 Z"},
    {.style = Hair::buzz,
     .front = "M28.4 42 C28 26 38 17.5 50 17.5 C62 17.5 72 26 71.6 42 C70 34 62 29 50 29 "
              "C38 29 30 34 28.4 42 Z",
     .frontAlpha = 0.88f,
     .hasSheen = false},
    {.style = Hair::curlyTop,
     .front = "M27.5 44 C25 24 36 16 50 16 C64 16 75 24 72.5 44 C70 34 62 30 50 30 "
              "C38 30 30 34 27.5 44 Z",
     .frontCurls = {50, 33, 21, 16, 185, 355, 6.0f, 9}},
    {.style = Hair::bald,
     .temples = "M27.2 34 Q25 44 28.6 52 L31.2 51 Q30 43 31.5 35 Z",
     .hasSheen = false,
     .detail = HairDetail::shine},
    {.style = Hair::receding,
     .front = "M27 46 C24 24 36 15 50 15 C64 15 76 24 73 46 L71.2 46 C71 36 66 27 60 24 "
              "C56 22 53 26 50 27.5 C47 26 44 22 40 24 C34 27 29 36 28.8 46 Z"},
    {.style = Hair::manBun,
     .back = "O50 14 7.5",
     .knot = {50, 14.0f, 4.5f, 200, 320, 1.4f},
     .front = kBunFront},
    {.style = Hair::locs,
     .front = "M27 46 C24 24 36 14 50 14 C64 14 76 24 73 46 L70.5 46 C70 36 62 31 50 31 "
              "C38 31 30 36 29.5 46 Z",
     .hasSheen = false,
     .detail = HairDetail::locs},
    {.style = Hair::swept,
     .front = "M27 54 C23 24 36 13 50 13 C66 13 77 24 73 54 L71.2 46 C71 38 70 32 66 29 "
              "C56 24 40 30 31 40 L28.8 46 Z"},
    {.style = Hair::turban, .hasSheen = false},
    {.style = Hair::longStraight,
     .back = kLongBack,
     .shoulders = kLongStrands,
     .front = kLongFront,
     .showsEars = false},
    {.style = Hair::bangs,
     .back = kLongBack,
     .shoulders = kLongStrands,
     .front = "M26.5 50 C23 22 36 13 50 13 C64 13 77 22 73.5 50 L71 50 C71 42 70 38 68 36 "
              "Q50 38 32 36 C30 38 29 42 29 50 Z",
     .showsEars = false},
    {.style = Hair::bob,
     .back = "M24 44 C21 18 36 10 50 10 C64 10 79 18 76 44 C76 58 79 66 78 70 Q72 75 64 71 "
             "L36 71 Q28 75 22 70 C21 66 24 58 24 44 Z",
     .front = "M24.5 54 C21 22 36 12 50 12 C64 12 79 22 75.5 54 L71.5 54 C71 40 66 33 58 30 "
              "C50 34 38 34 30 40 L28.5 54 Z",
     .showsEars = false},
    {.style = Hair::bun,
     .back = "O50 13 10",
     .knot = {50, 13.0f, 6.0f, 200, 320, 1.4f},
     .front = kBunFront},
    {.style = Hair::ponytail,
     .back = "M66 22 C84 22 86 44 82 62 C80 72 84 80 88 84 C78 84 72 74 72 62 "
             "C72 46 74 34 64 28 Z",
     .front = "M27.5 46 C24 23 36 14 50 14 C64 14 76 23 72.5 46 L71 46 C70 34 62 27 52 27 "
              "C42 29 32 34 29 46 Z"},
    {.style = Hair::afro,
     .back = "E50 38 33 31",
     .backCurls = {50, 38, 31, 29, 0, 360, 7.0f, 18},
     .front = "M27 48 C25 30 36 22 50 22 C64 22 75 30 73 48 L71 48 C70 36 62 31 50 31 "
              "C38 31 30 36 29 48 Z",
     .showsEars = false},
    {.style = Hair::pixie,
     .front = "M27 46 C23 22 36 13 50 13 C66 13 78 22 73 46 L71.2 46 C71 36 68 30 64 30 "
              "C56 30 44 40 32 41 L28.8 46 Z"},
    {.style = Hair::curlyLong,
     .back = "M25 42 C22 18 36 9 50 9 C64 9 78 18 75 42 C78 62 82 76 80 86 Q50 94 20 86 "
             "C18 76 22 62 25 42 Z",
     .backCurls = {50, 48, 29, 36, 150, 390, 6.5f, 16},
     .shoulders = kLongStrands,
     .front = "M26.5 50 C23 22 36 12 50 12 C64 12 77 22 73.5 50 L71 50 C70 36 64 30 56 28 "
              "C48 26 36 32 29 50 Z",
     .frontCurls = {50, 30, 20, 15, 190, 350, 5.0f, 7},
     .showsEars = false},
    {.style = Hair::braids,
     .back = "M26 42 C23 18 36 10 50 10 C64 10 77 18 74 42 L74 80 L26 80 Z",
     .front = kLongFront,
     .detail = HairDetail::braids},
    {.style = Hair::hijab, .hasSheen = false, .showsEars = false},
};

// Compares the position of each entry with its style, then checks the length. The second test is
// needed because the loop looks only at entries that exist: a table that ended early but in the
// right order would pass the loop alone.
constexpr bool InHairOrder() {
    for (std::size_t i = 0; i < std::size(kHairShapes); ++i) {
        if (static_cast<std::size_t>(kHairShapes[i].style) != i) {
            return false;
        }
    }
    return std::size(kHairShapes) == static_cast<std::size_t>(Hair::hijab) + 1;
}
static_assert(InHairOrder(), "kHairShapes holds one entry per hair style, in the order of Hair");

// Indexes without a search or a range check, relying on the static_assert above to keep positions
// and enum values in step.
const HairShape& ShapeOf(Hair style) {
    return kHairShapes[static_cast<std::size_t>(style)];
}

// Reads the numbers of the path language: an optional minus, digits and an optional fraction.
bool ReadNumber(const char*& at, float& value) {
    while (*at == ' ') {
        ++at;
    }
    const bool isNegative = *at == '-';
    if (isNegative) {
        ++at;
    }
    if (*at < '0' || *at > '9') {
        return false;
    }
    double whole = 0.0;
    while (*at >= '0' && *at <= '9') {
        whole = whole * 10.0 + (*at++ - '0');
    }
    // Fraction digits go on extending the same whole number while scale counts their places, and
    // one division at the end puts the point back. For "71.5", whole becomes 715 and scale 10,
    // giving 71.5.
    double scale = 1.0;
    if (*at == '.') {
        ++at;
        while (*at >= '0' && *at <= '9') {
            whole = whole * 10.0 + (*at++ - '0');
            scale *= 10.0;
        }
    }
    value = static_cast<float>((isNegative ? -whole : whole) / scale);
    return true;
}

// The contours of a path written in the path language above. The table is ours, so a slip in
// it is a programming error: the contour ends at the first word it cannot read.
Path ParsePath(const char* text) {
    Path path;
    const char* at = text;
    // Six values are enough for the longest command, C, with its three points. A new command that
    // takes more would need a larger array.
    float v[6] = {};
    // Fills v[0] to v[count - 1] and stops at the first number it cannot read. Values left from an
    // earlier command may remain in v, so v is used only after a successful read.
    auto read = [&at, &v](int count) {
        for (int i = 0; i < count; ++i) {
            if (!ReadNumber(at, v[i])) {
                return false;
            }
        }
        return true;
    };
    for (;;) {
        while (*at == ' ') {
            ++at;
        }
        // Each command needs its own letter: after "L 71 50" a further pair of numbers would be
        // taken for an unknown command and end the parse. The space after a letter is optional, so
        // "M25 42" and "M 25 42" read alike.
        const char command = *at;
        if (command == '\0') {
            break;
        }
        ++at;
        if (command == 'M' && read(2)) {
            path.MoveTo(v[0], v[1]);
        } else if (command == 'L' && read(2)) {
            path.LineTo(v[0], v[1]);
        } else if (command == 'Q' && read(4)) {
            path.QuadTo(v[0], v[1], v[2], v[3]);
        } else if (command == 'C' && read(6)) {
            path.CubicTo(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (command == 'Z') {
            path.Close();
        } else if (command == 'O' && read(3)) {
            path.AddCircle(v[0], v[1], v[2]);
        } else if (command == 'E' && read(4)) {
            path.AddEllipse(v[0], v[1], v[2], v[3]);
        } else {
            // Reached for an unknown letter and also when the numbers of a known one run short,
            // since the failed read makes its branch false and no other branch matches. What was
            // built so far is still returned.
            break;
        }
    }
    return path;
}

// A path of the table with its row of curls.
Path HairPath(const char* contours, const Curls& curls) {
    Path path = ParsePath(contours);
    if (curls.count > 0) {
        AddCurls(path, curls.centreX, curls.centreY, curls.radiusX, curls.radiusY, curls.from,
                 curls.to, curls.curl, curls.count);
    }
    return path;
}

// Paints one Face through one Painter. It keeps references to both, so they must outlive it. The
// drawing helpers take portrait units and degrees and convert them here; where a method calls the
// painter directly, it has to convert each coordinate and length itself.
class FaceDrawer {
public:
    FaceDrawer(Painter& painter, const Face& face)
        : painter(painter), face(face), box{0, 0, static_cast<float>(PortraitArtist::kSize)} {}

    void Draw();

private:
    // Scales the path but not the paint. A gradient passed in must already have its end points in
    // pixels, which is why callers build them with box.At.
    void Fill(const Path& units, const Paint& paint) { painter.FillPath(Place(units, box), paint); }
    void Line(float u0, float v0, float u1, float v1, float thickness, Rgba colour) {
        painter.Line(box.At(u0, v0), box.At(u1, v1), box.Len(thickness), colour);
    }
    void Circle(float u, float v, float radius, const Paint& paint) {
        painter.FillCircle(box.X(u), box.Y(v), box.Len(radius), paint);
    }
    void Ellipse(float u, float v, float radiusX, float radiusY, const Paint& paint) {
        painter.FillEllipse(box.X(u), box.Y(v), box.Len(radiusX), box.Len(radiusY), paint);
    }
    void Arc(float u, float v, float radius, float from, float to, float thickness, Rgba colour) {
        painter.Arc(box.X(u), box.Y(v), box.Len(radius), Radians(from), Radians(to),
                    box.Len(thickness), colour);
    }

    void Background();
    void BackHair();
    void Body();
    void Collar();
    void Neck();
    void Ears();
    void Head();
    void Features();
    void Wrinkles();
    void FacialHair();
    void FrontHair();
    void Headwear();
    void Spectacles();
    void Jewellery();

    bool ShowsEars() const;
    Rgba SkinShade() const { return face.skin.Darker(0.14f); }
    Rgba HairShade() const { return face.hair.Darker(0.22f); }

    Painter& painter;
    const Face& face;
    UnitBox box;
};

// Each step covers part of the one before: the head hides the top of the neck and the inner halves
// of the ears, the hairline goes over the forehead and its wrinkles, and the frames lie over the
// eyes. Moving a call changes what is hidden even though every shape stays the same.
void FaceDrawer::Draw() {
    Background();
    BackHair();
    Body();
    Neck();
    Collar();
    if (ShowsEars()) {
        Ears();
    }
    Head();
    Features();
    if (face.isOld) {
        Wrinkles();
    }
    FacialHair();
    FrontHair();
    Headwear();
    Spectacles();
    Jewellery();
    // Runs last so that it applies to all the layers, several of which reach y 110, below the box.
    // The 0.5 is taken off after Len and so is half a pixel, whatever the size of the portrait.
    painter.KeepInsideCircle(box.X(50), box.Y(50), box.Len(50) - 0.5f);
}

bool FaceDrawer::ShowsEars() const {
    return ShapeOf(face.hairStyle).showsEars;
}

void FaceDrawer::Background() {
    Circle(50, 50, 50,
           Paint::Linear(box.At(0, 0), face.background.Lighter(0.35f), box.At(0, 90),
                         face.background));
}

void FaceDrawer::BackHair() {
    const HairShape& shape = ShapeOf(face.hairStyle);
    // Locs have no back contour in the table; they are computed here, and the early return skips
    // the table-driven part.
    if (shape.detail == HairDetail::locs) {
        Path back;
        for (int i = 0; i < 11; ++i) {
            const float x = 25 + i * 5.0f;
            // The remainder makes uneven lengths without random numbers: 44, 47.6, 51.2, 45.8 and
            // 49.4, then the same again. Each lock is 5.4 wide and they stand 5 apart, so
            // neighbours overlap slightly and no background shows between them.
            const float length = 44 + ((i * 7) % 5) * 1.8f;
            back.AddRoundedRect(x - 2.7f, 26, 5.4f, length, 2.7f);
        }
        Fill(back, face.hair);
        // Ten lines for eleven locks: they start at x 27.5, halfway between the first two centres,
        // and so fall on the seams.
        for (int i = 0; i < 10; ++i) {
            const float x = 27.5f + i * 5.0f;
            Line(x, 40, x, 68, 0.9f, HairShade());
        }
        return;
    }
    if (*shape.back == '\0') {
        return;
    }
    Fill(HairPath(shape.back, shape.backCurls), face.hair);
    const HairArc& knot = shape.knot;
    if (knot.radius > 0) {
        Arc(knot.x, knot.y, knot.radius, knot.from, knot.to, knot.thickness, HairShade());
    }
}

void FaceDrawer::Body() {
    // The distance from the side of the box to the outer edge of the body, so the larger number
    // gives the narrower shoulders: 15 leaves a width of 70, 10 leaves 80.
    const float shoulder = face.isFemale ? 15.0f : 10.0f;
    Path body;
    body.MoveTo(shoulder, 110)
        .CubicTo(shoulder, 90, 22, 80, 38, 77)
        .LineTo(62, 77)
        .CubicTo(78, 80, 100 - shoulder, 90, 100 - shoulder, 110)
        .Close();
    Fill(body, Paint::Linear(box.At(0, 76), face.clothes.Lighter(0.08f), box.At(0, 100),
                             face.clothes.Darker(0.08f)));
    // Strands and braids are painted here, not in BackHair, because they must lie on top of the
    // clothes. They still come before the neck and head, which cover their inner edges where they
    // meet.
    const HairShape& shape = ShapeOf(face.hairStyle);
    if (*shape.shoulders != '\0') {
        const Path strands = ParsePath(shape.shoulders);
        Fill(strands, face.hair);
        Fill(Mirrored(strands), face.hair);
    }
    if (shape.detail == HairDetail::braids) {
        for (float x : {27.5f, 72.5f}) {
            // Seven links down each side, from y 50 to 86. Each is 7.6 high and the step is 6, so
            // they overlap into one plait, and the darker arc in each link marks it off from the
            // next.
            for (int i = 0; i < 7; ++i) {
                const float y = 50 + i * 6.0f;
                Ellipse(x, y, 4.2f, 3.8f, face.hair);
                Arc(x, y, 2.8f, 20, 160, 1.1f, HairShade());
            }
        }
    }
    // The drape goes over the clothes just painted and passes behind the head, which comes later.
    // Neck and Collar both return early for this style, since either would otherwise paint on top
    // of the cloth.
    if (face.hairStyle == Hair::hijab) {
        Path drape;
        drape.MoveTo(50, 12)
            .CubicTo(70, 12, 78, 28, 77, 50)
            .CubicTo(77, 64, 86, 74, 92, 86)
            .LineTo(92, 110)
            .LineTo(8, 110)
            .LineTo(8, 86)
            .CubicTo(14, 74, 23, 64, 23, 50)
            .CubicTo(22, 28, 30, 12, 50, 12)
            .Close();
        Fill(drape, Paint::Linear(box.At(0, 12), face.accent.Lighter(0.1f), box.At(0, 100),
                                  face.accent.Darker(0.1f)));
        Arc(50, 70, 24, 30, 150, 1.6f, face.accent.Darker(0.2f));
    }
}

// Filled in the skin shade so that the chin, painted later in the lighter skin colour, stands out.
// It starts at y 60, well above the chin at 73, which leaves no gap for any jaw.
void FaceDrawer::Neck() {
    if (face.hairStyle == Hair::hijab) {
        return;
    }
    Path neck;
    neck.MoveTo(42, 60).LineTo(58, 60).LineTo(58, 79).QuadTo(50, 86, 42, 79).Close();
    Fill(neck, SkinShade());
}

void FaceDrawer::Collar() {
    if (face.hairStyle == Hair::hijab) {
        return;
    }
    const Rgba trim = face.clothes.Darker(0.25f);
    const Rgba shirt = face.accent;
    // Inside the class the bare name Collar means this method, but before `::` the language looks
    // only for types and namespaces, so Collar::crew still finds the enum.
    switch (face.collar) {
        case Collar::crew:
            Arc(50, 75, 9.5f, 15, 165, 3.0f, trim);
            break;
        case Collar::vNeck: {
            Path v;
            v.MoveTo(41, 77).LineTo(59, 77).LineTo(50, 92).Close();
            // The same shade as the neck, so the opening and the neck read as one piece of skin.
            // The trim lines follow and cover the two slanting edges.
            Fill(v, SkinShade());
            Line(41, 77, 50, 92, 2.6f, trim);
            Line(59, 77, 50, 92, 2.6f, trim);
            break;
        }
        case Collar::shirt: {
            Path left;
            left.MoveTo(40, 75).LineTo(50, 86).LineTo(43, 93).LineTo(37, 80).Close();
            Fill(left, shirt);
            Fill(Mirrored(left), shirt);
            Line(50, 86, 50, 110, 1.2f, shirt.Darker(0.25f));
            Circle(50, 96, 1.2f, shirt.Darker(0.3f));
            break;
        }
        case Collar::blazer: {
            Path front;
            front.MoveTo(41, 77).LineTo(59, 77).LineTo(54, 110).LineTo(46, 110).Close();
            // The shirt panel goes first; the lapels overlap its sides and the collar tips lie
            // over both. Only the left lapel and tip are written out.
            Fill(front, shirt);
            Path lapel;
            lapel.MoveTo(40, 76).LineTo(47, 88).LineTo(44, 91).LineTo(48, 110).LineTo(36, 110);
            lapel.LineTo(33, 82).Close();
            Fill(lapel, face.clothes.Darker(0.12f));
            Fill(Mirrored(lapel), face.clothes.Darker(0.12f));
            Path collarTips;
            collarTips.MoveTo(42, 76).LineTo(50, 84).LineTo(45, 87).Close();
            Fill(collarTips, shirt.Lighter(0.2f));
            Fill(Mirrored(collarTips), shirt.Lighter(0.2f));
            break;
        }
        case Collar::hoodie: {
            painter.StrokeEllipse(box.X(50), box.Y(80), box.Len(15), box.Len(6), box.Len(5),
                                  face.clothes.Darker(0.15f));
            Line(45, 84, 44, 96, 1.4f, face.accent);
            Line(55, 84, 56, 96, 1.4f, face.accent);
            break;
        }
        case Collar::turtleneck: {
            // Slightly wider than the neck, 40.5 to 59.5 against 42 to 58, so no skin shows at the
            // sides. Its top at y 68 lies above the chin, and the head painted later covers that
            // part.
            painter.FillRoundedRect(box.X(40.5f), box.Y(68), box.Len(19), box.Len(14), box.Len(4),
                                    face.clothes.Lighter(0.05f));
            for (float y : {71.5f, 75.0f, 78.5f}) {
                Line(42.5f, y, 57.5f, y, 0.9f, trim);
            }
            break;
        }
    }
}

void FaceDrawer::Ears() {
    for (float side : {-1.0f, 1.0f}) {
        // The centres sit at x 28.5 and 71.5, exactly on the widest points of HeadPath, so the
        // head hides the inner half of each ear. The darker ellipse is pushed outwards by 0.6 to
        // keep more of it in view.
        const float x = 50 + side * 21.5f;
        Ellipse(x, 47, 4.6f, 6.6f, face.skin);
        Ellipse(x + side * 0.6f, 47, 2.2f, 3.8f, SkinShade());
    }
}

void FaceDrawer::Head() {
    const Path head = HeadPath(face.jaw);
    Fill(head, face.skin);
    // The outer edge repeats the right half of HeadPath point for point, jaw included, and then
    // returns along an inner curve. If one outline changes, the other must follow, or the shading
    // will spill over the cheek or leave a bright rim.
    Path shade;
    shade.MoveTo(50, 19).CubicTo(63, 19, 71.5f, 29, 71.5f, 43);
    shade.CubicTo(71.5f, 58, 62 + 3 * face.jaw, 73, 50, 73);
    shade.CubicTo(60, 68, 66, 58, 66, 45).CubicTo(66, 32, 60, 24, 50, 19).Close();
    Fill(shade, face.skin.Darker(0.06f).WithAlpha(0.6f));
}

void FaceDrawer::Features() {
    const Rgba eye = Rgba::Hex(0x2B1D1A);
    for (float side : {-1.0f, 1.0f}) {
        const float x = 50 + side * 9.0f;
        Ellipse(x, 48, 2.7f, 3.3f, eye);
        // The glint is shifted by +0.9 for both eyes, not by side, so the light seems to come from
        // one direction. The blush below it does use side and stays symmetrical.
        Circle(x + 0.9f, 46.9f, 0.95f, Rgba{255, 255, 255, 230});
        Ellipse(x + side * -1.0f, 57.5f, 4.8f, 3.0f, Rgba{232, 96, 96, 46});
    }
    // Brows are darker than the hair so they show against the skin. Old faces have grey hair and
    // get the smaller step, which keeps the brows grey too.
    const Rgba brow = face.hair.Darker(face.isOld ? 0.15f : 0.3f);
    const float browThickness = face.isFemale ? 1.9f : 2.7f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = 50 + side * 9.0f;
        painter.Polyline(
            {box.At(x - side * 4.6f, 41.6f), box.At(x, 40.0f), box.At(x + side * 4.6f, 41.0f)},
            box.Len(browThickness), brow);
    }
    Arc(50, 53.0f, 2.6f, 25, 155, 1.7f, face.skin.Darker(0.28f));
    const Rgba lip = Rgba::Mix(face.skin, Rgba::Hex(0x8E3B3B), 0.55f);
    // The open mouth is layered: the dark shape, then the teeth along its upper edge, then a small
    // ellipse near the bottom. It spans y 60 to 68, and the opening in FacialHair is sized to
    // match.
    if (face.isOpenSmile) {
        Path mouth;
        mouth.MoveTo(43, 60)
            .QuadTo(50, 61.4f, 57, 60)
            .QuadTo(56, 67.5f, 50, 68)
            .QuadTo(44, 67.5f, 43, 60);
        mouth.Close();
        Fill(mouth, Rgba::Hex(0x6B2B2E));
        Path teeth;
        teeth.MoveTo(44, 60.5f).QuadTo(50, 61.8f, 56, 60.5f).QuadTo(55.5f, 63.2f, 50, 63.4f);
        teeth.QuadTo(44.5f, 63.2f, 44, 60.5f).Close();
        Fill(teeth, Rgba::Hex(0xFFFBF5));
        Ellipse(50, 66.2f, 3.2f, 1.2f, Rgba::Hex(0xD9737A));
    } else {
        Arc(50, 56.5f, 7.0f, 38, 142, 2.2f, lip);
    }
}

void FaceDrawer::Wrinkles() {
    const Rgba line = face.skin.Darker(0.3f).WithAlpha(0.55f);
    Arc(50, 44, 16, 245, 295, 1.0f, line);
    Arc(50, 47, 16, 250, 290, 1.0f, line);
    for (float side : {-1.0f, 1.0f}) {
        const float x = 50 + side * 14.0f;
        Line(x, 47.5f, x + side * 2.6f, 46.2f, 0.9f, line);
        Line(x, 49.0f, x + side * 2.6f, 50.0f, 0.9f, line);
        // Mirroring about a vertical line turns an angle a into 180 - a, so 10 to 60 on the right
        // becomes 120 to 170 on the left. The ends are swapped as well, to keep from below to.
        Arc(50 + side * 8.5f, 58, 4.0f, side < 0 ? 120 : 10, side < 0 ? 170 : 60, 1.0f, line);
    }
}

void FaceDrawer::FacialHair() {
    if (face.isFemale || face.beard == Beard::none) {
        return;
    }
    const Rgba hair = face.hair;
    // An outline shared by stubble, full and boxed beards; moustache and goatee build their own
    // shapes. It reaches y 78, five units below the chin. The ellipse for the mouth is 5.6 high
    // each way for an open smile, covering 56.9 to 68.1, and 3.4 for a closed one.
    Path beard;
    beard.MoveTo(28.5f, 46)
        .CubicTo(28.5f, 62, 38, 78, 50, 78)
        .CubicTo(62, 78, 71.5f, 62, 71.5f, 46)
        .LineTo(68.5f, 46)
        .CubicTo(67.5f, 54, 63, 57, 58, 56.5f)
        .QuadTo(50, 53.5f, 42, 56.5f)
        .CubicTo(37, 57, 32.5f, 54, 31.5f, 46)
        .Close();
    // The mouth drawn beneath shows through the beard.
    beard.AddEllipse(50, 62.5f, 7.0f, face.isOpenSmile ? 5.6f : 3.4f);
    switch (face.beard) {
        case Beard::stubble:
            // Stubble is darkened skin, mostly transparent, and not the hair colour, so it looks
            // like a shadow on any complexion.
            Fill(beard, face.skin.Darker(0.35f).WithAlpha(0.32f));
            break;
        case Beard::full:
        case Beard::boxed: {
            Fill(beard, face.beard == Beard::full ? hair : hair.WithAlpha(0.9f));
            break;
        }
        case Beard::moustache:
        case Beard::goatee: {
            Path moustache;
            moustache.MoveTo(41, 59.5f).QuadTo(45, 54.5f, 50, 56.2f).QuadTo(55, 54.5f, 59, 59.5f);
            moustache.QuadTo(54.5f, 58.2f, 50, 58.6f).QuadTo(45.5f, 58.2f, 41, 59.5f).Close();
            Fill(moustache, hair);
            if (face.beard == Beard::goatee) {
                Path chin;
                chin.MoveTo(44, 67)
                    .QuadTo(50, 65.5f, 56, 67)
                    .QuadTo(56, 75, 50, 76)
                    .QuadTo(44, 75, 44, 67);
                chin.Close();
                Fill(chin, hair);
            }
            break;
        }
        case Beard::none:
            break;
    }
}

void FaceDrawer::FrontHair() {
    const HairShape& shape = ShapeOf(face.hairStyle);
    const Rgba hair = face.hair;
    // Temples and the shine come before the check for an empty front, because the bald style has
    // both and no front contour. Code placed after that return, such as the sheen, does not run
    // for bald heads, turbans or hijabs.
    if (*shape.temples != '\0') {
        const Path side = ParsePath(shape.temples);
        Fill(side, hair);
        Fill(Mirrored(side), hair);
    }
    if (shape.detail == HairDetail::shine) {
        Ellipse(43, 25, 7, 3.5f, Rgba{255, 255, 255, 60});
    }
    if (*shape.front == '\0') {
        return;
    }
    Fill(HairPath(shape.front, shape.frontCurls),
         shape.frontAlpha < 1.0f ? hair.WithAlpha(shape.frontAlpha) : hair);
    if (shape.detail == HairDetail::locs) {
        for (int i = 0; i < 7; ++i) {
            // The partings fan out from the middle. At x 50 the line is vertical, from y 30 to 17;
            // at x 32 it runs from (32, 28.2) to (29.84, 22.4), leaning outwards and ending lower
            // to follow the round crown.
            const float x = 32 + i * 6.0f;
            Line(x, 30 - std::abs(x - 50) * 0.1f, x + (x - 50) * 0.12f,
                 17 + std::abs(x - 50) * 0.3f, 1.2f, HairShade());
        }
    }
    if (shape.hasSheen) {
        Arc(50, 34, 15, 215, 265, 2.2f, hair.Lighter(0.18f).WithAlpha(0.7f));
    }
}

void FaceDrawer::Headwear() {
    if (face.hairStyle == Hair::turban) {
        // Wrapped cloth: two sides rising to a peak over the forehead, each fold drawn as a
        // band a shade darker than the one above it.
        Path turban;
        turban.MoveTo(27, 43)
            .CubicTo(20, 20, 34, 5, 50, 5)
            .CubicTo(66, 5, 80, 20, 73, 43)
            .CubicTo(66, 38, 58, 35, 50, 33)
            .CubicTo(42, 35, 34, 38, 27, 43)
            .Close();
        Fill(turban, face.accent);
        const Rgba fold = face.accent.Darker(0.18f);
        for (int i = 0; i < 3; ++i) {
            // The ends of a band rise by the full amount and its middle by 0.6 of it, so the folds
            // flatten towards the top: ends at y 40, 33 and 26, middles at 30, 25.8 and 21.6.
            const float rise = i * 7.0f;
            Path band;
            band.MoveTo(28, 40 - rise).QuadTo(38, 31 - rise, 50, 30 - rise * 0.6f);
            band.QuadTo(62, 31 - rise, 72, 40 - rise);
            painter.StrokePath(Place(band, box), box.Len(1.6f), fold);
        }
        Line(50, 33, 50, 14, 1.6f, fold);
    } else if (face.hairStyle == Hair::hijab) {
        // Traces the same HeadPath with the same jaw, so the edge of the cloth follows the face
        // exactly. The band over the forehead is filled afterwards and covers the upper part of
        // this line.
        painter.StrokePath(Place(HeadPath(face.jaw), box), box.Len(2.0f),
                           face.accent.Darker(0.12f));
        Path band;
        band.MoveTo(27, 44)
            .CubicTo(24, 20, 38, 13, 50, 13)
            .CubicTo(62, 13, 76, 20, 73, 44)
            .CubicTo(70, 30, 62, 25, 50, 25)
            .CubicTo(38, 25, 30, 30, 27, 44)
            .Close();
        Fill(band, face.accent);
        Arc(50, 40, 20, 220, 320, 1.5f, face.accent.Lighter(0.2f));
    }
}

void FaceDrawer::Spectacles() {
    if (face.glasses == Glasses::none) {
        return;
    }
    const Rgba frame = face.isOld ? Rgba::Hex(0x8A6A3A) : Rgba::Hex(0x2E2A30);
    const Rgba lens{255, 255, 255, 45};
    // Already in pixels, for the direct painter calls below. Line and Arc scale their own
    // thickness, so they are given plain units; passing this value to them would scale it twice.
    const float thickness = box.Len(1.7f);
    for (float side : {-1.0f, 1.0f}) {
        const float x = 50 + side * 9.0f;
        if (face.glasses == Glasses::round) {
            Circle(x, 48, 6.2f, lens);
            painter.StrokeCircle(box.X(x), box.Y(48), box.Len(6.2f), thickness, frame);
        } else {
            painter.FillRoundedRect(box.X(x - 6.8f), box.Y(43), box.Len(13.6f), box.Len(10.5f),
                                    box.Len(3), lens);
            painter.StrokeRoundedRect(box.X(x - 6.8f), box.Y(43), box.Len(13.6f), box.Len(10.5f),
                                      box.Len(3), thickness, frame);
        }
        Line(50 + side * 15.4f, 46.5f, 50 + side * 21.0f, 45.5f, 1.5f, frame);
    }
    // The bridge is 2.8 in radius, from x 47.2 to 52.8, which is where the inner edges of the
    // round lenses lie: 59 - 6.2 is 52.8.
    Arc(50, 48.5f, 2.8f, 200, 340, 1.5f, frame);
}

void FaceDrawer::Jewellery() {
    // A Face can carry earrings while its hair covers the ears; they are dropped here, so MakeFace
    // need not know which styles hide them.
    if (face.earrings == Earrings::none || !ShowsEars()) {
        return;
    }
    const Rgba gold = Rgba::Hex(0xF2C14E);
    for (float side : {-1.0f, 1.0f}) {
        const float x = 50 + side * 21.8f;
        if (face.earrings == Earrings::stud) {
            Circle(x, 53.2f, 1.5f, gold);
        } else {
            // The hoop's centre line starts at y 53.7, just under the ear, whose lowest point is
            // 53.6, so it appears to hang from the lobe.
            painter.StrokeCircle(box.X(x), box.Y(56.5f), box.Len(2.8f), box.Len(1.1f), gold);
        }
    }
}

// The looks of one group; each list holds one entry per face, in face order.
struct GroupLooks {
    Hair hair[PortraitArtist::kFacesPerGroup];
    Rgba skins[PortraitArtist::kFacesPerGroup];
    Rgba hairColours[PortraitArtist::kFacesPerGroup];
};

// Builds the looks of all eight faces in a group. The first three arguments index the style table
// directly and must be 0 or 1. Ethnicity also picks the skin table, and age 1 replaces either hair
// table with the greys.
GroupLooks LooksFor(int sex, int age, int ethnicity) {
    using H = Hair;
    const Rgba whiteSkins[8] = {Rgba::Hex(0xF7DCC8), Rgba::Hex(0xF1CBAA), Rgba::Hex(0xFBE5D6),
                                Rgba::Hex(0xE9BC98), Rgba::Hex(0xF4D2B6), Rgba::Hex(0xE3B38E),
                                Rgba::Hex(0xF9D9C0), Rgba::Hex(0xEDC3A2)};
    const Rgba otherSkins[8] = {Rgba::Hex(0xC68A5E), Rgba::Hex(0x8D5A3B), Rgba::Hex(0xE5B98E),
                                Rgba::Hex(0x6B4129), Rgba::Hex(0xB07650), Rgba::Hex(0xD8A375),
                                Rgba::Hex(0x7E4E33), Rgba::Hex(0x9E6845)};
    const Rgba whiteHair[8] = {Rgba::Hex(0x6B4427), Rgba::Hex(0xE0BC6A), Rgba::Hex(0x3F2A1D),
                               Rgba::Hex(0xB85A2C), Rgba::Hex(0x9A6B44), Rgba::Hex(0x2A1E1A),
                               Rgba::Hex(0xCFA766), Rgba::Hex(0x7E3A26)};
    const Rgba otherHair[8] = {Rgba::Hex(0x1F1714),
                               Rgba::Hex(0x2E1F18),
                               Rgba::Hex(0x3A251A),
                               Rgba::Hex(0x1A1412),
                               Rgba::Hex(0x5A3A26),
                               Rgba::Hex(0x251A16),
                               sex == 1 ? Rgba::Hex(0x6A2A3C) : Rgba::Hex(0x4A3022),
                               Rgba::Hex(0x2B1C15)};
    const Rgba greys[8] = {Rgba::Hex(0xC9C4BE), Rgba::Hex(0xE8E5E1), Rgba::Hex(0x9E9891),
                           Rgba::Hex(0xDAD5CF), Rgba::Hex(0xB3ADA6), Rgba::Hex(0xF2F0EC),
                           Rgba::Hex(0x8C857E), Rgba::Hex(0xD1CCC4)};
    static_assert(PortraitArtist::kFacesPerGroup == 8, "the look tables hold eight faces");
    const Hair hairs[2][2][2][8] = {
        {{{H::crop, H::quiff, H::sidePart, H::buzz, H::curlyTop, H::manBun, H::swept, H::crop},
          {H::curlyTop, H::buzz, H::locs, H::sidePart, H::quiff, H::turban, H::crop, H::manBun}},
         {{H::receding, H::bald, H::sidePart, H::crop, H::buzz, H::receding, H::quiff, H::curlyTop},
          {H::bald, H::receding, H::crop, H::turban, H::curlyTop, H::sidePart, H::buzz,
           H::receding}}},
        {{{H::longStraight, H::bob, H::bun, H::ponytail, H::pixie, H::curlyLong, H::braids,
           H::bangs},
          {H::afro, H::longStraight, H::hijab, H::braids, H::bob, H::bun, H::curlyLong,
           H::ponytail}},
         {{H::bob, H::bun, H::pixie, H::longStraight, H::curlyLong, H::bangs, H::ponytail,
           H::pixie},
          {H::bun, H::afro, H::hijab, H::bob, H::pixie, H::braids, H::longStraight, H::curlyLong}}},
    };
    GroupLooks looks{};
    for (int k = 0; k < 8; ++k) {
        looks.hair[k] = hairs[sex][age][ethnicity][k];
        // Because 3 and 8 share no factor, k * 3 visits every skin once in a group, in a mixed
        // order. Sex and age only shift the start: for sex 1, age 1 and k 2 the sum is 9, which
        // gives index 1. The factor 5 for hair works the same way, so skin and hair do not move
        // through their tables together.
        const int shuffled = (k * 3 + sex + age * 2) % 8;
        looks.skins[k] = ethnicity == 0 ? whiteSkins[shuffled] : otherSkins[shuffled];
        const int hairIndex = (k * 5 + sex * 3 + ethnicity) % 8;
        looks.hairColours[k] = age == 1         ? greys[hairIndex]
                               : ethnicity == 0 ? whiteHair[hairIndex]
                                                : otherHair[hairIndex];
    }
    return looks;
}

// Derives every feature from the four numbers. k must be 0 to 7, as it indexes the looks directly.
// Later assignments override earlier ones on purpose, so the order matters: headwear replaces the
// accent, and the turban's beard replaces the one from the table.
Face MakeFace(int sex, int age, int ethnicity, int k) {
    const GroupLooks looks = LooksFor(sex, age, ethnicity);
    const Rgba backgrounds[8] = {Rgba::Hex(0xF6D29B), Rgba::Hex(0xF3B9A4), Rgba::Hex(0xBFE0C9),
                                 Rgba::Hex(0xC9D3F0), Rgba::Hex(0xF0DDA5), Rgba::Hex(0xE6C3DC),
                                 Rgba::Hex(0xAFDCE6), Rgba::Hex(0xF2C9B0)};
    const Rgba clothes[10] = {Rgba::Hex(0x2B8C84), Rgba::Hex(0xE0A53A), Rgba::Hex(0x34466E),
                              Rgba::Hex(0xE06B5A), Rgba::Hex(0x7C4A78), Rgba::Hex(0x7A8450),
                              Rgba::Hex(0x5F5A66), Rgba::Hex(0xC94A44), Rgba::Hex(0x4F78A8),
                              Rgba::Hex(0x3A3438)};
    const Rgba accents[6] = {Rgba::Hex(0xF5F1EA), Rgba::Hex(0xCFE4F2), Rgba::Hex(0xF7E3C8),
                             Rgba::Hex(0xFFFFFF), Rgba::Hex(0xE9D9EE), Rgba::Hex(0xDCEBD8)};
    const Rgba headwear[4] = {Rgba::Hex(0x7C4A78), Rgba::Hex(0x2B8C84), Rgba::Hex(0xD9507A),
                              Rgba::Hex(0xE39B2D)};
    const Beard beards[8] = {Beard::none,  Beard::stubble,   Beard::full,   Beard::none,
                             Beard::boxed, Beard::moustache, Beard::goatee, Beard::stubble};
    const Collar collars[6] = {Collar::crew,   Collar::shirt,  Collar::vNeck,
                               Collar::blazer, Collar::hoodie, Collar::turtleneck};
    // Numbers the eight groups 0 to 7, each combination once. Added to the formulas below, it
    // shifts the tables so that the same k looks different from group to group.
    const int group = sex * 4 + age * 2 + ethnicity;

    Face face;
    face.isFemale = sex == 1;
    face.isOld = age == 1;
    face.skin = looks.skins[k];
    face.hair = looks.hairColours[k];
    face.hairStyle = looks.hair[k];
    // The factors 5 here and 3 for the clothes share no divisor with the table lengths 8 and 10,
    // so no background or garment colour comes up twice in a group. The accent and collar tables
    // hold six, so those start again after six faces. A table of another length would need its
    // factor checked.
    face.background = backgrounds[(k * 5 + group) % 8];
    face.clothes = clothes[(k * 3 + group * 7) % 10];
    face.accent = accents[(k + group) % 6];
    face.collar = collars[(k * 5 + group) % 6];
    if (face.isOld && face.collar == Collar::hoodie) {
        face.collar = Collar::blazer;
    }
    if (face.hairStyle == Hair::turban || face.hairStyle == Hair::hijab) {
        face.accent = headwear[(k * 2 + group) % 4];
        // Two colours occur in both tables, so headwear and clothes can match. In group 3 with k
        // 3, both formulas give 0x2B8C84, and the clothes change to entry 2, which is not among
        // the headwear colours. This has to follow the choice of accent.
        if (face.accent == face.clothes) {
            face.clothes = clothes[2];
        }
    }
    face.beard = face.isFemale ? Beard::none : beards[(k + group * 3) % 8];
    if (face.hairStyle == Hair::turban) {
        face.beard = Beard::full;
    }
    // The rolls within a group are the numbers 0 to 7, each once, so exactly two young faces or
    // four old ones wear glasses. Even rolls give round frames and odd ones square, an equal split
    // in both cases.
    const int glassesRoll = (k * 3 + group) % 8;
    if (glassesRoll < (face.isOld ? 4 : 2)) {
        face.glasses = (glassesRoll % 2 == 0) ? Glasses::round : Glasses::square;
    }
    // For women, rolls 0 and 2 give studs, 1 a hoop and 3 nothing. Among young men a stud needs
    // roll 2 and an odd k: in group 1 that is k 1 and 5, while in group 0 roll 2 falls on k 2 and
    // 6, which are even.
    const int earringRoll = (k + group) % 4;
    if (face.isFemale && earringRoll != 3) {
        face.earrings = earringRoll == 1 ? Earrings::hoop : Earrings::stud;
    } else if (!face.isFemale && !face.isOld && earringRoll == 2 && k % 2 == 1) {
        face.earrings = Earrings::stud;
    }
    face.isOpenSmile = (k + group) % 2 == 0;
    // Keeps the two ranges apart: 0.2 to 0.3 for women and 0.6 to 0.9 for men, stepping through
    // three or four values as k grows.
    face.jaw = face.isFemale ? 0.2f + 0.05f * (k % 3) : 0.6f + 0.1f * (k % 4);
    return face;
}

}  // namespace

// Gives names such as "portrait/female/old/nonwhite/3". An argument out of range gives an empty
// string, not an error. The words are part of the name by which a piece is known, so changing one
// renames its portraits.
std::string PortraitArtist::Name(int sex, int age, int ethnicity, int index) {
    if (sex < 0 || sex > 1 || age < 0 || age > 1 || ethnicity < 0 || ethnicity > 1 || index < 0 ||
        index >= kFacesPerGroup) {
        return "";
    }
    return std::string("portrait/") + (sex == 0 ? "male" : "female") + "/" +
           (age == 0 ? "young" : "old") + "/" + (ethnicity == 0 ? "white" : "nonwhite") + "/" +
           std::to_string(index);
}

ArtPiece PortraitArtist::Draw(int sex, int age, int ethnicity, int index) {
    ArtPiece piece{Name(sex, age, ethnicity, index), Bitmap(kSize, kSize), std::nullopt};
    // The painter works on the bitmap inside `piece`, so the finished picture is in place when
    // Draw returns it. The face is a local, not a temporary, because the drawer keeps a reference
    // to it.
    Painter painter(piece.bitmap);
    const Face face = MakeFace(sex, age, ethnicity, index);
    FaceDrawer(painter, face).Draw();
    return piece;
}

// Returns 64 pieces, with the index within the group changing fastest. The position is therefore
// group * 8 + k, with the group numbered as in MakeFace: piece 43 is group 5 and k 3, named
// "portrait/female/young/nonwhite/3".
std::vector<ArtPiece> PortraitArtist::DrawAll() {
    std::vector<ArtPiece> pieces;
    for (int sex = 0; sex < 2; ++sex) {
        for (int age = 0; age < 2; ++age) {
            for (int ethnicity = 0; ethnicity < 2; ++ethnicity) {
                for (int k = 0; k < kFacesPerGroup; ++k) {
                    pieces.push_back(Draw(sex, age, ethnicity, k));
                }
            }
        }
    }
    return pieces;
}

}  // namespace app
