#pragma once

#include <string>
#include <string_view>

namespace tf {

/// A key by its place on the keyboard. The values are the USB usage ids, which most platforms report.
enum class Key {
    // clang-format off
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon = 51, Quote, BackQuote, Comma, Period, Slash, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert = 73, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadEnter = 88, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0,
    LeftControl = 224, LeftShift, LeftAlt, RightControl = 228, RightShift, RightAlt,
    // clang-format on
};

inline constexpr int keyCount = 232;

/// "None" for a key without a name.
std::string keyName(Key key);
/// Reads back what `keyName` gives; Key::None for anything else.
Key keyNamed(std::string_view name);
/// Key::None for a key that the game has no name for.
Key keyWithUsageId(int id);

} // namespace tf
