/*
 * Stocks the spawn points on the server, once in every mode and then again at each supplySeconds
 * in supply drop. Each round waits for the host's fighter and puts a random weapon at the points
 * that still exist.
 */
#include "combat/spawn_weapons.h"

#include "combat/weapon_catalogue.h"
#include "combat/world_weapon.h"
#include "engine/core/random.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "fighter/spawn_rocket_ai.h"
#include "match/player_management.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {

void SpawnWeapons::awake() {
    Weapons = shared<WeaponCatalogue>().entries();
}

Routine SpawnWeapons::supply() {
    if (!isServer()) co_return;
    // Started before the match settings are known, so the first stock does not wait for them.
    run(Wait());
    while (!PlayerManagement::matchSettingsKnown(scene())) co_await nextFrame();
    if (shared<SyncData>().gameMode != modes::supplyDrop) co_return;
    for (;;) {
        co_await seconds(WeaponIndexHolder::supplySeconds);
        // Not awaited, so the delay inside Wait does not lengthen the period.
        run(Wait());
    }
}

Routine SpawnWeapons::Wait() {
    constexpr float delay = 0.3f;
    while (!hostHasArrived()) co_await nextFrame();
    co_await seconds(delay);
    for (const Ref<GameObject>& point : spawns)
        if (point) place(point->position());
}

bool SpawnWeapons::hostHasArrived() const {
    const Ref<GameObject> host = scene().find(objects::localPlayer);
    const Ref<SpawnRocketAI> pod = host ? host->get<SpawnRocketAI>() : nullptr;
    return pod && pod->ready;
}

void SpawnWeapons::place(Vec3 position) {
    const int index = random().range(0, shared<WeaponCatalogue>().placedCount());
    // Entries are sorted by id without gaps, so the position here is also the id.
    const int rounds = Weapons[index].WeaponItem.magazineSize;
    network().spawn(createWorldWeapon(WeaponItemPrefab, *ItemsParent, position, index, rounds));
}

// Waits until there is a SpawnWeapons, so a point may start before it.
Routine AddToSpawnList::enlist() {
    while (!scene().first<SpawnWeapons>()) co_await nextFrame();
    scene().first<SpawnWeapons>()->spawns.emplace_back(object());
}

} // namespace tf
