#pragma once

#include <string>

namespace engine {

// The keys the game and its keyboard scheme use.
enum class Key {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
    Shift,
    PageUp,
    PageDown,
    Count
};

// "W", "Space", "Enter", "Escape", "Left" ... as written in driver scripts; case-insensitive.
Key KeyFromName(const std::string& name);
const char* KeyName(Key key);

}  // namespace engine
