#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/scene/template.h"
#include "shared/key_flags.h"

#include <bitset>

namespace tf {

class HealthAI;
class RefrenceKeeperAI;

/// Turns what leaves a fighter's inventory into weapons that lie in the world.
class SpawnItem final : public NetworkBehaviour {
public:
    Template WeaponItem;
    Ref<GameObject> aim;
    /// The fighter whose slots its death lets go of; the relay player has none.
    Ref<HealthAI> health;
    Ref<RefrenceKeeperAI> refrenceKeeper;
    float force = 0.0f; ///< Of a throw: force units for each unit of the swing, ten pushes in one frame.

    /// Hurls a weapon toward the aim point, from `direction` to the side of `position`. Despite its name it
    /// is no message: where no server runs, the weapon exists on this peer alone.
    void CmdSpawnDropped(Vec3 position, int id, float direction, int bulletsLeft);

    /// (prefab, position, id, direction, bulletsLeft): a dead fighter lets go of one slot's item.
    /// Rule: an item that can lie in the world, no more rounds than it comes with, and a place beside the
    /// body, where it lies.
    Command<Ref<GameObject>, Vec3, int, float, int> CmdSpawnKilled{
        this, "CmdSpawnKilled", &SpawnItem::dropAtDeath, &SpawnItem::honestDrop};

private:
    bool honestDrop(const Ref<GameObject>&, const Vec3& position, const int& id, const float& direction,
                    const int& bulletsLeft) const;
    void dropAtDeath(const Ref<GameObject>& prefab, Vec3 position, int id, float direction, int bulletsLeft);
    bool claimSlotHolding(int id);
    bool modeDropsItem() const;
    GameObject& create(Vec3 position, int id, float direction, int bulletsLeft);
    void markThrown(const Ref<GameObject>& gun);

    /// Rule: any object, since a weapon may be gone by the time that the call arrives.
    Rpc<Ref<GameObject>> RpcSpawnDropped{this, "RpcSpawnDropped", &SpawnItem::markThrown};

    std::bitset<slotCount> droppedSlots_;
};

} // namespace tf
