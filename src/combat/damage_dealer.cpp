/*
 * Decides what a touch by a projectile, a limb or a thrown weapon shows and whom it hurts. `fire`,
 * `swing` or `throwWeapon` arms the object; `contactBegan` then shows the hit, looks for a fighter
 * and disarms the object once one is found. `hitable` arms shots and limbs, while `weapon` arms
 * thrown weapons, whose damage is renewed in each physics step. `particleDone` separately limits
 * the effects on bodies.
 */
#include "combat/damage_dealer.h"

#include "combat/body_hit.h"
#include "combat/health_ai.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"

#include <cmath>

namespace tf {

void DamageDealer::start() {
    constexpr float harmlessAtFirst = 0.1f;
    // The timer is set only here, so `throwWeapon` must come before `start` for the weapon to do
    // harm.
    if (!isAWeapon) return;
    after(harmlessAtFirst, [this] {
        // Checked again because a contact during the delay may have cleared the flag. Away from
        // the server `weapon` stays empty.
        isAWeapon = isAWeapon && object().get<NetworkBehaviour>()->isServer();
        if (isAWeapon) weapon = object().get<RigidBody>();
    });
}

void DamageDealer::physicsStep(float) {
    constexpr float damagePerSpeed = 0.3f;
    // Fractions are dropped: a speed of 25 gives 7.5 and so 7, and a speed of 3 gives 0.
    if (isAWeapon && weapon) damage = std::trunc(damagePerSpeed * glm::length(weapon->velocity()));
}

void DamageDealer::contactBegan(const Contact& contact) {
    if (contact.other->tag() == tags::breakable) {
        play(ping);
        Destroyer(*contact.other);
    }
    // Comes before the harm and the clearing of flags, since it reads `weaponParticle` and whether
    // the victim is already dead.
    showContact(contact);

    const Ref<HealthAI> victim = weapon || hitable ? BodyHit::of(*contact.other).fighter : nullptr;
    if (!victim) {
        // Ends a thrown weapon's flight at the first thing that is no fighter. `hitable` is left
        // alone, so a shot that has met a wall can still hurt.
        weaponParticle = isAWeapon = false;
    } else if (weapon) {
        // Thrown weapons spare nobody, not even in the campaign.
        hurt(*victim, false);
        weapon = nullptr;
    } else {
        hurt(*victim, isFriendlyFire(*victim));
        // Cleared even if the victim was spared: the first fighter touched uses up the hit.
        hitable = false;
    }
}

void DamageDealer::fire(const Blow& blow) {
    damage = blow.damage;
    // The damage is set, but without an attacker the shot never becomes `hitable`.
    if (!blow.by) return;
    hitable = true;
    playerFire = blow.by->human;
    localFired = blow.by->local;
}

void DamageDealer::swing(const Attacker& by) {
    hitable = punching = true;
    playerFire = by.human;
    localFired = by.local;
    // A limb is used again and again, so each swing must clear what the last one left.
    particleDone = hasKilled = false;
}

void DamageDealer::endSwing() {
    hitable = punching = false;
}

void DamageDealer::throwWeapon() {
    isAWeapon = weaponParticle = true;
}

/// The timer is the object's own, since the projectile may be gone by then.
void DamageDealer::Destroyer(GameObject& destroyThis) {
    constexpr float breakingTime = 0.1f;
    destroyThis.destroy(breakingTime);
}

void DamageDealer::hurt(HealthAI& victim, bool spared) {
    if (spared) return;
    victim.noteHarm(playerFire ? Harm::player : Harm::bot);
    // Stands before the authority check because the attacker's device need not be the one that
    // owns the victim.
    if (localFired && !hasKilled && victim.claimKill(damage)) countKill(victim);
    const bool ownsVictim = victim.hasAuthority();
    if (!ownsVictim) return;
    // Set by any harm that is reported, deadly or not; it stops later hits from counting a kill
    // until the next swing.
    hasKilled = true;
    victim.CmdUpdateHealth(damage);
}

/// The match's count shows every kill; the player's record leaves out a fall by the player's own hand.
void DamageDealer::countKill(const HealthAI& victim) {
    ++shared<SyncData>().kills;
    if (victim.object().name() != objects::localPlayer) prefs().add(prefKeys::ownKills, 1);
}

/// In the campaign, humans do not hurt humans, nor bots bots.
bool DamageDealer::isFriendlyFire(const HealthAI& victim) const {
    // A bot's shot has `playerFire` false and a bot victim has `isPlayer` false; they match, so
    // the victim is spared.
    return shared<SyncData>().isCampaign && playerFire == victim.isPlayer;
}

void DamageDealer::showContact(const Contact& contact) {
    if (particleDone) return;
    if (contact.layer == layers::bodyPart) {
        const bool lying = object().tag() == tags::worldWeapon && !weaponParticle;
        const bool idleLimb = object().name() == objects::limbEnd && !punching;
        if (lying || idleLimb) return;
        // Only body hits set this, so a projectile may ping and spark on several surfaces before
        // it.
        particleDone = true;
        play(splat);
        SpawnParticle(contact);
    } else if (object().layer() == layers::projectile) {
        play(ping);
        SpawnParticle(contact);
    }
}

void DamageDealer::SpawnParticle(const Contact& contact) {
    const ContactPoint& point = contact.points.front();
    if (contact.layer == layers::ground)
        scene().instantiate(gunParticle, flat(point.position), lookAlong(point.normal));
    if (contact.layer != layers::bodyPart) return;
    sprayFromBody(particle, contact);
    if (punching)
        markPunch(contact);
    else if (localFired)
        markShot(contact);
}

void DamageDealer::markPunch(const Contact& contact) {
    constexpr float solidHitTime = 0.2f, glancingHitTime = 0.1f;
    GameObject& hit = scene().instantiate(hitMarker, flat(contact.points.front().position));
    hit.get<SpriteRenderer>()->color = ouchie;
    hit.destroy(isRootOrLimbEnd(*contact.other) ? solidHitTime : glancingHitTime);
}

/// Tells the shooter that the shot has hurt somebody.
void DamageDealer::markShot(const Contact& contact) {
    constexpr float shownTime = 0.15f, shrink = 0.5f;
    const Ref<HealthAI> victim = BodyHit::of(*contact.other).fighter;
    if (!victim || victim->dead() || isFriendlyFire(*victim)) return;
    GameObject& mark = scene().instantiate(hitMarker, flat(contact.points.front().position));
    mark.setLocalScale(mark.localScale() * shrink);
    mark.destroy(shownTime);
}

void DamageDealer::play(const AudioClip& clip) const {
    if (audioSource) audioSource->playOneShot(clip, heard(*this, hitLoudness));
}

} // namespace tf
