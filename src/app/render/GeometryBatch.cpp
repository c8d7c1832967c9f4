#include "app/render/GeometryBatch.h"

#include <cmath>

namespace app {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    vertices_.reserve(4096);
    indices_.reserve(8192);
    SDL_RendererInfo info;
    isSoftware_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void GeometryBatch::Use(SDL_Texture* texture) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
}

void GeometryBatch::SetClip(const SDL_Rect* clip) {
    const bool same = clip ? (hasClip_ && SDL_RectEquals(clip, &clip_)) : !hasClip_;
    if (same) {
        return;
    }
    Flush();
    hasClip_ = clip != nullptr;
    if (clip) {
        clip_ = *clip;
    }
    SDL_RenderSetClipRect(renderer_, clip);
}

int GeometryBatch::AddVertex(SDL_FPoint position, SDL_Color colour, SDL_FPoint uv) {
    vertices_.push_back({position, colour, uv});
    return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::AddTriangle(int a, int b, int c) {
    // A game-made shape (a VertexWidget) may hold NaN; SDL must never see it.
    for (int i : {a, b, c}) {
        const SDL_FPoint& p = vertices_[static_cast<std::size_t>(i)].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return;
        }
    }
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void GeometryBatch::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void GeometryBatch::AddImageQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_FRect uv,
                                 SDL_Color colour) {
    const SDL_FPoint& a = corners[0];
    const SDL_FPoint& b = corners[1];
    const SDL_FPoint& c = corners[2];
    const SDL_FPoint& d = corners[3];
    for (const SDL_FPoint& p : corners) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return;
        }
    }
    if (isSoftware_) {
        // Turned and stretched pictures go through SDL's filtered copy, which smooths them the
        // way a graphics card would; triangles would come out with stepped edges.
        const float wx = b.x - a.x;
        const float wy = b.y - a.y;
        const float hx = d.x - a.x;
        const float hy = d.y - a.y;
        const float width = std::sqrt(wx * wx + wy * wy);
        const float height = std::sqrt(hx * hx + hy * hy);
        const bool isRectangle =
            width > 0.0f && height > 0.0f && std::fabs(wx * hx + wy * hy) < 1e-3f * width * height;
        int tw = 0;
        int th = 0;
        // A quarter turn (a standing slider) keeps to the triangles: the copy path cannot place
        // the pieces of a turned nine-slice on whole pixels, and the seams would show.
        const bool isQuarterTurn = std::fabs(wx) < 1e-3f * width && std::fabs(hy) < 1e-3f * height;
        if (isRectangle && !isQuarterTurn &&
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0) {
            Flush();
            const bool isMirrored = wx * hy - wy * hx < 0.0f;
            const int sx = static_cast<int>(std::lround(uv.x * tw));
            const int sy = static_cast<int>(std::lround(uv.y * th));
            const SDL_Rect source{sx, sy, static_cast<int>(std::lround((uv.x + uv.w) * tw)) - sx,
                                  static_cast<int>(std::lround((uv.y + uv.h) * th)) - sy};
            if (source.w <= 0 || source.h <= 0) {
                return;
            }
            SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
            SDL_SetTextureAlphaMod(texture, colour.a);
            if (!isMirrored && std::fabs(wy) < 1e-3f * width && wx > 0.0f) {
                // Upright: edges on whole pixels, so that the pieces of a nine-sliced panel
                // meet without a gap or a seam.
                const float left = std::round(a.x);
                const float top = std::round(a.y);
                const SDL_FRect target{left, top, std::round(c.x) - left, std::round(c.y) - top};
                SDL_RenderCopyF(renderer_, texture, &source, &target);
            } else {
                const float cx = (a.x + c.x) * 0.5f;
                const float cy = (a.y + c.y) * 0.5f;
                const SDL_FRect target{cx - width * 0.5f, cy - height * 0.5f, width, height};
                const double angle = std::atan2(wy, wx) * 180.0 / 3.14159265358979;
                // A mirrored quad is the upright picture flipped top to bottom, then turned.
                SDL_RenderCopyExF(renderer_, texture, &source, &target, angle, nullptr,
                                  isMirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
            }
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            ++drawCalls_;
            return;
        }
    }
    Use(texture);
    const int ia = AddVertex(a, colour, {uv.x, uv.y});
    const int ib = AddVertex(b, colour, {uv.x + uv.w, uv.y});
    const int ic = AddVertex(c, colour, {uv.x + uv.w, uv.y + uv.h});
    const int id = AddVertex(d, colour, {uv.x, uv.y + uv.h});
    AddQuad(ia, ib, ic, id);
}

void GeometryBatch::Flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace app
