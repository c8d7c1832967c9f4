/*
 * Turns an image's look and a local rectangle, y up, into quads and triangles in the batch. Draw
 * chooses between a flat panel, a nine-slice and a whole sprite; the last two end in
 * DrawTexturedRect, except that radial fills build a triangle fan from RadialFan. Pictures have y
 * down, so the top of a source part always pairs with the larger local y. DrawPlainTexture is a
 * separate way in for textures without a margin.
 */
#include "app/render/ImagePainter.h"

#include <algorithm>
#include <cmath>

#include "app/art/NineSlice.h"

namespace app {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

SDL_FPoint Point(Vec2 p) {
    return {p.x, p.y};
}

// NaN passes through std::clamp unchanged, so it is caught first. Infinity counts as empty too,
// while 1.4 becomes 1.
float FillOf(float amount) {
    return std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

ImagePainter::ImagePainter(GeometryBatch& batch, ShapePainter& shapes, TextureCache& textures)
    : batch_(batch), shapes_(shapes), textures_(textures) {}

void ImagePainter::Draw(const Look& look, const Affine& toPixels, const Rect& rect) {
    // Zero and negative sizes stop here, ahead of the divisions by the rectangle's size further
    // down.
    if (look.colour.a == 0 || rect.size.x <= 0.0f || rect.size.y <= 0.0f) {
        return;
    }
    if (look.fillMethod != engine::FillMethod::None && FillOf(look.fillAmount) <= 0.0f) {
        return;
    }
    if (look.sprite.empty()) {
        DrawPanel(look, toPixels, rect);
        return;
    }
    const TextureCache::Texture* texture = textures_.Find(look.sprite);
    if (!texture) {
        // A picture the art does not have yet shows as a plain panel of its colour, which keeps
        // a screen readable; it is reported once so that the name gets fixed.
        if (reportedMissing_.insert(look.sprite).second) {
            SDL_Log("The picture \"%s\" is not in the art library; drawing a plain panel.",
                    look.sprite.c_str());
        }
        DrawPanel(look, toPixels, rect);
        return;
    }
    const NineSlice* slice = textures_.NineSliceOf(look.sprite);
    // A radial fill sweeps round one centre, so even a picture with borders is then drawn whole
    // and stretched. The nine-slice path takes no notice of preserveAspect.
    if (slice && look.fillMethod != engine::FillMethod::Radial) {
        DrawNineSlice(look, *texture, *slice, toPixels, rect);
    } else {
        DrawSprite(look, *texture, toPixels, rect);
    }
}

void ImagePainter::DrawPanel(const Look& look, const Affine& toPixels, const Rect& rect) {
    const float fill = FillOf(look.fillAmount);
    Rect r = rect;
    switch (look.fillMethod) {
        case engine::FillMethod::None:
            break;
        case engine::FillMethod::Horizontal:
            // The minimum corner stays put, so the panel fills from the left, and in the vertical
            // case from the bottom. At 0.25 a panel 200 wide keeps its left 50.
            r.size.x *= fill;
            break;
        case engine::FillMethod::Vertical:
            r.size.y *= fill;
            break;
        case engine::FillMethod::Radial: {
            const float round = std::min(rect.size.x, rect.size.y) * 0.5f;
            // A radius within two percent of half the shorter side counts as round, and the fill
            // becomes a pie slice with no inner radius. For a 40 by 40 panel that starts at 19.6.
            if (look.cornerRadius >= round * 0.98f) {
                shapes_.FillArcBand(toPixels, rect.Centre(), 0.0f, round, 0.0f, 2.0f * kPi * fill,
                                    look.colour);
                return;
            }
            const std::vector<Vec2> fan = RadialFan(rect, fill);
            batch_.Use(nullptr);
            // Nothing ends the run between these calls, so point i of the fan has index first + i.
            const int first = batch_.AddVertex(Point(toPixels.Apply(fan[0])), look.colour);
            for (std::size_t i = 1; i < fan.size(); ++i) {
                batch_.AddVertex(Point(toPixels.Apply(fan[i])), look.colour);
            }
            // Each neighbouring pair of edge points forms a triangle with the centre: five points
            // give three triangles.
            for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
                batch_.AddTriangle(first, first + static_cast<int>(i),
                                   first + static_cast<int>(i) + 1);
            }
            return;
        }
    }
    shapes_.FillRoundedRect(toPixels, r, look.cornerRadius, look.colour);
}

// The aspect is settled before the fill, so the fill is a share of the fitted picture, not of the
// whole box.
void ImagePainter::DrawSprite(const Look& look, const TextureCache::Texture& texture,
                              const Affine& toPixels, Rect rect) {
    const float w = static_cast<float>(texture.width);
    const float h = static_cast<float>(texture.height);
    if (look.preserveAspect) {
        const float aspect = w / h;
        Vec2 size = rect.size;
        // The box is wider in proportion than the picture, so the height decides. A square picture
        // in a 200 by 100 box becomes 100 by 100, with 50 free on either side.
        if (size.x / size.y > aspect) {
            size.x = size.y * aspect;
        } else {
            size.y = size.x / aspect;
        }
        rect = {rect.Centre() - size * 0.5f, size};
    }
    const float fill = FillOf(look.fillAmount);
    Rect source{{0.0f, 0.0f}, {w, h}};
    switch (look.fillMethod) {
        case engine::FillMethod::None:
            break;
        case engine::FillMethod::Horizontal:
            // Rectangle and source are cut by the same share, which uncovers the picture instead
            // of squeezing it.
            rect.size.x *= fill;
            source.size.x *= fill;
            break;
        case engine::FillMethod::Vertical:
            rect.size.y *= fill;
            // The fill rises from the bottom, which is the far end of the picture's y. With h at
            // 80 and a fill of 0.25, the source covers 60 to 80.
            source.min.y = h * (1.0f - fill);
            source.size.y = h * fill;
            break;
        case engine::FillMethod::Radial: {
            const std::vector<Vec2> fan = RadialFan(rect, fill);
            const float tw = w + 2.0f * texture.pad;
            const float th = h + 2.0f * texture.pad;
            batch_.Use(texture.texture);
            int first = -1;
            for (const Vec2& p : fan) {
                // The texture is wider than the picture by pad on both sides. With w at 64 and pad
                // at 2, the left edge lands on texel 2 of 68.
                const float u = (p.x - rect.min.x) / rect.size.x * w + texture.pad;
                const float v = (1.0f - (p.y - rect.min.y) / rect.size.y) * h + texture.pad;
                const int index =
                    batch_.AddVertex(Point(toPixels.Apply(p)), look.colour, {u / tw, v / th});
                if (first < 0) {
                    first = index;
                }
            }
            for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
                batch_.AddTriangle(first, first + static_cast<int>(i),
                                   first + static_cast<int>(i) + 1);
            }
            return;
        }
    }
    DrawTexturedRect(texture, toPixels, rect, source, look.colour);
}

void ImagePainter::DrawNineSlice(const Look& look, const TextureCache::Texture& texture,
                                 const NineSlice& slice, const Affine& toPixels, const Rect& full) {
    // The fill shortens the rectangle before it is divided, so the borders keep their size while
    // the middle gives way; they shrink only when they no longer fit.
    Rect rect = full;
    const float fill = FillOf(look.fillAmount);
    if (look.fillMethod == engine::FillMethod::Horizontal) {
        rect.size.x *= fill;
    } else if (look.fillMethod == engine::FillMethod::Vertical) {
        rect.size.y *= fill;
    }
    const float w = static_cast<float>(texture.width);
    const float h = static_cast<float>(texture.height);
    float sx[4] = {0.0f, static_cast<float>(slice.left), w - static_cast<float>(slice.right), w};
    // Listed from the bottom row up to match the local y below, so the values fall. With h at 64
    // and borders of 10 they are 64, 54, 10 and 0.
    float sy[4] = {h, h - static_cast<float>(slice.bottom), static_cast<float>(slice.top), 0.0f};
    // Borders that leave no middle still need one to stretch.
    if (sx[2] - sx[1] < 1.0f) {
        // The clamp keeps the one-texel strip inside the picture. With w at 20 and both borders
        // 10, m is 10 and the cuts move to 9.5 and 10.5.
        const float m = std::clamp((sx[1] + sx[2]) * 0.5f, 0.5f, w - 0.5f);
        sx[1] = m - 0.5f;
        sx[2] = m + 0.5f;
    }
    if (sy[1] - sy[2] < 1.0f) {
        const float m = std::clamp((sy[1] + sy[2]) * 0.5f, 0.5f, h - 0.5f);
        sy[1] = m + 0.5f;
        sy[2] = m - 0.5f;
    }
    // Measured from the cuts as adjusted above, not from the slice's own borders, so that each
    // border and its source part agree.
    float left = sx[1] * look.unitsPerTexel;
    float right = (w - sx[2]) * look.unitsPerTexel;
    float bottom = (h - sy[1]) * look.unitsPerTexel;
    float top = sy[2] * look.unitsPerTexel;
    // Borders too wide for the rectangle shrink in proportion. With 30 and 10 in a width of 20, k
    // is 0.5, leaving 15 and 5 and no middle column.
    if (left + right > rect.size.x) {
        const float k = rect.size.x / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > rect.size.y) {
        const float k = rect.size.y / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float x[4] = {rect.min.x, rect.min.x + left, rect.min.x + rect.size.x - right,
                        rect.min.x + rect.size.x};
    const float y[4] = {rect.min.y, rect.min.y + bottom, rect.min.y + rect.size.y - top,
                        rect.min.y + rect.size.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Neighbouring cells take their shared edge from the same array entry, so they meet
            // exactly.
            const Rect cell{{x[i], y[j]}, {x[i + 1] - x[i], y[j + 1] - y[j]}};
            const Rect source{{sx[i], sy[j + 1]}, {sx[i + 1] - sx[i], sy[j] - sy[j + 1]}};
            if (cell.size.x <= 0.0f || cell.size.y <= 0.0f || source.size.x <= 0.0f ||
                source.size.y <= 0.0f) {
                continue;
            }
            DrawTexturedRect(texture, toPixels, cell, source, look.colour);
        }
    }
}

void ImagePainter::DrawTexturedRect(const TextureCache::Texture& texture, const Affine& toPixels,
                                    const Rect& rect, const Rect& source, SDL_Color colour) {
    if (source.size.x <= 0.0f || source.size.y <= 0.0f || colour.a == 0) {
        return;
    }
    const float w = static_cast<float>(texture.width);
    const float h = static_cast<float>(texture.height);
    const float pad = static_cast<float>(texture.pad);
    // Local units per texel, needed to move an edge outwards by the margin without changing the
    // picture's scale.
    const float unitsX = rect.size.x / source.size.x;
    const float unitsY = rect.size.y / source.size.y;
    float x0 = rect.min.x;
    float x1 = rect.min.x + rect.size.x;
    float y0 = rect.min.y;
    float y1 = rect.min.y + rect.size.y;
    float s0 = source.min.x;
    float s1 = source.min.x + source.size.x;
    float t0 = source.min.y;  // top of the picture part
    float t1 = source.min.y + source.size.y;
    // Only an edge of the whole picture takes in the margin; an inner cut of a nine-slice stays
    // where its neighbour begins. With pad at 2 and two units per texel, the edge moves out by 4.
    if (s0 <= 0.0f) {
        s0 -= pad;
        x0 -= pad * unitsX;
    }
    if (s1 >= w) {
        s1 += pad;
        x1 += pad * unitsX;
    }
    if (t0 <= 0.0f) {
        t0 -= pad;
        // The top of the picture lies at the larger local y, so the top margin raises y1 and the
        // bottom one lowers y0.
        y1 += pad * unitsY;
    }
    if (t1 >= h) {
        t1 += pad;
        y0 -= pad * unitsY;
    }
    const float tw = w + 2.0f * pad;
    const float th = h + 2.0f * pad;
    // Texture coordinates start at the margin's outer edge. With w at 64 and pad at 2, a whole
    // picture runs from -2 to 66, which gives 0 to 1.
    const float u0 = (s0 + pad) / tw;
    const float u1 = (s1 + pad) / tw;
    const float v0 = (t0 + pad) / th;
    const float v1 = (t1 + pad) / th;
    const SDL_FPoint corners[4] = {Point(toPixels.Apply({x0, y1})), Point(toPixels.Apply({x1, y1})),
                                   Point(toPixels.Apply({x1, y0})),
                                   Point(toPixels.Apply({x0, y0}))};
    batch_.AddImageQuad(texture.texture, corners, {u0, v0, u1 - u0, v1 - v0}, colour);
}

void ImagePainter::DrawPlainTexture(SDL_Texture* texture, const Affine& toPixels, const Rect& rect,
                                    SDL_Color colour, bool snapToPixels, SDL_FRect uv) {
    if (!texture || colour.a == 0) {
        return;
    }
    Vec2 topLeft = toPixels.Apply({rect.min.x, rect.min.y + rect.size.y});
    Vec2 shift;
    if (snapToPixels) {
        // Text drawn one texel to one pixel stays sharp only on whole pixels.
        shift = Vec2{std::round(topLeft.x), std::round(topLeft.y)} - topLeft;
    }
    const float x0 = rect.min.x;
    const float x1 = rect.min.x + rect.size.x;
    const float y0 = rect.min.y;
    const float y1 = rect.min.y + rect.size.y;
    const SDL_FPoint corners[4] = {
        Point(toPixels.Apply({x0, y1}) + shift), Point(toPixels.Apply({x1, y1}) + shift),
        Point(toPixels.Apply({x1, y0}) + shift), Point(toPixels.Apply({x0, y0}) + shift)};
    batch_.AddImageQuad(texture, corners, uv, colour);
}

// Gives the centre, the middle of the top edge, the corners passed so far and the end point, so
// there are at least three points. An amount of 0.5 gives five, the last being the middle of the
// bottom edge.
std::vector<Vec2> ImagePainter::RadialFan(const Rect& rect, float amount) {
    const Vec2 c = rect.Centre();
    const float hw = rect.size.x * 0.5f;
    const float hh = rect.size.y * 0.5f;
    const float end = 2.0f * kPi * amount;
    auto edgeAt = [&](float angle) {
        // Sine for x and cosine for y put angle zero at the top and make it grow clockwise. The
        // ray stops at whichever edge it reaches first; the small limits avoid dividing by almost
        // nothing when it runs along an axis.
        const Vec2 dir{std::sin(angle), std::cos(angle)};
        float t = 1e9f;
        if (std::fabs(dir.x) > 1e-6f) {
            t = std::min(t, hw / std::fabs(dir.x));
        }
        if (std::fabs(dir.y) > 1e-6f) {
            t = std::min(t, hh / std::fabs(dir.y));
        }
        return c + dir * t;
    };
    // The angle from straight up to the top-right corner, 45 degrees for a square; the other three
    // follow by symmetry.
    const float corner = std::atan2(hw, hh);
    const float corners[4] = {corner, kPi - corner, kPi + corner, 2.0f * kPi - corner};
    const Vec2 cornerPoints[4] = {c + Vec2{hw, hh}, c + Vec2{hw, -hh}, c + Vec2{-hw, -hh},
                                  c + Vec2{-hw, hh}};
    std::vector<Vec2> fan{c, edgeAt(0.0f)};
    for (int i = 0; i < 4; ++i) {
        // A corner exactly at the end angle is left out, because the last edgeAt supplies that
        // point.
        if (corners[i] < end) {
            fan.push_back(cornerPoints[i]);
        }
    }
    fan.push_back(edgeAt(end));
    return fan;
}

}  // namespace app
