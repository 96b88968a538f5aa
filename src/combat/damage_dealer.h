#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <optional>

namespace tf {

class AudioSource;
class HealthAI;
class RigidBody;

/// The fighter in whose name a hit lands, given when a shot is fired or a limb swung.
struct Attacker {
    bool human = false; ///< It does no harm to humans in the campaign, and a bot's none to bots.
    bool local = false; ///< This device's player, whose kill it counts.
};

/// What a projectile carries into its hits, given to it when it is made.
struct Blow {
    float damage = 0.0f;
    /// Empty for a shot replayed from another peer, which only shows where it lands.
    std::optional<Attacker> by;
};

/// Hurts the fighter that a projectile, a fist, a foot or a thrown weapon touches. Every peer shows the hit,
/// but only the peer that owns the victim reports the damage.
class DamageDealer final : public Component {
public:
    /// A limb end keeps its template's value; a projectile gets its gun's, and a thrown weapon works it out
    /// from its speed.
    float damage = 0.0f;
    Template particle;    ///< For a hit on a fighter.
    Template gunParticle; ///< For a hit on the ground.
    Template hitMarker;   ///< For a punch that lands, and smaller for a shot of this device's player.
    Color ouchie{0.8f, 0.05f, 0.05f, 1.0f};
    AudioClip splat;
    AudioClip ping;
    Ref<AudioSource> audioSource;

    /// A projectile as it leaves the gun: it may hurt the first fighter that it touches.
    void fire(const Blow& blow);
    /// A limb end from the start of a punch or kick to `endSwing`.
    void swing(const Attacker& by);
    void endSwing();
    /// A world weapon that this peer threw or dropped: it hurts by its speed, on the server.
    void throwWeapon();
    /// A thrown world weapon's copy elsewhere, which shows where it lands.
    void showFlight() { weaponParticle = true; }

    /// Breaks a breakable object, a moment after the hit.
    static void Destroyer(GameObject& destroyThis);

private:
    void start() override;
    void physicsStep(float dt) override;
    void contactBegan(const Contact& contact) override;

    void showContact(const Contact& contact);
    void SpawnParticle(const Contact& contact);
    void markPunch(const Contact& contact);
    void markShot(const Contact& contact);
    void hurt(HealthAI& victim, bool spared);
    void countKill(const HealthAI& victim);
    bool isFriendlyFire(const HealthAI& victim) const;
    void play(const AudioClip& clip) const;

    /// A thrown weapon's own body, until it has touched a fighter.
    Ref<RigidBody> weapon;

    bool hitable = false; ///< It may still hurt one fighter.
    bool playerFire = false;
    bool localFired = false;
    bool punching = false;
    bool particleDone = false;
    bool hasKilled = false;
    bool isAWeapon = false;      ///< A world weapon in flight, on the server.
    bool weaponParticle = false; ///< A world weapon in flight, on any peer.
};

} // namespace tf
