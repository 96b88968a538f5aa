#pragma once

#include "engine/net/network_behaviour.h"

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
    Rpc<int, int> RpcPickupWeapon{this, "RpcPickupWeapon", &ItemCheck::receiveWeapon};
    Rpc<int> RpcEmptySlot{this, "RpcEmptySlot", &ItemCheck::emptySlot};

    /// What the pick-up key would take now, if anything.
    Ref<WeaponIndexHolder> weaponInReach() const;
    /// On the server: the healing item in the active slot is used up.
    void DestroyHealth();

private:
    void update(float dt) override;

    void PickupItem();
    void ThrowItem();
    void tossHeldWeapon();
    void receiveWeapon(int wI, int bulletsLeft);
    void emptySlot(int slot);

    Ref<WeaponIndexHolder> closestItem;
};

} // namespace tf
