/*
 * Keeps a toggle, its stored preference and one flag in SyncData in step. At start the stored
 * choice goes onto the toggle; at the end of that frame the flag is published and ownership
 * decides the lock. After that, ToggleSetting stores and publishes each change it is given.
 */
#include "match/set_maps_and_gamemodes.h"

#include "engine/prefs/preferences.h"
#include "engine/ui/toggle.h"
#include "frontend/shop_item.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

std::string spelled(bool value) {
    return value ? "True" : "False";
}

void setFlag(std::vector<bool>& flags, int index, bool state) {
    // An index outside the list is ignored, as is every index while the list is still empty.
    if (index >= 0 && index < std::ssize(flags)) flags[index] = state;
}

} // namespace

bool mayPlay(const Preferences& prefs, const ShopCatalogue& shop, ShopItemType kind, int id) {
    // An id that the shop does not list needs no purchase.
    return !shop.find(kind, id) || prefs.has(prefKeys::owned(nameOf(kind), id));
}

void SetMapsAndGamemodes::start() {
    const bool free = specialID == freeOfCharge;
    // A free toggle that is locked in the scene has its stored choice overwritten with 0, so the
    // next line switches it off.
    if (free && !toggle->interactable) prefs().setInt(key(), 0);
    if (prefs().has(key())) toggle->setOn(prefs().getInt(key()) == 1);
    run(publishAtEndOfFrame());
}

/// The flags are allocated in the same first frame, by a component that may come later.
Routine SetMapsAndGamemodes::publishAtEndOfFrame() {
    co_await endOfFrame();
    publish(toggle->isOn());
    UpdateIntereact();
}

void SetMapsAndGamemodes::ToggleSetting(bool state) {
    prefs().setInt(key(), state ? 1 : 0);
    prefs().save();
    publish(state);
}

/// A toggle that was never owned stores no choice, so that buying it switches it on.
void SetMapsAndGamemodes::UpdateIntereact() {
    // Free toggles keep whatever `interactable` they came with.
    if (specialID == freeOfCharge) return;
    toggle->interactable = owned();
    if (!owned()) {
        toggle->setOn(false);
    } else if (!prefs().has(key())) {
        // Owned but without a stored choice means that it has just become available; a stored 0 is
        // respected and stays off.
        switchOn();
    }
}

void SetMapsAndGamemodes::switchOn() {
    toggle->setOn(true);
    ToggleSetting(true);
}

void SetMapsAndGamemodes::publish(bool state) {
    if (isMap) setFlag(shared<SyncData>().maps, id, state);
    if (isGamemode) setFlag(shared<SyncData>().gameModes, id, state);
}

bool SetMapsAndGamemodes::owned() const {
    return prefs().has(
        prefKeys::owned(nameOf(isMap ? ShopItemType::Maps : ShopItemType::Gamemode), specialID));
}

std::string SetMapsAndGamemodes::key() const {
    // Map 3 gives "Toggle TrueFalse3". Saved choices are found by this exact text, so changing its
    // form loses them.
    return "Toggle " + spelled(isMap) + spelled(isGamemode) + std::to_string(id);
}

} // namespace tf
