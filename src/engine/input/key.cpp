/*
 * Translates between keys, their names and raw ids. A key's name comes from its distance to the
 * first key of its run, and the way back compares names from the same function, so the two
 * directions agree.
 */
#include "engine/input/key.h"

#include <initializer_list>

namespace tf {

std::string keyName(Key key) {
    const auto offset = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
    const auto within = [key](Key first, Key last) { return key >= first && key <= last; };
    // The names must follow the order of the enum, one for each key of the range tested before the
    // call; with one too few, the last key would read past the end of the list.
    const auto listed = [&](Key first, std::initializer_list<const char*> names) {
        return names.begin()[offset(first)];
    };

    if (within(Key::A, Key::Z)) return {static_cast<char>('A' + offset(Key::A))};
    // Digit0 comes after Digit9, so its offset of 9 gives (9 + 1) % 10 = 0, while Digit1 gives (0
    // + 1) % 10 = 1. The keypad follows the same order.
    if (within(Key::Digit1, Key::Digit0)) return std::to_string((offset(Key::Digit1) + 1) % 10);
    if (within(Key::F1, Key::F12)) return "F" + std::to_string(offset(Key::F1) + 1);
    if (within(Key::Keypad1, Key::Keypad0)) return "Keypad" + std::to_string((offset(Key::Keypad1) + 1) % 10);
    if (within(Key::Return, Key::Backslash))
        return listed(Key::Return, {"Return", "Escape", "Backspace", "Tab", "Space", "Minus", "Equals",
                                    "LeftBracket", "RightBracket", "Backslash"});
    if (within(Key::Semicolon, Key::CapsLock))
        return listed(Key::Semicolon,
                      {"Semicolon", "Quote", "BackQuote", "Comma", "Period", "Slash", "CapsLock"});
    if (within(Key::Insert, Key::Up))
        return listed(Key::Insert, {"Insert", "Home", "PageUp", "Delete", "End", "PageDown", "Right", "Left",
                                    "Down", "Up"});
    if (within(Key::LeftControl, Key::LeftAlt))
        return listed(Key::LeftControl, {"LeftCtrl", "LeftShift", "LeftAlt"});
    if (within(Key::RightControl, Key::RightAlt))
        return listed(Key::RightControl, {"RightCtrl", "RightShift", "RightAlt"});
    return key == Key::KeypadEnter ? "KeypadEnter" : "None";
}

Key keyNamed(std::string_view name) {
    // Ids without a key are also called "None", but id 0 is met first, so that name gives
    // Key::None.
    for (int id = 0; id < keyCount; ++id)
        if (keyName(Key{id}) == name) return Key{id};
    return Key::None;
}

Key keyWithUsageId(int id) {
    // Going through the name drops ids outside the enum: 50 lies between Backslash and Semicolon,
    // is named "None" and so becomes Key::None.
    return keyNamed(keyName(Key{id}));
}

} // namespace tf
