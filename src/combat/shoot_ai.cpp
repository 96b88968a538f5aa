#include "combat/shoot_ai.h"

#include "combat/aim_shoot_ai.h"
#include "combat/ballistics.h"
#include "combat/bullet_avoid.h"
#include "combat/damage_dealer.h"
#include "combat/health_ai.h"
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "shared/listener.h"
#include "shared/names.h"

namespace tf {
namespace {

/// The hanging platform that the body is above, if any.
Ref<BulletAvoidPlat> platformBelow(Physics& physics, const GameObject& body) {
    constexpr float reach = 65.0f;
    const auto ground = physics.raycast(body.position(), axis::down, reach, layers::groundMask);
    if (!ground || ground->object->tag() != tags::noAttract) return {};
    return ground->object->get<BulletAvoidPlat>();
}

} // namespace

void ShootAI::start() {
    muzzleFlash->material.setFloat(effectSwitch, 0.0f);
    if (!refrenceKeeper) setEnabled(false);
}

void ShootAI::equip(const Item& weapon) {
    fireRate = weapon.fireRate;
    burstCount = 0;
}

void ShootAI::interrupt() {
    StopReload();
    if (healing) stopHealing();
}

void ShootAI::physicsStep(float dt) {
    if (health->dead()) return interrupt();
    const bool armed = refrenceKeeper->weaponHeld();
    if (r && armed && !reloading_ && refrenceKeeper->activeItem().magazineSize > 1) {
        r = false;
        run(Reload());
    }
    if (reloading_) moveReloadHand(dt);

    if (!lClick) firstClick = true;
    if (!lClick || !loopDown) return;
    if (armed)
        pullTrigger();
    else if (std::exchange(firstClick, false))
        run(refrenceKeeper->activeItem().heal ? Heal() : Punch());
}

void ShootAI::update(float) {
    if (healing && !lClick) stopHealing();
}

void ShootAI::pullTrigger() {
    const Item& weapon = refrenceKeeper->activeItem();
    if (rounds() > 0 && !reloading_ && !burstOff) {
        run(FireBullet());
        if (weapon.burstSize != 0 && ++burstCount == weapon.burstSize) run(BurstTracker(weapon.burstTime));
    }
    if (rounds() <= 0 && !reloading_) run(Reload());
    // Whatever ends the wait, the shot's own routine or the burst's, makes the gun ready again.
    if (!reloading_) loopDown = false;
}

Routine ShootAI::FireBullet() {
    constexpr float loudness = 0.3f;
    constexpr float recoilFactor = 1.5f;
    const Item& weapon = refrenceKeeper->activeItem();

    play(weapon.shot, loudness);
    firePellets(weapon);
    ejectCasing(weapon.shell, object(), *bulletPosition, aimShoot->multiplier);
    if (weapon.magazineSize > 1) --rounds();
    run(MuzzleOff());
    applyRecoil(*object().get<RigidBody>(), *recoilAdder->nearest<RigidBody>(), recoilAdder->position(),
                {weapon.recoil, recoilFactor, upsideDown});

    co_await seconds(1.0f / fireRate);
    loopDown = true;
}

void ShootAI::firePellets(const Item& weapon) {
    constexpr int impactPerStrength = 3;
    const Launch launch{object().right(), weapon.impact / impactPerStrength, weapon.bloom};
    const Ref<BulletAvoidPlat> platform = platformBelow(physics(), *ragdoll);

    for (int left = pelletCount(random(), weapon.bulletSplit); left > 0; --left) {
        GameObject& pellet = launchPellet(weapon.bullet, *bulletPosition, launch, playerParts);
        if (const Ref<MissLinks> links = pellet.get<MissLinks>(); links && platform)
            links->Miss(platform->chainLinks);
        DamageDealer& dealer = *pellet.get<DamageDealer>();
        dealer.damage = weapon.damage;
        arm(dealer);
    }
}

Routine ShootAI::BurstTracker(float burstTime) {
    burstCount = 0;
    burstOff = true;
    co_await seconds(burstTime);
    burstOff = false;
    loopDown = true;
}

/// Shows the flash, and hides it again.
Routine ShootAI::MuzzleOff() {
    constexpr int flashFrames = 6;
    muzzleFlash->material.setFloat(effectSwitch, 1.0f);
    for (int frame = 0; frame < flashFrames; ++frame) co_await endOfFrame();
    muzzleFlash->material.setFloat(effectSwitch, 0.0f);
}

bool ShootAI::isLocalPlayer() const {
    return notAI && refrenceKeeper->hasAuthority();
}

int& ShootAI::rounds() {
    return bulletsLeft[refrenceKeeper->activeSlot];
}

/// Lets a projectile or a limb hurt one fighter, in this fighter's name.
void ShootAI::arm(DamageDealer& dealer) const {
    dealer.hitable = true;
    dealer.playerFire = notAI;
    dealer.localFired = isLocalPlayer();
}

void ShootAI::play(const AudioClip& clip, float loudness) const {
    audioSource->playOneShot(clip, heardVolume(*this, {loudness}));
}

} // namespace tf
