/*
 * Keeps a chain of three objects: a surface in memory, an SDL software renderer that draws into
 * it, and the Renderer that draws scenes through that. The constructor stops at the first link
 * that fails and keeps the message, after which Draw does nothing. SavePng and PixelAt read the
 * surface directly.
 */
#include "app/render/OffscreenCanvas.h"

#include <SDL_image.h>

#include <algorithm>

#include "app/render/Renderer.h"

namespace app {

OffscreenCanvas::OffscreenCanvas(const ArtLibrary& art, FontLibrary& fonts, int width, int height)
    : width_(std::clamp(width, 1, 8192)), height_(std::clamp(height, 1, 8192)) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface_) {
        error_ = std::string("The offscreen surface could not be made: ") + SDL_GetError();
        return;
    }
    sdlRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!sdlRenderer_) {
        error_ = std::string("The software renderer could not start: ") + SDL_GetError();
        return;
    }
    // Set last, so a non-null renderer_ means that the surface and the SDL renderer exist too.
    renderer_ = std::make_unique<Renderer>(sdlRenderer_.get(), art, fonts);
}

OffscreenCanvas::~OffscreenCanvas() {
    // The renderer's textures belong to the SDL renderer and go first.
    renderer_.reset();
    sdlRenderer_.reset();
}

void OffscreenCanvas::Draw(engine::Scene& scene) {
    if (!renderer_) {
        return;
    }
    renderer_->Draw(scene);
    // SDL may hold drawing commands back; the flush puts them into the surface before its pixels
    // are read.
    SDL_RenderFlush(sdlRenderer_.get());
}

bool OffscreenCanvas::SavePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
        error = "The screenshot \"" + path + "\" could not be written: " + IMG_GetError();
        return false;
    }
    return true;
}

Rgba OffscreenCanvas::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Rgba{0, 0, 0, 0};
    }
    // Rows are pitch bytes apart, which can be more than four times the width. RGBA32 means red,
    // green, blue, alpha in memory order on every platform.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    const Uint8* p = row + static_cast<std::ptrdiff_t>(x) * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
}

}  // namespace app
