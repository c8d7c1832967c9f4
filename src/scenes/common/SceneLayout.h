#pragma once

#include "engine/core/Vec2.h"

namespace scenes {

// A place in a layout: the centre and the size of a thing, relative to its parent's centre and
// in its parent's units (reference pixels on a screen canvas, world units in the world).
struct Box {
    engine::Vec2 centre;
    engine::Vec2 size;

    constexpr float Left() const { return centre.x - size.x * 0.5f; }
    constexpr float Right() const { return centre.x + size.x * 0.5f; }
    constexpr float Top() const { return centre.y + size.y * 0.5f; }
    constexpr float Bottom() const { return centre.y - size.y * 0.5f; }
    constexpr Box Moved(engine::Vec2 by) const { return {centre + by, size}; }
    constexpr Box Resized(engine::Vec2 newSize) const { return {centre, newSize}; }
    // A box of `newSize` on the same line, `gap` left of this one.
    constexpr Box NextLeft(engine::Vec2 newSize, float gap) const {
        return {{Left() - gap - newSize.x * 0.5f, centre.y}, newSize};
    }
    // The same place seen from inside `parent`, whose centre is the new origin.
    constexpr Box Within(const Box& parent) const { return {centre - parent.centre, size}; }
};

// A row of a panel: the height of its centre and how tall it is.
struct Row {
    float y;
    float height;
};

// A column of a panel: where its left edge is and how wide it is.
struct Column {
    float left;
    float width;

    constexpr float Centre() const { return left + width * 0.5f; }
    constexpr float Right() const { return left + width; }
    // The column's box in `row`.
    constexpr Box At(Row row) const { return {{Centre(), row.y}, {width, row.height}}; }
    // The index-th of `count` equal columns side by side in this one, `gap` apart.
    constexpr Column Part(int index, int count, float gap) const {
        const float partWidth =
            (width - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
        return {left + (partWidth + gap) * static_cast<float>(index), partWidth};
    }
};

// Columns of one width side by side, `gap` apart, the first starting at `left`.
struct ColumnGrid {
    float left;
    float width;
    float gap;

    constexpr Column operator[](int index) const {
        return {left + (width + gap) * static_cast<float>(index), width};
    }
};

// The reference layout every screen canvas is drawn in: 1920 x 1080 pixels, y up, origin in
// the lower-left corner. The world under the main camera shows 19.2 x 10.8 units around its
// origin, so a world unit is 100 reference pixels.
struct ScreenLayout {
    static constexpr engine::Vec2 size{1920.0f, 1080.0f};
    static constexpr engine::Vec2 centre{960.0f, 540.0f};
    static constexpr Box screen{centre, size};
    static constexpr float pixelsPerUnit = 100.0f;
    static constexpr engine::Vec2 worldSize = size / pixelsPerUnit;

    // The navigation bar down the left edge, and the table's area right of it.
    static constexpr Box navBar{{100.0f, 540.0f}, {200.0f, 1080.0f}};
    static constexpr Box table{{1060.0f, 540.0f}, {1720.0f, 1080.0f}};
    // The figures along the top of the table, and the screens of the navigation bar under them.
    static constexpr float topRowY = 1018.0f;
    static constexpr Box belowTopRow{{1060.0f, 490.0f}, {1720.0f, 980.0f}};
};

}  // namespace scenes
