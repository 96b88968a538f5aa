/*
 * Lets this peer's player take the nearest weapon in reach and has it removed everywhere. Each
 * Pickup owns one entry in the keeper's distance list: update fills it while the flag `e` is set,
 * and lateUpdate compares the entries once they are all written. The winner stows its item, drops
 * what it replaces and sends a command, on which the server tells the peers to destroy the weapon.
 */
#include "relay/pickup.h"

#include "combat/spawn_item.h"
#include "combat/weapon_catalogue.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "relay/refrence_keeper.h"
#include "relay/relay_names.h"
#include "relay/shoot.h"
#include "relay/switch_weapon.h"

#include <algorithm>

namespace tf {
namespace {

bool isWorldWeapon(const Ref<GameObject>& object) {
    return object && object->get<LyingWeapon>();
}

} // namespace

Routine Pickup::setUp() {
    co_await endOfFrame();
    co_await endOfFrame();
    refrenceKeeper = scene().first<RefrenceKeeper>();
    // Leaving here keeps individualCount at 0, so wanted() stays false and this weapon can't be
    // taken.
    if (!refrenceKeeper || !shared<WeaponCatalogue>().containsWeapon(WeaponIndex)) co_return;
    serverRefrenceKeeper = scene().first<ServerRefrenceKeeper>();
    Player = scene().find(relayObjects::ragdoll);
    buildModel(WeaponIndex);
    // Zero stands for "not measured yet", and lateUpdate passes over such entries.
    refrenceKeeper->itemDistanceRefrences.push_back(0.0f);
    // The third weapon to arrive gets number 3 and uses entry 2. Entries must never be erased, or
    // the later numbers would point at the wrong ones.
    individualCount = static_cast<int>(refrenceKeeper->itemDistanceRefrences.size());
}

bool Pickup::wanted() const {
    return individualCount > 0 && refrenceKeeper && serverRefrenceKeeper->e;
}

float& Pickup::distance() const {
    return refrenceKeeper->itemDistanceRefrences[individualCount - 1];
}

void Pickup::update(float) {
    if (!wanted()) return;
    distance() =
        deactivated ? RefrenceKeeper::outOfReach : glm::distance(object().position(), Player->position());
}

void Pickup::lateUpdate(float) {
    // With entries 0, 4 and 2.5 and a PickupDistance of 5, the weapon at 2.5 wins: the 0 does not
    // count, and the one at 4 finds a nearer one.
    if (!wanted() || deactivated || distance() == 0.0f || distance() >= PickupDistance) return;
    const auto nearer = [this](float other) { return other != 0.0f && other < distance(); };
    if (std::ranges::none_of(refrenceKeeper->itemDistanceRefrences, nearer)) handOver();
}

void Pickup::handOver() {
    constexpr float besideBody = 6.0f;
    const Ref<GameObject> relay = scene().find(relayObjects::ownRelay);
    // Returns before anything has changed, so the next frame can try again.
    if (!relay) return;
    // Makes wanted() false for all the other weapons, so one press takes one weapon, even when two
    // are equally near.
    serverRefrenceKeeper->e = false;
    deactivated = true;

    const int bullets = object().get<BulletsLeft>()->bullets;
    // A null result means that nothing was replaced, and so nothing is dropped.
    if (const Item* replaced = refrenceKeeper->stow(shared<WeaponCatalogue>().item(WeaponIndex))) {
        // The offset is 6 if the mouse follower is to the right of the player, otherwise -6.
        const bool toTheRight =
            scene().find(relayObjects::mouseFollower)->position().x > Player->position().x;
        relay->get<SpawnItem>()->CmdSpawnDropped(Player->position(), replaced->id,
                                                 toTheRight ? besideBody : -besideBody, bullets);
    }
    refrenceKeeper->switchWeapon->shoot->bulletsLeft.at(refrenceKeeper->activeSlot) = bullets;
    relay->get<DestroyGun>()->CmdDestroyGun(object(), individualCount);
    // What a client has dropped exists on its peer alone, so no word about it will come.
    if (!isClient()) object().destroy();
}

// The peers number their weapons differently, and a distance left standing would bar all that lie further.
void Pickup::destroyed() {
    if (refrenceKeeper) refrenceKeeper->markTaken(individualCount);
}

void DestroyGun::removeEverywhere(const Ref<GameObject>& gun, int id) {
    if (!isWorldWeapon(gun)) return;
    // Set before the call to the peers, so the weapon already counts as taken while the removal is
    // on its way.
    if (const Ref<Pickup> pickup = gun->get<Pickup>()) pickup->deactivated = true;
    RpcDestroyGun(gun, id);
}

void DestroyGun::removeHere(const Ref<GameObject>& gun, int id) {
    if (const auto keeper = scene().first<RefrenceKeeper>()) keeper->markTaken(id);
    log::debug("destroy: weapon {} was picked up", id);
    // The reference is empty where the weapon has already gone.
    if (gun) gun->destroy();
}

void DestroyGunAI::removeEverywhere(const Ref<GameObject>& gun) {
    // No number is sent, since a Pickup marks its own entry when it is destroyed.
    if (isWorldWeapon(gun)) RpcDestroyGun(gun);
}

void DestroyGunAI::removeHere(const Ref<GameObject>& gun) {
    if (gun) gun->destroy();
}

} // namespace tf
