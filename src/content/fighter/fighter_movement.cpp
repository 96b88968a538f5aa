/*
 * Connects the ragdoll to the components that keep it upright and make it walk. Balance comes
 * first: it puts GroundForceAI on the root, which the limb triggers, the hinge swaps and then the
 * locomotion all refer to. The two fit functions fill in only the references to the body, so they
 * also serve other components built on the same bases.
 */
#include "content/fighter/fighter_movement.h"

#include "content/fighter/dust.h"
#include "engine/anim/animator.h"
#include "engine/physics/hinge_joint.h"
#include "fighter/foot_probes.h"
#include "fighter/ground_force_ai.h"
#include "fighter/limb_components.h"
#include "fighter/player_movement_ai.h"

namespace tf {
namespace {

// The trigger types differ for each limb, so they come in as template arguments while the wiring
// stays the same. Swapping the two would make a thigh report as a shin.
template <class Upper, class Lower>
void addTriggers(const FighterRig::Limb& limb, GroundForceAI& balance) {
    limb.upper->add<Upper>().local = balance;
    limb.lower->add<Lower>().local = balance;
}

// Gives a part a second, far weaker hinge to the same body: its first spring value is 6, against
// 2800 for a leg and 5000 for the spine.
void addFallbackHinge(GameObject& part, GroundForceAI& balance, bool holdsInTheAir) {
    constexpr JointSpring limp{6.0f, 1.5f};
    // Fetched before the second hinge is added, while the part has just one and the lookup cannot
    // pick the wrong one. The other body is read from this hinge and not from the parent, because
    // a thigh is a child of the root but hinged to the hips.
    const Ref<HingeJoint> main = part.get<HingeJoint>();
    auto& fallback = part.add<HingeJoint>(main->connectedBody());
    fallback.spring = limp;
    fallback.limits = main->limits;
    fallback.setEnabled(holdsInTheAir);

    auto& swap = part.add<HingeSwap>();
    swap.hj = main;
    swap.hjFallBack = fallback;
    swap.groundForce = balance;
}

} // namespace

void fitBalance(const FighterRig& rig, Balance& balance) {
    balance.body = rig.root->get<RigidBody>();
    balance.head = rig.head->get<RigidBody>();
    balance.rbLt = rig.leftLeg.upper;
    balance.rbRt = rig.rightLeg.upper;
    // A body that arrives close to the ground needs its upright force from the start.
    balance.hasHit = false;
}

void addBalance(const FighterRig& rig) {
    auto& balance = rig.root->add<GroundForceAI>();
    fitBalance(rig, balance);
    // The arms are not among these parts. They get no second hinge either, and are handed to
    // FixArms instead.
    balance.playerParts = rig.posedParts();

    addTriggers<ULRATriggerAI, LLRATriggerAI>(rig.rightArm, balance);
    addTriggers<ULLATriggerAI, LLLATriggerAI>(rig.leftArm, balance);
    addTriggers<ULRLTriggerAI, LLRLTriggerAI>(rig.rightLeg, balance);
    addTriggers<ULLLTriggerAI, LLLLTriggerAI>(rig.leftLeg, balance);
    rig.lowerBody->add<LowerBodyTrigger>().local = balance;
    rig.head->add<HeadTrigger>().local = balance;

    for (const Ref<GameObject>& part : rig.posedParts())
        addFallbackHinge(*part, balance, part == rig.lowerBody);
    rig.root->add<FixArms>().limbs = {rig.rightArm.upper, rig.rightArm.lower, rig.leftArm.upper,
                                      rig.leftArm.lower};
}

void fitLocomotion(const FighterRig& rig, Locomotion& movement) {
    movement.body = movement.Ragdoll = rig.root->get<RigidBody>();
    // Pushed by the soles, the legs swing up in front, lose the ground's friction, and the fighter skates
    // away at twice its speed. Pushed by the thighs, it leans into its stride.
    movement.lFoot = rig.leftLeg.upper->get<RigidBody>();
    movement.rFoot = rig.rightLeg.upper->get<RigidBody>();
    movement.rLeg = rig.rightLeg.upper->get<RigidBody>();
    movement.anim = rig.skeleton->get<Animator>();
}

// The component sits on the skeleton, beside the Animator that it drives, while the bodies it
// pushes belong to the ragdoll. That is why later steps look it up on the skeleton and not on the
// root.
void addLocomotion(const FighterRig& rig) {
    auto& movement = rig.skeleton->add<PlayerMovementAI>();
    fitLocomotion(rig, movement);
    // These are the real feet, unlike lFoot and rFoot, which hold the thighs.
    movement.footL = rig.leftLeg.end;
    movement.footR = rig.rightLeg.end;
    movement.downForceLimbs = {movement.footL->get<RigidBody>(), movement.footR->get<RigidBody>()};
    movement.groundforce = rig.root->get<GroundForceAI>();
    movement.jumpParticle = jumpDustTemplate();
    movement.audioSource = rig.root->get<AudioSource>();
    movement.jump = AudioClip("fighter/jump");
    movement.land = AudioClip("fighter/land");

    rig.leftLeg.end->add<CheckGroundLRAI>().animator = movement;
    rig.rightLeg.end->add<CheckGroundRRAI>().animator = movement;
}

} // namespace tf
