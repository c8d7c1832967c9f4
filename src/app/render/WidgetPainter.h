#pragma once

#include <string>

#include "app/render/DrawList.h"
#include "app/render/GeometryBatch.h"
#include "app/render/ImagePainter.h"
#include "app/render/ShapePainter.h"
#include "app/render/TextCache.h"
#include "engine/widgets/Label.h"

namespace engine {
class Image;
class Label;
class Slider;
class TextInput;
class ScrollList;
class VertexWidget;
class PieChart;
class LineChart;
class LineRenderer;
class ParticleBurst;
}  // namespace engine

namespace app {

// Draws the widgets of one entity in the order they were added to it, in the look of the game's
// interface kit: raised buttons, pill sliders with a round handle, inset text fields, smooth
// charts.
class WidgetPainter {
public:
    WidgetPainter(GeometryBatch& batch, ShapePainter& shapes, ImagePainter& images,
                  TextCache& text);

    void Draw(const DrawItem& item);
    void DrawFocusRing(const DrawItem& item);

    // Every text is drawn this many times its own size (the player's larger-text setting; 1
    // normally). A text that does not fit its box so enlarged shrinks back towards its normal
    // size, never below it, so the larger text never cuts short what the normal size shows.
    void SetTextScale(float scale);
    float TextScale() const { return textScale_; }

    // Text fitted into a local box of an item (wrapped, shrunk, ellipsised; never outside it).
    struct TextStyle {
        engine::Colour colour;
        float fontSize = 32.0f;  // reference pixels
        float minFontSize = 18.0f;
        bool bold = false;
        bool wrap = true;
        engine::TextAlign align = engine::TextAlign::Centre;
        engine::TextVAlign vAlign = engine::TextVAlign::Middle;
    };
    void DrawText(const DrawItem& item, const engine::Rect& box, const std::string& text,
                  const TextStyle& style);

private:
    void DrawImage(const engine::Image& image, const DrawItem& item);
    void DrawDefaultButton(const DrawItem& item);
    void DrawLabel(const engine::Label& label, const DrawItem& item);
    void DrawSlider(const engine::Slider& slider, const DrawItem& item);
    void DrawTextInput(const engine::TextInput& input, const DrawItem& item);
    void DrawScrollBar(const engine::ScrollList& list, const DrawItem& item);
    void DrawVertices(engine::VertexWidget& widget, const DrawItem& item);
    void DrawPie(const engine::PieChart& chart, const DrawItem& item);
    void DrawLineChart(const engine::LineChart& chart, const DrawItem& item);
    void DrawLine(const engine::LineRenderer& line, const DrawItem& item);
    void DrawParticles(const engine::ParticleBurst& burst, const DrawItem& item);
    void DrawRaised(const ImagePainter::Look& look, const DrawItem& item, const engine::Rect& rect);

    GeometryBatch& batch_;
    ShapePainter& shapes_;
    ImagePainter& images_;
    TextCache& text_;
    float textScale_ = 1.0f;
};

}  // namespace app
