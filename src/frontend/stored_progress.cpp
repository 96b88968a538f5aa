/*
 * Polls the store's reload count each frame and, when it has changed, makes the components in the
 * scene that show stored values read them again. Between reloads a frame costs one comparison.
 */
#include "frontend/stored_progress.h"

#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "fighter/control_settings.h"
#include "frontend/buy_item.h"
#include "frontend/counters.h"
#include "frontend/esc_menu.h"
#include "frontend/frame_counter.h"
#include "frontend/player_identity.h"
#include "match/set_maps_and_gamemodes.h"
#include "shared/pref_keys.h"

namespace tf {

void StoredProgress::start() {
    // What was loaded before the start counts as shown, so the first update refreshes nothing
    // unless a reload came in between.
    reloadsShown_ = prefs().reloads();
}

void StoredProgress::update(float) {
    if (prefs().reloads() == reloadsShown_) return;
    // Noted before the refresh, so that a reload during it would still be noticed in the next
    // frame.
    reloadsShown_ = prefs().reloads();
    for (const Ref<CreditsDisplay>& wallet : scene().all<CreditsDisplay>()) wallet->UpdateAmount();
    for (const Ref<BuyItem>& card : scene().all<BuyItem>()) card->showStored();
    for (const Ref<SetMapsAndGamemodes>& choices : scene().all<SetMapsAndGamemodes>())
        choices->UpdateIntereact();
    for (const Ref<ShowFPS>& counter : scene().all<ShowFPS>()) counter->showStored();
    for (const Ref<EscMenu>& menu : scene().all<EscMenu>()) menu->restoreSettings();
    renamePlayer(game(), prefs().getString(prefKeys::name));
    for (const Ref<ControlSettings>& sticks : scene().all<ControlSettings>()) sticks->showStored();
    for (const Ref<MoveJoystick>& stick : scene().all<MoveJoystick>()) stick->showStored();
}

} // namespace tf
