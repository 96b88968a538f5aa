#include "combat/aim_shoot_ai.h"

#include "combat/health_ai.h"
#include "combat/item.h"
#include "combat/localise_transform.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "combat/switch_weapon_ai.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene.h"
#include "fighter/colouriser_ai.h"
#include "fighter/grapple_activator_ai.h"
#include "fighter/ground_force_ai.h"
#include "fighter/player_movement_ai.h"
#include "fighter/render_grapple.h"

namespace tf {
namespace {

constexpr float quarterTurn = 90.0f;
constexpr float halfTurn = 180.0f;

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
    const float angleGun = AngleBetweenPoints(rotationGunManager->position(), aimPoint);
    target->setAngle(AngleBetweenPoints(location->position(), aimPoint) - (body->angle() + quarterTurn));
    grappleLauncher->setAngle(angleGun + halfTurn);

    const bool armed = refrenceKeeper && refrenceKeeper->weaponHeld();
    if (armed && !health->dead()) {
        aimGun(angleGun);
        poseGun(target->angle() > halfTurn);
    }
    followGrappleFlag();
    if (!GroundForce->dead) switchSprings(armed);
}

void AimShootAI::aimGun(float angleGun) {
    if (hinge) hinge->spring.targetPosition = signedAngle(angleGun - rotationGunManager->angle() + halfTurn);
}

void AimShootAI::poseGun(bool flipped) {
    const Ref<GameObject> model = switchWeapon->HandHeldWeapon;
    if (model == posedModel_ && flipped == shoot->upsideDown) return;
    posedModel_ = model;
    shoot->upsideDown = flipped;
    multiplier = flipped ? -1 : 1;

    const Item& weapon = refrenceKeeper->activeItem();
    const LocaliseTransform& poser = *scene().first<LocaliseTransform>();
    if (flipped)
        poser.setTransformHandheldF(*model, weapon.id);
    else
        poser.setTransformHandheld(*model, weapon.id);
    bulletPositioner->setLocalPosition(weapon.muzzlePosition + (flipped ? Vec3{} : weapon.switchOffset));
    recoilAdder->setPosition(bulletPositioner->position());
}

void AimShootAI::followGrappleFlag() {
    if (rightClick && !RClick) releaseGrapple();
    rightClick = RClick;
    if (!rightClick) return;
    targetL->setRotation(target->rotation());
    FireGrapple();
    animator->grappleSince = true;
}

void AimShootAI::releaseGrapple() {
    constexpr float linger = 0.1f;
    if (grapple) grapple->destroy(linger);
    GroundForce->grappled = false;
    fireGrapple = true;
}

void AimShootAI::FireGrapple() {
    constexpr float pushes = 20.0f, launchForce = 1200.0f;
    if (!std::exchange(fireGrapple, false)) return;
    grapple = scene().instantiate(grapplePrefab, flat(WeaponHand->position()), RHT->rotation());

    GrappleActivatorAI& hook = *grapple->get<GrappleActivatorAI>();
    renderGrapple& line = *grapple->get<renderGrapple>();
    const Color colour = object().get<ColouriserAI>()->m_NewColor;
    line.LHT = LHTT;
    hook.hand = LHTT->parent();
    hook.parent = object();
    hook.Setup(colour);
    line.Setup(colour);

    for (const Ref<Collider>& part : colliders)
        if (part) grapple->get<Collider>()->ignore(*part);
    grapple->get<RigidBody>()->addForce(grappleLauncher->right() * launchForce * clock().frameTime() *
                                        pushes);
}

void AimShootAI::switchSprings(bool armed) {
    const bool standing = GroundForce->touchingGround;
    for (const Ref<HingeJoint>& joint : weaponArm_) switchSpring(joint, armed);
    switchSpring(GrappleArm, rightClick && standing);
    switchSpring(GrappleHand, rightClick && standing);
    if (rightClick || !standing) return;
    for (const Ref<HingeJoint>& joint : playerParts) switchSpring(joint, true);
}

} // namespace tf
