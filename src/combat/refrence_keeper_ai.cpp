/*
 * Holds a fighter's inventory as pointers to catalogue items and keeps the model in the hand and
 * the slot display in step with it. Key presses and pickups choose the active slot, then switch
 * the model and, where there is an updateUI, the highlight. An emptied slot points to the fists
 * rather than to null. A list without any slots means that everything was lost or that awake has
 * not run, so the readers test for that before they index.
 */
#include "combat/refrence_keeper_ai.h"

#include "combat/death.h"
#include "combat/spawn_item.h"
#include "combat/switch_weapon_ai.h"
#include "combat/weapon_catalogue.h"
#include "engine/audio/audio_source.h"
#include "frontend/update_ui.h"
#include "shared/listener.h"

namespace tf {

void RefrenceKeeperAI::awake() {
    weaponInventory.assign(slotCount, &shared<WeaponCatalogue>().fists());
}

void RefrenceKeeperAI::start() {
    constexpr float slotKeysFrom = 0.5f;
    after(slotKeysFrom, [this] { done = true; });
}

void RefrenceKeeperAI::update(float) {
    if (updateUI && !std::exchange(updated, true)) showSlots();
    followSlotKeys();
}

const Item& RefrenceKeeperAI::activeItem() const {
    return weaponInventory.empty() ? shared<WeaponCatalogue>().fists() : *weaponInventory[activeSlot];
}

bool RefrenceKeeperAI::weaponHeld() const {
    return !weaponInventory.empty() && weaponInventory[activeSlot]->isWeapon();
}

void RefrenceKeeperAI::followSlotKeys() {
    // Returning here leaves the key flags set, so a press made before done is true can still act
    // afterwards.
    if (weaponInventory.empty() || !done) return;
    int slot = 0;
    for (bool* key : {&one, &two, &three, &four}) {
        // If several keys are flagged in one frame, each is selected in turn and the last slot
        // stays active.
        if (std::exchange(*key, false)) select(slot);
        ++slot;
    }
}

void RefrenceKeeperAI::select(int slot) {
    // Of the things that are no weapons, only the medical kit is shown in the hand, and only from the first
    // slot.
    constexpr int medkitId = 15;
    // This has to be read before activeSlot changes. The addresses are compared below, so two
    // slots with the same catalogue item count as equal.
    const Item& before = activeItem();
    const int slotBefore = std::exchange(activeSlot, slot);
    const Item& item = activeItem();
    const bool shown = item.isWeapon() || (slot == 0 && item.id == medkitId);
    switchWeapon->Switch(shown ? item.id : Item::bareHandsId);
    // Also from bare hands to bare hands: the player hears that the key or the wheel took.
    if (&item != &before || slot != slotBefore) play(switchSound);
    if (updateUI) updateUI->HighlightSlot(activeSlot);
}

void RefrenceKeeperAI::stow(const Item& item) {
    // While there is room the item goes to slot inventoryCount: with a count of 2 it lands in
    // weaponInventory[2], the third slot. In a full inventory it replaces the active item.
    if (!full()) activeSlot = inventoryCount;
    inventoryCount = std::min(inventoryCount + 1, slotCount + 1);
    weaponInventory[activeSlot] = &item;
    switchWeapon->Switch(item.id);
    play(pickupSound);
    showSlots();
}

void RefrenceKeeperAI::emptySlot(int slot) {
    // This also turns away every slot once the inventory is lost, since its size is then 0.
    if (slot < 0 || slot >= std::ssize(weaponInventory)) return;
    weaponInventory[slot] = &shared<WeaponCatalogue>().fists();
    if (slot == activeSlot) switchWeapon->Switch(Item::bareHandsId);
    showSlots();
}

void RefrenceKeeperAI::loseEverything() {
    if (weaponInventory.empty()) return;
    // The exchange leaves the inventory empty, so a second call returns above and does not
    // overwrite lost_.
    lost_ = std::exchange(weaponInventory, {});
    inventoryCount = 0;
    switchWeapon->Switch(Item::bareHandsId);
}

void RefrenceKeeperAI::dropEverything(const Death& death) {
    // The drop has to come before loseEverything, which empties the list that the loop reads. Only
    // the peer with authority spawns the items, and not on a replay, so that they are not dropped
    // twice.
    death.whenLimp(*this, [this, replay = death.replay] {
        if (!replay && hasAuthority())
            for (const Item* item : weaponInventory) {
                if (item->id == Item::bareHandsId) continue; // Bare hands cannot lie in the world.
                spawnItem->CmdSpawnKilled({}, object().position(), item->id, 0.0f, item->currentBullets);
            }
        loseEverything();
    });
}

void RefrenceKeeperAI::showSlots() const {
    if (!updateUI) return;
    updateUI->UpdateSlotsUI();
    updateUI->HighlightSlotOnPickup(activeSlot);
}

void RefrenceKeeperAI::play(const AudioClip& clip) const {
    constexpr Loudness handling{0.3f};
    if (audioSource) audioSource->playOneShot(clip, heard(*this, handling));
}

} // namespace tf
