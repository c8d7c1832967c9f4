#pragma once

#include <set>
#include <string>

#include "app/render/Affine.h"
#include "app/render/GeometryBatch.h"
#include "app/render/ShapePainter.h"
#include "app/render/TextureCache.h"
#include "engine/core/Vec2.h"
#include "engine/widgets/Image.h"

namespace app {

class ArtLibrary;

// Draws an Image widget: a picture from the art library (tinted, faded, partly filled, kept to
// its shape, nine-sliced when the art says so) or, without a picture, a flat rounded panel.
class ImagePainter {
public:
    // What to draw: the image's fields after the button and fade have had their say.
    struct Look {
        std::string sprite;
        SDL_Color colour{255, 255, 255, 255};
        float fillAmount = 1.0f;
        engine::FillMethod fillMethod = engine::FillMethod::None;
        bool preserveAspect = false;
        float cornerRadius = 0.0f;  // local units
        // Local units per picture pixel, for the nine-slice borders.
        float unitsPerTexel = 1.0f;
    };

    ImagePainter(GeometryBatch& batch, ShapePainter& shapes, TextureCache& textures);

    void Draw(const Look& look, const Affine& toPixels, const engine::Rect& rect);
    // Whether the art has the picture (and SDL could make its texture).
    bool Has(const std::string& sprite) { return textures_.Find(sprite) != nullptr; }
    // A part of a texture's picture (texel coordinates, y down) over a local rectangle. Edges
    // that are the picture's own edges reach into the transparent margin so they come out
    // smooth when turned.
    void DrawTexturedRect(const TextureCache::Texture& texture, const Affine& toPixels,
                          const engine::Rect& rect, const engine::Rect& source, SDL_Color colour);
    // A texture without a margin (text) onto a local rectangle; uv picks the part of it.
    void DrawPlainTexture(SDL_Texture* texture, const Affine& toPixels, const engine::Rect& rect,
                          SDL_Color colour, bool snapToPixels,
                          SDL_FRect uv = {0.0f, 0.0f, 1.0f, 1.0f});

private:
    void DrawPanel(const Look& look, const Affine& toPixels, const engine::Rect& rect);
    void DrawSprite(const Look& look, const TextureCache::Texture& texture, const Affine& toPixels,
                    engine::Rect rect);
    void DrawNineSlice(const Look& look, const TextureCache::Texture& texture,
                       const NineSlice& slice, const Affine& toPixels, const engine::Rect& rect);
    // The part of the rectangle a radial fill covers: its centre, then points round the edge
    // clockwise from the top.
    static std::vector<engine::Vec2> RadialFan(const engine::Rect& rect, float amount);

    GeometryBatch& batch_;
    ShapePainter& shapes_;
    TextureCache& textures_;
    std::set<std::string> reportedMissing_;
};

}  // namespace app
