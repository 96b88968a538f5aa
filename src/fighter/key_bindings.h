#pragma once

#include "shared/sync_data.h"

#include <array>
#include <string_view>

namespace tf {

class Game;
class Preferences;

/// One of the keys that the player may choose: where it is in force, and where it is kept between runs.
struct KeyBinding {
    Key SyncData::*key;
    std::string_view preference;
    /// The text by which a field of the key page says that it edits this binding.
    std::string_view fieldText;
    /// What the key does, in the player's words.
    std::string_view action;

    /// Puts the stored key in force, if there is one and it has a known name.
    void restore(const Preferences& prefs, SyncData& record) const;
    void store(Preferences& prefs, const SyncData& record) const;
};

namespace keyBindings {
inline constexpr KeyBinding left{&SyncData::a, "a", "A", "Left"};
inline constexpr KeyBinding right{&SyncData::d, "d", "D", "Right"};
inline constexpr KeyBinding crouch{&SyncData::s, "s", "S", "Crouch"};
inline constexpr KeyBinding jump{&SyncData::space, "space", "SPACE", "Jump"};
/// "r" is taken by the red of the player's colour.
inline constexpr KeyBinding reload{&SyncData::r, "reload", "R", "Reload"};
inline constexpr KeyBinding inventory{&SyncData::i, "i", "I", "Inventory"};
inline constexpr KeyBinding pickUp{&SyncData::f, "f", "F", "Pick up"};
} // namespace keyBindings

inline constexpr std::array allKeyBindings{keyBindings::left,  keyBindings::right,  keyBindings::crouch,
                                           keyBindings::jump,  keyBindings::reload, keyBindings::inventory,
                                           keyBindings::pickUp};

/// Whether it is one of the digit keys that choose a weapon slot, which no binding may take.
bool choosesSlot(Key key);

/// Puts the stored keys in force. One that is missing or has no known name gets its default, and is stored.
void restoreKeyBindings(Game& game);

} // namespace tf
