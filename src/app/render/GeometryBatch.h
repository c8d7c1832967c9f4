#pragma once

#include <vector>

#include "app/render/SdlHandles.h"

namespace app {

// Collects triangles that share a texture and a clip rectangle and hands them to SDL in one
// SDL_RenderGeometry call. Every shape of the frame goes through here, so a screen of widgets
// costs a few dozen calls instead of thousands.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer);

    // Switches texture (nullptr: plain colour), drawing what was collected first.
    void Use(SDL_Texture* texture);
    // nullptr: no clip.
    void SetClip(const SDL_Rect* clip);
    // Indices are into the current batch; they stay valid until the next Use, SetClip or Flush.
    int AddVertex(SDL_FPoint position, SDL_Color colour, SDL_FPoint uv = {0.0f, 0.0f});
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);
    // A textured rectangle, possibly turned: corners top-left, top-right, bottom-right,
    // bottom-left as seen upright; uv is the part of the texture, 0..1.
    void AddImageQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_FRect uv,
                      SDL_Color colour);
    void Flush();

    // Calls to SDL since the last ResetStats.
    int DrawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
    bool hasClip_ = false;
    // SDL's software renderer samples triangles without filtering; its copy path filters.
    bool isSoftware_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace app
