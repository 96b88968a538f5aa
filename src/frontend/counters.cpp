/*
 * Keeps the stored balance within its limits, changes it and shows it. A change is computed and
 * stored inside one `saveNow` call, and the display and the sound follow only if that succeeds.
 */
#include "frontend/counters.h"

#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frontend/interface_sound.h"
#include "shared/pref_keys.h"

#include <algorithm>
#include <cstdint>

namespace tf {

int balanceIn(const Preferences& prefs) {
    return std::clamp(prefs.getInt(prefKeys::counters), 0, mostCounters);
}

/// What is shown is also what is stored, so that the next change starts from it.
void CreditsDisplay::switchedOn() {
    // `balanceIn` knows nothing of the starting balance, so a new player's 250 must be written
    // here before it is read for display.
    prefs().setInt(prefKeys::counters,
                   std::clamp(prefs().getInt(prefKeys::counters, startingBalance), 0, mostCounters));
    UpdateAmount();
}

void CreditsDisplay::UpdateAmount() {
    text->text = std::to_string(balanceIn(prefs()));
}

bool changeBalance(const Component& source, int amount, const std::function<void()>& alongside) {
    Preferences& prefs = source.prefs();
    const bool stored = prefs.saveNow([&] {
        // The sum is taken in 64 bits because a large amount could overflow an int before the
        // clamp. Example: 999,999,900 plus 125 is 1,000,000,025, which is stored as 999,999,999.
        const std::int64_t sum = std::int64_t{balanceIn(prefs)} + amount;
        prefs.setInt(prefKeys::counters, static_cast<int>(std::clamp<std::int64_t>(sum, 0, mostCounters)));
        if (alongside) alongside();
    });
    if (!stored) return false;
    if (const auto display = source.scene().first<CreditsDisplay>()) display->UpdateAmount();
    playInterfaceSound(source, "ui/coins");
    return true;
}

std::string becauseUnsaved(const Component& source) {
    return ", because " + source.prefs().problem() + ".";
}

} // namespace tf
