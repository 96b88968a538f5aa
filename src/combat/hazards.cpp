/*
 * Turns a touch into harm: a spike takes health and then rests, while a kill zone kills the body
 * or throws it back up. Both find the fighter behind the touched part with BodyHit::of and do
 * nothing if there is none. Each keeps its pause in a flag of its own that a timer sets again, so
 * one victim's pause covers the others too.
 */
#include "combat/hazards.h"

#include "combat/body_hit.h"
#include "combat/damage_dealer.h"
#include "combat/health_ai.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"

namespace tf {

void DamageSpike::Destroyer(GameObject& destroyThis) {
    DamageDealer::Destroyer(destroyThis);
}

void DamageSpike::start() {
    audioSource = object().add<AudioSource>();
}

void DamageSpike::contactBegan(const Contact& contact) {
    constexpr float pause = 0.5f;
    const Ref<HealthAI> victim = BodyHit::of(*contact.other).fighter;
    if (!damagable || !victim) return;
    damagable = false;
    after(pause, [this] { damagable = true; });

    victim->noteHarm(Harm::spikes);
    // Only the peer with authority over the victim sends the damage, so a touch that several peers
    // see does not count several times.
    if (victim->hasAuthority()) victim->CmdUpdateHealth(damage);
    audioSource->playOneShot(splat, heard(*this, hitLoudness));
    if (particle && isRootOrLimbEnd(*contact.other)) sprayFromBody(particle, contact);
}

void KillPlayer::contactBegan(const Contact& contact) {
    const auto [victim, depth] = BodyHit::of(*contact.other);
    if (!victim) return;
    // Without endKill, a human who touches the zone during the pause is thrown up instead of
    // killed.
    if (endKill || (victim->isPlayer && canDamage))
        kill(*victim);
    else if (victim->isPlayer || depth < BodyHit::deepestPart)
        throwUp(victim->object(), depth == 0);
}

void KillPlayer::kill(HealthAI& victim) {
    if (victim.dead()) return; // A corpse lying in the zone would send its damage for ever.
    victim.noteHarm(harm);
    victim.CmdUpdateHealth(damage);
    run(DamageDelay());
}

void KillPlayer::throwUp(GameObject& root, bool sideways) {
    constexpr float pushes = 20.0f, upForce = 50000.0f;
    constexpr int strongestSideways = 5000;
    const int side = sideways ? random().range(-strongestSideways, strongestSideways) : 0;
    // The upward force grows with the frame time: a frame of 0.02 s gives 50000 * 0.02 * 20 =
    // 20000.
    root.get<RigidBody>()->addForce(Vec3(side, upForce * clock().frameTime(), 0.0f) * pushes);
}

Routine KillPlayer::DamageDelay() {
    constexpr float pause = 1.0f;
    canDamage = false;
    co_await seconds(pause);
    canDamage = true;
}

} // namespace tf
