/*
 * Gives a local fighter its name tag, stops its own colliders from hitting each other and, if
 * asked, dresses it in the selected skin. A second small component hides its object after a
 * second.
 */
#include "fighter/setup_loading.h"

#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "fighter/ai_setup.h"
#include "fighter/skin_apply.h"
#include "fighter/sync_name.h"
#include "shared/pref_keys.h"

namespace tf {

void SetupLoading::start() {
    nameTag = scene().instantiate(playerName, object().position());
    nameTag->get<SyncName>()->parent = object();
    ignoreEachOther(colliders);
    if (preInstantiated) run(wearSelectedSkin());
}

Routine SetupLoading::wearSelectedSkin() {
    co_await endOfFrame();
    // Stores the default on first use; chosenSkin() still replaces a stored id that the shop does
    // not know.
    if (!prefs().has(prefKeys::selectedSkin)) prefs().setInt(prefKeys::selectedSkin, SkinApply::defaultSkin);
    object().get<SkinApply>()->UpdateSkin(chosenSkin(game()));
}

void Loading::start() {
    constexpr float shownFor = 1.0f;
    after(shownFor, [this] { object().setActive(false); });
}

} // namespace tf
