#pragma once

#include <SDL_keycode.h>

#include "engine/input/Key.h"

namespace app {

// The engine's key for an SDL key; Key::None for keys the game does not use. Both shift keys
// are Shift, and the keypad's digits and Enter count as the main ones.
class SdlKeys {
public:
    static engine::Key ToKey(SDL_Keycode code);
};

}  // namespace app
