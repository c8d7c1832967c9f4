#pragma once

namespace app {

// A place in a bitmap, in pixels; (0, 0) is the top-left corner of the top-left pixel, so the
// centre of pixel (x, y) is (x + 0.5, y + 0.5).
struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

}  // namespace app
