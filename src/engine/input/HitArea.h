#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// Makes a world entity (a card, the notice card, a ball) receive pointer enter, exit, press and
// release, like a widget. The area is the entity's size around its place, turned with it.
class HitArea : public Component {
public:
    int sortingOrder = 0;  // higher is nearer the player
    Vec2 padding;          // grows the area on each side, world units

    bool Contains(Vec2 world) const;
    PointerRole GetPointerRole() const override { return PointerRole::HitArea; }
};

}  // namespace engine
