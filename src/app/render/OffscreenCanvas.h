#pragma once

#include <memory>
#include <string>

#include "app/art/Rgba.h"
#include "app/render/SdlHandles.h"

namespace engine {
class Scene;
}

namespace app {

class ArtLibrary;
class FontLibrary;
class Renderer;

// Draws a scene without a window into a software surface, for the tests, the benchmarks and the
// headless driver's screenshots. Needs no display: any SDL video driver (or none) will do.
class OffscreenCanvas {
public:
    OffscreenCanvas(const ArtLibrary& art, FontLibrary& fonts, int width = 1920, int height = 1080);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // False (with Error() saying why) when SDL could not make the surface or its renderer.
    bool IsReady() const { return renderer_ != nullptr; }
    const std::string& Error() const { return error_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Draw(engine::Scene& scene);
    // Writes the last drawing as a PNG; false with a message naming the file when it cannot.
    bool SavePng(const std::string& path, std::string& error) const;
    // A pixel of the last drawing, in window pixels from the top-left; clear outside.
    Rgba PixelAt(int x, int y) const;

    Renderer* GetRenderer() { return renderer_.get(); }
    SDL_Surface* Surface() { return surface_.get(); }

private:
    int width_;
    int height_;
    std::string error_;
    SurfacePtr surface_;
    RendererPtr sdlRenderer_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace app
