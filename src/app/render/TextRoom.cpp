#include "app/render/TextRoom.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/widgets/Widget.h"

namespace app {

namespace {

using engine::Rect;
using engine::Vec2;

float Right(const Rect& r) {
    return r.min.x + r.size.x;
}
float Top(const Rect& r) {
    return r.min.y + r.size.y;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < Right(b) && b.min.x < Right(a) && a.min.y < Top(b) && b.min.y < Top(a);
}

// A backdrop: it holds the label whole (the panel or picture the text is written on).
bool Contains(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y &&
           Right(outer) >= Right(inner) && Top(outer) >= Top(inner);
}

Rect FromEdges(float left, float bottom, float right, float top) {
    return {{left, bottom}, {std::max(0.0f, right - left), std::max(0.0f, top - bottom)}};
}

bool HasWidget(const engine::Entity& e) {
    for (const auto& c : e.Components()) {
        if (dynamic_cast<const engine::Widget*>(c.get()) && c->IsEnabled()) {
            return true;
        }
    }
    return false;
}

bool IsUnturned(const engine::Entity& e) {
    return e.localRotation == 0.0f && e.localScale.x == 1.0f && e.localScale.y == 1.0f;
}

// What takes room under the container: every active widget with a size, placed by its centre
// in the container's units. Turned or scaled parts are left out with everything under them.
void CollectRoomTakers(const engine::Entity& e, Vec2 offset, const engine::Entity& label,
                       std::vector<std::pair<Rect, bool>>& out) {
    for (const auto& child : e.Children()) {
        const engine::Entity& c = *child;
        if (&c == &label || !c.IsActiveInHierarchy() || !IsUnturned(c)) {
            continue;
        }
        const Vec2 centre = offset + c.localPosition;
        if (c.size.x > 0.0f && c.size.y > 0.0f && HasWidget(c)) {
            out.push_back(
                {{centre - c.size * 0.5f, c.size}, c.GetComponent<engine::Label>() != nullptr});
        }
        CollectRoomTakers(c, centre, label, out);
    }
}

}  // namespace

Rect TextRoom::Grow(const engine::Entity& label, const Rect& box, float scale,
                    engine::TextAlign align, engine::TextVAlign vAlign, float margin) {
    if (!(scale > 1.0f) || !IsUnturned(label)) {
        return box;
    }
    // The container is the nearest ancestor with a size (a panel, a button, a card); plain
    // grouping nodes between only move things.
    Vec2 offset = label.localPosition;
    const engine::Entity* container = label.Parent();
    while (container && (container->size.x <= 0.0f || container->size.y <= 0.0f)) {
        if (!IsUnturned(*container)) {
            return box;
        }
        offset += container->localPosition;
        container = container->Parent();
    }
    if (!container) {
        return box;
    }
    // In the container's units from here on.
    const Rect own{box.min + offset, box.size};
    const Vec2 extra = box.size * (scale - 1.0f);
    float left = own.min.x - (align == engine::TextAlign::Left    ? 0.0f
                              : align == engine::TextAlign::Right ? extra.x
                                                                  : extra.x * 0.5f);
    float bottom = own.min.y - (vAlign == engine::TextVAlign::Bottom ? 0.0f
                                : vAlign == engine::TextVAlign::Top  ? extra.y
                                                                     : extra.y * 0.5f);
    float right = left + own.size.x + extra.x;
    float top = bottom + own.size.y + extra.y;

    const Vec2 half = container->size * 0.5f;
    left = std::max(left, -half.x + margin);
    right = std::min(right, half.x - margin);
    bottom = std::max(bottom, -half.y + margin);
    top = std::min(top, half.y - margin);

    std::vector<std::pair<Rect, bool>> takers;
    CollectRoomTakers(*container, {}, label, takers);
    for (const auto& [other, isLabel] : takers) {
        if (Contains(other, own) || !Overlaps(other, FromEdges(left, bottom, right, top))) {
            continue;
        }
        if (Overlaps(other, own)) {
            // Laid partly over the label by design (a badge at its end): it grows on the other
            // sides only.
            const Vec2 d = other.Centre() - own.Centre();
            if (std::fabs(d.x) * own.size.y >= std::fabs(d.y) * own.size.x) {
                (d.x > 0.0f ? right : left) = d.x > 0.0f ? Right(own) : own.min.x;
            } else {
                (d.y > 0.0f ? top : bottom) = d.y > 0.0f ? Top(own) : own.min.y;
            }
            continue;
        }
        // Another label grows too: each takes at most half the gap between them.
        const auto limit = [isLabel = isLabel](float ownEdge, float otherEdge) {
            return isLabel ? (ownEdge + otherEdge) * 0.5f : otherEdge;
        };
        // Cut on the side that keeps the most room, of the sides the sibling lies beyond.
        float best = -1.0f;
        int side = -1;
        const float cuts[4] = {
            other.min.x >= Right(own) ? (limit(Right(own), other.min.x) - left) * (top - bottom)
                                      : -1.0f,
            Right(other) <= own.min.x ? (right - limit(own.min.x, Right(other))) * (top - bottom)
                                      : -1.0f,
            other.min.y >= Top(own) ? (limit(Top(own), other.min.y) - bottom) * (right - left)
                                    : -1.0f,
            Top(other) <= own.min.y ? (top - limit(own.min.y, Top(other))) * (right - left) : -1.0f,
        };
        for (int i = 0; i < 4; ++i) {
            if (cuts[i] > best) {
                best = cuts[i];
                side = i;
            }
        }
        if (side == 0) {
            right = std::min(right, limit(Right(own), other.min.x));
        } else if (side == 1) {
            left = std::max(left, limit(own.min.x, Right(other)));
        } else if (side == 2) {
            top = std::min(top, limit(Top(own), other.min.y));
        } else if (side == 3) {
            bottom = std::max(bottom, limit(own.min.y, Top(other)));
        }
    }
    // The label's own box stays whatever the neighbours leave.
    left = std::min(left, own.min.x);
    bottom = std::min(bottom, own.min.y);
    right = std::max(right, Right(own));
    top = std::max(top, Top(own));
    const Rect room = FromEdges(left, bottom, right, top);
    return {room.min - label.localPosition, room.size};
}

}  // namespace app
