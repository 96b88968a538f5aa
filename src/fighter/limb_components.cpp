/*
 * Holds small components that each correct one aspect of a ragdoll or its skeleton, working alone
 * on the references they are given. Some note a position or choose an animation once at the start,
 * the others act in every update or physics step.
 */
#include "fighter/limb_components.h"

#include "engine/anim/animator.h"
#include "engine/physics/hinge_joint.h"
#include "fighter/ground_force_ai.h"
#include "shared/names.h"

namespace tf {

void HingeJointTarget::update(float) {
    if (!hj) return;
    const float angle = signedAngle(target->localAngle());
    hj->spring.targetPosition = invert ? -angle : angle;
}

void HingeSwap::update(float) {
    if (!hjFallBack) return;
    if (groundForce->dead) hjFallBack->setEnabled(true);

    // Without hj the first branch is taken, so the second always has one to read. A slack hj on
    // any object but the lower body leaves the fallback spring as it was, unless the fighter is
    // grappled.
    if (!hj || (!hj->useSpring && object().name() == objects::lowerBody))
        hjFallBack->useSpring = true;
    else if (hj->useSpring || groundForce->grappled)
        hjFallBack->useSpring = false;
}

void FixArms::start() {
    // The two lists run in parallel, so limbs must be complete before start and keep its order
    // afterwards.
    for (const Ref<GameObject>& limb : limbs) initialPos.push_back(flat(limb->localPosition()));
}

void FixArms::lateUpdate(float) {
    // Placing a limb teleports the bodies below it, which a shift too small to see is not worth.
    constexpr float invisible = 0.05f;
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        if (!limbs[i] || glm::distance(limbs[i]->localPosition(), initialPos[i]) < invisible) continue;
        limbs[i]->setLocalPosition(initialPos[i]);
        limbs[i]->setAngle(limbs[i]->angle());
    }
}

void HoldLimb::start() {
    const Ref<HingeJoint> hj = object().get<HingeJoint>();
    location = Vec3(Vec2(hj->connectedAnchor() - hj->anchor() + adder), z);
}

void PositionFollow::physicsStep(float) {
    constexpr float strongest = 5.0f;
    // The offset itself serves as the force, limited on each axis: an offset of (12, -3) pushes
    // with (5, -3).
    rb->addForce(flat(glm::clamp(object().position() - player->position(), -strongest, strongest)));
}

void SetAnimation::start() {
    object().get<Animator>()->setInteger("AnimationNum", anim);
}

} // namespace tf
