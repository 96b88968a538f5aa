#include "frontend/counters.h"

#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frontend/interface_sound.h"
#include "shared/pref_keys.h"

namespace tf {

void CreditsDisplay::switchedOn() {
    prefs().setInt(prefKeys::counters, prefs().getInt(prefKeys::counters, startingBalance));
    UpdateAmount();
}

void CreditsDisplay::UpdateAmount() {
    text->text = std::to_string(prefs().getInt(prefKeys::counters));
}

bool changeBalance(const Component& source, int amount, const std::function<void()>& alongside) {
    Preferences& prefs = source.prefs();
    const bool stored = prefs.saveNow([&] {
        prefs.add(prefKeys::counters, amount);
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
