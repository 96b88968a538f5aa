#pragma once

#include "combat/gun.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

#include <array>

namespace tf {

class AimShootAI;
class AudioSource;
class Collider;
class DamageDealer;
class GroundForceAI;
class HealthAI;
class Image;
class RefrenceKeeperAI;
class RigidBody;

/// Turns the fire and reload flags into shots, reloads, punches and healing. It sits on the gun's body, whose
/// barrel points along +x. Every peer runs it for every fighter, and makes its own projectiles.
class ShootAI final : public Gun {
public:
    Ref<GameObject> aim;
    Ref<RigidBody> lowerBody;
    std::array<Ref<RigidBody>, 4> LimbEnds; ///< Two fists, then two feet.
    std::vector<Ref<Collider>> playerParts; ///< What the fighter's own projectiles pass through.
    Ref<GroundForceAI> groundForce;
    Ref<AimShootAI> aimShoot;
    Ref<RefrenceKeeperAI> refrenceKeeper; ///< A fighter without an inventory does nothing.
    Ref<HealthAI> health;
    Ref<AudioSource> audioSource;
    Template punchParticle;
    AudioClip punch;
    AudioClip heal;
    /// The trigger of a gun that has no rounds left.
    AudioClip empty;
    /// Below a death, which has to be the bigger event.
    static constexpr float punchLoudness = 0.1f;
    float punchForce = 10.0f; ///< Force units for each unit of the swing, ten pushes in one frame.
    bool notAI = false;

    /// The relay object that speaks for this body, if it has one.
    Ref<GameObject> relay;

    bool lClick = false;
    bool r = false;

    /// Shown while this device's fighter reloads; handed over by the HUD.
    Ref<Image> reloadingIndicator;

    bool reloading() const { return reloading_; }
    /// Abandons a reload or a heal.
    void interrupt();
    void StopReload();
    void Setup(GameObject& relayObject) { relay = relayObject; }
    /// Clears a dropped magazine away after a while.
    Routine DestroyMag(Ref<GameObject> magObject);

private:
    void start() override;
    void physicsStep(float dt) override;
    void update(float dt) override;

    bool isLocalPlayer() const;
    int& rounds();
    /// This fighter, in whose name its shots and punches hurt.
    Attacker attacker() const;
    void play(const AudioClip& clip, float loudness) const;

    void pullTrigger();
    Routine FireBullet();

    Routine Reload();
    Routine loadShells(int attempt);
    void setReloading(bool reloading);

    Routine Punch();
    RigidBody& swingLimb();
    Routine Heal();
    void stopHealing();

    bool firstClick = false;
    int nextFist = 0;
    bool healing = false;
    bool reloading_ = false;
    /// Numbers each reload and heal, so that an abandoned one cannot finish its successor early.
    int attempt_ = 0;
};

} // namespace tf
