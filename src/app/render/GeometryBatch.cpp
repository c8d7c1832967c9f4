#include "app/render/GeometryBatch.h"

namespace app {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    vertices_.reserve(4096);
    indices_.reserve(8192);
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
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void GeometryBatch::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void GeometryBatch::Flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace app
