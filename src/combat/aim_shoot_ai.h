#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tf {

class Collider;
class GroundForceAI;
class HealthAI;
class HingeJoint;
class PlayerMovementAI;
class RefrenceKeeperAI;
class ShootAI;
class SwitchWeaponAI;

/// Points a fighter's arm, gun and grapple launcher at the aim point, and launches the hook.
class AimShootAI final : public Component {
public:
    Ref<GameObject> aim;      ///< Without it the component does nothing.
    Ref<GameObject> location; ///< The weapon arm's upper piece, at the shoulder.
    Ref<GameObject> body;
    Ref<GameObject> target;             ///< The bone that the weapon arm follows.
    Ref<GameObject> targetL;            ///< The bone that the other arm follows while grappling.
    Ref<GameObject> RHT;                ///< The weapon arm's lower piece.
    Ref<GameObject> rotationGunManager; ///< At the gun's pivot; it turns with what the gun is hinged to.
    Ref<HingeJoint> hinge;
    Ref<GameObject> WeaponHand;
    Ref<GameObject> bulletPositioner;
    Ref<GameObject> recoilAdder;

    Template grapplePrefab;
    Ref<GameObject> grappleLauncher;
    Ref<GameObject> LHTT; ///< Where the line starts; its parent is the hand that the line pulls.
    Ref<HingeJoint> GrappleArm;
    Ref<HingeJoint> GrappleHand;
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
    int multiplier = 1; ///< 1 facing right, -1 facing left.

    /// The direction from b to a, in degrees.
    static float AngleBetweenPoints(Vec2 a, Vec2 b) { return angleOf(a - b); }
    /// Launches a hook, unless this press has launched one already.
    void FireGrapple();

private:
    void start() override;
    void update(float dt) override;

    void aimGun(float angleGun);
    void poseGun(bool flipped);
    void followGrappleFlag();
    void releaseGrapple();
    void switchSprings(bool armed);

    std::vector<Ref<HingeJoint>> weaponArm_;
    Ref<GameObject> posedModel_;
    Ref<GameObject> grapple;
    bool rightClick = false;
    bool fireGrapple = true;
};

} // namespace tf
