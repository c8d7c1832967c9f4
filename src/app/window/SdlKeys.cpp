/*
 * Translates key codes by offset where they run in sequence, and by a switch for the rest.
 */
#include "app/window/SdlKeys.h"

namespace app {

engine::Key SdlKeys::ToKey(SDL_Keycode code) {
    using engine::Key;
    // The offset works only while the engine's letters stand in the same unbroken order as SDL's:
    // SDLK_c is 2 past SDLK_a, so it gives Key::A + 2. The digits below need the same of Num0 to
    // Num9.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    }
    // SDL puts the keypad's 0 after its 9, so this range starts at 1 and the 0 is handled in the
    // switch.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
        return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDLK_KP_1));
    }
    switch (code) {
        case SDLK_KP_0:
            return Key::Num0;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        default:
            return Key::None;
    }
}

}  // namespace app
