#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <array>

namespace tf {

class AimShootAI;
class AudioSource;
class Collider;
class DamageDealer;
class Drawable;
class GroundForceAI;
class HealthAI;
class RefrenceKeeperAI;
class RigidBody;
struct Item;

/// Turns the fire and reload flags into shots, reloads, punches and healing. It sits on the gun's body, whose
/// barrel points along +x. Every peer runs it for every fighter, and makes its own projectiles.
class ShootAI final : public Component {
public:
    Ref<GameObject> ragdoll;
    Ref<GameObject> aim;
    Ref<GameObject> bulletPosition;
    Ref<GameObject> recoilAdder; ///< The point of the gun at which recoil acts.
    Ref<Drawable> muzzleFlash;
    Ref<RigidBody> LeftHand;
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
    float punchForce = 10.0f;
    bool notAI = false;

    bool lClick = false;
    bool r = false;
    bool upsideDown = false;
    /// Shots a second. It also times the use of a healing item.
    float fireRate = 2.1f;
    /// Rounds in each slot of the inventory.
    std::array<int, 4> bulletsLeft{};

    bool reloading() const { return reloading_; }
    /// Takes on a weapon's firing values.
    void equip(const Item& weapon);
    /// Abandons a reload or a heal.
    void interrupt();
    void StopReload();

private:
    void start() override;
    void physicsStep(float dt) override;
    void update(float dt) override;

    bool isLocalPlayer() const;
    int& rounds();
    void arm(DamageDealer& dealer) const;
    void play(const AudioClip& clip, float loudness) const;

    void pullTrigger();
    Routine FireBullet();
    void firePellets(const Item& weapon);
    Routine BurstTracker(float burstTime);
    Routine MuzzleOff();

    Routine Reload();
    Routine loadShells(int attempt);
    Routine ChangeReload();
    void setReloading(bool reloading);
    void moveReloadHand(float dt);

    Routine Punch();
    RigidBody& swingLimb();
    Routine Heal();
    void stopHealing();

    bool loopDown = true; ///< Ready for the next shot, punch or heal.
    bool firstClick = false;
    bool burstOff = false;
    int burstCount = 0;
    int nextFist = 0;
    bool healing = false;
    bool changeHandPos = false;
    float reloadRandomiser = 0.0f;
    int multiplier = 1;
    bool reloading_ = false;
    /// Numbers each reload and heal, so that an abandoned one cannot finish its successor early.
    int attempt_ = 0;
};

} // namespace tf
