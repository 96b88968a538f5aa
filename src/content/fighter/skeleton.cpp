#include "content/fighter/skeleton.h"

#include "engine/anim/animator.h"
#include "engine/physics/hinge_joint.h"
#include "fighter/limb_components.h"
#include "fighter/player_movement_ai.h"

#include <cmath>
namespace tf {
namespace {

constexpr float strideTime = 0.42f;
constexpr float thighSwing = 54.0f;
constexpr float thighLead = 11.0f;
constexpr float kneeBend = 65.0f;
constexpr float breathTime = 2.4f;
constexpr float stanceSpread = 9.0f;

void poseLeg(const FighterRig::Limb& leg, float thigh, float knee) {
    leg.upperBone->setLocalAngle(thigh);
    leg.lowerBone->setLocalAngle(knee);
}

// The animations leave the arms' bones to the aiming.
Animator::State standing(const FighterRig& rig) {
    const auto pose = [rig](float progress) {
        const float spread = stanceSpread + std::sin(progress * 2.0f * pi);
        poseLeg(rig.rightLeg, spread, -spread);
        poseLeg(rig.leftLeg, -spread, spread);
    };
    return {std::string(gait::stand), pose, breathTime, true};
}

/// `way` is 1 to the right and -1 to the left. A knee bends while its leg swings forward.
Animator::State walking(const FighterRig& rig, std::string_view name, float way) {
    const auto stride = [way](const FighterRig::Limb& leg, float phase) {
        poseLeg(leg, way * (thighLead + thighSwing * std::sin(phase)),
                -way * kneeBend * std::max(std::cos(phase), 0.0f));
    };
    const auto pose = [rig, stride](float progress) {
        stride(rig.rightLeg, progress * 2.0f * pi);
        stride(rig.leftLeg, progress * 2.0f * pi + pi);
    };
    return {std::string(name), pose, strideTime, true};
}

void follow(GameObject& part, GameObject& bone) {
    auto& follower = part.add<HingeJointTarget>();
    follower.hj = part.get<HingeJoint>();
    follower.target = bone;
}

} // namespace

void animateSkeleton(const FighterRig& rig) {
    // On the root and ahead of its other components, so that the aiming finds the skeleton upright.
    rig.root->add<KeepUpright>().target = rig.skeleton;

    auto& animator = rig.skeleton->add<Animator>();
    for (const auto& state :
         {standing(rig), walking(rig, gait::walkRight, 1.0f), walking(rig, gait::walkLeft, -1.0f)}) {
        animator.addState(state);
        animator.addTransition({.to = state.name, .parameter = state.name});
    }
    for (const auto* limb : {&rig.rightArm, &rig.leftArm, &rig.rightLeg, &rig.leftLeg}) {
        follow(*limb->upper, *limb->upperBone);
        follow(*limb->lower, *limb->lowerBone);
    }
}

} // namespace tf
