/*
 * Turns the widgets of one DrawItem into calls on the shape, image and text painters and the
 * triangle batch. Draw walks the entity's components in order and hands each enabled one to the
 * method for its type, so later components lie over earlier ones. Most methods lay out in local
 * units, with the origin at the entity's centre and y pointing up, and let toPixels place the
 * result; lines and particles go through spaceToPixels instead. Design sizes are multiplied by
 * unitsPerReferencePixel, and pixelsPerUnit gives sizes in window pixels. SetTextScale affects the
 * labels and inputs drawn after it.
 */
#include "app/render/WidgetPainter.h"

#include <algorithm>
#include <cmath>

#include "app/art/Palette.h"
#include "app/render/FontLibrary.h"
#include "app/render/TextRoom.h"
#include "engine/core/Entity.h"
#include "engine/physics/LineRenderer.h"
#include "engine/physics/ParticleBurst.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LineChart.h"
#include "engine/widgets/PieChart.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/VertexWidget.h"

namespace app {

using engine::Colour;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr const char* kSliderTrack = "ui/slider_track";
constexpr const char* kSliderFill = "ui/slider_fill";
constexpr const char* kSliderHandle = "ui/slider_handle";
constexpr const char* kInputBox = "ui/input";

// Turns a 0..1 value into a byte, so 0.5 becomes 128. The finite check comes first because clamp
// lets NaN through and rounding NaN to an integer has no defined result.
Uint8 Channel(float v) {
    return static_cast<Uint8>(
        std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
}

SDL_Color Sdl(engine::Colour c, float alpha) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
}

// Palette alpha is a byte, so it goes to 0..1 before the item's alpha is applied: 128 at half
// alpha becomes 64.
SDL_Color Sdl(Rgba c, float alpha) {
    return {c.r, c.g, c.b, Channel(c.a / 255.0f * alpha)};
}

engine::Colour Engine(Rgba c) {
    return engine::Colour::Rgb(c.r, c.g, c.b, c.a / 255.0f);
}

// Scales the colour but not the alpha. keep must lie in 0..1, as the products are cast straight to
// bytes.
SDL_Color Darker(SDL_Color c, float keep) {
    return {static_cast<Uint8>(c.r * keep), static_cast<Uint8>(c.g * keep),
            static_cast<Uint8>(c.b * keep), c.a};
}

// The entity's origin is its centre: a size of 200 by 80 spans -100..100 and -40..40.
Rect LocalRect(const engine::Entity& e) {
    return {e.size * -0.5f, e.size};
}

// A negative amount grows the rectangle, which the focus glow and focus ring use. The size stops
// at zero when the inset is larger than the rectangle.
Rect Inset(const Rect& r, float by) {
    return {r.min + Vec2{by, by},
            {std::max(0.0f, r.size.x - 2.0f * by), std::max(0.0f, r.size.y - 2.0f * by)}};
}

// How near the edge of its panel or button a larger label may come, in reference pixels.
constexpr float kRoomMargin = 10.0f;

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

WidgetPainter::WidgetPainter(GeometryBatch& batch, ShapePainter& shapes, ImagePainter& images,
                             TextCache& text)
    : batch_(batch), shapes_(shapes), images_(images), text_(text) {}

void WidgetPainter::Draw(const DrawItem& item) {
    engine::Entity& e = *item.entity;
    // An overlay item stands for the scroll bar alone; nothing else of the entity is drawn from
    // it.
    if (item.isOverlay) {
        if (const auto* list = e.GetComponent<engine::ScrollList>()) {
            DrawScrollBar(*list, item);
        }
        return;
    }
    // Looked up before the loop, so a Button that comes ahead of its Image in the list still knows
    // not to draw its default look.
    const auto* image = e.GetComponent<engine::Image>();
    const bool hasImage = image && image->IsEnabled();
    for (const auto& component : e.Components()) {
        engine::Component* c = component.get();
        if (!c->IsEnabled()) {
            continue;
        }
        // The first type that matches wins, so a widget derived from another type in this chain
        // has to be tested before its base.
        if (const auto* i = dynamic_cast<const engine::Image*>(c)) {
            DrawImage(*i, item);
        } else if (const auto* label = dynamic_cast<const engine::Label*>(c)) {
            DrawLabel(*label, item);
        } else if (dynamic_cast<const engine::Button*>(c)) {
            if (!hasImage) {
                DrawDefaultButton(item);
            }
        } else if (const auto* slider = dynamic_cast<const engine::Slider*>(c)) {
            DrawSlider(*slider, item);
        } else if (const auto* input = dynamic_cast<const engine::TextInput*>(c)) {
            DrawTextInput(*input, item);
        } else if (auto* vertices = dynamic_cast<engine::VertexWidget*>(c)) {
            DrawVertices(*vertices, item);
        } else if (const auto* pie = dynamic_cast<const engine::PieChart*>(c)) {
            DrawPie(*pie, item);
        } else if (const auto* chart = dynamic_cast<const engine::LineChart*>(c)) {
            DrawLineChart(*chart, item);
        } else if (const auto* line = dynamic_cast<const engine::LineRenderer*>(c)) {
            DrawLine(*line, item);
        } else if (const auto* burst = dynamic_cast<const engine::ParticleBurst*>(c)) {
            DrawParticles(*burst, item);
        }
    }
}

void WidgetPainter::DrawImage(const engine::Image& image, const DrawItem& item) {
    ImagePainter::Look look;
    // A sprite set by the button's state takes the place of the image's own, and for a button the
    // tint is worked out from the image's colour.
    look.sprite = item.button.sprite.empty() ? image.sprite : item.button.sprite;
    look.colour =
        Sdl(item.button.isButton ? item.button.Tint(image.colour) : image.colour, item.alpha);
    look.fillAmount = image.fillAmount;
    look.fillMethod = image.fillMethod;
    look.preserveAspect = image.preserveAspect;
    look.cornerRadius = image.cornerRadius;
    look.unitsPerTexel = item.unitsPerReferencePixel;
    const Rect rect = LocalRect(*item.entity);
    // A raised button is drawn as lip and face, a flat one as its face alone, and a plain image
    // fills the whole rectangle.
    if (item.button.isButton && item.button.isRaised) {
        DrawRaised(look, item, rect);
    } else if (item.button.isButton) {
        images_.Draw(look, item.toPixels, item.button.Face(rect));
    } else {
        images_.Draw(look, item.toPixels, rect);
    }
}

// The look of a button that has no enabled Image: its state sprite if there is one, otherwise a
// raised rounded plate in the palette's button colour.
void WidgetPainter::DrawDefaultButton(const DrawItem& item) {
    const Rect rect = LocalRect(*item.entity);
    ImagePainter::Look look;
    look.unitsPerTexel = item.unitsPerReferencePixel;
    if (!item.button.sprite.empty()) {
        look.sprite = item.button.sprite;
        look.colour = Sdl(item.button.Tint(Colour()), item.alpha);
        images_.Draw(look, item.toPixels, rect);
        return;
    }
    look.colour = Sdl(item.button.Tint(Engine(Palette::button)), item.alpha);
    // Capped at half the height, where the ends become half circles; a button 30 high at one unit
    // per reference pixel gets 15 instead of 18.
    look.cornerRadius = std::min(18.0f * item.unitsPerReferencePixel, rect.size.y * 0.5f);
    DrawRaised(look, item, rect);
}

// Draws back to front: a darker copy over the whole rectangle, then the face on top, then the
// light. The part of the copy that the face leaves uncovered is what reads as the button's
// thickness.
void WidgetPainter::DrawRaised(const ImagePainter::Look& look, const DrawItem& item,
                               const Rect& rect) {
    ImagePainter::Look lip = look;
    lip.colour = Darker(look.colour, 0.68f);
    images_.Draw(lip, item.toPixels, rect);
    const Rect face = item.button.Face(rect);
    images_.Draw(look, item.toPixels, face);
    // A faint light along the top of the face gives it the rounded, pressable look.
    if (look.fillMethod == engine::FillMethod::None && face.size.y > 0.0f) {
        const float u = item.unitsPerReferencePixel;
        const float band = std::min(face.size.y * 0.5f, 4.0f * u);
        const float radius =
            std::clamp(look.cornerRadius, 0.0f, std::min(face.size.x, face.size.y) * 0.5f);
        // Keeps the strip away from the rounded corners. For a face 200 wide with radius 18 and u
        // = 1 the inset is 9.9, so the strip is 180.2 wide, 4 high, and ends 2 below the top edge.
        const float inset = std::max(radius * 0.55f, 2.0f * u);
        const Rect shine{{face.min.x + inset, face.min.y + face.size.y - band - 2.0f * u},
                         {face.size.x - 2.0f * inset, band}};
        shapes_.FillRoundedRect(item.toPixels, shine, band * 0.5f,
                                {255, 255, 255, static_cast<Uint8>(look.colour.a * 0.16f)});
    }
}

void WidgetPainter::SetTextScale(float scale) {
    // Text is enlarged up to double and never made smaller; a scale that is not finite counts as
    // 1.
    textScale_ = std::isfinite(scale) ? std::clamp(scale, 1.0f, 2.0f) : 1.0f;
}

// Asks the text cache for a picture of the text fitted to the box in pixels, then places that
// picture in local units by the style's alignment.
void WidgetPainter::DrawText(const DrawItem& item, const Rect& box, const std::string& text,
                             const TextStyle& style) {
    const Vec2 ppu = item.pixelsPerUnit;
    // Written as a negated comparison so that a NaN scale is turned away as well.
    if (text.empty() || !(ppu.x > 0.0f) || !(ppu.y > 0.0f) || box.size.x <= 0.0f ||
        box.size.y <= 0.0f) {
        return;
    }
    const float u = item.unitsPerReferencePixel;
    TextRequest request;
    request.text = text;
    const float fontSize = Finite(style.fontSize, 0.0f);
    // Units become window pixels here: size 32 at text scale 1.5, with u = 1 and 2 pixels per
    // unit, asks for 96.
    request.fontPixels = static_cast<int>(std::lround(fontSize * textScale_ * u * ppu.y));
    // Enlarged, a text that is short of room shrinks as far as it would at its normal size, so
    // it is never cut shorter than the normal size would cut it.
    request.minFontPixels =
        static_cast<int>(std::lround(Finite(style.minFontSize, 0.0f) * u * ppu.y));
    request.bold = style.bold;
    request.wrap = style.wrap;
    request.align = style.align;
    // Rounded down so the text stays within the box. The small addition absorbs float error:
    // 199.999 counts as 200 and not 199.
    request.boxWidth = static_cast<int>(std::floor(box.size.x * ppu.x + 0.01f));
    request.boxHeight = static_cast<int>(std::floor(box.size.y * ppu.y + 0.01f));
    if (request.fontPixels < 2) {
        return;
    }
    const TextCache::Image& image = text_.Get(request);
    if (!image.texture) {
        return;
    }
    // The picture's size is in pixels, while the box and the placing below are in local units.
    float w = static_cast<float>(image.width) / ppu.x;
    float h = static_cast<float>(image.height) / ppu.y;
    // The texture may be a pixel larger than the box it was fitted to; it shrinks, it never
    // spills.
    const float k = std::min({1.0f, box.size.x / w, box.size.y / h});
    w *= k;
    h *= k;
    float x = box.min.x + (box.size.x - w) * 0.5f;
    if (style.align == engine::TextAlign::Left) {
        x = box.min.x;
    } else if (style.align == engine::TextAlign::Right) {
        x = box.min.x + box.size.x - w;
    }
    float y = box.min.y + (box.size.y - h) * 0.5f;
    if (style.vAlign == engine::TextVAlign::Top) {
        // y points up, so the top edge is the larger value and the text hangs down from it by its
        // height.
        y = box.min.y + box.size.y - h;
    } else if (style.vAlign == engine::TextVAlign::Bottom) {
        y = box.min.y;
    }
    // True when one texture pixel covers one window pixel: not shrunk, not turned, and the
    // transform's scale within one percent of the scale the text was made for. A label drawn at
    // 1.1 times that scale does not qualify.
    const bool isOneToOne = k == 1.0f && item.toPixels.IsAxisAligned() &&
                            std::fabs(item.toPixels.ScaleX() - ppu.x) < 0.01f * ppu.x &&
                            std::fabs(item.toPixels.ScaleY() - ppu.y) < 0.01f * ppu.y;
    images_.DrawPlainTexture(image.texture, item.toPixels, {{x, y}, {w, h}},
                             Sdl(style.colour, item.alpha), isOneToOne);
}

void WidgetPainter::DrawLabel(const engine::Label& label, const DrawItem& item) {
    // The box is larger than the entity just when the text scale is above 1; at 1 Grow returns it
    // unchanged.
    Rect box = TextRoom::Grow(*item.entity, LocalRect(*item.entity), textScale_, label.align,
                              label.vAlign, kRoomMargin * item.unitsPerReferencePixel);
    if (item.button.isButton) {
        // Moves the text by the button state's shift. It comes after Grow, so the shift does not
        // change how much room was found.
        box.min += item.button.contentShift;
    }
    TextStyle style;
    style.colour = label.colour;
    style.fontSize = label.fontSize;
    style.minFontSize = label.minFontSize;
    style.bold = label.bold;
    style.wrap = label.wrap;
    style.align = label.align;
    style.vAlign = label.vAlign;
    DrawText(item, box, label.text, style);
}

void WidgetPainter::DrawSlider(const engine::Slider& slider, const DrawItem& item) {
    const Rect rect = LocalRect(*item.entity);
    const float u = item.unitsPerReferencePixel;
    const bool isVertical = slider.isVertical;
    const float along = isVertical ? rect.size.y : rect.size.x;
    const float across = isVertical ? rect.size.x : rect.size.y;
    if (along <= 0.0f || across <= 0.0f) {
        return;
    }
    // Laid out lying down; a standing slider is the same turned a quarter, minimum at the bottom.
    const Affine frame = isVertical ? item.toPixels * Affine::Rotate(90.0f) : item.toPixels;
    const float t = std::clamp(Finite(slider.NormalisedValue(), 0.0f), 0.0f, 1.0f);
    // 45 percent of the cross size, held between 8 and 24 reference pixels but never more than the
    // slider has. With u = 1, a cross size of 40 gives 18, 100 gives 24 and 6 gives 6.
    const float thickness = std::min(across, std::clamp(across * 0.45f, 8.0f * u, 24.0f * u));
    const float radius = std::min(across, 56.0f * u) * 0.5f;
    // The knob's centre stops one radius short of both ends, so the knob stays inside. A slider
    // 300 long with radius 28 has 244 of travel; at t = 0.25 the centre is at -150 + 28 + 61 =
    // -61.
    const float travel = std::max(0.0f, along - 2.0f * radius);
    const float at = -along * 0.5f + radius + t * travel;
    const Rect track{{-along * 0.5f, -thickness * 0.5f}, {along, thickness}};
    // Ends at the knob's centre, so the knob covers the end of the fill.
    const Rect fill{track.min, {at - track.min.x, thickness}};
    const Rect knob{{at - radius, -radius}, {2.0f * radius, 2.0f * radius}};
    const bool isDisabled = !slider.isPressable;
    const float a = item.alpha;
    // Dims the fill and handle of a disabled slider; the track picture keeps its normal colour.
    const SDL_Color tint = isDisabled ? SDL_Color{205, 200, 196, Channel(a * 0.85f)}
                                      : SDL_Color{255, 255, 255, Channel(a)};
    // The pictures are used when all three exist. Otherwise the whole slider is drawn from shapes,
    // so the two styles never mix.
    if (images_.Has(kSliderTrack) && images_.Has(kSliderFill) && images_.Has(kSliderHandle)) {
        ImagePainter::Look look;
        look.unitsPerTexel = u;
        look.colour = {255, 255, 255, Channel(a)};
        look.sprite = kSliderTrack;
        images_.Draw(look, frame, track);
        look.colour = tint;
        look.sprite = kSliderFill;
        images_.Draw(look, frame, fill);
        look.sprite = kSliderHandle;
        // Set after the track and fill are drawn, since the same look is reused and those two must
        // stretch to their length.
        look.preserveAspect = true;
        images_.Draw(look, frame, knob);
        return;
    }
    shapes_.FillRoundedRect(frame, track, thickness * 0.5f, Sdl(Palette::panelDark, a * 0.22f));
    shapes_.FillRoundedRect(frame, fill, thickness * 0.5f,
                            Sdl(isDisabled ? Palette::textFaint : Palette::button, a));
    const float feather = std::max(1.0f, 6.0f * u * item.pixelsPerUnit.y);
    // The soft shadow goes first, slightly offset, so that the white disc leaves just its rim
    // showing; the coloured centre comes last.
    shapes_.FillCircle(frame, {at, -2.5f * u}, radius, Sdl(Palette::shadow, a * 0.9f), feather);
    shapes_.FillCircle(frame, {at, 0.0f}, radius, Sdl(Palette::white, a));
    shapes_.FillCircle(frame, {at, 0.0f}, radius * 0.42f,
                       Sdl(isDisabled ? Palette::textFaint : Palette::buttonPressed, a));
}

// Draws the glow, the box, the text and the caret in that order. Unlike a label, the entry stays
// on one line: the font shrinks for height alone, and text that is too wide is cropped.
void WidgetPainter::DrawTextInput(const engine::TextInput& input, const DrawItem& item) {
    const Rect rect = LocalRect(*item.entity);
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) {
        return;
    }
    const float u = item.unitsPerReferencePixel;
    const float a = item.alpha;
    const Vec2 ppu = item.pixelsPerUnit;
    const bool isFocused = input.IsFocused();
    const float radius = std::min(14.0f * u, rect.size.y * 0.5f);
    // Drawn before the box, so what remains visible is the soft rim reaching beyond its edge.
    if (isFocused) {
        shapes_.FillRoundedRect(item.toPixels, Inset(rect, -4.0f * u), radius + 4.0f * u,
                                Sdl(Palette::focus, a * 0.28f), std::max(1.0f, 8.0f * u * ppu.y));
    }
    if (images_.Has(kInputBox)) {
        ImagePainter::Look look;
        look.sprite = kInputBox;
        look.unitsPerTexel = u;
        look.colour = {255, 255, 255, Channel(a * (input.isPressable ? 1.0f : 0.7f))};
        images_.Draw(look, item.toPixels, rect);
        if (isFocused) {
            shapes_.StrokeRoundedRect(item.toPixels, Inset(rect, 1.5f * u), radius - 1.5f * u,
                                      3.0f * u * ppu.y, Sdl(Palette::focus, a));
        }
    } else {
        // The border is a full plate in the edge colour with the field laid over it, inset by the
        // border width. The inner radius is smaller by the same amount, which keeps the border
        // even round the corners.
        const float border = (isFocused ? 3.0f : 2.0f) * u;
        shapes_.FillRoundedRect(item.toPixels, rect, radius,
                                Sdl(isFocused ? Palette::focus : Palette::panelEdge, a));
        shapes_.FillRoundedRect(item.toPixels, Inset(rect, border), std::max(0.0f, radius - border),
                                Sdl(Palette::inputField, a * (input.isPressable ? 1.0f : 0.7f)));
    }

    // At most a fifth of the width on each side, so at least 60 percent is left for text: a box 50
    // wide has 10 of padding and 30 of room.
    const float pad = std::min(18.0f * u, rect.size.x * 0.2f);
    const Rect box{{rect.min.x + pad, rect.min.y}, {rect.size.x - 2.0f * pad, rect.size.y}};
    const bool isPlaceholder = input.text.empty();
    const std::string& shown = isPlaceholder ? input.placeholder : input.text;
    int fontPixels =
        static_cast<int>(std::lround(Finite(input.fontSize, 0.0f) * textScale_ * u * ppu.y));
    // Four pixels of the height are kept free of text.
    const int boxPixels = static_cast<int>(box.size.y * ppu.y) - 4;
    TTF_Font* font = text_.Fonts().Get(fontPixels, false);
    // Size and font step down together, because the picture is later requested by fontPixels while
    // the caret is measured from font. The loop stops at the library's smallest size even if that
    // is still too tall.
    while (font && fontPixels > FontLibrary::kMinSize && TTF_FontHeight(font) > boxPixels) {
        font = text_.Fonts().Get(--fontPixels, false);
    }
    if (!font || fontPixels < 2) {
        return;
    }
    float textWidth = 0.0f;
    if (!shown.empty()) {
        const TextCache::Image& image = text_.GetLine(shown, fontPixels, false);
        if (image.texture) {
            const int visible = std::max(0, static_cast<int>(std::floor(box.size.x * ppu.x)));
            const int width = std::min(image.width, visible);
            // A long entry shows its end, where the caret is; a placeholder shows its start.
            const int from = isPlaceholder ? 0 : image.width - width;
            textWidth = static_cast<float>(width) / ppu.x;
            const float h = static_cast<float>(image.height) / ppu.y;
            const Rect where{{box.min.x, -h * 0.5f}, {textWidth, h}};
            const SDL_FRect uv{static_cast<float>(from) / image.width, 0.0f,
                               static_cast<float>(width) / image.width, 1.0f};
            images_.DrawPlainTexture(
                image.texture, item.toPixels, where,
                Sdl(isPlaceholder ? Engine(Palette::textFaint) : input.colour, a),
                item.toPixels.IsAxisAligned(), uv);
        }
    }
    if (input.IsCaretVisible()) {
        // Takes the font's height, less if the box is low, so it has a height even when there is
        // no text to measure.
        const float caretHeight = std::min(box.size.y - 8.0f * u, TTF_FontHeight(font) / ppu.y);
        // Stands before a placeholder but after typed text; when the text fills the box, the caret
        // moves into the right-hand padding.
        const float x = box.min.x + (isPlaceholder ? 0.0f : textWidth) + 2.0f * u;
        shapes_.FillRoundedRect(item.toPixels, {{x, -caretHeight * 0.5f}, {3.0f * u, caretHeight}},
                                1.5f * u, Sdl(input.colour, a));
    }
}

void WidgetPainter::DrawScrollBar(const engine::ScrollList& list, const DrawItem& item) {
    const float maxOffset = list.MaxOffset();
    const Rect rect = LocalRect(*item.entity);
    // Nothing is drawn when the content overruns the view by half a unit or less. This also keeps
    // the division by maxOffset below away from zero.
    if (!(maxOffset > 0.5f) || rect.size.y <= 0.0f) {
        return;
    }
    const float u = item.unitsPerReferencePixel;
    const float margin = 6.0f * u;
    const float width = 6.0f * u;
    const float view = rect.size.y - 2.0f * margin;
    const float content = std::max(list.ContentHeight(), rect.size.y);
    // The thumb is to its track as the visible height is to the content: with height 400, content
    // 1600 and u = 1 the track is 388 and the thumb 97. Long content stops at 28 reference pixels
    // so the thumb stays visible, and a track shorter than that is filled.
    const float thumb = std::clamp(view * rect.size.y / content, std::min(28.0f * u, view), view);
    // Clamped so that an offset outside the range leaves the thumb at the end of its track. Half
    // way in the example above, the thumb's top is at 200 - 6 - 145.5 = 48.5.
    const float t = std::clamp(list.ScrollOffset() / maxOffset, 0.0f, 1.0f);
    const float top = rect.min.y + rect.size.y - margin - t * (view - thumb);
    shapes_.FillRoundedRect(
        item.toPixels, {{rect.min.x + rect.size.x - margin - width, top - thumb}, {width, thumb}},
        width * 0.5f, Sdl(Palette::textInk, item.alpha * 0.3f));
}

void WidgetPainter::DrawVertices(engine::VertexWidget& widget, const DrawItem& item) {
    const std::vector<engine::Vertex>& triangles = widget.Triangles();
    if (triangles.size() < 3) {
        return;
    }
    // These vertices carry a position and a colour but no texture place, so the batch is switched
    // to no texture before the first is added.
    batch_.Use(nullptr);
    // Every three vertices make a triangle and a remainder is ignored: seven vertices draw two
    // triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int v[3];
        for (int k = 0; k < 3; ++k) {
            const engine::Vertex& vertex = triangles[i + k];
            const Vec2 p = item.toPixels.Apply(vertex.position);
            v[k] = batch_.AddVertex({p.x, p.y}, Sdl(vertex.colour, item.alpha));
        }
        batch_.AddTriangle(v[0], v[1], v[2]);
    }
}

void WidgetPainter::DrawPie(const engine::PieChart& chart, const DrawItem& item) {
    const Rect rect = LocalRect(*item.entity);
    const float radius = std::min(rect.size.x, rect.size.y) * 0.5f;
    if (radius <= 0.0f) {
        return;
    }
    // Capped at nine tenths of the radius, so some of the ring is left to see.
    const float hole = radius * std::clamp(Finite(chart.holeFraction, 0.0f), 0.0f, 0.9f);
    const std::vector<float> fractions = chart.Fractions();
    float total = 0.0f;
    for (float f : fractions) {
        total += f;
    }
    if (total <= 0.0f) {
        // Nothing to share out: an empty ring says so.
        shapes_.FillArcBand(item.toPixels, {}, std::max(hole, radius * 0.6f), radius, 0.0f,
                            2.0f * kPi, Sdl(Palette::textFaint, item.alpha * 0.45f));
        return;
    }
    float angle = 0.0f;
    // Slices follow one another from angle zero. A fraction is a share of the full turn, so 0.25
    // sweeps half of pi. Fractions and slices are read with the same index and must match in order
    // and number.
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        const float sweep = fractions[i] * 2.0f * kPi;
        shapes_.FillArcBand(item.toPixels, {}, hole, radius, angle, angle + sweep,
                            Sdl(chart.slices[i].colour, item.alpha), i > 0);
        angle += sweep;
    }
}

// Draws the grid first, then each series as fill, line and end dot, so a later series lies over
// the earlier ones.
void WidgetPainter::DrawLineChart(const engine::LineChart& chart, const DrawItem& item) {
    const Rect rect = LocalRect(*item.entity);
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) {
        return;
    }
    const float u = item.unitsPerReferencePixel;
    const float a = item.alpha;
    const float ppu = item.pixelsPerUnit.y;
    const float width = std::max(0.0f, Finite(chart.lineWidth, 4.0f)) * u;
    // A radius, and larger than half the line's width, so the end dot stands out from the line:
    // width 4 gives radius 5.6.
    const float dot = width * 1.4f;
    // The lines and their end dots stay inside the rectangle.
    const Rect inner = Inset(rect, std::max(dot, 2.0f * u));
    if (inner.size.x <= 0.0f || inner.size.y <= 0.0f) {
        return;
    }
    // Four lines, at the bottom, one third, two thirds and the top of the inner area; they run the
    // full width of the outer rectangle.
    for (int k = 0; k <= 3; ++k) {
        const float y = inner.min.y + inner.size.y * static_cast<float>(k) / 3.0f;
        shapes_.StrokePath({item.toPixels.Apply({rect.min.x, y}),
                            item.toPixels.Apply({rect.min.x + rect.size.x, y})},
                           std::max(1.0f, 1.5f * u * ppu), Sdl(Palette::textInk, a * 0.1f), false);
    }
    // PointAt's positions are treated as spanning the whole rectangle and are shrunk into the
    // inner one. With a width of 300 and an inset of 5.6 the factor is 288.8 / 300, so x = 150
    // lands at 144.4.
    const Vec2 scale{inner.size.x / rect.size.x, inner.size.y / rect.size.y};
    for (const engine::LineChart::Series& series : chart.series) {
        const std::size_t n = series.values.size();
        if (n == 0) {
            continue;
        }
        std::vector<Vec2> local(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 p = chart.PointAt(i, n, series.values[i]);
            local[i] = Vec2{p.x * scale.x, p.y * scale.y} + inner.Centre();
        }
        if (chart.fillBelow && n > 1) {
            const SDL_Color high = Sdl(series.colour, a * 0.32f);
            const SDL_Color low = Sdl(series.colour, a * 0.02f);
            const float base = inner.min.y;
            // One quad for each pair of neighbouring points, from the line down to the bottom of
            // the inner area. Its corners run upper left, upper right, lower right, lower left,
            // and the colours follow that order, so the fill fades downwards.
            for (std::size_t i = 0; i + 1 < n; ++i) {
                const Vec2 quad[4] = {item.toPixels.Apply(local[i]),
                                      item.toPixels.Apply(local[i + 1]),
                                      item.toPixels.Apply({local[i + 1].x, base}),
                                      item.toPixels.Apply({local[i].x, base})};
                const SDL_Color colours[4] = {high, high, low, low};
                shapes_.FillGradientQuad(quad, colours);
            }
        }
        std::vector<Vec2> pixels(n);
        for (std::size_t i = 0; i < n; ++i) {
            pixels[i] = item.toPixels.Apply(local[i]);
        }
        const SDL_Color colour = Sdl(series.colour, a);
        shapes_.StrokePath(pixels, width * ppu, colour, false);
        // Marks the last value with a dot in the series colour and a smaller white one over it.
        shapes_.FillCircle(item.toPixels, local.back(), dot, colour);
        shapes_.FillCircle(item.toPixels, local.back(), dot * 0.45f, Sdl(Palette::white, a));
    }
}

void WidgetPainter::DrawLine(const engine::LineRenderer& line, const DrawItem& item) {
    if (!line.IsVisible()) {
        return;
    }
    // The points are in the space that spaceToPixels maps, not relative to this entity, so moving
    // the entity alone does not move the line.
    const Affine& map = item.spaceToPixels;
    const float width = std::max(0.0f, Finite(line.width, 0.0f)) * map.ScaleY();
    std::vector<Vec2> pixels;
    pixels.reserve(line.points.size());
    for (const Vec2& p : line.points) {
        // A point that is not finite is left out, and the points on either side of it are joined
        // directly.
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            pixels.push_back(map.Apply(p));
        }
    }
    const SDL_Color colour = Sdl(line.colour, item.alpha);
    shapes_.StrokePath(pixels, width, colour, false);
    // Round ends: an aiming line reads as a drawn stroke, not a cut strip.
    if (pixels.size() >= 2 && width > 2.0f) {
        // FillCircle gets the map and so takes its radius in the line's own units, unlike
        // StrokePath above, whose width is already in pixels.
        const float radius = line.width * 0.5f;
        shapes_.FillCircle(map, line.points.front(), radius, colour);
        shapes_.FillCircle(map, line.points.back(), radius, colour);
    }
}

// Draws all particles of a burst at one common size, as a plain disc or, where a sprite is named,
// as a picture. Positions go through spaceToPixels, as for lines.
void WidgetPainter::DrawParticles(const engine::ParticleBurst& burst, const DrawItem& item) {
    const float size = std::max(0.0f, Finite(burst.size, 0.0f));
    if (size <= 0.0f) {
        return;
    }
    for (const engine::ParticleBurst::Particle& p : burst.Particles()) {
        if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y)) {
            continue;
        }
        if (p.sprite.empty()) {
            shapes_.FillCircle(item.spaceToPixels, p.position, size * 0.5f,
                               Sdl(p.colour, item.alpha));
            continue;
        }
        ImagePainter::Look look;
        look.sprite = p.sprite;
        look.colour = Sdl(p.colour, item.alpha);
        look.preserveAspect = true;
        // Position is the particle's centre, so the square starts half a size before it on both
        // axes.
        images_.Draw(look, item.spaceToPixels,
                     {p.position - Vec2{size, size} * 0.5f, {size, size}});
    }
}

void WidgetPainter::DrawFocusRing(const DrawItem& item) {
    const engine::Entity& e = *item.entity;
    const float u = item.unitsPerReferencePixel;
    const float margin = 7.0f * u;
    const auto* image = e.GetComponent<engine::Image>();
    // A plain coloured image lends the ring its own corner radius; a sprite or an entity without
    // an image gets 12 reference pixels.
    const float corner = image && image->sprite.empty() ? image->cornerRadius : 12.0f * u;
    const Rect ring = Inset(LocalRect(e), -margin);
    const float ppu = item.pixelsPerUnit.y;
    // The margin is added to the radius so that the ring keeps the same distance round the corners
    // as along the sides. A wide faint stroke goes under a narrow full one on the same path, which
    // gives the ring a soft edge.
    shapes_.StrokeRoundedRect(item.toPixels, ring, corner + margin, 10.0f * u * ppu,
                              Sdl(Palette::focus, item.alpha * 0.25f));
    shapes_.StrokeRoundedRect(item.toPixels, ring, corner + margin, 4.0f * u * ppu,
                              Sdl(Palette::focus, item.alpha));
}

}  // namespace app
