/*
 * Connects the match's HUD to this device's fighter and draws its inventory. The slots are
 * collected on waking; adopt then links fighter and HUD in both directions, and until
 * refrenceKeeper is set, the slot methods do nothing.
 */
#include "frontend/update_ui.h"

#include "combat/health_ai.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "engine/scene/game_object.h"
#include "frontend/health_bars.h"
#include "frontend/pos_hud.h"
#include "frontend/slot_ui.h"

#include <algorithm>
#include <array>

namespace tf {
namespace {

/// Which child of a slot is its highlight frame.
constexpr int frameChild = 1;

} // namespace

void UpdateUI::awake() {
    inventorySlots = itemsParent->allBelow<SlotUI>();
}

void UpdateUI::adopt(const HudFighter& fighter) {
    refrenceKeeper = fighter.inventory;
    fighter.inventory.updateUI = this;
    gauges.health->fighter = fighter.health;
    fighter.health.wonPanel = won;
    fighter.gun.reloadingIndicator = gauges.reloading;
    fighter.position.world = gauges.world;
    fighter.position.playerMarker = gauges.playerMarker;
    // This flips the inventory panel instead of setting a fixed state, so adopting a second time
    // would flip it back.
    OpenClose();
}

bool UpdateUI::showsEnd() const {
    // Panels that are not assigned are skipped, and activeSelf asks for a panel's own flag,
    // whatever its parents' state.
    return std::ranges::any_of(
        std::array{won, clientWon, deadMessageServer, deadMessageClient, multiWonServer, clientMultiWon},
        [](const Ref<GameObject>& panel) { return panel && panel->activeSelf(); });
}

void UpdateUI::UpdateSlotsUI() {
    if (!refrenceKeeper) return;
    const auto& items = refrenceKeeper->weaponInventory;
    for (std::size_t slot = 0; slot < inventorySlots.size(); ++slot) {
        // Slots follow the inventory's order: with three weapons and five slots, 0 to 2 are filled
        // and 3 and 4 cleared. Weapons beyond the last slot are not shown.
        if (slot < items.size())
            inventorySlots[slot]->AddItem(*items[slot]);
        else
            inventorySlots[slot]->ClearSlot();
    }
}

void UpdateUI::OpenClose() {
    canvas->setActive(!canvas->activeSelf());
}

void UpdateUI::HighlightSlot(int activeSlot) {
    if (!refrenceKeeper) return;
    const auto& items = refrenceKeeper->weaponInventory;
    if (items.empty()) return;
    // With three weapons, 5 becomes 2 and -1 becomes 0. The empty inventory has to return earlier,
    // because clamp requires an upper bound no lower than the lower one.
    activeSlot = std::clamp(activeSlot, 0, static_cast<int>(items.size()) - 1);
    for (int slot = 0; slot < slotCount; ++slot) {
        object().child(0).child(slot).child(frameChild).setActive(slot == activeSlot);
        HUDSlots[static_cast<std::size_t>(slot)]->setActive(slot == activeSlot);
    }
}

} // namespace tf
