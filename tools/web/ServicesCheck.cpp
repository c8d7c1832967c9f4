// A page for the browser test: the browser's own services without the game around them. The
// test calls these from the page (as a player's press would) and watches what the browser does.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten/emscripten.h>

#include <string>

#include "app/services/DesktopLocalClock.h"
#include "app/web/WebShareSheet.h"
#include "app/web/WebUrlOpener.h"

extern "C" {

// 1 when the address was handed to the browser, 0 when it was refused.
EMSCRIPTEN_KEEPALIVE int capstake_check_open(const char* url) {
    app::WebUrlOpener opener;
    return opener.Open(url) ? 1 : 0;
}

// Writes a small picture as PNG (as the screen capture does) and shares it; 0 when the picture
// could not be written.
EMSCRIPTEN_KEEPALIVE int capstake_check_share(const char* subject, const char* text) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 24, SDL_PIXELFORMAT_RGB24);
    if (!picture) {
        return 0;
    }
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 200, 120, 40));
    const std::string path = "/tmp/shared img.png";
    const bool isWritten = IMG_SavePNG(picture, path.c_str()) == 0;
    SDL_FreeSurface(picture);
    if (!isWritten) {
        return 0;
    }
    app::WebShareSheet sheet;
    sheet.Share(path, subject, text);
    return 1;
}

// The local time as hour * 60 + minute.
EMSCRIPTEN_KEEPALIVE int capstake_check_clock() {
    const engine::LocalTime now = app::DesktopLocalClock().Now();
    return now.hour * 60 + now.minute;
}
}

int main() {
    EM_ASM({ console.log('capstake: services check ready'); });
    return 0;
}
