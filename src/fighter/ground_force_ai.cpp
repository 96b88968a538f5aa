/*
 * Runs a fighter's balance in physics steps, springs its limbs only while it touches the ground,
 * and takes it apart at death.
 */
#include "fighter/ground_force_ai.h"

#include "combat/death.h"
#include "engine/physics/hinge_joint.h"
#include "fighter/key_control.h"

namespace tf {

void GroundForceAI::start() {
    constexpr float settlingTime = 0.3f;
    for (const Ref<GameObject>& part : playerParts) playerPartsR.push_back(part->get<HingeJoint>());
    control_ = object().get<KeyControl>();
    after(settlingTime, [this] { hitLowerBody = hitHead = false; });
}

void GroundForceAI::update(float) {
    // The hook sets grappled when it bites; releasing the right button ends it here, even if the
    // hook still exists.
    if (grappled && control_ && !control_->rClick) grappled = false;
}

void GroundForceAI::physicsStep(float dt) {
    if (!dead) balance(dt);
    setSprings();
    findFooting();
    touchingWall = anyOnGround();
}

void GroundForceAI::fallApart(const Death& death) {
    // From the next physics step this stops the balancing and removes the hinges of playerParts.
    // The springs of the remaining hinges wait for the callback.
    dead = true;
    death.whenLimp(*this, [this] {
        for (const Ref<HingeJoint>& joint : object().allBelow<HingeJoint>()) joint->useSpring = false;
    });
}

void GroundForceAI::setSprings() {
    for (const Ref<HingeJoint>& hinge : playerPartsR) {
        if (!hinge) continue;
        if (dead)
            hinge->remove();
        else
            hinge->useSpring = touchingGround;
    }
}

} // namespace tf
