#pragma once

namespace input {

// The keys the game reads. The values are indices into the key tables; kKeyCount bounds them.
enum class KeyCode {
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
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Escape,
    Return,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Backspace,
    Tab,
    F11,
};

inline constexpr int kKeyCount = static_cast<int>(KeyCode::F11) + 1;

constexpr bool IsValidKey(KeyCode key) { return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCount; }

}  // namespace input
