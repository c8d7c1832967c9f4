#pragma once

#include <vector>

#include "app/art/Path.h"
#include "app/art/Point.h"

namespace app {

// Coverage of a shape over a box of pixels, 0..1 per pixel, placed at (Left(), Top()) in the
// bitmap it will be painted on. The painter builds every shape into a mask first, so shapes,
// their shadows and their clipping all share one way of being composited.
class Mask {
public:
    // Clears the mask to zero over the given box; sizes below 0 count as 0.
    void Reset(int left, int top, int width, int height);

    int Left() const { return left; }
    int Top() const { return top; }
    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return width == 0 || height == 0; }

    // Local coordinates: row 0 is the bitmap row Top().
    float* Row(int y) { return values.data() + static_cast<std::size_t>(y) * width; }
    const float* Row(int y) const { return values.data() + static_cast<std::size_t>(y) * width; }
    // The local columns [RowStart, RowEnd) of row y outside of which every value is 0; whoever
    // writes through Row() reports what it touched with Cover, so painting skips the rest.
    int RowStart(int y) const { return rowStart[y]; }
    int RowEnd(int y) const { return rowEnd[y]; }
    void Cover(int y, int start, int end);

    // Exact area coverage of the path's contours (non-zero rule), added to what is there and
    // capped at 1.
    void FillPath(const Path& path);
    // A straight stroke with round ends, `radius` being half its thickness; merged with what is
    // there by taking the larger coverage, so the joints of a polyline are not drawn twice.
    void UnionCapsule(Point from, Point to, float radius);
    // Three box blurs in a row, close to a gaussian of the given radius in pixels. The box
    // should leave room for the blur to spread.
    void Blur(float radius);

private:
    void AccumulateLine(Point from, Point to, std::vector<float>& area, int stride) const;
    void BoxBlurRows(int radius, std::vector<float>& scratch);
    void BoxBlurColumns(int radius, std::vector<float>& scratch);

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<float> values;
    std::vector<int> rowStart;
    std::vector<int> rowEnd;
    std::vector<float> accumulation;
    std::vector<float> scratch;
};

}  // namespace app
