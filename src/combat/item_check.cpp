/*
 * Answers the pick-up key on the server and passes the outcome on. A press looks for the nearest
 * available weapon: one in reach is taken, and otherwise a full inventory throws what is held.
 * Either way an RPC follows, and its receiver changes the inventory through refrenceKeeper.
 */
#include "combat/item_check.h"

#include "combat/health_ai.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "combat/spawn_item.h"
#include "combat/weapon_catalogue.h"
#include "combat/world_weapon.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace tf {

void ItemCheck::update(float) {
    // The press is used up even where this is not the server or the fighter is dead, so it cannot
    // take effect later.
    if (!std::exchange(e, false) || !isServer() || health->dead()) return;
    // Slot keys come first, so that a swap or throw concerns the slot the player has just chosen.
    refrenceKeeper->followSlotKeys();
    closestItem = weaponInReach();
    if (closestItem)
        PickupItem();
    else if (refrenceKeeper->full())
        ThrowItem();
}

Ref<WeaponIndexHolder> ItemCheck::weaponInReach() const {
    if (health->dead()) return {};
    Ref<WeaponIndexHolder> closest;
    float minDistance = pickupDistance;
    scene().forEachRunning<WeaponIndexHolder>([&](WeaponIndexHolder& weapon) {
        const float distance = glm::distance(weapon.object().position(), object().position());
        // The limit shrinks with each find. A weapon at exactly pickupDistance is out of reach,
        // and of two equally near ones the first visited wins.
        if (distance >= minDistance || !weapon.available()) return;
        minDistance = distance;
        closest = weapon;
    });
    return closest;
}

void ItemCheck::PickupItem() {
    GameObject& taken = closestItem->object();
    // This has to precede the RPC: in a full inventory the new weapon replaces the active item,
    // which tossHeldWeapon still has to read.
    if (refrenceKeeper->full() && refrenceKeeper->weaponHeld()) tossHeldWeapon();
    RpcPickupWeapon(closestItem->WeaponIndex, taken.get<BulletsLeft>()->bullets);
    taken.destroy();
}

void ItemCheck::ThrowItem() {
    if (!refrenceKeeper->weaponHeld()) return;
    tossHeldWeapon();
    RpcEmptySlot(refrenceKeeper->activeSlot);
}

void ItemCheck::DestroyHealth() {
    RpcEmptySlot(refrenceKeeper->activeSlot);
}

void ItemCheck::tossHeldWeapon() {
    constexpr float clearOfBody = 12.0f;
    const Vec3 position = object().position();
    const float direction = aim->position().x > position.x ? clearOfBody : -clearOfBody;
    const Item& held = refrenceKeeper->activeItem();
    spawnItem->CmdSpawnDropped(position, held.id, direction, held.currentBullets);
}

bool ItemCheck::honestPickup(const int& wI, const int& bulletsLeft) const {
    return shared<WeaponCatalogue>().contains(wI) && bulletsLeft >= 0;
}

void ItemCheck::receiveWeapon(int wI, int bulletsLeft) {
    // After everything is lost the inventory has no slots, and stow would index into nothing.
    if (refrenceKeeper->weaponInventory.empty()) return;
    const Item& item = shared<WeaponCatalogue>().item(wI);
    refrenceKeeper->followSlotKeys();
    refrenceKeeper->stow(item);
    shoot->fireRate = item.fireRate;
    // The slot is right only after stow, which may move activeSlot. With a magazine of 10, a
    // report of 25 rounds is stored as 10.
    shoot->bulletsLeft[refrenceKeeper->activeSlot] = std::clamp(bulletsLeft, 0, item.magazineSize);
}

void ItemCheck::emptySlot(int slot) {
    refrenceKeeper->followSlotKeys();
    refrenceKeeper->emptySlot(slot);
}

} // namespace tf
