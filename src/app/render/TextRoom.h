#pragma once

#include "engine/core/Vec2.h"
#include "engine/widgets/Label.h"

namespace engine {
class Entity;
}

namespace app {

// The room a label's text may take when it is drawn larger than designed: its own box grown by
// the text's scale (from the side its alignment holds still), but only into space left free in
// the panel, button or card it sits on (its nearest ancestor with a size): up to that
// container's edge less a margin, short of every other widget in it that does not already
// overlap the label, and no further than halfway towards another label, which may grow towards
// it too. The box itself is always kept. Turned or scaled labels keep their box.
class TextRoom {
public:
    // box: the label's own box in its local units; margin: the gap kept to the parent's edge,
    // in the same units.
    static engine::Rect Grow(const engine::Entity& label, const engine::Rect& box, float scale,
                             engine::TextAlign align, engine::TextVAlign vAlign, float margin);
};

}  // namespace app
