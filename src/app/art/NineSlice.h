#pragma once

namespace app {

// How far in from each edge, in pixels, a stretchable picture keeps its corners: the corners are
// drawn as they are, the edges stretch along their length and the middle in both directions.
struct NineSlice {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend constexpr bool operator==(NineSlice, NineSlice) = default;
};

}  // namespace app
