/*
 * Creates the weapons that leave a fighter's hands. A throw is made at once on the peer that runs
 * it, and is spread to the others if that peer is the server. A drop at death comes as a command
 * with honestDrop as its rule; dropAtDeath then asks whether the fighter is dead, whether an
 * unclaimed slot held the item and whether the mode lets it drop.
 */
#include "combat/spawn_item.h"

#include "combat/ballistics.h"
#include "combat/damage_dealer.h"
#include "combat/health_ai.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/weapon_catalogue.h"
#include "combat/world_weapon.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/net/network.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "shared/names.h"
#include "shared/sync_data.h"

#include <algorithm>

namespace tf {

void SpawnItem::CmdSpawnDropped(Vec3 position, int id, float direction, int bulletsLeft) {
    constexpr float pushes = 10.0f;
    constexpr int fastestSpin = 20;
    GameObject& gun = create(position, id, direction, bulletsLeft);
    gun.get<DamageDealer>()->throwWeapon();

    RigidBody& body = *gun.get<RigidBody>();
    const Vec3 swing = swingToward(random(), object().position(), aim->position());
    body.addForce(swing * force * clock().frameTime() * pushes);
    body.setAngularVelocity(axis::forward * static_cast<float>(random().range(-fastestSpin, fastestSpin)));

    if (!isServer()) return;
    // Spawned first, so that the peers have the object that the call then refers to.
    network().spawn(gun);
    RpcSpawnDropped(gun);
}

void SpawnItem::markThrown(const Ref<GameObject>& gun) {
    if (const Ref<DamageDealer> dealer = gun ? gun->get<DamageDealer>() : nullptr) dealer->showFlight();
}

bool SpawnItem::honestDrop(const Ref<GameObject>&, const Vec3& position, const int& id,
                           const float& direction, const int& bulletsLeft) const {
    // The owner drops where its own copy of the body lies, which the server's copy follows closely.
    constexpr float bodyReach = 30.0f;
    const WeaponCatalogue& catalogue = shared<WeaponCatalogue>();
    if (!catalogue.contains(id) || direction != 0.0f) return false; // A drop falls straight down.
    // item() throws for an unknown id, so this has to follow contains(). An empty gun passes, as
    // does one with exactly the rounds that it comes with.
    if (bulletsLeft < 0 || bulletsLeft > catalogue.item(id).currentBullets) return false;
    return glm::distance(Vec2(position), Vec2(object().position())) <= bodyReach;
}

void SpawnItem::dropAtDeath(const Ref<GameObject>&, Vec3 position, int id, float direction, int bulletsLeft) {
    if (!health || !health->dead()) return;
    // The slot is claimed before the mode is asked, so a drop refused by chance cannot be tried
    // again for the same slot.
    if (!claimSlotHolding(id) || !modeDropsItem()) return;
    network().spawn(create(position, id, direction, bulletsLeft));
}

/// Each slot drops once, and only what it really held.
bool SpawnItem::claimSlotHolding(int id) {
    // Still lists the items after the death has emptied the inventory.
    const std::vector<const Item*>& slots = refrenceKeeper->carried();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // With ids 3, 3 and 5 in the slots, two requests for 3 succeed and a third fails.
        if (droppedSlots_[slot] || slots[slot]->id != id) continue;
        droppedSlots_[slot] = true;
        return true;
    }
    return false;
}

bool SpawnItem::modeDropsItem() const {
    const int mode = shared<SyncData>().gameMode;
    return mode == modes::scavenger || (mode == modes::supplyDrop && random().oneIn(2));
}

GameObject& SpawnItem::create(Vec3 position, int id, float direction, int bulletsLeft) {
    const Vec3 beside = flat(position) + axis::right * direction + axis::up;
    return createWorldWeapon(WeaponItem, *scene().find(objects::items), beside, id, bulletsLeft);
}

} // namespace tf
