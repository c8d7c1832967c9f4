#pragma once

#include <string>
#include <vector>

#include "app/render/Affine.h"
#include "app/render/ButtonLook.h"
#include "app/render/SdlHandles.h"
#include "engine/core/Vec2.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace app {

class ArtLibrary;

// One entity to draw, with everything its ancestors add: the map from its local units to
// window pixels (place, turn, scale, motions, a held button's sink), the alpha of its fades, the
// clip of the scroll lists round it, and its place in the drawing order.
struct DrawItem {
    engine::Entity* entity = nullptr;
    Affine toPixels;
    // The item's space (world units or reference pixels) to window pixels, with the motions:
    // for what is placed in space coordinates rather than on the entity (lines, sparks).
    Affine spaceToPixels;
    // Pixels per local unit without the motions, which size text: a pulsing number is drawn from
    // the same texture however large it grows.
    engine::Vec2 pixelsPerUnit{1.0f, 1.0f};
    // Local units per reference pixel: font sizes, line widths and borders are given in
    // reference pixels, and world entities measure in world units.
    float unitsPerReferencePixel = 1.0f;
    float alpha = 1.0f;
    SDL_Rect clip{0, 0, 0, 0};
    ButtonLook button;
    bool isScreenSpace = false;
    // Drawn after the entity's children (a scroll list's bar).
    bool isOverlay = false;
    int layer = 0;  // 0 world, 1 screen
    int order = 0;
    int sequence = 0;
};

// The active entity tree of a scene flattened into drawing order: the world first (by the hit
// areas' sortingOrder, then hierarchy order), then the screen canvases by sortOrder, each in
// hierarchy order with later siblings on top. Children keep the order of their card or canvas,
// so a card and everything on it are drawn together.
class DrawList {
public:
    // How a space maps to window pixels.
    struct Spaces {
        Affine screen;  // reference pixels of a screen canvas
        Affine world;   // world units under the main camera
        float worldUnitsPerReferencePixel = 0.01f;
        SDL_Rect viewport{0, 0, 0, 0};
    };

    explicit DrawList(const ArtLibrary& art);

    void Build(engine::Scene& scene, const Spaces& spaces);
    const std::vector<DrawItem>& Items() const { return items_; }
    // The entity's own item (not an overlay); nullptr when it is not drawn this frame.
    const DrawItem* Find(const engine::Entity* entity) const;

    // Window pixels of an item's rectangle, as the smallest upright box round it.
    static SDL_Rect Bounds(const DrawItem& item, const engine::Rect& local);

private:
    struct Context {
        bool isScreenSpace = false;
        int order = 0;
        Affine parent;  // the parent's local units to its space
        Affine motion;  // motions of the ancestors, in space units
        float alpha = 1.0f;
        SDL_Rect clip{0, 0, 0, 0};
    };
    void Walk(engine::Entity& entity, Context context);

    const ArtLibrary& art_;
    const Spaces* spaces_ = nullptr;
    std::vector<DrawItem> items_;
    int sequence_ = 0;
};

}  // namespace app
