/*
 * Flattens the entity tree into a sorted list of draw items. Build resets the list and walks each
 * root; Walk carries order, maps, alpha and clip down in a Context, adds what the entity itself
 * contributes, and appends an item before visiting the children. Placement and motions travel as
 * separate maps, so that text can be sized without the motions. Sorting afterwards lets layers and
 * orders override the order of the walk.
 */
#include "app/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorMotion.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/input/HitArea.h"
#include "engine/physics/LineRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollList.h"

namespace app {

namespace {

// Below this a faded subtree is not drawn at all.
constexpr float kInvisible = 1.0f / 512.0f;
// A disabled button's children (its caption) are drawn this much fainter.
constexpr float kDisabledContent = 0.7f;

engine::Rect LocalRect(const engine::Entity& e) {
    return {e.size * -0.5f, e.size};
}

}  // namespace

DrawList::DrawList(const ArtLibrary& art) : art_(art) {}

void DrawList::Build(engine::Scene& scene, const Spaces& spaces) {
    // Borrowed from the caller for the walk below; Walk reads it through this pointer, and nothing
    // else here does.
    spaces_ = &spaces;
    items_.clear();
    sequence_ = 0;
    Context root;
    root.clip = spaces.viewport;
    for (const auto& entity : scene.Roots()) {
        Walk(*entity, root);
    }
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        // std::sort does not keep equal elements in order, so the unique sequence number is what
        // puts later siblings on top.
        return a.sequence < b.sequence;
    });
}

const DrawItem* DrawList::Find(const engine::Entity* entity) const {
    for (const DrawItem& item : items_) {
        if (item.entity == entity && !item.isOverlay) {
            return &item;
        }
    }
    return nullptr;
}

SDL_Rect DrawList::Bounds(const DrawItem& item, const engine::Rect& local) {
    const engine::Vec2 corners[4] = {local.min, local.min + engine::Vec2{local.size.x, 0.0f},
                                     local.min + local.size,
                                     local.min + engine::Vec2{0.0f, local.size.y}};
    float x0 = 1e9f;
    float y0 = 1e9f;
    float x1 = -1e9f;
    float y1 = -1e9f;
    for (const engine::Vec2& c : corners) {
        const engine::Vec2 p = item.toPixels.Apply(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Rounding outward keeps partly covered pixels: an extent from 10.2 to 19.5 becomes left 10
    // and width 10.
    const int left = static_cast<int>(std::floor(x0));
    const int top = static_cast<int>(std::floor(y0));
    return {left, top, static_cast<int>(std::ceil(x1)) - left,
            static_cast<int>(std::ceil(y1)) - top};
}

// The context is taken by value, so whatever an entity changes reaches its descendants but not its
// siblings.
void DrawList::Walk(engine::Entity& e, Context context) {
    if (!e.IsActiveSelf() || e.IsDestroyed()) {
        return;
    }
    if (const auto* canvas = e.GetComponent<engine::Canvas>(); canvas && canvas->IsEnabled()) {
        context.isScreenSpace = canvas->isScreenSpace;
        context.order = canvas->sortOrder;
    }
    // Hit areas set the order only in world space; on a screen canvas the canvas's sortOrder
    // stands.
    if (!context.isScreenSpace) {
        if (const auto* hit = e.GetComponent<engine::HitArea>(); hit && hit->IsEnabled()) {
            context.order = hit->sortingOrder;
        }
    }
    const Affine place = context.parent * Affine::Translate(e.localPosition) *
                         Affine::Rotate(e.localRotation) * Affine::Scale(e.localScale);

    const std::string* hiddenFace = nullptr;
    for (const auto& component : e.Components()) {
        const auto* motion = dynamic_cast<const engine::AnimatorMotion*>(component.get());
        if (!motion || !motion->IsEnabled()) {
            continue;
        }
        Affine own = Affine::Translate(motion->Offset());
        const engine::Vec2 s = motion->ScaleFactor();
        if ((s.x != 1.0f || s.y != 1.0f) && !place.IsDegenerate()) {
            // Scaled about the entity's centre along its own axes, so a turned card flips
            // about its own upright.
            own = own * place * Affine::Scale(s) * place.Inverse();
        }
        // The entity's own motion is applied first and those of its ancestors after it, so a child
        // rides along with its moving card.
        context.motion = context.motion * own;
        context.alpha *= std::clamp(motion->Alpha(), 0.0f, 1.0f);
        if (motion->kind == engine::MotionKind::Flip) {
            hiddenFace = motion->IsShowingBack() ? &motion->frontChild : &motion->backChild;
        }
    }
    // Each further factor is at most 1, so no descendant could become visible again and the whole
    // subtree can be dropped.
    if (context.alpha <= kInvisible) {
        return;
    }

    const Affine& map = context.isScreenSpace ? spaces_->screen : spaces_->world;
    DrawItem item;
    item.entity = &e;
    item.spaceToPixels = map * context.motion;
    item.toPixels = item.spaceToPixels * place;
    const Affine base = map * place;
    item.pixelsPerUnit = {base.ScaleX(), base.ScaleY()};
    item.unitsPerReferencePixel =
        context.isScreenSpace ? 1.0f : spaces_->worldUnitsPerReferencePixel;
    item.alpha = context.alpha;
    item.clip = context.clip;
    item.button = ButtonLook::Of(e, item.unitsPerReferencePixel, art_);
    item.isScreenSpace = context.isScreenSpace;
    item.layer = context.isScreenSpace ? 1 : 0;
    item.order = context.order;
    if (const auto* line = e.GetComponent<engine::LineRenderer>(); line && line->IsEnabled()) {
        // Only the line's own item takes this order; the children still inherit the one in the
        // context.
        item.order = line->sortingOrder;
    }
    item.sequence = sequence_++;
    // A place that went to infinity or NaN (a broken tween, a division by zero) hides the
    // entity and what is on it rather than handing SDL coordinates it cannot rasterise.
    if (!item.toPixels.IsFinite()) {
        return;
    }
    // An entity without components only groups others: it gets no item, but its children are still
    // walked.
    const bool isDrawn = !e.Components().empty();
    if (isDrawn) {
        items_.push_back(item);
    }

    Context inner = context;
    inner.parent = place;
    if (item.button.isButton) {
        // The shift is in the button's local units, so it goes inside place and follows the
        // button's turn and scale.
        inner.parent = place * Affine::Translate(item.button.contentShift);
        if (item.button.isDisabled) {
            inner.alpha *= kDisabledContent;
        }
    }
    const auto* list = e.GetComponent<engine::ScrollList>();
    const bool isClipping = list && list->IsEnabled();
    if (isClipping) {
        const SDL_Rect bounds = Bounds(item, LocalRect(e));
        // Nested lists narrow the clip step by step. SDL reports no overlap as false, and the
        // empty rectangle then makes the test below skip the children.
        if (!SDL_IntersectRect(&context.clip, &bounds, &inner.clip)) {
            inner.clip = {0, 0, 0, 0};
        }
    }
    if (!isClipping || (inner.clip.w > 0 && inner.clip.h > 0)) {
        for (const auto& child : e.Children()) {
            if (hiddenFace && child->Name() == *hiddenFace) {
                continue;
            }
            Walk(*child, inner);
        }
    }
    // The second item takes a number drawn after the children's, so it sorts above those of the
    // same order. It keeps the outer clip, not the list's own.
    if (isClipping && isDrawn) {
        item.isOverlay = true;
        item.sequence = sequence_++;
        items_.push_back(item);
    }
}

}  // namespace app
