#pragma once

#include <cstdint>
#include <string>

#include "app/render/DrawList.h"
#include "app/render/GeometryBatch.h"
#include "app/render/ImagePainter.h"
#include "app/render/SdlHandles.h"
#include "app/render/ShapePainter.h"
#include "app/render/TextCache.h"
#include "app/render/TextureCache.h"
#include "app/render/WidgetPainter.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace app {

class ArtLibrary;
class FontLibrary;

// Draws the active entity tree of a scene into an SDL renderer, once per frame: the letterbox
// bars and the camera's background, the world under the main camera, then the screen canvases,
// in the order the pointer sees them. It does not present: the window (or the offscreen canvas)
// does. Nothing it draws changes the scene.
//
// A frame is worked out first (Prepare: the draw list, the texts, every triangle) and drawn
// after (Submit). Its fingerprint in between tells an unchanged frame from a new one, so the
// window can leave the screen as it is.
class Renderer {
public:
    // World entities measure in world units; text, borders and line widths are given in
    // reference pixels, and a world unit is this many of them (as seen through the default
    // camera).
    static constexpr float kReferencePixelsPerWorldUnit = 100.0f;

    Renderer(SDL_Renderer* renderer, const ArtLibrary& art, FontLibrary& fonts);

    // Prepare and Submit.
    void Draw(engine::Scene& scene);
    void Prepare(engine::Scene& scene);
    // What the prepared frame shows: the same for frames that look the same.
    std::uint64_t Fingerprint() const;
    void Submit();

    // How much larger than their own size the labels of the last frame were drawn: Draw follows
    // the player's larger-text setting in the scene's preferences, frame by frame.
    float TextScale() const { return widgets_.TextScale(); }

    // A short line on a dark pill low over the frame just drawn (what a key did, such as where
    // a screenshot went), at `alpha` 0..1 for fading it out. Call after Draw.
    void DrawNote(const std::string& text, float alpha);

    // The entity the keyboard focus is on gets a ring round it; nullptr for none.
    void SetFocusHighlight(const engine::Entity* entity);

    // Figures of the last frame, for the benchmark and the tests.
    struct Stats {
        int items = 0;
        int drawCalls = 0;
        std::size_t cachedTexts = 0;
    };
    const Stats& LastFrame() const { return stats_; }

private:
    DrawList::Spaces MapSpaces(engine::Scene& scene, int width, int height, SDL_Color& background);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache text_;
    GeometryBatch batch_;
    ShapePainter shapes_;
    ImagePainter images_;
    WidgetPainter widgets_;
    DrawList list_;
    engine::Input geometry_;  // only its screen mapping: the letterbox of the output size
    engine::Handle<engine::Entity> focus_;
    Stats stats_;
    bool isPrepared_ = false;
    SDL_Color background_{0, 0, 0, 255};
    SDL_Rect viewport_{0, 0, 0, 0};
    int width_ = 0;
    int height_ = 0;
};

}  // namespace app
