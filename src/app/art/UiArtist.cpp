/*
 * Paints the interface pictures shape by shape and returns them as one list. Each helper pairs a
 * name and a bitmap with nine-slice borders, or with none for a picture that is not sliced, then
 * lays shapes from back to front. Rims, lips and inset edges are what stays visible of the shape
 * underneath. ButtonLook looks button pictures up by name, so the names and the lip height must
 * agree with its constants.
 */
#include "app/art/UiArtist.h"

#include "app/art/AppIconArtist.h"
#include "app/art/Painter.h"
#include "app/art/Palette.h"

namespace app {

namespace {

constexpr int kLogoSize = 192;

// The edge fills the whole bitmap and the face lies 2 px inside it, its radius cut from 24 to 22
// so that the rim stays even round the corners. The 32 px borders contain the whole curve, so
// stretching does not distort it.
ArtPiece Panel(const char* name, Rgba fill, Rgba edge) {
    ArtPiece piece{name, Bitmap(96, 96), NineSlice{32, 32, 32, 32}};
    Painter painter(piece.bitmap);
    painter.FillRoundedRect(0, 0, 96, 96, 24, edge);
    painter.FillRoundedRect(2, 2, 92, 92, 22,
                            Paint::Linear(Point{0, 0}, fill.Lighter(0.06f), Point{0, 96}, fill));
    painter.StrokeRoundedRect(5, 5, 86, 86, 19, 1.2f, Rgba{255, 255, 255, 40});
    return piece;
}

ArtPiece Button(const char* name, Rgba face, bool isPressed) {
    ArtPiece piece{name, Bitmap(96, 72), NineSlice{28, 24, 28, 30}};
    Painter painter(piece.bitmap);
    const float sink = isPressed ? 4.0f : 0.0f;
    painter.ShadowRoundedRect(2, 8, 92, 62, 20, 4,
                              Palette::shadow.WithAlpha(isPressed ? 0.2f : 0.3f));
    // The lip ends at y 68 and the resting face at 62, so 6 px show below it; pressed, the face
    // ends at 66 and 2 px remain.
    painter.FillRoundedRect(2, 8, 92, 60, 20, face.Darker(0.28f));
    painter.FillRoundedRect(
        2, 2 + sink, 92, 60, 20,
        Paint::Linear(Point{0, 2 + sink}, face.Lighter(isPressed ? 0.0f : 0.14f),
                      Point{0, 62 + sink}, isPressed ? face.Darker(0.08f) : face));
    if (!isPressed) {
        painter.FillRoundedRect(10, 6, 76, 16, 8, Rgba{255, 255, 255, 50});
    }
    return piece;
}

ArtPiece Track(const char* name, Rgba fill, bool isInset) {
    ArtPiece piece{name, Bitmap(64, 24), NineSlice{12, 0, 12, 0}};
    Painter painter(piece.bitmap);
    painter.FillRoundedRect(0, 0, 64, 24, 12, fill.Darker(0.2f));
    if (isInset) {
        // This leaves 3 px of the darker pill above and 1 px below, which looks hollow; the other
        // branch leaves 1 above and 3 below, which looks raised.
        painter.FillRoundedRect(1, 3, 62, 20, 10, fill);
    } else {
        painter.FillRoundedRect(1, 1, 62, 20, 10,
                                Paint::Linear(Point{0, 1}, fill.Lighter(0.2f), Point{0, 21}, fill));
    }
    return piece;
}

ArtPiece Handle() {
    ArtPiece piece{"ui/slider_handle", Bitmap(56, 56), std::nullopt};
    Painter painter(piece.bitmap);
    painter.ShadowEllipse(28, 31, 22, 22, 5, Palette::shadow.WithAlpha(0.45f));
    painter.FillCircle(28, 28, 23, Palette::goldDark);
    painter.FillCircle(28, 27, 22,
                       Paint::Radial(Point{22, 20}, 30, Palette::white, Palette::cream));
    painter.FillCircle(28, 27, 8, Palette::button);
    painter.FillCircle(26, 25, 3, Rgba{255, 255, 255, 140});
    return piece;
}

ArtPiece Input() {
    ArtPiece piece{"ui/input", Bitmap(96, 72), NineSlice{24, 24, 24, 24}};
    Painter painter(piece.bitmap);
    painter.FillRoundedRect(0, 0, 96, 72, 18, Palette::panelEdge);
    painter.FillRoundedRect(2, 2, 92, 68, 16, Palette::inputField);
    // The clip keeps the shade to the top strip, while its full-size rounded shape makes it follow
    // the field's own corners.
    painter.SetClip(2, 2, 92, 16);
    painter.FillRoundedRect(
        2, 2, 92, 68, 16,
        Paint::Linear(Point{0, 2}, Rgba{90, 60, 40, 46}, Point{0, 16}, Rgba{90, 60, 40, 0}));
    painter.ResetClip();
    return piece;
}

ArtPiece Shadow() {
    ArtPiece piece{"ui/shadow", Bitmap(128, 128), NineSlice{48, 48, 48, 48}};
    Painter painter(piece.bitmap);
    painter.ShadowRoundedRect(32, 32, 64, 64, 24, 22, Rgba{42, 20, 10, 150});
    return piece;
}

}  // namespace

std::vector<ArtPiece> UiArtist::DrawAll() {
    std::vector<ArtPiece> pieces;
    pieces.push_back(Panel("ui/panel", Palette::panel, Palette::panelEdge));
    pieces.push_back(Panel("ui/panel_dark", Palette::panelDark, Palette::panelDarkEdge));
    pieces.push_back(Button("ui/button", Palette::button, false));
    // The name must be the resting button's name plus ButtonLook::kPressedSuffix, or the swap is
    // not found. The secondary button has no such twin here, so it moves down while held instead.
    pieces.push_back(Button("ui/button_pressed", Palette::button, true));
    pieces.push_back(Button("ui/button_secondary", Palette::buttonSecondary, false));
    pieces.push_back(Track("ui/slider_track", Palette::panelEdge, true));
    pieces.push_back(Track("ui/slider_fill", Palette::button, false));
    pieces.push_back(Handle());
    pieces.push_back(Input());
    pieces.push_back(Shadow());
    // The game's mark for the navigation bar: the same picture as its icon.
    pieces.push_back({"ui/logo", AppIconArtist::Draw(kLogoSize), std::nullopt});
    return pieces;
}

}  // namespace app
