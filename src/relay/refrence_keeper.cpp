/*
 * Keeps the carried weapons in slots and tells the weapon switch and the HUD whenever the active
 * one changes. Slot keys choose among filled slots, while stow() fills a new slot or swaps out the
 * active one. The pick-up key's state is kept apart, as a flag that other code can clear.
 */
#include "relay/refrence_keeper.h"

#include "combat/item.h"
#include "engine/input/input.h"
#include "fighter/player_control.h"
#include "frontend/update_ui.h"
#include "relay/switch_weapon.h"

namespace tf {

void RefrenceKeeper::start() {
    isPlayer = static_cast<bool>(object().get<PlayerControl>());
    if (isPlayer) updateUI->HighlightSlot(activeSlot);
}

void RefrenceKeeper::update(float) {
    constexpr std::array slotKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    const int filled = static_cast<int>(weaponInventory.size());
    for (int slot = 0; filled > 0 && slot < slotCount; ++slot) {
        if (!input().pressed(slotKeys[slot])) continue;
        // A key beyond the filled slots picks the last one: with two weapons, the fourth key gives
        // min(3, 1) = 1. The loop's test for filled > 0 keeps this from becoming -1.
        activeSlot = std::min(slot, filled - 1);
        if (isPlayer) updateUI->HighlightSlot(activeSlot);
        switchWeapon->Switch(activeItem().id);
    }
}

const Item* RefrenceKeeper::stow(const Item& item) {
    if (std::ssize(weaponInventory) < slotCount) {
        // Read before the push, the size is the new slot's index. The null put there is what the
        // exchange below returns, so a pick-up into a new slot reports nothing replaced.
        activeSlot = static_cast<int>(weaponInventory.size());
        weaponInventory.push_back(nullptr);
    }
    // Stores the address, not a copy, so the item must outlive its stay in the inventory.
    const Item* replaced = std::exchange(weaponInventory[activeSlot], &item);
    switchWeapon->Switch(item.id);
    updateUI->UpdateSlotsUI();
    updateUI->HighlightSlotOnPickup(activeSlot);
    return replaced;
}

void RefrenceKeeper::markTaken(int id) {
    if (id >= 1 && id <= std::ssize(itemDistanceRefrences)) itemDistanceRefrences[id - 1] = outOfReach;
}

void ServerRefrenceKeeper::update(float) {
    // A press sets the flag and holding keeps it. Once cleared elsewhere, it stays false until the
    // next press, even if the key is still down.
    e = (e || input().pressed(Key::E)) && input().held(Key::E);
    if (input().pressed(Key::I)) updateUI->OpenClose();
}

Routine RefrenceAddHand::hide() {
    co_await endOfFrame();
    object().setActive(false);
}

} // namespace tf
