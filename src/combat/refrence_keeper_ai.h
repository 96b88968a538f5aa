#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/net/network_behaviour.h"
#include "shared/key_flags.h"

namespace tf {

class AudioSource;
class SpawnItem;
class SwitchWeaponAI;
class UpdateUI;
struct Death;
struct Item;

/// A fighter's inventory. Every peer keeps its own copy, which follows the slot keys and the server's
/// pickups.
class RefrenceKeeperAI final : public NetworkBehaviour {
public:
    Ref<SwitchWeaponAI> switchWeapon;
    /// Drops what the fighter carried when it dies.
    Ref<SpawnItem> spawnItem;
    Ref<AudioSource> audioSource;
    AudioClip pickupSound;
    AudioClip switchSound;

    /// Four slots, in which the bare hands count as an item; none once the fighter is dead.
    std::vector<const Item*> weaponInventory;
    int activeSlot = 0;
    /// Pickups so far. It stops one above the number of slots, from where a pickup replaces the active item.
    int inventoryCount = 0;

    // The slot keys.
    bool one = true;
    bool two = false;
    bool three = false;
    bool four = false;

    /// The HUD, which links itself to the body of this device's player only.
    Ref<UpdateUI> updateUI;

    /// The bare hands if the inventory is empty.
    const Item& activeItem() const;
    bool weaponHeld() const;
    bool full() const { return inventoryCount >= slotCount; }
    /// The slots as they are, or as they were when the fighter died.
    const std::vector<const Item*>& carried() const {
        return weaponInventory.empty() ? lost_ : weaponInventory;
    }

    /// Acts on the slot keys now, so that every peer applies them and a pickup in the same order.
    void followSlotKeys();
    /// Puts the item into the next free slot, or else the active one, and takes it in hand.
    void stow(const Item& item);
    void emptySlot(int slot);
    void loseEverything();
    /// When the body falls limp its owner drops what it carried, and every copy empties its slots.
    void dropEverything(const Death& death);

private:
    void awake() override;
    void start() override;
    void update(float dt) override;

    void select(int slot);
    void showSlots() const;
    void play(const AudioClip& clip) const;

    std::vector<const Item*> lost_;
    bool done = false;
    bool updated = false;
};

} // namespace tf
