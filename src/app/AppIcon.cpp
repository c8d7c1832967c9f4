/*
 * Turns the drawn icon into an SDL surface, and on request saves that surface as a PNG, with SDL's
 * own reason in the message when a step fails.
 */
#include "app/AppIcon.h"

#include <SDL_image.h>

#include <cstring>

#include "app/art/AppIconArtist.h"

namespace app {

SurfacePtr AppIcon::MakeSurface(const Bitmap& icon) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    // Returned empty as it is, so every caller tests the result before using it, as WritePng does.
    if (!surface) {
        return surface;
    }
    const auto rowBytes = static_cast<std::size_t>(icon.Pitch());
    for (int y = 0; y < icon.Height(); ++y) {
        // Copied row by row because the surface's pitch may be wider than the bitmap's: each row
        // starts at y times the surface's own pitch.
        std::memcpy(
            static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
            icon.Row(y), rowBytes);
    }
    return surface;
}

bool AppIcon::WritePng(int size, const std::string& path, std::string& error) {
    // Checked before Draw, so no picture is drawn at a size outside the artist's limits.
    if (size < AppIconArtist::kMinSize || size > AppIconArtist::kMaxSize) {
        error = "the icon's size must be from " + std::to_string(AppIconArtist::kMinSize) + " to " +
                std::to_string(AppIconArtist::kMaxSize) + " pixels";
        return false;
    }
    const SurfacePtr surface = MakeSurface(AppIconArtist::Draw(size));
    if (!surface) {
        error = std::string("the icon's surface could not be made: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = "the icon \"" + path + "\" could not be written: " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace app
