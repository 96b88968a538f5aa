#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/scene/template.h"

#include <span>

namespace tf {

struct WeaponList;

/// Stocks the arena with weapons, on the server. It sits on the object "Items".
class SpawnWeapons final : public NetworkBehaviour {
public:
    Template WeaponItemPrefab;
    Ref<GameObject> ItemsParent;

    std::span<const WeaponList> Weapons;
    std::vector<Ref<GameObject>> spawns;

    /// Puts a random weapon at every spawn point, as soon as the host's fighter has arrived.
    Routine Wait();

private:
    void awake() override;
    void start() override { run(supply()); }

    Routine supply();
    bool hostHasArrived() const;
    void place(Vec3 position);
};

/// Marks a spawn point for weapons.
class AddToSpawnList final : public Component {
private:
    void start() override { run(enlist()); }
    Routine enlist();
};

} // namespace tf
