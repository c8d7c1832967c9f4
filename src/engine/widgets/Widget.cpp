/*
 * Works out a widget's rectangle and the canvas it belongs to from its entity.
 */
#include "engine/widgets/Widget.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/widgets/Canvas.h"

namespace engine {

Rect Widget::WorldRect() const {
    const Entity& e = GetEntity();
    const Vec2 scale = e.Scale();
    // A mirrored entity has a negative scale; fabs keeps the size positive.
    const Vec2 size{e.size.x * std::fabs(scale.x), e.size.y * std::fabs(scale.y)};
    return {e.Position() - size * 0.5f, size};
}

Canvas* Widget::OwnerCanvas() const {
    return GetEntity().GetComponentInParent<Canvas>();
}

bool Widget::IsScreenSpace() const {
    const Canvas* c = OwnerCanvas();
    return c != nullptr && c->isScreenSpace;
}

}  // namespace engine
