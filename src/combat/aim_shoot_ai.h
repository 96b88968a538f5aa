#pragma once

#include "combat/aiming.h"

namespace tf {

class GroundForceAI;
class HealthAI;
class PlayerMovementAI;
class RefrenceKeeperAI;
class ShootAI;
class SwitchWeaponAI;

/// Points a fighter's arm, gun and grapple launcher at the aim point, and launches the hook.
class AimShootAI final : public Aiming {
public:
    Ref<GameObject> aim;                      ///< Without it the component does nothing.
    std::vector<Ref<Collider>> colliders;     ///< What the hook passes through.
    std::vector<Ref<HingeJoint>> playerParts; ///< Sprung whenever the fighter stands without grappling.

    Ref<GroundForceAI> GroundForce;
    Ref<PlayerMovementAI> animator;
    Ref<ShootAI> shoot;
    // The menu's fighters have none of these three.
    Ref<HealthAI> health;
    Ref<RefrenceKeeperAI> refrenceKeeper;
    Ref<SwitchWeaponAI> switchWeapon;

    bool RClick = false;

    /// Launches a hook, unless this press has launched one already.
    void FireGrapple();

private:
    void start() override;
    void update(float dt) override;

    void poseGun(bool flipped);
    void followGrappleFlag();
    void switchSprings(bool armed);

    std::vector<Ref<HingeJoint>> weaponArm_;
    Ref<GameObject> posedModel_;
};

} // namespace tf
