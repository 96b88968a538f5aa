/*
 * Holds the geometry of aiming: angles for the arm, the hinge and the launcher, the place of the
 * muzzle, and the throw and release of a hook. `AngleBetweenPoints` is called with the pivot
 * first, so it gives the direction from the aim point back to the pivot; the half turns added here
 * reverse it. Angles are in degrees.
 */
#include "combat/aiming.h"

#include "combat/item.h"
#include "combat/localise_transform.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene.h"
#include "fighter/hook.h"

namespace tf {
namespace {

constexpr float quarterTurn = 90.0f;
constexpr float halfTurn = 180.0f;

} // namespace

void aimHinge(HingeJoint& hinge, const GameObject& pivot, Vec2 point) {
    const float angleGun = Aiming::AngleBetweenPoints(pivot.position(), point);
    // The pivot's own angle is taken off because the spring works relative to what the gun is
    // hinged to.
    hinge.spring.targetPosition = signedAngle(angleGun - pivot.angle() + halfTurn);
}

void poseWeapon(const Item& weapon, GameObject& model, GameObject& muzzle, bool flipped) {
    // The scene must hold a `LocaliseTransform`; the first one found does the posing.
    const LocaliseTransform& poser = *model.scene().first<LocaliseTransform>();
    if (flipped)
        poser.setTransformHandheldF(model, weapon.id);
    else
        poser.setTransformHandheld(model, weapon.id);
    muzzle.setLocalPosition(weapon.muzzlePosition + (flipped ? Vec3{} : weapon.switchOffset));
}

void Aiming::aimArm(Vec2 point) {
    target->setAngle(AngleBetweenPoints(location->position(), point) - (body->angle() + quarterTurn));
    grappleLauncher->setAngle(AngleBetweenPoints(rotationGunManager->position(), point) + halfTurn);
}

bool Aiming::facesLeft() const {
    // Uses the angle written by `aimArm`, so call that first.
    return target->angle() > halfTurn;
}

void Aiming::holdWeapon(const Item& weapon, GameObject& model, bool flipped) {
    multiplier = flipped ? -1 : 1;
    poseWeapon(weapon, model, *bulletPositioner, flipped);
    // Must follow `poseWeapon`, which moves the muzzle whose position is copied.
    recoilAdder->setPosition(bulletPositioner->position());
}

Hook& Aiming::throwHook(Color colour, float force, std::span<const Ref<Collider>> thrower) {
    grapple = scene().instantiate(grapplePrefab, flat(WeaponHand->position()), RHT->rotation());
    Hook& hook = *grapple->get<Hook>();
    hook.launch({LHTT, colour, grappleLauncher->right(), force, thrower});
    return hook;
}

void Aiming::releaseHook() {
    constexpr float linger = 0.1f;
    if (grapple) grapple->destroy(linger);
    // Rearms the launcher even if no hook is left to destroy.
    fireGrapple = true;
}

} // namespace tf
