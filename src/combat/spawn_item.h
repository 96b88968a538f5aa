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
    Command<Ref<GameObject>, Vec3, int, float, int> CmdSpawnKilled{this, "CmdSpawnKilled",
                                                                   &SpawnItem::dropAtDeath};

private:
    void dropAtDeath(const Ref<GameObject>& prefab, Vec3 position, int id, float direction, int bulletsLeft);
    bool claimSlotHolding(int id);
    bool modeDropsItem() const;
    GameObject& create(Vec3 position, int id, float direction, int bulletsLeft);
    void markThrown(const Ref<GameObject>& gun);

    Rpc<Ref<GameObject>> RpcSpawnDropped{this, "RpcSpawnDropped", &SpawnItem::markThrown};

    std::bitset<slotCount> droppedSlots_;
};

} // namespace tf
