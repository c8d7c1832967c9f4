#pragma once

#include <cstdint>
#include <vector>

#include "app/render/SdlHandles.h"

namespace app {

// Collects the frame's triangles, runs of them sharing a texture and a clip rectangle, and hands
// each run to SDL in one SDL_RenderGeometry call. Every shape of the frame goes through here, so
// a screen of widgets costs a few dozen calls instead of thousands.
//
// Nothing reaches SDL until Submit: the frame is recorded first, and its fingerprint (a hash of
// every vertex, texture and clip) tells the window whether it differs from the frame on screen.
// An unchanged frame need not be drawn at all.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer);

    // Forgets the recorded frame and starts a new one.
    void Begin();
    // Switches texture (nullptr: plain colour).
    void Use(SDL_Texture* texture);
    // nullptr: no clip.
    void SetClip(const SDL_Rect* clip);
    // Indices are into the current run; they stay valid until the next Use, SetClip or Flush.
    int AddVertex(SDL_FPoint position, SDL_Color colour, SDL_FPoint uv = {0.0f, 0.0f});
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);
    // A textured rectangle, possibly turned: corners top-left, top-right, bottom-right,
    // bottom-left as seen upright; uv is the part of the texture, 0..1.
    void AddImageQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_FRect uv,
                      SDL_Color colour);
    // Ends the current run.
    void Flush();

    // What the recorded frame draws, as a 64-bit hash; equal frames have equal fingerprints.
    std::uint64_t Fingerprint() const;
    // Draws the recorded frame into the renderer (it may be submitted more than once).
    void Submit();

    // SDL calls of the recorded frame.
    int DrawCalls() const { return static_cast<int>(commands_.size()); }

private:
    enum class Kind { Geometry, Copy, CopyTurned };
    struct Command {
        Kind kind = Kind::Geometry;
        SDL_Texture* texture = nullptr;
        bool hasClip = false;
        SDL_Rect clip{0, 0, 0, 0};
        // Geometry: the run's vertices and indices in the frame's arrays.
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        // Copies (the software renderer's filtered path).
        SDL_Rect source{0, 0, 0, 0};
        SDL_FRect target{0.0f, 0.0f, 0.0f, 0.0f};
        double angle = 0.0;
        bool isFlipped = false;
        SDL_Color colour{255, 255, 255, 255};
    };
    Command StateCommand(Kind kind) const;

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
    bool hasClip_ = false;
    // SDL's software renderer samples triangles without filtering; its copy path filters.
    bool isSoftware_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int runStart_ = 0;       // first vertex of the current run
    int runIndexStart_ = 0;  // first index of the current run
    std::vector<Command> commands_;
};

}  // namespace app
