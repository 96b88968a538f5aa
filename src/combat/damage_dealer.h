#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tf {

class AudioSource;
class HealthAI;
class RigidBody;

/// Hurts the fighter that a projectile, a fist, a foot or a thrown weapon touches. Every peer shows the hit,
/// but only the peer that owns the victim reports the damage.
class DamageDealer final : public Component {
public:
    float damage = 0.0f;
    Template particle;    ///< For a hit on a fighter.
    Template gunParticle; ///< For a hit on the ground.
    Template hitMarker;   ///< For a punch that lands.
    Color ouchie{0.8f, 0.05f, 0.05f, 1.0f};
    AudioClip splat;
    AudioClip ping;
    Ref<AudioSource> audioSource;

    bool hitable = false;    ///< It may still hurt one fighter.
    bool playerFire = false; ///< It comes from a human.
    bool localFired = false; ///< It comes from this device's player.
    bool punching = false;
    bool particleDone = false;
    bool hasKilled = false;
    bool isAWeapon = false;      ///< A world weapon in flight, on the server.
    bool weaponParticle = false; ///< A world weapon in flight, on any peer.
    bool onServer = false;       ///< This peer owns the fighter that was hit last.

    /// Breaks a breakable object, a moment after the hit.
    static void Destroyer(GameObject& destroyThis);

private:
    void start() override;
    void physicsStep(float dt) override;
    void contactBegan(const Contact& contact) override;

    void showContact(const Contact& contact);
    void SpawnParticle(const Contact& contact);
    void markPunch(const Contact& contact);
    void hurt(HealthAI& victim, bool spared);
    bool isFriendlyFire(const HealthAI& victim) const;
    void play(const AudioClip& clip) const;

    /// A thrown weapon's own body, until it has touched a fighter.
    Ref<RigidBody> weapon;
};

} // namespace tf
