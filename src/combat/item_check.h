#pragma once

#include "engine/net/network_behaviour.h"
#include "shared/key_flags.h"

namespace tf {

class HealthAI;
class RefrenceKeeperAI;
class ShootAI;
class SpawnItem;
class WeaponIndexHolder;

/// Answers the pick-up key: the server takes the nearest weapon, or else throws the held one, and tells
/// everybody.
class ItemCheck final : public NetworkBehaviour {
public:
    float pickupDistance = 15.0f; ///< World units from the aim point.
    Ref<GameObject> aim;
    Ref<RefrenceKeeperAI> refrenceKeeper;
    Ref<ShootAI> shoot;
    Ref<SpawnItem> spawnItem;
    Ref<HealthAI> health;

    bool e = false;
    SyncVar<Ref<GameObject>> NetworkedItem{this};
    /// Rule: an item that can lie in the world, and rounds that are not below 0.
    Rpc<int, int> RpcPickupWeapon{this, "RpcPickupWeapon", &ItemCheck::receiveWeapon,
                                  &ItemCheck::honestPickup};
    /// Rule: one of the slots.
    Rpc<int> RpcEmptySlot{this, "RpcEmptySlot", &ItemCheck::emptySlot, &ItemCheck::isSlot};

    /// What the pick-up key would take now, if anything.
    Ref<WeaponIndexHolder> weaponInReach() const;
    /// On the server: the healing item in the active slot is used up.
    void DestroyHealth();

private:
    void update(float dt) override;

    void PickupItem();
    void ThrowItem();
    void tossHeldWeapon();
    bool honestPickup(const int& wI, const int& bulletsLeft) const;
    bool isSlot(const int& slot) const { return slot >= 0 && slot < slotCount; }
    void receiveWeapon(int wI, int bulletsLeft);
    void emptySlot(int slot);

    Ref<WeaponIndexHolder> closestItem;
};

} // namespace tf
