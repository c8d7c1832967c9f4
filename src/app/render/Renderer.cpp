/*
 * Works out a frame as recorded triangles and then plays them into an SDL renderer. Prepare turns
 * the output size and the camera into pixel transforms, builds the draw list from them and lets
 * the widget painter record the visible items into the batch; Submit clears the bars, fills the
 * view and sends that batch. The painters share this one batch, so Prepare has to come before
 * Fingerprint and Submit, and DrawNote, which restarts the batch, after Submit.
 */
#include "app/render/Renderer.h"

#include <cmath>

#include "app/art/Palette.h"
#include "app/render/FontLibrary.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/stores/DisplayPreferences.h"

namespace app {

namespace {

// The bars round a window that is not 16:9.
constexpr SDL_Color kLetterbox{16, 11, 13, 255};
// The view of a scene without a camera: the default camera at the origin.
constexpr float kDefaultOrthographicSize = 5.4f;

// NaN and infinity become 0 first, because lround has no defined result for them. The rest is
// clamped and rounded: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
Uint8 Channel(float v) {
    return static_cast<Uint8>(
        std::lround(std::fmin(std::fmax(std::isfinite(v) ? v : 0.0f, 0.0f), 1.0f) * 255.0f));
}

}  // namespace

// The painters are handed members built before them, so the declaration order in the header
// matters: batch_ and text_ have to come before shapes_, images_ and widgets_.
Renderer::Renderer(SDL_Renderer* renderer, const ArtLibrary& art, FontLibrary& fonts)
    : renderer_(renderer),
      textures_(renderer, art),
      text_(renderer, fonts),
      batch_(renderer),
      shapes_(batch_),
      images_(batch_, shapes_, textures_),
      widgets_(batch_, shapes_, images_, text_),
      list_(art) {}

// Kept as a handle that each Prepare looks up again, so no raw entity pointer is held from one
// frame to the next.
void Renderer::SetFocusHighlight(const engine::Entity* entity) {
    focus_ = entity ? entity->GetHandle() : engine::Handle<engine::Entity>();
}

DrawList::Spaces Renderer::MapSpaces(engine::Scene& scene, int width, int height,
                                     SDL_Color& background) {
    geometry_.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    const engine::Rect view = geometry_.Viewport();
    const float k = geometry_.CanvasScale();
    DrawList::Spaces spaces;
    // Reference pixels are y up from the bottom-left of the 16:9 view; SDL's pixels go down.
    spaces.screen = {k, 0.0f, 0.0f, -k, view.min.x, static_cast<float>(height) - view.min.y};
    const engine::Camera* camera = engine::PointerDispatcher::MainCamera(scene);
    // A size of zero, below zero or NaN falls back to the default, since the next step divides by
    // it.
    const float size = camera && camera->orthographicSize > 0.0f ? camera->orthographicSize
                                                                 : kDefaultOrthographicSize;
    const engine::Vec2 eye = camera ? camera->GetEntity().Position() : engine::Vec2{};
    const float pixelsPerUnit = engine::Input::kReferenceHeight / (2.0f * size);
    // Read from right to left: move the eye to the origin, scale units to reference pixels, shift
    // to the middle of the view, then go to window pixels. With size 5.4, 10.8 world units fill
    // the height of the view.
    spaces.world = spaces.screen *
                   Affine::Translate({engine::Input::kReferenceWidth * 0.5f,
                                      engine::Input::kReferenceHeight * 0.5f}) *
                   Affine::Scale({pixelsPerUnit, pixelsPerUnit}) * Affine::Translate(eye * -1.0f);
    // A constant, not taken from the camera's size: 10 reference pixels are 0.1 world units at any
    // zoom, so such widths scale with the world around them.
    spaces.worldUnitsPerReferencePixel = 1.0f / kReferencePixelsPerWorldUnit;
    // The edges are rounded, and the size is their difference, so the rectangle ends on the pixel
    // nearest to its true edge. From 10.4 with width 100.3 the edges are 10 and 111, so the width
    // is 101, where rounding the width alone would give 100.
    const int left = static_cast<int>(std::lround(view.min.x));
    const int top =
        static_cast<int>(std::lround(static_cast<float>(height) - view.min.y - view.size.y));
    spaces.viewport = {
        left, top, static_cast<int>(std::lround(view.min.x + view.size.x)) - left,
        static_cast<int>(std::lround(static_cast<float>(height) - view.min.y)) - top};
    const engine::Colour bg = camera ? camera->background : engine::Camera().background;
    background = {Channel(bg.r), Channel(bg.g), Channel(bg.b), 255};
    return spaces;
}

void Renderer::Draw(engine::Scene& scene) {
    Prepare(scene);
    Submit();
}

// The flag drops and the batch restarts before the size is asked for, so after a failed query or
// an empty output Submit does nothing. The figures in stats_ then stay those of the frame before.
void Renderer::Prepare(engine::Scene& scene) {
    isPrepared_ = false;
    batch_.Begin();
    if (SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0 || width_ <= 0 ||
        height_ <= 0) {
        return;
    }
    isPrepared_ = true;
    const DrawList::Spaces spaces = MapSpaces(scene, width_, height_, background_);
    viewport_ = spaces.viewport;
    // Has to precede the drawing of items: texts fetched from here on carry the new frame number,
    // which keeps their textures alive while the batch refers to them.
    text_.BeginFrame();
    widgets_.SetTextScale(engine::DisplayPreferences::TextScale(scene.Preferences()));

    list_.Build(scene, spaces);
    const engine::Entity* focused = focus_.Get();
    for (const DrawItem& item : list_.Items()) {
        if (item.clip.w <= 0 || item.clip.h <= 0) {
            continue;
        }
        batch_.SetClip(&item.clip);
        widgets_.Draw(item);
        // The ring goes on with its entity, so a panel opened over it covers it too.
        if (item.entity == focused && !item.isOverlay) {
            widgets_.DrawFocusRing(item);
        }
    }
    batch_.Flush();
    // Counts the whole list, including items skipped above for an empty clip.
    stats_.items = static_cast<int>(list_.Items().size());
    stats_.drawCalls = batch_.DrawCalls();
    stats_.cachedTexts = text_.Size();
}

// Starts from the batch's own fingerprint and folds in what Submit uses besides it. Each value is
// xored in before a multiplication, so the order counts too. The background's alpha is left out
// because it is 255 in every frame.
std::uint64_t Renderer::Fingerprint() const {
    std::uint64_t h = batch_.Fingerprint();
    for (std::uint64_t v :
         {std::uint64_t{isPrepared_}, std::uint64_t(width_), std::uint64_t(height_),
          std::uint64_t(viewport_.x), std::uint64_t(viewport_.y), std::uint64_t(viewport_.w),
          std::uint64_t(viewport_.h),
          std::uint64_t(background_.r) << 16 | std::uint64_t(background_.g) << 8 | background_.b,
          text_.MadeCount(), textures_.MadeCount()}) {
        h = (h ^ v) * 0x100000001b3ull;
    }
    return h;
}

void Renderer::Submit() {
    if (!isPrepared_) {
        return;
    }
    // A clip left from earlier drawing would cut the fill of the view below.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
    SDL_RenderFillRect(renderer_, &viewport_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    batch_.Submit();
}

// Maps the screen afresh and builds its own item, as the note is not in the draw list. It does not
// call BeginFrame, so the note's text counts as part of the last frame. The negated comparison
// turns away a NaN alpha as well.
void Renderer::DrawNote(const std::string& text, float alpha) {
    int width = 0;
    int height = 0;
    if (text.empty() || !(alpha > 0.0f) ||
        SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
        return;
    }
    geometry_.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    const engine::Rect view = geometry_.Viewport();
    const float k = geometry_.CanvasScale();
    DrawItem item;
    item.toPixels = {k, 0.0f, 0.0f, -k, view.min.x, static_cast<float>(height) - view.min.y};
    item.spaceToPixels = item.toPixels;
    item.pixelsPerUnit = {k, k};
    item.alpha = std::fmin(alpha, 1.0f);
    item.isScreenSpace = true;
    item.layer = 1;

    // Reference pixels: a pill as wide as the line, up to most of the screen.
    WidgetPainter::TextStyle style;
    style.colour = scenes::SceneStyle::onDark;
    style.fontSize = 30.0f;
    style.minFontSize = 20.0f;
    style.wrap = false;
    const float padding = 36.0f;
    // Starts at the widest allowed and shrinks to the measured line. The font is measured at its
    // size in window pixels and divided back by k, plus 4 for rounding: 300 pixels at k = 0.5 give
    // 604. If no font or measure is available, the widest stays.
    float textWidth = engine::Input::kReferenceWidth * 0.8f;
    const float shownSize = style.fontSize * widgets_.TextScale();
    if (TTF_Font* font = text_.Fonts().Get(static_cast<int>(std::lround(shownSize * k)), false)) {
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) {
            textWidth = std::fmin(textWidth, static_cast<float>(w) / k + 4.0f);
        }
    }
    // At text scale 1 this is 30 * 1.9 = 57 reference pixels; half of it as the corner radius
    // makes the ends round.
    const float pillHeight = shownSize * 1.9f;
    const engine::Rect pill{{(engine::Input::kReferenceWidth - textWidth) * 0.5f - padding, 56.0f},
                            {textWidth + 2.0f * padding, pillHeight}};
    item.clip = {0, 0, width, height};
    // Drawn at once over what was submitted: the frame's recording is done with.
    batch_.Begin();
    batch_.SetClip(&item.clip);
    shapes_.FillRoundedRect(item.toPixels, pill, pillHeight * 0.5f,
                            {Palette::panelDark.r, Palette::panelDark.g, Palette::panelDark.b,
                             Channel(0.92f * item.alpha)});
    const engine::Rect line{{pill.min.x + padding, pill.min.y}, {textWidth, pillHeight}};
    widgets_.DrawText(item, line, text, style);
    batch_.Flush();
    batch_.Submit();
}

}  // namespace app
