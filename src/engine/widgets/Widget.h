#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

class Canvas;

// Base of the screen widgets: a rectangle centred on its entity, the entity's size scaled by
// its scale, in the units of its canvas (reference pixels or world units).
class Widget : public Component {
public:
    // Whether the pointer stops here ("pointer over a widget").
    bool raycastTarget = true;

    Rect WorldRect() const;
    // The canvas above this widget, or nullptr for one outside any canvas.
    Canvas* OwnerCanvas() const;
    bool IsScreenSpace() const;
    PointerRole GetPointerRole() const override {
        return raycastTarget ? PointerRole::Widget : PointerRole::None;
    }
};

}  // namespace engine
