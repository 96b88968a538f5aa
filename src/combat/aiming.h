#pragma once

#include "engine/core/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

#include <span>

namespace tf {

class Collider;
class HingeJoint;
class Hook;
struct Item;

/// Turns a gun's hinge so that the barrel points from `pivot`, which turns with what the gun is hinged to, at
/// a point.
void aimHinge(HingeJoint& hinge, const GameObject& pivot, Vec2 point);

/// Puts a held model and the muzzle on the upper side of a gun, which is upside down when it is flipped.
void poseWeapon(const Item& weapon, GameObject& model, GameObject& muzzle, bool flipped);

/// Points a ragdoll's arms, gun and grapple launcher at a point.
class Aiming : public Component {
public:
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

    int multiplier = 1; ///< 1 facing right, -1 facing left.

    /// The direction from b to a, in degrees.
    static float AngleBetweenPoints(Vec2 a, Vec2 b) { return angleOf(a - b); }

protected:
    void aimArm(Vec2 point);
    bool facesLeft() const;
    void holdWeapon(const Item& weapon, GameObject& model, bool flipped);
    Hook& throwHook(Color colour, float force, std::span<const Ref<Collider>> thrower);
    void releaseHook();

    bool rightClick = false;
    /// The next press may launch a hook.
    bool fireGrapple = true;

private:
    Ref<GameObject> grapple;
};

} // namespace tf
