/*
 * Turns the aim point into a pose each frame: first the arm, then the gun, then the grapple and
 * the hinge springs. The order matters, because `facesLeft` reads the angle that `aimArm` has just
 * set. `RClick` is the button as it is now and `rightClick` as it was a frame ago, so a difference
 * between them marks a press or a release.
 */
#include "combat/aim_shoot_ai.h"

#include "combat/health_ai.h"
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "combat/switch_weapon_ai.h"
#include "engine/physics/hinge_joint.h"
#include "fighter/colouriser_ai.h"
#include "fighter/grapple_activator_ai.h"
#include "fighter/ground_force_ai.h"
#include "fighter/player_movement_ai.h"

namespace tf {
namespace {

/// A dead fighter's hinges are gone.
void switchSpring(const Ref<HingeJoint>& joint, bool on) {
    if (joint) joint->useSpring = on;
}

} // namespace

void AimShootAI::start() {
    weaponArm_ = {location->get<HingeJoint>(), RHT->get<HingeJoint>()};
}

void AimShootAI::update(float) {
    if (!aim) return;
    const Vec2 aimPoint = aim->position();
    aimArm(aimPoint);

    // Without a `refrenceKeeper` this is false, which also keeps `health` and `switchWeapon` from
    // being touched.
    const bool armed = refrenceKeeper && refrenceKeeper->weaponHeld();
    if (armed && !health->dead()) {
        if (hinge) aimHinge(*hinge, *rotationGunManager, aimPoint);
        poseGun(facesLeft());
    }
    followGrappleFlag();
    if (!GroundForce->dead) switchSprings(armed);
}

void AimShootAI::poseGun(bool flipped) {
    const Ref<GameObject> model = switchWeapon->HandHeldWeapon;
    // The pose is redone only for a new model or a change of side.
    if (model == posedModel_ && flipped == shoot->upsideDown) return;
    posedModel_ = model;
    shoot->upsideDown = flipped;
    holdWeapon(refrenceKeeper->activeItem(), *model, flipped);
}

void AimShootAI::followGrappleFlag() {
    // Detects the release, so it must run before `rightClick` is overwritten below.
    if (rightClick && !RClick) {
        releaseHook();
        GroundForce->grappled = false;
    }
    rightClick = RClick;
    if (!rightClick) return;
    targetL->setRotation(target->rotation());
    FireGrapple();
    animator->grappleSince = true;
}

void AimShootAI::FireGrapple() {
    constexpr float launchForce = 1200.0f;
    // Reads and clears the flag in one step. The call comes every frame while the button is held,
    // but only the first throws; `releaseHook` sets the flag again.
    if (!std::exchange(fireGrapple, false)) return;
    const Hook& hook = throwHook(object().get<ColouriserAI>()->m_NewColor, launchForce, colliders);
    hook.object().get<GrappleActivatorAI>()->parent = object();
}

void AimShootAI::switchSprings(bool armed) {
    const bool standing = GroundForce->touchingGround;
    for (const Ref<HingeJoint>& joint : weaponArm_) switchSpring(joint, armed);
    switchSpring(GrappleArm, rightClick && standing);
    switchSpring(GrappleHand, rightClick && standing);
    // Springs are only switched on here. In the air or while grappling, these parts keep the state
    // they had.
    if (rightClick || !standing) return;
    for (const Ref<HingeJoint>& joint : playerParts) switchSpring(joint, true);
}

} // namespace tf
