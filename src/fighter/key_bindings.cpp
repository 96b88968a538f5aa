/*
 * Moves the player's key choices between the preferences, where they are kept by name, and the
 * shared record, where they are in force.
 */
#include "fighter/key_bindings.h"

#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "shared/key_flags.h"

namespace tf {

void KeyBinding::restore(const Preferences& prefs, SyncData& record) const {
    if (const Key stored = keyNamed(prefs.getString(preference)); stored != Key::None) record.*key = stored;
}

void KeyBinding::store(Preferences& prefs, const SyncData& record) const {
    prefs.setString(preference, keyName(record.*key));
}

bool choosesSlot(Key key) {
    // Counts from Digit1, so Digit1 gives 0; keys before it give a negative offset and are
    // refused.
    const int offset = static_cast<int>(key) - static_cast<int>(Key::Digit1);
    return offset >= 0 && offset < slotCount;
}

void restoreKeyBindings(Game& game) {
    auto& record = game.shared().get<SyncData>();
    for (const KeyBinding& binding : allKeyBindings) {
        // The default goes in first because restore leaves the record untouched when the stored
        // name is missing or unknown.
        record.*binding.key = SyncData{}.*binding.key;
        binding.restore(game.prefs(), record);
        binding.store(game.prefs(), record);
    }
}

} // namespace tf
