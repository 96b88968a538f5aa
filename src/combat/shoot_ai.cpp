/*
 * Drives a fighter's actions from the physics step: a dead fighter abandons its reload or heal, an
 * armed one goes through pullTrigger, and an unarmed one heals or punches once for each pull.
 * Shots, reloads, punches and heals are routines that outlast the step. `loopDown` tells that the
 * next action may start; an action clears it, and it is set again when the wait is over.
 */
#include "combat/shoot_ai.h"

#include "combat/aim_shoot_ai.h"
#include "combat/ballistics.h"
#include "combat/damage_dealer.h"
#include "combat/health_ai.h"
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "engine/audio/audio_source.h"
#include "engine/render/drawable.h"
#include "shared/listener.h"
#include "shared/names.h"

namespace tf {

void ShootAI::start() {
    muzzleFlash->material.setFloat(effectSwitch, 0.0f);
    // physicsStep follows this reference without a test, so a body without an inventory must not
    // run it.
    if (!refrenceKeeper) setEnabled(false);
}

Routine ShootAI::DestroyMag(Ref<GameObject> magObject) {
    constexpr float lyingTime = 10.0f;
    co_await seconds(lyingTime);
    if (magObject) magObject->destroy();
}

void ShootAI::interrupt() {
    StopReload();
    if (healing) stopHealing();
}

void ShootAI::physicsStep(float dt) {
    if (health->dead()) return interrupt();
    const bool armed = refrenceKeeper->weaponHeld();
    // The key stays pending during a reload. One-round weapons are left out, as pullTrigger
    // refills them.
    if (r && armed && !reloading_ && refrenceKeeper->activeItem().magazineSize > 1) {
        r = false;
        run(Reload());
    }
    if (reloading_) moveReloadHand(aimShoot->multiplier, dt);

    // Has to come before the return below: a released trigger leaves there, and the next pull
    // would not count as new.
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
    constexpr float clickLoudness = 0.25f;
    const Item& weapon = refrenceKeeper->activeItem();
    // Refilled before the checks, so a one-round weapon neither clicks nor is held back by an
    // empty count.
    if (weapon.magazineSize == 1) rounds() = 1;
    // Once for each pull, also when the trigger is held as the last round goes.
    if (rounds() <= 0 && std::exchange(firstClick, false)) play(empty, clickLoudness);
    if (rounds() > 0 && !reloading_ && !burstOff) {
        run(FireBullet());
        countBurst(weapon);
    }
    if (rounds() <= 0 && !reloading_) run(Reload());
    // Whatever ends the wait, the shot's own routine or the burst's, makes the gun ready again.
    if (!reloading_) loopDown = false;
}

Routine ShootAI::FireBullet() {
    constexpr float loudness = 0.3f;
    constexpr float recoilFactor = 1.5f;
    constexpr int impactPerStrength = 3;
    constexpr int flashFrames = 6;
    const Item& weapon = refrenceKeeper->activeItem();

    play(weapon.shot, loudness);
    firePellets(weapon, impactPerStrength, playerParts, attacker());
    co_await finishShot(weapon, rounds(), {aimShoot->multiplier, flashFrames, recoilFactor});
}

bool ShootAI::isLocalPlayer() const {
    // An AI fighter is not local even on the peer that has authority over it.
    return notAI && refrenceKeeper->hasAuthority();
}

int& ShootAI::rounds() {
    // Looked up on each call, so the count follows a change of slot.
    return bulletsLeft[refrenceKeeper->activeSlot];
}

Attacker ShootAI::attacker() const {
    return {.human = notAI, .local = isLocalPlayer()};
}

void ShootAI::play(const AudioClip& clip, float loudness) const {
    audioSource->playOneShot(clip, heard(*this, {loudness}));
}

} // namespace tf
