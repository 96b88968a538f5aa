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
/// Where the back leg's swing stands when a walk begins: an eighth of a cycle past the other leg.
constexpr float firstSwing = pi / 4.0f;
constexpr float breathTime = 2.4f;
constexpr float stanceSpread = 9.0f;
/// Degrees to either side, within the neck's limits of 25.
constexpr float breathNod = 6.0f;

void poseLeg(const FighterRig::Limb& leg, float thigh, float knee) {
    leg.upperBone->setLocalAngle(thigh);
    leg.lowerBone->setLocalAngle(knee);
}

// The animations leave the arms' bones to the aiming.
/// Standing breathes: the head nods slowly and the feet shift a little, so that a fighter at rest still
/// lives. The knees stay straight, since a body that dies on bent knees folds onto its heels and stays
/// upright.
Animator::State standing(const FighterRig& rig) {
    const auto pose = [rig](float progress) {
        const float breath = std::sin(progress * 2.0f * pi);
        const float spread = stanceSpread + breath;
        poseLeg(rig.rightLeg, spread, -spread);
        poseLeg(rig.leftLeg, -spread, spread);
        rig.neckBone->setLocalAngle(breathNod * breath);
    };
    return {std::string(gait::stand), pose, breathTime, true};
}

/// `way` is 1 to the right and -1 to the left. A knee bends while its leg swings forward. The cycle starts
/// with the back leg of the standing pose lifted and swinging through, so that the first stride shows at
/// once, instead of after the legs have first closed.
Animator::State walking(const FighterRig& rig, std::string_view name, float way) {
    const auto stride = [way](const FighterRig::Limb& leg, float phase) {
        poseLeg(leg, way * (thighLead + thighSwing * std::sin(phase)),
                -way * kneeBend * std::max(std::cos(phase), 0.0f));
    };
    // Standing, the left leg is the back one when walking right, and the right leg when walking left.
    const float rightLegStart = way > 0.0f ? firstSwing + pi : firstSwing;
    const auto pose = [rig, stride, rightLegStart](float progress) {
        const float phase = rightLegStart + progress * 2.0f * pi;
        stride(rig.rightLeg, phase);
        stride(rig.leftLeg, phase + pi);
        rig.neckBone->setLocalAngle(0.0f);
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
    follow(*rig.head, *rig.neckBone);
    for (const auto* limb : {&rig.rightArm, &rig.leftArm, &rig.rightLeg, &rig.leftLeg}) {
        follow(*limb->upper, *limb->upperBone);
        follow(*limb->lower, *limb->lowerBone);
    }
}

} // namespace tf
