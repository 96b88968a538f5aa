/*
 * Runs the gun from trigger and reload key to shot and magazine. Frames collect the presses and
 * the physics step takes them, then starts the Reload and FireBullet routines, which go on over
 * later frames. The reloading flag holds back shots meanwhile, and attempt_ lets StopReload()
 * abandon a routine that is still waiting. Setup() supplies the relay through which shots are
 * announced; until then they are merely shown here.
 */
#include "relay/shoot.h"

#include "combat/ballistics.h"
#include "combat/damage_dealer.h"
#include "combat/item.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "relay/aim_shoot.h"
#include "relay/identity.h"
#include "relay/refrence_keeper.h"
#include "relay/switch_weapon.h"
#include "relay/sync_weapon.h"

namespace tf {

void Shoot::Setup(const GameObject& relay) {
    localWeaponSync = relay.get<SyncWeapon>();
}

void Shoot::update(float) {
    trigger_.watch(*this);
    reloadKey_.watch(*this);
}

void Shoot::physicsStep(float dt) {
    const bool reloadWanted = reloadKey_.take(*this).pressed;
    trigger_.apply(*this, fireButtonDown);
    // Comes after both buttons have been read, so presses made with no weapon are used up instead
    // of firing the next one picked up. It also guards activeItem() and rounds() below.
    if (refrenceKeeper->weaponInventory.empty()) return;

    if (reloadWanted && !reloading) run(Reload());
    if (reloading) moveReloadHand(aimShoot->multiplier, dt);
    if (fireButtonDown && loopDown) pullTrigger(refrenceKeeper->activeItem());
}

int& Shoot::rounds() {
    // Ammunition is kept by slot, so bulletsLeft needs an entry for the active one; at() throws
    // otherwise.
    return bulletsLeft.at(refrenceKeeper->activeSlot);
}

void Shoot::pullTrigger(const Item& weapon) {
    if (rounds() <= 0 && !reloading) run(Reload());
    if (!reloading && !burstOff) {
        run(FireBullet());
        countBurst(weapon);
    }
    // A weapon that was picked up may have come with more than fits.
    if (weapon.magazineSize > 1) rounds() = std::min(rounds(), weapon.magazineSize);
    if (rounds() <= 0 && !reloading) run(Reload());
    // During a reload this stays true, so a held trigger is tried again in each step and can fire
    // once the reload ends.
    loopDown = reloading;
}

Routine Shoot::FireBullet() {
    constexpr int impactPerStrength = 2;
    const Item& weapon = refrenceKeeper->activeItem();
    if (localWeaponSync) localWeaponSync->CmdFire(weapon.damage);
    // The relay's own shots only show where they land.
    firePellets(weapon, impactPerStrength, iDKeeper->body, std::nullopt);
    co_await finishShot(weapon, rounds(), {aimShoot->multiplier, flashFrames, recoilFactor});
}

Routine Shoot::Reload() {
    constexpr float fumbleTime = 0.3f;
    const Item& weapon = refrenceKeeper->activeItem();
    // Leaves reloading false, so pullTrigger() goes on to fire such a weapon even with no rounds
    // left.
    if (weapon.magazineSize < 2) co_return;
    reloading = true;
    const int attempt = ++attempt_;
    co_await seconds(fumbleTime);
    // If attempt 1 is stopped, attempt_ becomes 2, and a new reload takes 3. The first then wakes,
    // finds 1 against 3 and leaves without touching the new one's state. The check is repeated
    // after the second wait.
    if (attempt != attempt_) co_return;

    const Ref<GameObject> mag =
        weapon.mag ? object().get<SwitchWeapon>()->HandHeldWeapon->find("Magazine") : nullptr;
    if (mag) dropMagazine(weapon, *mag);
    co_await seconds(weapon.reloadTime);
    if (attempt != attempt_) co_return;

    if (mag) mag->setActive(true);
    reloading = false;
    // The slot is looked up now but the size belongs to the weapon held at the start, so a change
    // of slot during a reload has to go with StopReload().
    rounds() = weapon.magazineSize;
    burstCount = 0;
}

void Shoot::StopReload() {
    reloading = false;
    ++attempt_;
}

void Shoot::dropMagazine(const Item& weapon, GameObject& mag) {
    constexpr float pushes = 10.0f, force = 1000.0f;
    constexpr float lifetime = 10.0f;
    GameObject& loose =
        scene().instantiate(looseMagazine, flat(mag.position()), fromEuler(weapon.spawnRotation));
    loose.setLocalScale(weapon.spawnScale);
    const Vec3 downward = -object().up() * static_cast<float>(aimShoot->multiplier);
    loose.get<RigidBody>()->addForce(downward * force * clock().frameTime() * pushes);
    loose.destroy(lifetime);
    mag.setActive(false);
}

} // namespace tf
