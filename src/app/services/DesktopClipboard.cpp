/*
 * Passes text to SDL's clipboard and reports its zero-for-success result as true.
 */
#include "app/services/DesktopClipboard.h"

#include <SDL.h>

namespace app {

bool DesktopClipboard::SetText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace app
